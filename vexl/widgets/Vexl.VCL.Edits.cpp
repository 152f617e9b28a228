/*
 * Implements the validated line edits on top of QLineEdit. A null flag and the string FStrValue
 * sit beside the control's raw text: DisplayText writes the value (or the null text) into the
 * control, and UpdateValue reads the control back through the TextToValue hook that subclasses
 * fill. Key presses pass KeyDown, the paste and cut rules and ProcessKey before the line edit sees
 * them. Focus changes drive DoEnter and DoExit. State changes end in UpdateColors, which repaints
 * only when the computed colours or the enabled state differ from what was last shown. Errors
 * thrown inside event handlers go to a replaceable process-wide handler.
 */
#include "Vexl.VCL.Edits.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.Resources.Globals.h"
#include "Vexl.VCL.Tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace vexl {

namespace {

// A function-local static, so the handler exists on first use whatever the order of static
// initialisation; it stays empty until SetEditErrorHandler stores one.
TVexlEditErrorHandler& ErrorHandler() {
    static TVexlEditErrorHandler Handler;
    return Handler;
}

// True only when none of Shift, Ctrl and Alt is held; the keypad modifier is not looked at, so a
// keypad key still counts as unmodified.
bool NoShiftCtrlAlt(const QKeyEvent* Event) {
    return (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
           Qt::NoModifier;
}

} // namespace

void SetEditErrorHandler(TVexlEditErrorHandler Handler) {
    ErrorHandler() = std::move(Handler);
}

void ReportEditError(QWidget* Sender, const Exception& Error) {
    // A stored handler takes the error instead of the message box; with no sender the box gets no
    // parent window.
    if (ErrorHandler()) {
        ErrorHandler()(Sender, Error);
        return;
    }
    QMessageBox::warning(Sender ? Sender->window() : nullptr,
                         QApplication::applicationDisplayName(), ToQ(Error.Message()));
}

// ---------------------------------------------------------------------------
// TVexlBaseEdit

TVexlBaseEdit::TVexlBaseEdit(QWidget* Parent) : QLineEdit(Parent) {
    // Text comes in by typing and pasting, each checked; a dropped text would pass by both.
    setAcceptDrops(false);
    // textChanged also fires for setText, so OnChange runs for DisplayText's own writes as well as
    // for typing.
    connect(this, &QLineEdit::textChanged, this, [this] { TextChangedByControl(); });
    // The cached showing colours start equal to the defaults, so this first paint happens only
    // because UpdateColors also checks WA_SetPalette.
    UpdateColors();
}

TVexlBaseEdit::~TVexlBaseEdit() {
    // No notice may reach this edit once it is being taken apart.
    StopObservingAll();
    FFormatter = nullptr;
    FUICtrl = nullptr;
}

void TVexlBaseEdit::ObservedFreed(TComponent* Sender) {
    // The component is going: drop it without calling into it, then carry on with the
    // defaults.
    if (FFormatter && Sender == static_cast<TComponent*>(FFormatter)) {
        // Cleared before FormatterChanged and DisplayText, so both fall back to the defaults and
        // never call into the component that is going.
        FFormatter = nullptr;
        FormatterChanged();
        DisplayText();
    }
    if (FUICtrl && Sender == static_cast<TComponent*>(FUICtrl)) {
        FUICtrl = nullptr;
        UpdateColors();
    }
}

void TVexlBaseEdit::ObservedChanged(TComponent* Sender) {
    // A change only refreshes: a formatter change redisplays the value, a look change recomputes
    // the colours.
    if (FFormatter && Sender == static_cast<TComponent*>(FFormatter)) DisplayText();
    if (FUICtrl && Sender == static_cast<TComponent*>(FUICtrl)) UpdateColors();
}

void TVexlBaseEdit::SetFormatter(TVexlFormatter* Value) {
    // A false result from RelinkObserved skips FormatterChanged and the redisplay.
    if (!RelinkObserved(FFormatter, Value, this)) return;
    FormatterChanged();
    DisplayText();
}

void TVexlBaseEdit::SetUICtrl(TVexlUICtrl* Value) {
    if (!RelinkObserved(FUICtrl, Value, this)) return;
    UpdateColors();
}

void TVexlBaseEdit::SetNull(bool Value) {
    // Only a real change calls ChangeNull, so OnNullChange does not fire for a repeated value.
    if (Value != FNull) ChangeNull(Value, true);
}

void TVexlBaseEdit::Clear() {
    // SetNull shows the null text, and the empty write afterwards replaces it, so a cleared edit
    // is null but shows nothing; an edit already null gets only the emptied text.
    SetNull(true);
    SetControlText("");
}

void TVexlBaseEdit::ChangeNull(bool Value, bool Redisplay) {
    FNull = Value;
    // A read-only edit is not marked modified. Redisplay false lets a caller that writes the text
    // itself keep DisplayText from overwriting it.
    if (!FReadOnly) setModified(true);
    if (Redisplay) DisplayText();
    if (OnNullChange) OnNullChange(this);
}

void TVexlBaseEdit::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    QLineEdit::setReadOnly(Value);
    UpdateColors();
    if (OnReadOnlyChange) OnReadOnlyChange(this);
}

void TVexlBaseEdit::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    if (!(FUICtrl && FUICtrl->ColorSettings().Active())) UpdateColors();
}

std::string TVexlBaseEdit::Text() {
    if (FNull) return "";
    // FStrValue is refreshed from the control as a side effect of reading the text.
    FStrValue = ControlText();
    return FStrValue;
}

void TVexlBaseEdit::SetText(const std::string& Value) {
    // A null edit always goes on, even with text equal to its null display. The raw text is
    // written first, null is then left without redisplay so that text survives, UpdateValue parses
    // it and DisplayText replaces it with the formatted form.
    if (!FNull && Value == ControlText()) return;
    FStrValue = Value;
    SetControlText(Value);
    if (FNull) ChangeNull(false, false);
    UpdateValue();
    DisplayText();
}

QVariant TVexlBaseEdit::AsVariant() {
    if (FNull) return QVariant();
    return QVariant(ToQ(Text()));
}

void TVexlBaseEdit::SetAsVariant(const QVariant& Value) {
    if (Value.isNull()) {
        SetNull(true);
        return;
    }
    SetText(FromQ(Value.toString()));
}

void TVexlBaseEdit::DisplayText() {
    // The formatter's null string is used only when its null section exists and is active;
    // otherwise the global empty text is shown.
    if (FNull) {
        if (FFormatter && FFormatter->NullSettings() && FFormatter->NullSettings()->Active())
            SetControlText(FFormatter->NullSettings()->NullStr());
        else
            SetControlText(GlobalText(egtEmpty));
        return;
    }
    // ValueToText renders the value into FStrValue, which is then written to the control.
    ValueToText();
    SetControlText(FStrValue);
}

void TVexlBaseEdit::UpdateValue() {
    // A null edit keeps its value; otherwise the raw text is copied into FStrValue before the
    // subclass's TextToValue parses it.
    if (FNull) return;
    FStrValue = ControlText();
    TextToValue();
}

std::string TVexlBaseEdit::DecimalSeparator() const {
    // Falls back to the process-wide settings when no formatter is linked, when it has no
    // format-settings section or when that section is inactive.
    if (FFormatter && FFormatter->FormatSettings() && FFormatter->FormatSettings()->Active())
        return FFormatter->FormatSettings()->DecimalSeparator();
    return DefaultFormatSettings().DecimalSeparator;
}

std::string TVexlBaseEdit::ThousandSeparator() const {
    if (FFormatter && FFormatter->FormatSettings() && FFormatter->FormatSettings()->Active())
        return FFormatter->FormatSettings()->ThousandSeparator();
    return DefaultFormatSettings().ThousandSeparator;
}

bool TVexlBaseEdit::FormatterIntegerActive() const {
    return FFormatter && FFormatter->IntegerSettings() && FFormatter->IntegerSettings()->Active();
}
bool TVexlBaseEdit::FormatterFloatActive() const {
    return FFormatter && FFormatter->FloatSettings() && FFormatter->FloatSettings()->Active();
}
bool TVexlBaseEdit::FormatterDateActive() const {
    return FFormatter && FFormatter->DateSettings() && FFormatter->DateSettings()->Active();
}

void TVexlBaseEdit::PasteText() {
    if (!CanPaste()) return;
    // Leaving null first removes the null text, so it does not mix with the pasted text.
    if (FNull) LeaveNullForInput();
    const QString Clipboard = QApplication::clipboard()->text();
    const QString Text = PastedText(Clipboard);
    // When PastedText leaves the clipboard text unchanged, QLineEdit's own paste runs; otherwise
    // the rewritten text is inserted at the cursor.
    if (Text == Clipboard)
        paste();
    else
        insert(Text);
}

bool TVexlBaseEdit::HoldsOwnText() {
    // Renders the value into FStrValue, compares and restores the saved string, so the call leaves
    // FStrValue as it was. Example: with Saved " 12 " and ValueToText giving "12", Trim(Saved)
    // matches and the result is true.
    const std::string Saved = FStrValue;
    ValueToText();
    const bool Own = FStrValue == Trim(Saved) || FStrValue == Saved;
    FStrValue = Saved;
    return Own;
}

void TVexlBaseEdit::LeaveNullForInput() {
    ChangeNull(false, false);
    SetControlText("");
}

void TVexlBaseEdit::SetControlText(const std::string& Value) {
    const QString Q = ToQ(Value);
    // Skipping an unchanged write keeps the undo history and sends no textChanged signal.
    if (text() != Q) setText(Q);
}

void TVexlBaseEdit::TextChangedByControl() {
    // Without an OnChange handler the value is not parsed on each change; it is read at exit or by
    // UpdateValue.
    if (!OnChange) return;
    UpdateValue();
    OnChange(this);
}

void TVexlBaseEdit::UpdateColors() {
    TColor Background = FColor;
    TColor Font = clWindowText;
    // Active colour settings override FColor and pick the background from the enabled, read-only,
    // focus and hover states; the sign font colour applies only to numeric edits.
    if (FUICtrl && FUICtrl->ColorSettings().Active()) {
        const TVexlColorSettings& Colors = FUICtrl->ColorSettings();
        Background = Colors.BackgroundColor(isEnabled(), FReadOnly, hasFocus(), FMouseOver);
        if (FNumeric && Colors.ShowSignDifference()) Font = Colors.SignFontColor(FSign);
    }
    // Returns early only when nothing differs and a palette has already been set on the widget.
    if (Background == FColorShowing && Font == FFontColorShowing &&
        isEnabled() == FEnabledShowing && testAttribute(Qt::WA_SetPalette))
        return;
    FColorShowing = Background;
    FFontColorShowing = Font;
    FEnabledShowing = isEnabled();
    // The sheet first: taking a sheet away gives the widget back the palette it had before.
    ShowOwnColours(this, "QLineEdit", Background, Font);
    QPalette Palette = palette();
    const QColor Base = ToQColor(Background);
    const QColor Text = ToQColor(Font);
    // In the Disabled group only the base is set, so disabled text keeps its own greyed colour.
    for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Palette.setColor(Group, QPalette::Base, Base);
        if (Group != QPalette::Disabled) Palette.setColor(Group, QPalette::Text, Text);
    }
    setPalette(Palette);
}

void TVexlBaseEdit::SetSign(int Value) {
    // FSign is always stored, but the repaint and OnSignChange follow only a change against
    // FPrevSign.
    FSign = Value;
    if (Value == FPrevSign) return;
    FPrevSign = Value;
    UpdateColors();
    if (OnSignChange) OnSignChange(this);
}

bool TVexlBaseEdit::ProcessKey(char32_t Key) {
    const TVexlInputOptions Options = InputOptions();
    if (Key == 13) {
        // EnterAsTab wins when both Enter options are set.
        if (Options.EnterAsTab) {
            focusNextPrevChild(true);
            return true;
        }
        if (Options.EnterDoesExit) {
            // The exit processing runs while the focus stays; selectAll makes the next typing
            // replace the reformatted text.
            DoExit();
            selectAll();
            return true;
        }
        // Nothing for the edit: the window (a dialog's default button) may take Enter.
        return false;
    }
    if (Key == 27 && Options.EscAsUndo) {
        undo();
        return true;
    }
    // Ctrl+N makes the edit null only when allowed and writable.
    if (Key == 14 && Options.AllowKbdNull && !FReadOnly) {
        SetNull(true);
        return true;
    }
    // Control characters are no input: X11 gives the Delete key the text DEL (127), and
    // Delete and Shift+Delete (cut) belong to the line edit.
    if (FReadOnly || Key < 32 || Key == 127) return false;
    // An invalid character is consumed (true), so the line edit never inserts it.
    if (!IsValidChar(QString::fromUcs4(&Key, 1))) return true;
    // A valid character on a null edit first removes the null text; false then lets the line edit
    // insert the character.
    if (FNull) LeaveNullForInput();
    return false;
}

bool TVexlBaseEdit::IsValidChar(const QString& Ch) const {
    // With FAllowAllChars every character passes; otherwise only non-empty text whose first UTF-16
    // unit is at least 32.
    return FAllowAllChars || (!Ch.isEmpty() && Ch.at(0).unicode() >= 32);
}

bool TVexlBaseEdit::KeyDown(QKeyEvent* Event) {
    // Arrow keys with Shift, Ctrl or Alt are left to the line edit, so their usual meaning stays.
    if (!NoShiftCtrlAlt(Event)) return false;
    if (InputOptions().ArrowsAsTab) {
        if (Event->key() == Qt::Key_Up) {
            focusNextPrevChild(false);
            return true;
        }
        if (Event->key() == Qt::Key_Down) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return false;
}

void TVexlBaseEdit::DoEnter() {
    // DoExit compares this text with the re-rendered FStrValue to decide on setModified.
    FEnterText = ControlText();
    UpdateColors();
    if (OnEnter) OnEnter(this);
}

void TVexlBaseEdit::DoExit() {
    // A read-only edit skips parsing and redisplay but still repaints and fires OnExit.
    if (!FReadOnly) {
        UpdateValue();
        DisplayText();
        // Reformatting alone counts as a change: entering with "5" and a ValueToText that renders
        // "5.00" marks the control modified.
        if (FEnterText != FStrValue) setModified(true);
    }
    UpdateColors();
    if (OnExit) OnExit(this);
}

void TVexlBaseEdit::keyPressEvent(QKeyEvent* Event) {
    // Order: KeyDown, then paste and cut, then the keypad decimal swap, then ProcessKey, then the
    // line edit. Any Exception is reported and the event accepted so it travels no further.
    try {
        if (KeyDown(Event)) {
            Event->accept();
            return;
        }
        if (Event->matches(QKeySequence::Paste)) {
            PasteText();
            Event->accept();
            return;
        }
        // When pasting is not allowed, cut becomes a copy, so the text is not removed.
        if (Event->matches(QKeySequence::Cut) && !CanPaste()) {
            copy();
            Event->accept();
            return;
        }
        QString Typed = Event->text();
        bool Replaced = false;
        // The keypad's decimal key types the process-wide decimal separator.
        if ((Event->modifiers() & Qt::KeypadModifier) && NoShiftCtrlAlt(Event) &&
            (Event->key() == Qt::Key_Period || Event->key() == Qt::Key_Comma ||
             Event->key() == Qt::Key_Delete) &&
            !Typed.isEmpty() && InputOptions().NumPadDecimal) {
            Typed = ToQ(DefaultFormatSettings().DecimalSeparator);
            Replaced = true;
        }
        // Key stays 0 for keys without text, such as arrows and function keys, which skip
        // ProcessKey; Ctrl+N counts only without Alt.
        char32_t Key = 0;
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            Key = 13;
        else if (Event->key() == Qt::Key_Escape)
            Key = 27;
        else if (Event->key() == Qt::Key_N && (Event->modifiers() & Qt::ControlModifier) &&
                 !(Event->modifiers() & Qt::AltModifier))
            Key = 14;
        else if (!Typed.isEmpty())
            Key = Typed.toUcs4().value(0);
        if (Key != 0 && ProcessKey(Key)) {
            Event->accept();
            return;
        }
        // A key event's text cannot be changed, so a copy carrying the separator goes to the line
        // edit and its acceptance is copied back.
        if (Replaced) {
            QKeyEvent Substitute(Event->type(), Event->key(), Event->modifiers(), Typed,
                                 Event->isAutoRepeat(), static_cast<ushort>(Event->count()));
            QLineEdit::keyPressEvent(&Substitute);
            Event->setAccepted(Substitute.isAccepted());
            return;
        }
        QLineEdit::keyPressEvent(Event);
    } catch (const Exception& Error) {
        Event->accept();
        ReportEditError(this, Error);
    }
}

void TVexlBaseEdit::keyReleaseEvent(QKeyEvent* Event) {
    QLineEdit::keyReleaseEvent(Event);
    try {
        // KeyUp runs after the line edit has handled the release.
        KeyUp(Event);
    } catch (const Exception& Error) {
        ReportEditError(this, Error);
    }
}

void TVexlBaseEdit::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    // Focus coming back from a popup or another window only repaints; only a real entry runs
    // DoEnter and resets FEnterText.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        UpdateColors();
        return;
    }
    DoEnter();
}

void TVexlBaseEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // A context menu or another window taking the focus for a while is no exit.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        UpdateColors();
        return;
    }
    // Stops a second exit while one is running, for example from an OnExit handler that moves the
    // focus.
    if (FInExit) return;
    FInExit = true;
    try {
        ExitNow();
    } catch (const Exception& Error) {
        ReportEditError(this, Error);
    }
    // Reset after the catch, so a reported Exception does not block later exits.
    FInExit = false;
}

void TVexlBaseEdit::ExitNow() {
    // ExitRefused reads true only while DoExit runs here.
    FExitRefused = true;
    DoExit();
    FExitRefused = false;
}

void TVexlBaseEdit::enterEvent(QEnterEvent* Event) {
    QLineEdit::enterEvent(Event);
    // The hover state feeds the background choice in UpdateColors.
    FMouseOver = true;
    UpdateColors();
}

void TVexlBaseEdit::leaveEvent(QEvent* Event) {
    QLineEdit::leaveEvent(Event);
    FMouseOver = false;
    UpdateColors();
}

void TVexlBaseEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    // Only enabling changes are handled; UpdateColors compares isEnabled with FEnabledShowing, so
    // this repaint is not skipped.
    if (Event->type() == QEvent::EnabledChange) {
        UpdateColors();
        if (OnEnabledChange) OnEnabledChange(this);
    }
}

void TVexlBaseEdit::contextMenuEvent(QContextMenuEvent* Event) {
    QMenu* Menu = createStandardContextMenu();
    // Paste and cut go through the edit's own rules (null state, read-only, editor off).
    for (QAction* Action : Menu->actions()) {
        const QString Name = Action->objectName();
        if (Name == QLatin1String("edit-paste")) {
            // Removing Qt's own connection makes the action paste only through PasteText.
            Action->disconnect();
            // Enabled only when pasting is allowed and the clipboard holds text.
            Action->setEnabled(CanPaste() && !QApplication::clipboard()->text().isEmpty());
            connect(Action, &QAction::triggered, this, [this] { PasteText(); });
        } else if (Name == QLatin1String("edit-cut") && !CanPaste()) {
            Action->setEnabled(false);
        }
    }
    Menu->exec(Event->globalPos());
    // The menu was created for this call and is deleted once exec returns.
    delete Menu;
}

void TVexlBaseEdit::mouseReleaseEvent(QMouseEvent* Event) {
    // The X11 selection paste with the middle button.
    if (Event->button() == Qt::MiddleButton) {
        if (!CanPaste()) {
            // Accepting without calling the base blocks the selection paste when pasting is not
            // allowed.
            Event->accept();
            return;
        }
        // The null text is removed before the base pastes, and only on platforms with a selection
        // clipboard.
        if (FNull && QApplication::clipboard()->supportsSelection()) LeaveNullForInput();
    }
    QLineEdit::mouseReleaseEvent(Event);
}

// ---------------------------------------------------------------------------
// TVexlEdit

TVexlEdit::TVexlEdit(QWidget* Parent) : TVexlBaseEdit(Parent) {
    // Virtual calls made in the base constructor reach only the base versions, so the subclass
    // shows its initial text again here.
    DisplayText();
}

Nullable<std::string> TVexlEdit::AsNullable() {
    // Otherwise Text(), so the value is the current control text.
    if (FNull) return Nullable<std::string>();
    return Nullable<std::string>(Text());
}

void TVexlEdit::SetAsNullable(const Nullable<std::string>& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetText(Value.Value());
}

void TVexlEdit::DoExit() {
    // Trimming runs before the base exit, so the base parses and compares the trimmed text.
    // SetText runs only when trimming changed something: with TrimTrailing, "abc  " becomes "abc".
    if (!FNull && !FReadOnly) {
        const std::string Current = ControlText();
        std::string Trimmed = Current;
        if (FTrimTrailing) Trimmed = TrimRight(Trimmed);
        if (FTrimLeading) Trimmed = TrimLeft(Trimmed);
        if (Trimmed != Current) SetText(Trimmed);
    }
    TVexlBaseEdit::DoExit();
}

// ---------------------------------------------------------------------------
// Labeled twins

TVexlBaseLabeledEdit::TVexlBaseLabeledEdit(QWidget* Parent) : TVexlLabeled<TVexlBaseEdit>(Parent) {
    // The labeled base edit shows its initial text here for the same reason as TVexlEdit.
    DisplayText();
}

TVexlLabeledEdit::TVexlLabeledEdit(QWidget* Parent) : TVexlLabeled<TVexlEdit>(Parent) {}

} // namespace vexl
