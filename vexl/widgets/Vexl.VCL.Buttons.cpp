/*
 * Provides a focus helper, a tool button whose click repeats while it is held, and a spin control
 * made of two such buttons stacked vertically. The repeat button maps Interval and Repeatable onto
 * Qt's auto-repeat, using the same value for the first delay and for the later period. The spin
 * control owns both buttons and watches their left presses through an event filter. On a press it
 * moves the focus and remembers which button was pressed. It forwards the buttons' clicks to
 * OnUpClick and OnDownClick, and lets Space, Up and Down click them from the keyboard.
 */
#include "Vexl.VCL.Buttons.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace vexl {

bool GiveFocusTo(QWidget* Control) {
    // Returns false when the control is missing, already focused, disabled, hidden or not
    // reachable by Tab, so a caller can fall back to another target.
    if (!Control || Control->hasFocus() || !Control->isEnabled() || !Control->isVisible() ||
        !(Control->focusPolicy() & Qt::TabFocus))
        return false;
    Control->setFocus(Qt::MouseFocusReason);
    return true;
}

// ---------------------------------------------------------------------------
// TVexlSpeedButton

TVexlSpeedButton::TVexlSpeedButton(QWidget* Parent) : QToolButton(Parent) {
    // The button never takes the focus itself; a press hands it to FocusControl instead.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    ApplyRepeat();
}

void TVexlSpeedButton::SetInterval(Cardinal Value) {
    FInterval = Value;
    ApplyRepeat();
}

void TVexlSpeedButton::SetRepeatable(bool Value) {
    FRepeatable = Value;
    ApplyRepeat();
}

void TVexlSpeedButton::ApplyRepeat() {
    const bool Repeat = FRepeatable && FInterval > 0;
    setAutoRepeat(Repeat);
    if (Repeat) {
        // Qt takes the delay as an int, so the unsigned interval is capped to fit before use.
        // Delay and period share the value, so a held button first repeats Interval milliseconds
        // after the press.
        const int Ms = static_cast<int>(std::min<Cardinal>(FInterval, 1u << 30));
        setAutoRepeatDelay(Ms);
        setAutoRepeatInterval(Ms);
    }
}

void TVexlSpeedButton::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        GiveFocusTo(FFocusControl);
        // Recorded before the base class starts the press, and kept until the left button is
        // released.
        FRepeating = autoRepeat();
    }
    QToolButton::mousePressEvent(Event);
}

void TVexlSpeedButton::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) FRepeating = false;
    QToolButton::mouseReleaseEvent(Event);
}

// ---------------------------------------------------------------------------
// TVexlSpinButton

TVexlSpinButton::TVexlSpinButton(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::NoFocus);
    FUpButton = new TVexlSpeedButton(this);
    FDownButton = new TVexlSpeedButton(this);
    FUpButton->setObjectName(QStringLiteral("UpButton"));
    FDownButton->setObjectName(QStringLiteral("DownButton"));
    // Both buttons repeat while held, and the filter lets this widget see their presses before the
    // buttons handle them.
    for (TVexlSpeedButton* Button : {FUpButton, FDownButton}) {
        Button->SetRepeatable(true);
        Button->installEventFilter(this);
    }
    FUpButton->setArrowType(Qt::UpArrow);
    FDownButton->setArrowType(Qt::DownArrow);
    // Space clicks the up button until another button has been pressed.
    FFocusedButton = FUpButton;
    connect(FUpButton, &QToolButton::clicked, this, [this] {
        if (OnUpClick) OnUpClick(this);
    });
    connect(FDownButton, &QToolButton::clicked, this, [this] {
        if (OnDownClick) OnDownClick(this);
    });
    resize(20, 25);
    LayoutButtons();
}

void TVexlSpinButton::SetUpGlyph(const QIcon& Value) {
    FUpButton->setIcon(Value);
    FUpButton->setArrowType(Value.isNull() ? Qt::UpArrow : Qt::NoArrow);
}

void TVexlSpinButton::SetDownGlyph(const QIcon& Value) {
    FDownButton->setIcon(Value);
    FDownButton->setArrowType(Value.isNull() ? Qt::DownArrow : Qt::NoArrow);
}

void TVexlSpinButton::SetInterval(Cardinal Value) {
    FUpButton->SetInterval(Value);
    FDownButton->SetInterval(Value);
}

void TVexlSpinButton::LayoutButtons() {
    // A width under 15 pixels is widened first; that resize sends a resize event, which calls this
    // method again.
    if (width() < 15) {
        resize(15, height());
        return; // the resize lays the buttons out again
    }
    // Example: height 25 gives Half 12, so the up button covers rows 0 to 11 and the down button
    // rows 11 to 24, overlapping on one row.
    const int Half = height() / 2;
    FUpButton->setGeometry(0, 0, width(), Half);
    // The down button starts one pixel above the up button's bottom edge.
    FDownButton->setGeometry(0, Half - 1, width(), height() - Half + 1);
}

void TVexlSpinButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutButtons();
}

void TVexlSpinButton::ButtonPressed(TVexlSpeedButton* Button) {
    // The spin's own FocusControl comes first. Only when it cannot take the focus does the spin
    // focus itself, and then only if its policy was changed from the NoFocus set in the
    // constructor.
    if (!GiveFocusTo(FFocusControl) && (focusPolicy() & Qt::TabFocus) && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    FFocusedButton = Button;
}

bool TVexlSpinButton::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Watched == FUpButton) ButtonPressed(FUpButton);
        if (Watched == FDownButton) ButtonPressed(FDownButton);
    }
    // The base filter returns false, so the button still receives the press and runs its own
    // handling.
    return QWidget::eventFilter(Watched, Event);
}

void TVexlSpinButton::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Space: FFocusedButton->click(); break;
    case Qt::Key_Up: FUpButton->click(); break;
    case Qt::Key_Down: FDownButton->click(); break;
    // Other keys go to the base handler unaccepted, so they can propagate.
    default: QWidget::keyPressEvent(Event); return;
    }
    Event->accept();
}

} // namespace vexl
