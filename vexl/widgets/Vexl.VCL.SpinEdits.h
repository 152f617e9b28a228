// TVexlSpinEdit: an integer edit with up and down arrows between MinValue and MaxValue.
//
// Up / Down arrow keys and the arrows step by Step; Page Up / Page Down by PageStep,
// stopping at the limits (and, with Wrap, leaving a limit to the other one); Ctrl+Page Up
// and Ctrl+Page Down jump to MaxValue and MinValue. Every value written passes through
// CheckValue: with Wrap a value below MinValue becomes MaxValue and one above MaxValue
// becomes MinValue, otherwise it is clamped. Leaving the edit checks the typed value the
// same way. Without EditorEnabled the value changes only by the keys and arrows: typing,
// deleting, cutting and pasting are off. A read-only spin edit beeps at an arrow click.
#pragma once

#include "Vexl.VCL.Buttons.h"
#include "Vexl.VCL.Edits.Numeric.h"

namespace vexl {

class TVexlSpinEdit : public TVexlIntEdit {
    Q_OBJECT
public:
    explicit TVexlSpinEdit(QWidget* Parent = nullptr);

    // The value after CheckValue.
    void SetNumValue(Integer Value) override;
    Integer Value() const { return AsInteger(); }
    void SetValue(Integer Value) { SetAsInteger(Value); }

    Integer MinValue() const { return FMinValue; }
    void SetMinValue(Integer Value) { FMinValue = Value; }
    Integer MaxValue() const { return FMaxValue; }
    void SetMaxValue(Integer Value) { FMaxValue = Value; }
    Integer Step() const { return FStep; }
    void SetStep(Integer Value) { FStep = Value; }
    Integer PageStep() const { return FPageStep; }
    void SetPageStep(Integer Value) { FPageStep = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }

    TVexlSpinButton* Button() const { return FButton; }

    // Wrapped or clamped into [MinValue, MaxValue] (see the unit's comment).
    Integer CheckValue(Int64 Value) const;
    // One step up / down: a beep when read-only; else the typed text is read, the value
    // moves by Step, then OnUpClick / OnDownClick and OnClick.
    virtual void UpClick();
    virtual void DownClick();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TVexlControlEvent OnUpClick;
    TVexlControlEvent OnDownClick;
    TVexlControlEvent OnClick;

protected:
    bool KeyDown(QKeyEvent* Event) override;
    bool IsValidChar(const QString& Ch) const override;
    bool CanPaste() const override { return FEditorEnabled && !FReadOnly; }
    void DoExit() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PageUp();
    void PageDown();
    void LayoutButton();
    int MinimumHeight() const;

    Integer FMinValue = 0;
    Integer FMaxValue = 100;
    Integer FStep = 1;
    Integer FPageStep = 10;
    TVexlSpinButton* FButton = nullptr;
    bool FEditorEnabled = true;
    bool FWrap = false;
};

class TVexlLabeledSpinEdit : public TVexlLabeled<TVexlSpinEdit> {
    Q_OBJECT
public:
    using TVexlLabeled::TVexlLabeled;
};

} // namespace vexl
