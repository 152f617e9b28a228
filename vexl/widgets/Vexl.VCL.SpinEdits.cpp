/*
 * An integer edit with an up/down button laid inside its right edge. Button clicks and the Up and
 * Down keys step by FStep, PageUp and PageDown by FPageStep, and Ctrl with PageUp or PageDown
 * jumps to the bounds; each stepped value goes through CheckValue, which wraps or clamps it into
 * FMinValue to FMaxValue. When the editor is disabled, KeyDown and IsValidChar refuse hand
 * editing, so the value changes only by stepping. DoExit checks a typed value against the range,
 * and resizing lays the button out again.
 */
#include "Vexl.VCL.SpinEdits.h"

#include "Vexl.VCL.Tools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace vexl {

namespace {
constexpr int ButtonWidth = 16;
}

TVexlSpinEdit::TVexlSpinEdit(QWidget* Parent) : TVexlIntEdit(Parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The button is a child of the edit, so LayoutButton positions it inside the edit's own area.
    FButton = new TVexlSpinButton(this);
    FButton->setObjectName(QStringLiteral("SpinButton"));
    FButton->SetFocusControl(this);
    // The arrow cursor replaces the edit's text cursor over the button.
    FButton->setCursor(Qt::ArrowCursor);
    FButton->OnUpClick = [this](QWidget*) { UpClick(); };
    FButton->OnDownClick = [this](QWidget*) { DownClick(); };
    // The text ends 2 pixels left of the button.
    setTextMargins(0, 0, ButtonWidth + 2, 0);
    setMinimumHeight(MinimumHeight());
    // The first value goes through CheckValue, so 0 is moved into the range when the range
    // excludes it.
    FValue = CheckValue(0);
    LayoutButton();
    DisplayText();
}

Integer TVexlSpinEdit::CheckValue(Int64 Value) const {
    // Wrapping jumps to the opposite bound, not by the overshoot: with 0..10 and Step 3, 9 goes to
    // 12 and becomes 0.
    if (FWrap) {
        if (Value < FMinValue) return FMaxValue;
        if (Value > FMaxValue) return FMinValue;
        return static_cast<Integer>(Value);
    }
    // A minimum above the maximum leaves the maximum in charge.
    return static_cast<Integer>(std::min<Int64>(std::max<Int64>(Value, FMinValue), FMaxValue));
}

void TVexlSpinEdit::SetNumValue(Integer Value) {
    TVexlIntEdit::SetNumValue(CheckValue(Value));
}

void TVexlSpinEdit::UpClick() {
    // Read-only only beeps: no change and no events.
    if (FReadOnly) {
        Beep();
        return;
    }
    UpdateValue();
    // UpdateValue takes in typed text first; the sum is formed as Int64 before CheckValue narrows
    // it to Integer.
    SetAsInteger(CheckValue(static_cast<Int64>(AsInteger()) + FStep));
    if (OnUpClick) OnUpClick(this);
    if (OnClick) OnClick(this);
}

void TVexlSpinEdit::DownClick() {
    if (FReadOnly) {
        Beep();
        return;
    }
    UpdateValue();
    SetAsInteger(CheckValue(static_cast<Int64>(AsInteger()) - FStep));
    if (OnDownClick) OnDownClick(this);
    if (OnClick) OnClick(this);
}

void TVexlSpinEdit::PageUp() {
    UpdateValue();
    const Int64 V = AsInteger();
    // Paging clamps to the bound and wraps only from the bound itself: with max 100 and PageStep
    // 10, 95 goes to 100, and only from 100 does Wrap go to the minimum.
    if (V + FPageStep <= FMaxValue)
        SetAsInteger(CheckValue(V + FPageStep));
    else if (FWrap && V == FMaxValue)
        SetAsInteger(FMinValue);
    else
        SetAsInteger(FMaxValue);
}

void TVexlSpinEdit::PageDown() {
    UpdateValue();
    const Int64 V = AsInteger();
    // Mirrors PageUp: clamps to the minimum, and wraps to the maximum only from the minimum
    // itself.
    if (V - FPageStep >= FMinValue)
        SetAsInteger(CheckValue(V - FPageStep));
    else if (FWrap && V == FMinValue)
        SetAsInteger(FMaxValue);
    else
        SetAsInteger(FMinValue);
}

bool TVexlSpinEdit::KeyDown(QKeyEvent* Event) {
    // A read-only spin edit leaves every key to the line edit.
    if (FReadOnly) return false;
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (Event->key()) {
    case Qt::Key_PageUp:
        if (Mods == Qt::ControlModifier)
            SetAsInteger(FMaxValue);
        else
            PageUp();
        return true;
    case Qt::Key_PageDown:
        if (Mods == Qt::ControlModifier)
            SetAsInteger(FMinValue);
        else
            PageDown();
        return true;
    case Qt::Key_Up:
        // Modified arrows are left to the integer edit.
        if (Mods != Qt::NoModifier) break;
        UpClick();
        return true;
    case Qt::Key_Down:
        if (Mods != Qt::NoModifier) break;
        DownClick();
        return true;
    default: break;
    }
    // Without the editor the text cannot be changed by hand: the line edit's deleting, undo
    // and redo keys end here (Ctrl+U, Ctrl+K and Ctrl+D among them on X11, where Ctrl and a
    // letter also bring a control character as text), and so does Ctrl+N; typing, paste and
    // cut are refused on their own ways. Enter, Esc and Tab go on.
    if (!FEditorEnabled) {
        if (Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Delete) return true;
        if (Event->key() == Qt::Key_N && (Event->modifiers() & Qt::ControlModifier) &&
            !(Event->modifiers() & Qt::AltModifier))
            return true;
        // Copying and selecting change nothing (cut copies here).
        const bool Harmless = Event->matches(QKeySequence::Copy) ||
                              Event->matches(QKeySequence::Cut) ||
                              Event->matches(QKeySequence::SelectAll);
        const QString Text = Event->text();
        if (!Harmless && !Text.isEmpty()) {
            const char16_t Ch = Text.at(0).unicode();
            if ((Ch < 32 || Ch == 127) && Ch != '\r' && Ch != 27 && Ch != '\t') return true;
        }
        // These standard sequences catch the platform's editing bindings, including ones whose
        // text is empty.
        for (QKeySequence::StandardKey Edit :
             {QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteCompleteLine,
              QKeySequence::DeleteEndOfLine, QKeySequence::DeleteStartOfWord,
              QKeySequence::DeleteEndOfWord, QKeySequence::Undo, QKeySequence::Redo})
            if (Event->matches(Edit)) return true;
    }
    // Every key not handled above goes to the integer edit.
    return TVexlIntEdit::KeyDown(Event);
}

bool TVexlSpinEdit::IsValidChar(const QString& Ch) const {
    // Without the editor no typed character is accepted.
    return FEditorEnabled && TVexlIntEdit::IsValidChar(Ch);
}

void TVexlSpinEdit::DoExit() {
    if (!FNull && !FReadOnly) {
        UpdateValue();
        // A value typed out of range is corrected on exit: with max 100, 150 becomes 100, or the
        // minimum with Wrap.
        const Integer Checked = CheckValue(FValue);
        if (Checked != FValue) SetAsInteger(Checked);
    }
    TVexlIntEdit::DoExit();
}

int TVexlSpinEdit::MinimumHeight() const {
    const int Border =
        std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    const int FontHeight = fontMetrics().height();
    const int SystemFontHeight = QFontMetrics(QApplication::font()).height();
    // For example, a frame of 1 and font heights of 16 give 4+16+4+1 = 25 pixels.
    return 4 * Border + FontHeight + std::min(FontHeight, SystemFontHeight) / 4 + 1;
}

QSize TVexlSpinEdit::sizeHint() const {
    QSize Size = TVexlIntEdit::sizeHint();
    Size.setHeight(std::max(Size.height(), MinimumHeight()));
    return Size;
}

QSize TVexlSpinEdit::minimumSizeHint() const {
    QSize Size = TVexlIntEdit::minimumSizeHint();
    Size.setHeight(std::max(Size.height(), MinimumHeight()));
    // The width leaves at least 20 pixels beside the button.
    Size.setWidth(std::max(Size.width(), ButtonWidth + 20));
    return Size;
}

void TVexlSpinEdit::LayoutButton() {
    if (!FButton) return;
    const int Frame =
        std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    // The button sits inside the frame at the right edge, at least 2 pixels high however small the
    // edit.
    FButton->setGeometry(width() - ButtonWidth - Frame, Frame, ButtonWidth,
                         std::max(2, height() - 2 * Frame));
}

void TVexlSpinEdit::resizeEvent(QResizeEvent* Event) {
    TVexlIntEdit::resizeEvent(Event);
    LayoutButton();
}

} // namespace vexl
