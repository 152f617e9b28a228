#include "Main.Access.h"

#include "Main.Keys.h"
#include "Main.h"
#include "Vexl.VCL.SpinEdits.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string_view>

namespace quillon {

namespace {

// Keys whose hint names no shortcut of its own: the one typed.
const char* TypedKey(const TKeyDef& Key) {
    for (const TCharDef& C : CharTable())
        if (C.Target && !C.Then && std::string_view(C.Target) == Key.Name) {
            static thread_local char Text[2];
            Text[0] = C.Ch;
            Text[1] = 0;
            if (C.Ch == '\b') return "Backspace";
            return Text;
        }
    return nullptr;
}

} // namespace

QString KeyAccessibleName(const TKeyDef& Key) {
    if (Key.Digit >= 0) return QStringLiteral("Digit %1").arg(Key.Digit);
    if (Key.Hint) {
        const QString Hint = QString::fromUtf8(Key.Hint);
        const qsizetype Paren = Hint.indexOf(QStringLiteral(" ("));
        return Paren > 0 ? Hint.left(Paren) : Hint;
    }
    return QString::fromUtf8(Key.Caption);
}

QString KeyDescription(const TKeyDef& Key) {
    const QString Name = KeyAccessibleName(Key);
    if (Key.Hint && QString::fromUtf8(Key.Hint).contains(QStringLiteral(" (")))
        return QString::fromUtf8(Key.Hint);
    if (const char* Typed = TypedKey(Key)) {
        const QString Shortcut = QString::fromLatin1(Typed);
        // "Backspace" needs no "(Backspace)"; a bracket key is quoted, not lost in brackets.
        if (Shortcut == Name) return Name;
        if (Shortcut == QLatin1String("(") || Shortcut == QLatin1String(")"))
            return QStringLiteral("%1 (\"%2\")").arg(Name, Shortcut);
        return QStringLiteral("%1 (%2)").arg(Name, Shortcut);
    }
    return Name;
}

void DescribeForAccessibility(TMainForm& Form) {
    for (const TKeyDef& Key : KeyTable())
        if (QPushButton* Btn = Form.Button(Key.Name)) {
            Btn->setAccessibleName(KeyAccessibleName(Key));
            Btn->setAccessibleDescription(KeyDescription(Key));
        }
    // The displays keep no fixed accessible name: their text is what a screen reader reads,
    // and Qt announces it as it changes.
    Form.ValueDisplay->setAccessibleDescription(QStringLiteral("Value display"));
    Form.MemoryDisplay->setAccessibleDescription(QStringLiteral("Memory display"));
    Form.LB->setAccessibleName(QStringLiteral("Paper trail"));
    Form.LB->setAccessibleDescription(
        QStringLiteral("The calculation so far, one step a line; the newest line last"));
    Form.CalcPanel->setAccessibleName(QStringLiteral("Calculator keys"));
    Form.DPSpin->setAccessibleName(QStringLiteral("Decimal places"));
    // Keys take no focus (typing goes to the calculator wherever the focus is): Tab moves
    // between the calculator, the decimal places and the paper trail.
    QWidget::setTabOrder(Form.CalcPanel, Form.DPSpin);
    QWidget::setTabOrder(Form.DPSpin, Form.LB);
}

} // namespace quillon
