// Labels of the library: TVexlLabel (a label with the library's geometry helpers),
// TVexlBoundLabel (the caption of a labeled edit, with horizontal and vertical alignment
// against its edit) and the labeled variant of any control, TVexlLabeled<TControl>.
//
// A labeled control creates its caption label with itself, as a sibling in the same parent,
// and frees it with itself. The label keeps its own size and is placed beside the control
// (LabelPosition, LabelSpacing, the label's alignments; left and right exchange for a
// right-to-left control) whenever either moves or changes size. It follows the control's
// parent, visibility, enabled state and layout direction. The ...Incl properties give and
// take the bounds of control and label together.
#pragma once

#include "Vexl.Classes.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <string>

namespace vexl {

enum TVexlLabelPosition : uint8_t { elpAbove, elpBelow, elpLeft, elpRight };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

class TVexlLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVexlLabel(QWidget* Parent = nullptr);

    std::string Caption() const { return text().toStdString(); }
    // Sets the text; with AutoSize the label takes the size of its text.
    void SetCaption(const std::string& Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    int Right() const { return x() + width(); }
    int Bottom() const { return y() + height(); }
    std::string Version() const { return VexlVersion; }

    // Called after the label's size changed (also while it is hidden).
    std::function<void()> OnResized;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool FAutoSize = true;
};

class TVexlBoundLabel : public TVexlLabel {
    Q_OBJECT
public:
    explicit TVexlBoundLabel(QWidget* Parent = nullptr);

    TAlignment AlignmentHoriz() const { return FAlignmentHoriz; }
    void SetAlignmentHoriz(TAlignment Value);
    TVerticalAlignment AlignmentVert() const { return FAlignmentVert; }
    void SetAlignmentVert(TVerticalAlignment Value);
    // The control that takes the focus by the label's mnemonic.
    QWidget* FocusControl() const { return buddy(); }

    // Called when an alignment changed.
    std::function<void()> OnAlignmentChanged;

private:
    TAlignment FAlignmentHoriz = taLeftJustify;
    TVerticalAlignment FAlignmentVert = taVerticalCenter;
};

// Where a label of size Label goes beside a control at Edit.
QPoint LabelPlacement(const QRect& Edit, const QSize& Label, TVexlLabelPosition Position,
                      int Spacing, TAlignment Horiz, TVerticalAlignment Vert, bool RightToLeft);

// The caption label of one control: creates it, places it and makes it follow the control.
class TVexlLabelLink : public QObject {
    Q_OBJECT
public:
    explicit TVexlLabelLink(QWidget* Control);
    ~TVexlLabelLink() override;

    TVexlBoundLabel* Label() const { return FLabel; }
    TVexlLabelPosition Position() const { return FPosition; }
    void SetPosition(TVexlLabelPosition Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);

    // Creates the label again when it was deleted, puts it into the control's parent and
    // places it.
    void Setup();
    void Place();

    int LeftIncl() const;
    int RightIncl() const;
    int TopIncl() const;
    int BottomIncl() const;
    void SetLeftIncl(int Value);
    void SetRightIncl(int Value);
    void SetTopIncl(int Value);
    void SetBottomIncl(int Value);

    // Moves and sizes the control, then places the label.
    void SetBounds(int Left, int Top, int Width, int Height);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FollowControl();

    QWidget* FControl;
    QPointer<TVexlBoundLabel> FLabel;
    TVexlLabelPosition FPosition = elpAbove;
    int FSpacing = 3;
};

// The labeled variant of a control class.
template <typename TControl>
class TVexlLabeled : public TControl {
public:
    explicit TVexlLabeled(QWidget* Parent = nullptr)
        : TControl(Parent), FLabelLink(new TVexlLabelLink(this)) {}

    TVexlBoundLabel* EditLabel() const { return FLabelLink->Label(); }
    TVexlLabelPosition LabelPosition() const { return FLabelLink->Position(); }
    void SetLabelPosition(TVexlLabelPosition Value) { FLabelLink->SetPosition(Value); }
    int LabelSpacing() const { return FLabelLink->Spacing(); }
    void SetLabelSpacing(int Value) { FLabelLink->SetSpacing(Value); }

    int LeftIncl() const { return FLabelLink->LeftIncl(); }
    void SetLeftIncl(int Value) { FLabelLink->SetLeftIncl(Value); }
    int RightIncl() const { return FLabelLink->RightIncl(); }
    void SetRightIncl(int Value) { FLabelLink->SetRightIncl(Value); }
    int TopIncl() const { return FLabelLink->TopIncl(); }
    void SetTopIncl(int Value) { FLabelLink->SetTopIncl(Value); }
    int BottomIncl() const { return FLabelLink->BottomIncl(); }
    void SetBottomIncl(int Value) { FLabelLink->SetBottomIncl(Value); }

    void SetupInternalLabel() { FLabelLink->Setup(); }
    void SetBounds(int Left, int Top, int Width, int Height) {
        FLabelLink->SetBounds(Left, Top, Width, Height);
    }

private:
    TVexlLabelLink* FLabelLink; // a child of the control
};

} // namespace vexl
