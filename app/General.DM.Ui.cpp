#include "General.DM.Ui.h"

#include "Vexl.VCL.Tools.h"
#include "Vexl.VCL.UICtrl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>

// The resources are compiled into the static library: the linker keeps them only when they
// are registered by name.
static void InitQuillonResources() {
    Q_INIT_RESOURCE(quillon);
}

namespace quillon {

QColor ToQColor(vexl::TColor Color) {
    const uint32_t Rgb = vexl::ColorBits(vexl::ColorToRGB(Color));
    return QColor(static_cast<int>(Rgb & 0xFF), static_cast<int>((Rgb >> 8) & 0xFF),
                  static_cast<int>((Rgb >> 16) & 0xFF));
}

namespace {

QString ReadResource(const QString& Path) {
    InitQuillonResources();
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(File.readAll());
}

// The style files under :/styles/, by display style index.
constexpr std::array<const char*, DisplayStyleCount> StyleFiles = {
    "00-blue-grey", "01-blue",       "02-light-blue", "03-medium-blue", "04-silver",
    "05-olive",     "06-luna",       "07-obsidian",   "08-black",       "09-white",
    "10-plain",     "11-light-grey", "12-new-white",  "13-new-black"};

// Black or white, whichever reads better on Background.
QColor TextColourOn(const QColor& Background) {
    return vexl::IsLightColour(Background) ? QColor(0x10, 0x18, 0x20) : QColor(0xf4, 0xf6, 0xf8);
}

// The tool-tip timings of the preferences, read by the style and the tip filter below.
struct THintTimings {
    int Pause = 500;
    int HidePause = 5000;
    int ShortPause = 50;
};
THintTimings Timings;

// How long after a tip showed the next one takes the short wait; a tip that stays ("Hint
// Hide Pause" 0) keeps Qt's own two seconds.
int ShortWaitWindow() {
    return Timings.HidePause > 0 ? Timings.HidePause : 2000;
}
// Qt's short wait, fixed in Qt: the filter holds a tip for the rest of "Hint Short Pause".
constexpr int QtShortWait = 20;

// The application's style: the wait before a tip shows ("Hint Pause") and the time after a
// tip within which the next one takes the short wait; and the check box and radio button
// marks drawn in the text colour of the display style (the style sheets leave those widgets
// without a background, and the base style's box, drawn in background colours, vanished).
class TAppStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        if (Hint == SH_ToolTip_WakeUpDelay) return Timings.Pause;
        if (Hint == SH_ToolTip_FallAsleepDelay) return ShortWaitWindow();
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override {
        if (Element != PE_IndicatorCheckBox && Element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        const bool Enabled = Option->state & State_Enabled;
        const QColor Ink = Option->palette.color(Enabled ? QPalette::Active : QPalette::Disabled,
                                                 QPalette::WindowText);
        const qreal Side = std::min(Option->rect.width(), Option->rect.height()) - 1;
        const QRectF Box(Option->rect.x() + (Option->rect.width() - Side) / 2.0,
                         Option->rect.y() + (Option->rect.height() - Side) / 2.0, Side, Side);
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setBrush(Qt::NoBrush);
        // The mark under the pointer is drawn a little heavier.
        Painter->setPen(QPen(Ink, Enabled && (Option->state & State_MouseOver) ? 1.6 : 1.0));
        if (Element == PE_IndicatorRadioButton) {
            Painter->drawEllipse(Box);
            if (Option->state & State_On) {
                Painter->setPen(Qt::NoPen);
                Painter->setBrush(Ink);
                const qreal Inset = Side * 0.27;
                Painter->drawEllipse(Box.adjusted(Inset, Inset, -Inset, -Inset));
            }
        } else {
            Painter->drawRoundedRect(Box, 2, 2);
            Painter->setPen(QPen(Ink, std::max<qreal>(1.5, Side / 7), Qt::SolidLine, Qt::RoundCap,
                                 Qt::RoundJoin));
            if (Option->state & State_On) {
                const QPointF Check[] = {Box.topLeft() + QPointF(Side * 0.22, Side * 0.52),
                                         Box.topLeft() + QPointF(Side * 0.42, Side * 0.72),
                                         Box.topLeft() + QPointF(Side * 0.78, Side * 0.28)};
                Painter->drawPolyline(Check, 3);
            } else if (Option->state & State_NoChange) {
                Painter->drawLine(Box.topLeft() + QPointF(Side * 0.25, Side * 0.5),
                                  Box.topLeft() + QPointF(Side * 0.75, Side * 0.5));
            }
        }
        Painter->restore();
    }
};

// Gives every widget's tip the time it stays ("Hint Hide Pause"; 0 keeps it while the
// pointer rests), and holds a tip that comes while another showed a moment ago for the
// rest of "Hint Short Pause".
class THintFilter final : public QObject {
public:
    THintFilter() : QObject(QCoreApplication::instance()) {
        Wait.setSingleShot(true);
        connect(&Wait, &QTimer::timeout, this, &THintFilter::ShowHeld);
    }

    bool eventFilter(QObject* Object, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::ToolTip: break;
        // A click, a key or the wheel drops a held tip, and the next tip waits the whole
        // pause again, as Qt does with its own.
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            Wait.stop();
            Shown.invalidate();
            return false;
        case QEvent::Leave:
        case QEvent::Hide:
            if (Object == Held) Wait.stop();
            return false;
        default: return false;
        }
        auto* W = qobject_cast<QWidget*>(Object);
        if (!W || W->toolTip().isEmpty()) return false;
        const bool ShortWait = Shown.isValid() && Shown.elapsed() < ShortWaitWindow();
        const bool Showing = QToolTip::isVisible() && QToolTip::text() == W->toolTip();
        if (!Resending && ShortWait && !Showing && Timings.ShortPause > QtShortWait) {
            const auto* Help = static_cast<QHelpEvent*>(Event);
            Held = W;
            HeldPos = Help->pos();
            HeldGlobalPos = Help->globalPos();
            Wait.start(Timings.ShortPause - QtShortWait);
            return true;
        }
        // A day stands for "while the pointer rests": the tip still goes when it leaves.
        W->setToolTipDuration(Timings.HidePause > 0 ? Timings.HidePause : 24 * 3600 * 1000);
        Shown.start();
        return false;
    }

private:
    void ShowHeld() {
        QWidget* W = Held;
        Held = nullptr;
        if (!W || !W->isVisible() || !W->underMouse()) return;
        QHelpEvent Event(QEvent::ToolTip, HeldPos, HeldGlobalPos);
        Resending = true;
        QCoreApplication::sendEvent(W, &Event);
        Resending = false;
    }

    QTimer Wait;
    QPointer<QWidget> Held;
    QPoint HeldPos;
    QPoint HeldGlobalPos;
    QElapsedTimer Shown;
    bool Resending = false;
};

} // namespace

void InstallAppStyle() {
    static bool Installed = false;
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (Installed || !App) return;
    Installed = true;
    // The same look: the proxy wraps a new instance of the style in use.
    QApplication::setStyle(new TAppStyle(QApplication::style()->name()));
    App->installEventFilter(new THintFilter);
}

QList<std::pair<QString, QString>> DisplayStyleColours(int Index) {
    if (Index < 0 || Index >= DisplayStyleCount) Index = 1;
    // "@name: value;" lines of the style file give the colours the base sheet names.
    static const QRegularExpression Definition(QStringLiteral("^@(\\w+)\\s*:\\s*([^;]+);"),
                                               QRegularExpression::MultilineOption);
    const QString Colours =
        ReadResource(QStringLiteral(":/styles/%1.qss").arg(QLatin1StringView(StyleFiles[Index])));
    QList<std::pair<QString, QString>> Values;
    for (auto It = Definition.globalMatch(Colours); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Values.append({Match.captured(1), Match.captured(2).trimmed()});
    }
    return Values;
}

QString DisplayStyleSheet(int Index) {
    // Any other index is the "Blue" style, as the preferences map it.
    if (Index < 0 || Index >= DisplayStyleCount) Index = 1;
    static std::array<QString, DisplayStyleCount> Cache;
    QString& Sheet = Cache[static_cast<size_t>(Index)];
    if (!Sheet.isEmpty()) return Sheet;

    QList<std::pair<QString, QString>> Values = DisplayStyleColours(Index);
    // Longer names first, so "@pressedTop" is not taken for "@pressed" + "Top".
    std::sort(Values.begin(), Values.end(),
              [](const auto& A, const auto& B) { return A.first.size() > B.first.size(); });
    Sheet = ReadResource(QStringLiteral(":/styles/base.qss"));
    for (const auto& [Name, Value] : Values) Sheet.replace(QLatin1Char('@') + Name, Value);
    return Sheet;
}

QString StyleSheetFor(const TGeneralDM& DM) {
    const QColor Display = ToQColor(DM.DefUICtrl->ColorSettings().ReadOnlyColor());
    const TPreferences& P = DM.DS().Preferences;
    const QColor Paper = ToQColor(P.PaperColour);
    const QColor PaperText = ToQColor(P.PaperFontColour);
    QString Sheet = DisplayStyleSheet(P.WindowStyle);
    Sheet += QStringLiteral(
                 "\nQLabel#ValueDisplay, QLabel#MemoryDisplay { background: %1; color: %2; }\n")
                 .arg(Display.name(), TextColourOn(Display).name());
    // The paper's font is set on the list itself: its item height follows that font.
    Sheet += QStringLiteral("QListWidget#LB { background: %1; color: %2; }\n")
                 .arg(Paper.name(), PaperText.name());
    const THintLook& Hint = DM.DS().HintLook;
    Sheet += QStringLiteral("QToolTip { background: %1; color: %2; }\n")
                 .arg(ToQColor(Hint.Color).name(), ToQColor(Hint.FontColor).name());
    return Sheet;
}

void UpdateStyle(const TGeneralDM& DM) {
    // Setting a sheet repolishes every widget and drops the fonts set on them: only a
    // changed sheet is set.
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!App) return;
    const QString Sheet = StyleSheetFor(DM);
    if (App->styleSheet() != Sheet) App->setStyleSheet(Sheet);
}

int WindowFontSize(const TPreferences& Preferences) {
    return Preferences.FontSize > 0 ? Preferences.FontSize : 9;
}

void UpdateHints(const TGeneralDM& DM) {
    InstallAppStyle();
    const TPreferences& P = DM.DS().Preferences;
    Timings = {.Pause = std::max(0, P.HintPause),
               .HidePause = std::max(0, P.HintHidePause),
               .ShortPause = std::max(0, P.HintShortPause)};
    // The look follows the palette and the font of tool tips (the label Qt shows them in is
    // a QTipLabel).
    const THintLook& Look = DM.DS().HintLook;
    QPalette Palette = QApplication::palette("QToolTip");
    Palette.setColor(QPalette::ToolTipBase, ToQColor(Look.Color));
    Palette.setColor(QPalette::ToolTipText, ToQColor(Look.FontColor));
    QApplication::setPalette(Palette, "QToolTip");
    if (!Look.FontName.empty()) {
        QFont Font = QApplication::font("QTipLabel");
        Font.setFamily(QString::fromStdString(Look.FontName));
        QApplication::setFont(Font, "QTipLabel");
    }
}

} // namespace quillon
