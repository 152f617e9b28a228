/*
 * Keeps a caption label placed beside a control and in step with it. A TVexlLabelLink made on a
 * control becomes the control's event filter and creates a TVexlBoundLabel in the control's
 * parent, with the control as its buddy. Place runs whenever the control moves or resizes, or the
 * label resizes or changes alignment, and asks LabelPlacement for the label's top-left corner.
 * FollowControl copies the control's parent, enabled state, layout direction and visibility onto
 * the label. The Incl getters measure control and label as one box; the Incl setters move only the
 * control and leave the label to Place.
 */
#include "Vexl.VCL.Labels.h"

#include <QEvent>

#include <algorithm>

namespace vexl {

// ---------------------------------------------------------------------------
// TVexlLabel, TVexlBoundLabel

TVexlLabel::TVexlLabel(QWidget* Parent) : QLabel(Parent) {}

void TVexlLabel::SetCaption(const std::string& Value) {
    setText(QString::fromStdString(Value));
    // A hidden label gets its resize event only when it is shown, so this call lets the link place
    // it now; on a visible label that changed size, OnResized can run twice.
    if (FAutoSize) adjustSize();
    if (OnResized) OnResized();
}

void TVexlLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (FAutoSize) adjustSize();
    if (OnResized) OnResized();
}

void TVexlLabel::resizeEvent(QResizeEvent* Event) {
    QLabel::resizeEvent(Event);
    if (OnResized) OnResized();
}

TVexlBoundLabel::TVexlBoundLabel(QWidget* Parent) : TVexlLabel(Parent) {}

void TVexlBoundLabel::SetAlignmentHoriz(TAlignment Value) {
    FAlignmentHoriz = Value;
    if (OnAlignmentChanged) OnAlignmentChanged();
}

void TVexlBoundLabel::SetAlignmentVert(TVerticalAlignment Value) {
    FAlignmentVert = Value;
    if (OnAlignmentChanged) OnAlignmentChanged();
}

// ---------------------------------------------------------------------------
// Placement

QPoint LabelPlacement(const QRect& Edit, const QSize& Label, TVexlLabelPosition Position,
                      int Spacing, TAlignment Horiz, TVerticalAlignment Vert, bool RightToLeft) {
    // Only the horizontal ends are mirrored for right-to-left; centred and vertical alignment stay
    // as they are.
    if (RightToLeft) {
        if (Horiz == taLeftJustify)
            Horiz = taRightJustify;
        else if (Horiz == taRightJustify)
            Horiz = taLeftJustify;
    }
    const int EditLeft = Edit.x();
    const int EditTop = Edit.y();
    const int EditRight = Edit.x() + Edit.width();
    const int EditBottom = Edit.y() + Edit.height();
    // Above or below, the distance is fixed and Horiz picks the column. For example, Edit (10,50)
    // 100x20 with a 40x15 label, Spacing 3, elpAbove and taRightJustify give Top 50-15-3 = 32 and
    // Left 110-40 = 70.
    if (Position == elpAbove || Position == elpBelow) {
        const int Top =
            Position == elpAbove ? EditTop - Label.height() - Spacing : EditBottom + Spacing;
        int Left = EditLeft;
        if (Horiz == taRightJustify) Left = EditRight - Label.width();
        if (Horiz == taCenter) Left = EditLeft + (Edit.width() - Label.width()) / 2;
        return QPoint(Left, Top);
    }
    // Left or right of the control, Vert picks the row and Horiz is not used. For example, Edit
    // (60,50) 100x20 with a 40x15 label, elpLeft, Spacing 3 and taVerticalCenter give Left 60-40-3
    // = 17 and Top 50+(20-15)/2 = 52.
    const int Left = Position == elpLeft ? EditLeft - Label.width() - Spacing : EditRight + Spacing;
    int Top = EditTop;
    if (Vert == taAlignBottom) Top = EditBottom - Label.height();
    if (Vert == taVerticalCenter) Top = EditTop + (Edit.height() - Label.height()) / 2;
    return QPoint(Left, Top);
}

// ---------------------------------------------------------------------------
// TVexlLabelLink

TVexlLabelLink::TVexlLabelLink(QWidget* Control) : QObject(Control), FControl(Control) {
    // The filter sees the control's moves, resizes and state changes so the label can follow them.
    Control->installEventFilter(this);
    Setup();
}

TVexlLabelLink::~TVexlLabelLink() {
    // The label belongs to the control's parent, not to the link, so it is deleted here; if it was
    // already destroyed, the QPointer reads null and nothing is deleted.
    delete FLabel.data();
}

void TVexlLabelLink::Setup() {
    // Setup can run again; a label is created only when none exists yet or the previous one was
    // destroyed.
    if (!FLabel) {
        FLabel = new TVexlBoundLabel(FControl->parentWidget());
        FLabel->setBuddy(FControl);
        FLabel->OnResized = [this] { Place(); };
        FLabel->OnAlignmentChanged = [this] { Place(); };
    }
    FollowControl();
    Place();
}

void TVexlLabelLink::FollowControl() {
    if (!FLabel) return;
    // setParent leaves the widget hidden, which the setHidden below puts right again.
    if (FLabel->parentWidget() != FControl->parentWidget())
        FLabel->setParent(FControl->parentWidget());
    FLabel->setEnabled(FControl->isEnabled());
    FLabel->setLayoutDirection(FControl->layoutDirection());
    // isHidden reflects an explicit hide, so the label follows the control even before the parent
    // is shown.
    FLabel->setHidden(FControl->isHidden());
}

void TVexlLabelLink::SetPosition(TVexlLabelPosition Value) {
    FPosition = Value;
    Place();
}

void TVexlLabelLink::SetSpacing(int Value) {
    FSpacing = Value;
    Place();
}

void TVexlLabelLink::Place() {
    if (!FLabel) return;
    // The control's direction decides the mirroring, not the label's.
    const bool RightToLeft = FControl->layoutDirection() == Qt::RightToLeft;
    FLabel->move(LabelPlacement(FControl->geometry(), FLabel->size(), FPosition, FSpacing,
                                FLabel->AlignmentHoriz(), FLabel->AlignmentVert(), RightToLeft));
}

int TVexlLabelLink::LeftIncl() const {
    return FLabel ? std::min(FControl->x(), FLabel->x()) : FControl->x();
}
int TVexlLabelLink::RightIncl() const {
    const int Right = FControl->x() + FControl->width();
    return FLabel ? std::max(Right, FLabel->Right()) : Right;
}
int TVexlLabelLink::TopIncl() const {
    return FLabel ? std::min(FControl->y(), FLabel->y()) : FControl->y();
}
int TVexlLabelLink::BottomIncl() const {
    const int Bottom = FControl->y() + FControl->height();
    return FLabel ? std::max(Bottom, FLabel->Bottom()) : Bottom;
}

void TVexlLabelLink::SetLeftIncl(int Value) {
    // The control moves only when the label sits to its left. For example, Value 10, a 40-pixel
    // label and Spacing 3 put the control at 53, and Place then puts the label at 53-40-3 = 10.
    const int Left = (FLabel && FPosition == elpLeft) ? Value + FLabel->width() + FSpacing : Value;
    SetBounds(Left, FControl->y(), FControl->width(), FControl->height());
}

void TVexlLabelLink::SetRightIncl(int Value) {
    // Mirrors SetLeftIncl: with the label on the right, the control's right edge ends label width
    // plus spacing short of Value.
    const int Right =
        (FLabel && FPosition == elpRight) ? Value - (FLabel->width() + FSpacing) : Value;
    SetBounds(Right - FControl->width(), FControl->y(), FControl->width(), FControl->height());
}

void TVexlLabelLink::SetTopIncl(int Value) {
    const int Top = (FLabel && FPosition == elpAbove) ? Value + FLabel->height() + FSpacing : Value;
    SetBounds(FControl->x(), Top, FControl->width(), FControl->height());
}

void TVexlLabelLink::SetBottomIncl(int Value) {
    const int Bottom =
        (FLabel && FPosition == elpBelow) ? Value - (FLabel->height() + FSpacing) : Value;
    SetBounds(FControl->x(), Bottom - FControl->height(), FControl->width(), FControl->height());
}

void TVexlLabelLink::SetBounds(int Left, int Top, int Width, int Height) {
    FControl->setGeometry(Left, Top, Width, Height);
    // Moving a hidden control or keeping its geometry brings no Move or Resize event now, so the
    // label is placed directly.
    Place();
}

bool TVexlLabelLink::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FControl) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize: Place(); break;
        case QEvent::ParentChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            FollowControl();
            Place();
            break;
        default: break;
        }
    }
    // Events are only watched, never consumed.
    return QObject::eventFilter(Watched, Event);
}

} // namespace vexl
