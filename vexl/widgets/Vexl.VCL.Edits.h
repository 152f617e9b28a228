// The validated single-line edits: TVexlBaseEdit, the root of every edit of the library,
// and the plain text edit TVexlEdit with its labeled twin.
//
// An edit holds a typed value beside its text. It accepts only the characters such a value
// can be made of (IsValidChar), knows a null state (no value, shown as the formatter's
// null text or "<empty>"), takes its colours and its key handling from a linked look
// component (TVexlUICtrl), turns its text into the value when the user leaves it
// (UpdateValue -> TextToValue) and the value into text whenever it is displayed
// (DisplayText -> ValueToText).
//
// Keys (before the line edit sees them):
//  * key down: Up / Down move the focus with ArrowsAsTab; the keypad's decimal key types
//    the process-wide decimal separator with NumPadDecimal;
//  * Enter: EnterAsTab moves to the next control; else EnterDoesExit runs the exit
//    processing (bounds check, OnExit) keeping the focus and selects all; both consume the
//    key. Without either, Enter goes on to the line edit and its window (a dialog's default
//    button);
//  * Esc with EscAsUndo undoes; Ctrl+N with AllowKbdNull makes the edit null;
//  * a character that cannot belong to the value is dropped; typing into a null edit first
//    empties it.
//
// Links: the formatter and the look component are not owned. The edit registers with
// each; when one is destroyed first the edit drops it and goes on with its defaults, and
// when the edit is destroyed first it unregisters. Either order is safe.
//
// Text is UTF-8 std::string at this interface, as in the core; Qt's own text()/setText()
// are the control's raw text.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Colors.h"
#include "Vexl.Nullables.h"
#include "Vexl.VCL.Labels.h"
#include "Vexl.VCL.UICtrl.h"

#include <QLineEdit>
#include <QVariant>

#include <functional>
#include <string>

class QKeyEvent;

namespace vexl {

class TVexlFormatter;

// The events of the controls: the control as sender.
using TVexlControlEvent = std::function<void(QWidget* Sender)>;

// An error raised inside an edit's own key or focus handling (a bounds check with
// UseException, a strict date reader) cannot leave a Qt event handler; it is handed to
// this handler. The default shows it in a warning message box over the edit's window, as
// the platform's default error report would. Errors of calls made directly (ExitNow,
// the value readers) reach their caller.
using TVexlEditErrorHandler = std::function<void(QWidget* Sender, const Exception& Error)>;
// Replaces the handler; an empty function restores the message box.
void SetEditErrorHandler(TVexlEditErrorHandler Handler);
void ReportEditError(QWidget* Sender, const Exception& Error);

class TVexlBaseEdit : public QLineEdit, public IVexlComponent {
    Q_OBJECT
public:
    explicit TVexlBaseEdit(QWidget* Parent = nullptr);
    ~TVexlBaseEdit() override;

    // IVexlComponent: a linked formatter or look component is going / has changed.
    void ObservedFreed(TComponent* Sender) override;
    void ObservedChanged(TComponent* Sender) override;
    std::string Version() const override { return VexlVersion; }

    TVexlFormatter* Formatter() const { return FFormatter; }
    // Unregisters from the old formatter, registers with the new one, then DisplayText.
    virtual void SetFormatter(TVexlFormatter* Value);
    TVexlUICtrl* UICtrl() const { return FUICtrl; }
    // Unregisters from the old look component, registers with the new one, then
    // UpdateColors.
    virtual void SetUICtrl(TVexlUICtrl* Value);

    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    // Whether Text is written to a form description.
    virtual bool IsTextStored() const { return FStoreValue; }

    // Left + width and top + height; writing moves the edit.
    int Right() const { return x() + width(); }
    void SetRight(int Value) { move(Value - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int Value) { move(x(), Value - height()); }

    bool Null() const { return FNull; }
    virtual void SetNull(bool Value);
    // Null := true, then the control's text is emptied.
    void Clear();

    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);

    // The edit's own background; shown only while no look component with active colour
    // settings is linked.
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor Value);
    // The background painted now.
    virtual TColor ColorShowing() const { return FColorShowing; }
    // The font colour painted now.
    TColor FontColorShowing() const { return FFontColorShowing; }

    // Blank when null, else the control's text.
    virtual std::string Text();
    // Leaves null, stores the text, then UpdateValue and DisplayText. The same text on an
    // edit that is not null does nothing.
    virtual void SetText(const std::string& Value);
    std::string AsString() { return Text(); }
    void SetAsString(const std::string& Value) { SetText(Value); }

    // A null QVariant when null, else the value (the text in the base edit). Writing a null
    // QVariant makes the edit null.
    virtual QVariant AsVariant();
    virtual void SetAsVariant(const QVariant& Value);

    bool AllowAllChars() const { return FAllowAllChars; }
    virtual void SetAllowAllChars(bool Value) { FAllowAllChars = Value; }

    // -1, 0 or +1: the sign of the value (numeric edits).
    int Sign() const { return FSign; }
    bool MouseOver() const { return FMouseOver; }
    // The text when the edit last received the focus.
    const std::string& EnterText() const { return FEnterText; }

    // Shows the value (or the null text).
    virtual void DisplayText();
    // When not null: reads the control's text into the value.
    virtual void UpdateValue();

    // The exit processing (bounds check, redisplay, OnExit) without losing the focus:
    // what Enter does with EnterDoesExit.
    void ExitNow();
    // Whether the last exit refused the text (reported when the focus left): the value is
    // still the one before that text.
    bool ExitRefused() const { return FExitRefused; }

    // The key settings in force: the look component's input section when linked and
    // active, else the defaults.
    TVexlInputOptions InputOptions() const { return EffectiveInputOptions(FUICtrl); }
    // The separators in force: the formatter's format-settings section when linked and
    // active, else the process-wide settings.
    std::string DecimalSeparator() const;
    std::string ThousandSeparator() const;

    // Pastes the clipboard as a typed paste would: nothing when read-only; a null edit
    // is emptied first.
    void PasteText();

    TVexlControlEvent OnNullChange;
    TVexlControlEvent OnReadOnlyChange;
    TVexlControlEvent OnEnabledChange;
    TVexlControlEvent OnSignChange;
    // The text changed; the value is brought up to date before the handler runs.
    TVexlControlEvent OnChange;
    TVexlControlEvent OnEnter;
    // The edit was left (or Enter with EnterDoesExit), after the value was read.
    TVexlControlEvent OnExit;

protected:
    // Background and font colour from the state and the look component.
    virtual void UpdateColors();
    // Stores the sign; on a change of sign: UpdateColors and OnSignChange.
    virtual void SetSign(int Value);
    // A typed character (13 Enter, 27 Esc, 14 Ctrl+N); true when it is consumed.
    virtual bool ProcessKey(char32_t Key);
    virtual bool IsValidChar(const QString& Ch) const;
    // Value -> FStrValue (not called when null).
    virtual void ValueToText() {}
    // FStrValue -> value (not called when null).
    virtual void TextToValue() {}
    // Key down before the character; true when it is consumed.
    virtual bool KeyDown(QKeyEvent* Event);
    // Key up after the control has seen the key.
    virtual void KeyUp(QKeyEvent* Event) {}
    virtual void DoEnter();
    virtual void DoExit();
    // The formatter link changed (set, cleared, or dropped because it is going).
    virtual void FormatterChanged() {}
    // Whether paste and cut may change the text now.
    virtual bool CanPaste() const { return !FReadOnly; }
    // The text a paste of Clipboard inserts; the clipboard's text as it is, unless an edit
    // knows a better form of it.
    virtual QString PastedText(const QString& Clipboard) const { return Clipboard; }

    // Whether FStrValue (blanks at its ends aside) is the text ValueToText gives for the
    // value held: an edit whose text does not read back exactly keeps its value then.
    bool HoldsOwnText();

    // FNull := Value; marks the control modified; with Redisplay DisplayText; OnNullChange.
    void ChangeNull(bool Value, bool Redisplay);
    // The control's raw text (UTF-8) and its writer (which leaves the undo history alone
    // only when the text is unchanged).
    std::string ControlText() const { return text().toStdString(); }
    void SetControlText(const std::string& Value);
    // Leaves the null state for typed or pasted input: the null text goes, no redisplay.
    void LeaveNullForInput();
    // Whether the formatter is linked and the named section is active.
    bool FormatterIntegerActive() const;
    bool FormatterFloatActive() const;
    bool FormatterDateActive() const;

    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

    TVexlFormatter* FFormatter = nullptr;
    TVexlUICtrl* FUICtrl = nullptr;
    bool FNull = false;
    std::string FEnterText;
    bool FMouseOver = false;
    bool FReadOnly = false;
    TColor FColor = clWindow;
    bool FAllowAllChars = true;
    bool FStoreValue = true;
    std::string FStrValue;
    bool FNumeric = false;
    int FSign = 0;
    int FPrevSign = 0;

private:
    void TextChangedByControl();

    TColor FColorShowing = clWindow;
    TColor FFontColorShowing = clWindowText;
    bool FInExit = false;
    bool FExitRefused = false;
    bool FEnabledShowing = true; // the enabled state the colours were last shown for
};

// The plain text edit: its value is its text. Leaving it trims the blanks at the end
// (TrimTrailing) and at the start (TrimLeading).
class TVexlEdit : public TVexlBaseEdit {
    Q_OBJECT
public:
    explicit TVexlEdit(QWidget* Parent = nullptr);

    bool TrimTrailing() const { return FTrimTrailing; }
    void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
    bool TrimLeading() const { return FTrimLeading; }
    void SetTrimLeading(bool Value) { FTrimLeading = Value; }

    // Null, or the text.
    Nullable<std::string> AsNullable();
    void SetAsNullable(const Nullable<std::string>& Value);

protected:
    void DoExit() override;

    bool FTrimTrailing = true;
    bool FTrimLeading = false;
};

// The base edit and the plain edit with a caption label (Vexl.VCL.Labels).
class TVexlBaseLabeledEdit : public TVexlLabeled<TVexlBaseEdit> {
    Q_OBJECT
public:
    explicit TVexlBaseLabeledEdit(QWidget* Parent = nullptr);
};

class TVexlLabeledEdit : public TVexlLabeled<TVexlEdit> {
    Q_OBJECT
public:
    explicit TVexlLabeledEdit(QWidget* Parent = nullptr);
};

} // namespace vexl
