/*
 * A plain-text memo whose null state is kept apart from its text. FNull marks null; FStrValue
 * holds the accepted text. DisplayText writes either the null text (the formatter's, or the global
 * empty text) or FStrValue into the editor, and UpdateValue reads the editor back into FStrValue.
 * Typing, pasting or a keypad decimal into a null memo first runs LeaveNullForInput, which clears
 * null and empties the editor. A linked formatter drives the null display; a linked UI control
 * drives the background colour and key options. Losing the focus runs DoExit, which TVexlMemo
 * extends with trimming.
 */
#include "Vexl.VCL.Memos.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Tools.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace vexl {

TVexlBaseMemo::TVexlBaseMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
    // Tab moves the focus instead of inserting a tab character.
    setTabChangesFocus(true);
    UpdateColors();
}

TVexlBaseMemo::~TVexlBaseMemo() {
    StopObservingAll();
    FFormatter = nullptr;
    FUICtrl = nullptr;
}

void TVexlBaseMemo::ObservedFreed(TComponent* Sender) {
    // The cast brings the pointer to its TComponent base, so both sides compare as the same kind
    // of address.
    if (FFormatter && Sender == static_cast<TComponent*>(FFormatter)) {
        FFormatter = nullptr;
        // Without a formatter the null text changes, so the display is rebuilt.
        DisplayText();
    }
    if (FUICtrl && Sender == static_cast<TComponent*>(FUICtrl)) {
        FUICtrl = nullptr;
        UpdateColors();
    }
}

void TVexlBaseMemo::ObservedChanged(TComponent* Sender) {
    if (FFormatter && Sender == static_cast<TComponent*>(FFormatter)) DisplayText();
    if (FUICtrl && Sender == static_cast<TComponent*>(FUICtrl)) UpdateColors();
}

void TVexlBaseMemo::SetFormatter(TVexlFormatter* Value) {
    if (!RelinkObserved(FFormatter, Value, this)) return;
    DisplayText();
}

void TVexlBaseMemo::SetUICtrl(TVexlUICtrl* Value) {
    if (!RelinkObserved(FUICtrl, Value, this)) return;
    UpdateColors();
}

void TVexlBaseMemo::SetNull(bool Value) {
    // Setting the same state does nothing: no modified flag and no OnNullChange.
    if (Value != FNull) ChangeNull(Value, true);
}

void TVexlBaseMemo::ChangeNull(bool Value, bool Redisplay) {
    FNull = Value;
    // Becoming null or leaving null counts as a change to the document unless the memo is
    // read-only.
    if (!FReadOnly) document()->setModified(true);
    // Callers that write the editor themselves pass false, so the null text is not written first.
    if (Redisplay) DisplayText();
    if (OnNullChange) OnNullChange(this);
}

void TVexlBaseMemo::Clear() {
    SetNull(true);
    SetControlText("");
}

void TVexlBaseMemo::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    QPlainTextEdit::setReadOnly(Value);
    UpdateColors();
    if (OnReadOnlyChange) OnReadOnlyChange(this);
}

void TVexlBaseMemo::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    // While the UI control's colour settings are active, FColor does not decide the background; it
    // is only kept for when they are off.
    if (!(FUICtrl && FUICtrl->ColorSettings().Active())) UpdateColors();
}

std::string TVexlBaseMemo::Text() {
    // A null memo reads as blank, whatever null text the editor shows.
    if (FNull) return "";
    FStrValue = ControlText();
    return FStrValue;
}

void TVexlBaseMemo::SetText(const std::string& Value) {
    // The shortcut applies only when not null: SetText("") on a null memo that shows an empty
    // editor still clears null.
    if (!FNull && Value == ControlText()) return;
    FStrValue = Value;
    SetControlText(Value);
    // The text is already in the editor, so no redisplay is asked for.
    if (FNull) ChangeNull(false, false);
    UpdateValue();
    DisplayText();
}

QVariant TVexlBaseMemo::AsVariant() {
    // An invalid QVariant marks null, as opposed to an empty string.
    if (FNull) return QVariant();
    return QVariant(ToQ(Text()));
}

void TVexlBaseMemo::SetAsVariant(const QVariant& Value) {
    if (Value.isNull())
        SetNull(true);
    else
        SetText(FromQ(Value.toString()));
}

void TVexlBaseMemo::DisplayText() {
    if (FNull) {
        // The formatter's null text is used only when it has null settings and they are active.
        if (FFormatter && FFormatter->NullSettings() && FFormatter->NullSettings()->Active())
            SetControlText(FFormatter->NullSettings()->NullStr());
        else
            SetControlText(GlobalText(egtEmpty));
        return;
    }
    SetControlText(FStrValue);
}

void TVexlBaseMemo::UpdateValue() {
    if (!FNull) FStrValue = ControlText();
}

void TVexlBaseMemo::SetControlText(const std::string& Value) {
    const QString Q = ToQ(Value);
    // setPlainText resets the undo history and cursor, so it is skipped when the text is
    // unchanged.
    if (toPlainText() != Q) setPlainText(Q);
}

void TVexlBaseMemo::LeaveNullForInput() {
    // Clearing null without redisplay, then emptying the editor, removes the null text before the
    // typed or pasted text goes in.
    ChangeNull(false, false);
    SetControlText("");
}

void TVexlBaseMemo::UpdateColors() {
    TColor Background = FColor;
    // The UI control's colour depends on enabled, read-only, focus and hover, so every event that
    // changes one of these calls UpdateColors.
    if (FUICtrl && FUICtrl->ColorSettings().Active())
        Background = FUICtrl->ColorSettings().BackgroundColor(isEnabled(), FReadOnly, hasFocus(),
                                                              FMouseOver);
    // The palette attribute check makes the first call apply the colour even when it matches the
    // initial FColorShowing.
    if (Background == FColorShowing && testAttribute(Qt::WA_SetPalette)) return;
    FColorShowing = Background;
    // The sheet first: taking a sheet away gives the widget back the palette it had before.
    ShowOwnColours(this, "QPlainTextEdit", Background, clWindowText);
    QPalette Palette = palette();
    // Setting Base in every group keeps the colour the same when the window is inactive or the
    // memo is disabled.
    for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Palette.setColor(Group, QPalette::Base, ToQColor(Background));
    setPalette(Palette);
}

void TVexlBaseMemo::keyPressEvent(QKeyEvent* Event) {
    const TVexlInputOptions Options = EffectiveInputOptions(FUICtrl);
    // Keypad and Meta are masked out, so keypad arrows count as unmodified.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (Mods == Qt::NoModifier && Options.ArrowsAsTab &&
        (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)) {
        // Down moves to the next control, Up to the previous one.
        focusNextPrevChild(Event->key() == Qt::Key_Down);
        Event->accept();
        return;
    }
    // Modifiers are not checked here, so with EnterAsTab Shift+Enter also moves forward.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && Options.EnterAsTab) {
        focusNextPrevChild(true);
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_Escape && Options.EscAsUndo) {
        undo();
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_N && Mods == Qt::ControlModifier && Options.AllowKbdNull &&
        !FReadOnly) {
        SetNull(true);
        Event->accept();
        return;
    }
    QString Typed = Event->text();
    // A keypad period or comma inserts the format settings' decimal separator; a read-only memo
    // consumes the key and inserts nothing.
    if ((Event->modifiers() & Qt::KeypadModifier) && Mods == Qt::NoModifier &&
        (Event->key() == Qt::Key_Period || Event->key() == Qt::Key_Comma) &&
        Options.NumPadDecimal) {
        Typed = ToQ(DefaultFormatSettings().DecimalSeparator);
        if (FNull && !FReadOnly) LeaveNullForInput();
        if (!FReadOnly) insertPlainText(Typed);
        Event->accept();
        return;
    }
    // X11 gives the Delete key the text DEL (127): no character typed.
    const bool Printable = !Typed.isEmpty() && Typed.at(0).unicode() >= 32 &&
                           Typed.at(0).unicode() != 127 &&
                           !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool NewLine = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Only text-producing keys leave null; arrows or shortcuts pressed in a null memo keep it
    // null.
    if (FNull && !FReadOnly && (Printable || NewLine)) LeaveNullForInput();
    QPlainTextEdit::keyPressEvent(Event);
}

void TVexlBaseMemo::insertFromMimeData(const QMimeData* Source) {
    // Paste and drop into a read-only memo are refused entirely.
    if (FReadOnly) return;
    if (FNull) LeaveNullForInput();
    QPlainTextEdit::insertFromMimeData(Source);
}

void TVexlBaseMemo::focusInEvent(QFocusEvent* Event) {
    QPlainTextEdit::focusInEvent(Event);
    UpdateColors();
    // Popup and window activation are not real entries, so FEnterText keeps the value from the
    // last real entry.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason)
        return;
    FEnterText = ControlText();
    if (OnEnter) OnEnter(this);
}

void TVexlBaseMemo::focusOutEvent(QFocusEvent* Event) {
    QPlainTextEdit::focusOutEvent(Event);
    // Focus lost to a popup or another window only updates colours; exit processing waits for a
    // real exit.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        UpdateColors();
        return;
    }
    // Errors raised during exit processing are reported by ReportEditError instead of leaving the
    // focus event handler.
    try {
        DoExit();
    } catch (const Exception& Error) {
        ReportEditError(this, Error);
    }
}

void TVexlBaseMemo::DoExit() {
    if (!FReadOnly) {
        UpdateValue();
        DisplayText();
        // The memo counts as modified only if the text differs from the editor's text at entry.
        if (FEnterText != FStrValue) document()->setModified(true);
    }
    UpdateColors();
    if (OnExit) OnExit(this);
}

void TVexlBaseMemo::enterEvent(QEnterEvent* Event) {
    QPlainTextEdit::enterEvent(Event);
    FMouseOver = true;
    UpdateColors();
}

void TVexlBaseMemo::leaveEvent(QEvent* Event) {
    QPlainTextEdit::leaveEvent(Event);
    FMouseOver = false;
    UpdateColors();
}

void TVexlBaseMemo::changeEvent(QEvent* Event) {
    QPlainTextEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        UpdateColors();
        if (OnEnabledChange) OnEnabledChange(this);
    }
}

// ---------------------------------------------------------------------------
// TVexlMemo

TVexlMemo::TVexlMemo(QWidget* Parent) : TVexlBaseMemo(Parent) {
    DisplayText();
}

Nullable<std::string> TVexlMemo::AsNullable() {
    if (FNull) return Nullable<std::string>();
    return Nullable<std::string>(Text());
}

void TVexlMemo::SetAsNullable(const Nullable<std::string>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetText(Value.Value());
}

std::vector<std::string> TVexlMemo::Lines() {
    std::vector<std::string> Result;
    if (FNull) return Result;
    // A final newline leaves an empty last element, which is dropped: "a\nb\n" gives {"a","b"},
    // and an empty editor gives no lines.
    const QStringList List = toPlainText().split(QLatin1Char('\n'));
    for (const QString& Line : List) Result.push_back(Line.toStdString());
    if (!Result.empty() && Result.back().empty()) Result.pop_back();
    return Result;
}

void TVexlMemo::SetLines(const std::vector<std::string>& Value) {
    std::string Joined;
    for (size_t I = 0; I < Value.size(); ++I) {
        // Lines are joined without a final newline; an empty vector gives SetText(""), which also
        // clears null.
        if (I) Joined += '\n';
        Joined += Value[I];
    }
    SetText(Joined);
}

void TVexlMemo::DoExit() {
    if (!FNull && !FReadOnly) {
        const std::string Current = ControlText();
        std::string Trimmed = Current;
        // For example, with the defaults "  x \n" becomes "  x"; SetText then stores and shows the
        // trimmed text before the base exit runs.
        if (FTrimTrailing) Trimmed = TrimRight(Trimmed);
        if (FTrimLeading) Trimmed = TrimLeft(Trimmed);
        if (Trimmed != Current) SetText(Trimmed);
    }
    TVexlBaseMemo::DoExit();
}

} // namespace vexl
