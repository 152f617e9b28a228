// Buttons of the library: TVexlSpeedButton, a flat button that can repeat its click while
// it is held, and TVexlSpinButton, an up button over a down button (the arrows of the spin
// edit).
//
// A held repeatable button clicks every Interval milliseconds from Interval after the press
// until it is released; Qt's event loop keeps running meanwhile, so the window stays
// responsive and each click runs as an ordinary event.
#pragma once

#include "Vexl.Classes.h"

#include <QIcon>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>

namespace vexl {

using TVexlButtonEvent = std::function<void(QWidget* Sender)>;

class TVexlSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TVexlSpeedButton(QWidget* Parent = nullptr);

    // Milliseconds between two clicks of a held button (and before the first repeat).
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal Value);
    bool Repeatable() const { return FRepeatable; }
    void SetRepeatable(bool Value);
    // Whether the button is held and repeating now.
    bool Repeating() const { return FRepeating; }

    // The control that takes the focus when the button is pressed (not owned; a destroyed
    // control is dropped).
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Value) { FFocusControl = Value; }

    int Right() const { return x() + width(); }
    void SetRight(int Value) { move(Value - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int Value) { move(x(), Value - height()); }
    std::string Version() const { return VexlVersion; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void ApplyRepeat();

    Cardinal FInterval = 400;
    bool FRepeatable = false;
    bool FRepeating = false;
    QPointer<QWidget> FFocusControl;
};

// Gives the focus to Control when it takes the focus by Tab, is enabled and visible and
// has not got it. True when the focus moved.
bool GiveFocusTo(QWidget* Control);

class TVexlSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TVexlSpinButton(QWidget* Parent = nullptr);

    TVexlSpeedButton* UpButton() const { return FUpButton; }
    TVexlSpeedButton* DownButton() const { return FDownButton; }
    // The button Space clicks while the spin button has the focus: the last pressed one.
    TVexlSpeedButton* FocusedButton() const { return FFocusedButton; }

    // Without a glyph the buttons draw an up and a down arrow.
    QIcon UpGlyph() const { return FUpButton->icon(); }
    void SetUpGlyph(const QIcon& Value);
    QIcon DownGlyph() const { return FDownButton->icon(); }
    void SetDownGlyph(const QIcon& Value);
    int UpNumGlyphs() const { return FUpNumGlyphs; }
    void SetUpNumGlyphs(int Value) { FUpNumGlyphs = Value; }
    int DownNumGlyphs() const { return FDownNumGlyphs; }
    void SetDownNumGlyphs(int Value) { FDownNumGlyphs = Value; }

    // Read from the up button; writing sets both.
    Cardinal Interval() const { return FUpButton->Interval(); }
    void SetInterval(Cardinal Value);

    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Value) { FFocusControl = Value; }

    int Right() const { return x() + width(); }
    void SetRight(int Value) { move(Value - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int Value) { move(x(), Value - height()); }
    std::string Version() const { return VexlVersion; }

    QSize sizeHint() const override { return QSize(20, 25); }

    TVexlButtonEvent OnUpClick;
    TVexlButtonEvent OnDownClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LayoutButtons();
    void ButtonPressed(TVexlSpeedButton* Button);

    TVexlSpeedButton* FUpButton;
    TVexlSpeedButton* FDownButton;
    TVexlSpeedButton* FFocusedButton;
    QPointer<QWidget> FFocusControl;
    int FUpNumGlyphs = 1;
    int FDownNumGlyphs = 1;
};

} // namespace vexl
