/*
 * Checks where a labeled edit puts its label, as LabelPlacement computes it from the edit's
 * rectangle, the label's size, the position, the spacing and the alignments. It also checks how
 * TVexlLabeledIntEdit keeps its label in step. The label shares the edit's parent and follows its
 * moves, enabled state, visibility, parent and layout direction, and it is deleted with the edit.
 * The *Incl accessors read and set the bounds of edit and label taken together.
 */
#include "Vexl.VCL.Labels.h"

#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.SpinEdits.h"
#include "WidgetTestSupport.h"

using namespace vexl;
using namespace widgettest;

namespace {

// Label placement for every position and alignment: edit at (100, 50) 80 x 20, label
// 40 x 14, spacing 3.
TEST(LabelPlacementTest, EveryPositionAndAlignment) {
    struct Case {
        TVexlLabelPosition Position;
        TAlignment Horiz;
        TVerticalAlignment Vert;
        bool RightToLeft;
        QPoint Expected;
    };
    // With the numbers above, the label sits above at y = 50 - 14 - 3 = 33 and below at 50 + 20 +
    // 3 = 73, on the left at x = 100 - 40 - 3 = 57 and on the right at 100 + 80 + 3 = 183.
    // Right-justified gives 100 + 80 - 40 = 140 and centred 100 + (80 - 40) / 2 = 120, and
    // right-to-left swaps left and right. For side labels, bottom gives 50 + 20 - 14 = 56 and
    // centred 53.
    const Case Cases[] = {
        {elpAbove, taLeftJustify, taVerticalCenter, false, {100, 33}},
        {elpAbove, taRightJustify, taVerticalCenter, false, {140, 33}},
        {elpAbove, taCenter, taVerticalCenter, false, {120, 33}},
        {elpAbove, taLeftJustify, taVerticalCenter, true, {140, 33}},
        {elpAbove, taRightJustify, taVerticalCenter, true, {100, 33}},
        {elpBelow, taLeftJustify, taAlignTop, false, {100, 73}},
        {elpLeft, taLeftJustify, taAlignTop, false, {57, 50}},
        {elpLeft, taLeftJustify, taAlignBottom, false, {57, 56}},
        {elpLeft, taLeftJustify, taVerticalCenter, false, {57, 53}},
        {elpRight, taLeftJustify, taVerticalCenter, false, {183, 53}},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(LabelPlacement(QRect(100, 50, 80, 20), QSize(40, 14), C.Position, 3, C.Horiz,
                                 C.Vert, C.RightToLeft),
                  C.Expected)
            << int(C.Position) << " " << int(C.Horiz) << " " << int(C.Vert) << " " << C.RightToLeft;
    }
}

struct LabeledTest : ::testing::Test {
    ScopedDefaultSettings Settings;
    TestWindow Window;
    TVexlLabeledIntEdit* Edit = Window.Add<TVexlLabeledIntEdit>();

    void SetUp() override {
        // AutoSize is off so the label stays 40 x 14 and the positions match the placement table.
        Edit->EditLabel()->SetAutoSize(false);
        Edit->EditLabel()->resize(40, 14);
        Edit->SetBounds(100, 50, 80, 20);
        Window.Show();
    }
};

TEST_F(LabeledTest, DefaultsAndAbovePlacement) {
    EXPECT_EQ(Edit->LabelPosition(), elpAbove);
    EXPECT_EQ(Edit->LabelSpacing(), 3);
    EXPECT_EQ(Edit->EditLabel()->AlignmentHoriz(), taLeftJustify);
    EXPECT_EQ(Edit->EditLabel()->AlignmentVert(), taVerticalCenter);
    EXPECT_EQ(Edit->EditLabel()->FocusControl(), Edit);
    EXPECT_EQ(Edit->EditLabel()->parentWidget(), Window.Widget());
    EXPECT_EQ(Edit->EditLabel()->pos(), QPoint(100, 33));
    EXPECT_EQ(Edit->TopIncl(), 33);
}

TEST_F(LabeledTest, LeftLabelAndInclusiveBounds) {
    Edit->SetLabelPosition(elpLeft);
    EXPECT_EQ(Edit->EditLabel()->x(), 57);
    EXPECT_EQ(Edit->LeftIncl(), 57);
    EXPECT_EQ(Edit->RightIncl(), 180);
    // The edit sits past the label and the spacing: 10 + 40 + 3 = 53.
    Edit->SetLeftIncl(10);
    EXPECT_EQ(Edit->x(), 53);
    EXPECT_EQ(Edit->EditLabel()->x(), 10);
    Edit->SetRightIncl(300); // the label is not on the right: the edit's right edge goes there
    EXPECT_EQ(Edit->x() + Edit->width(), 300);
    // The edit is now at x 220 (300 - 80), so spacing 10 puts the label at 220 - 10 - 40.
    Edit->SetLabelSpacing(10);
    EXPECT_EQ(Edit->EditLabel()->x(), 220 - 50);
}

TEST_F(LabeledTest, InclusiveSettersForEachSide) {
    Edit->SetLabelPosition(elpRight);
    // With the label on the right, RightIncl is the label's edge, so the edit ends at 300 - 40 - 3
    // = 257.
    Edit->SetRightIncl(300);
    EXPECT_EQ(Edit->x() + Edit->width(), 257);
    EXPECT_EQ(Edit->RightIncl(), 300);
    Edit->SetLabelPosition(elpAbove);
    // TopIncl 0 puts the label at y 0 and the edit at 14 + 3 = 17.
    Edit->SetTopIncl(0);
    EXPECT_EQ(Edit->y(), 17);
    EXPECT_EQ(Edit->TopIncl(), 0);
    Edit->SetLabelPosition(elpBelow);
    // The label takes 14 + 3 below the edit, so the edit ends at 200 - 17 = 183.
    Edit->SetBottomIncl(200);
    EXPECT_EQ(Edit->y() + Edit->height(), 183);
    EXPECT_EQ(Edit->BottomIncl(), 200);
}

TEST_F(LabeledTest, LabelFollowsTheEdit) {
    Edit->move(20, 100); // an ordinary move of the shown edit
    QApplication::processEvents();
    // The label stays 17 above the edit: 100 - 17 = 83.
    EXPECT_EQ(Edit->EditLabel()->pos(), QPoint(20, 83));
    Edit->setEnabled(false);
    EXPECT_FALSE(Edit->EditLabel()->isEnabled());
    Edit->hide();
    EXPECT_FALSE(Edit->EditLabel()->isVisible());
    Edit->show();
    EXPECT_TRUE(Edit->EditLabel()->isVisible());
    QWidget Other(Window.Widget());
    Other.setGeometry(0, 0, 300, 200);
    Other.show();
    Edit->setParent(&Other);
    Edit->show();
    EXPECT_EQ(Edit->EditLabel()->parentWidget(), &Other);
    EXPECT_TRUE(Edit->EditLabel()->isVisible());
    // Right-to-left flips the left justification, so the label's right edge lines up with the
    // edit's.
    Edit->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(Edit->EditLabel()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Edit->EditLabel()->x(), Edit->x() + Edit->width() - 40);
    Edit->setParent(Window.Widget()); // before Other goes
}

TEST_F(LabeledTest, CaptionSizesTheLabelAndTheLabelGoesWithTheEdit) {
    TVexlLabeledSpinEdit* Spin = Window.Add<TVexlLabeledSpinEdit>();
    Spin->SetLabelPosition(elpLeft);
    Spin->SetBounds(200, 150, 60, 22);
    Spin->EditLabel()->SetCaption("Decimal places:");
    Spin->EditLabel()->show();
    const int Width = Spin->EditLabel()->width();
    EXPECT_GT(Width, 40);
    // A caption wider than 40 pixels widens the label, and the left label moves so that it ends 3
    // pixels short of the edit.
    EXPECT_EQ(Spin->EditLabel()->x(), 200 - Width - 3);
    // The QPointer turns null when the label is deleted together with the spin edit.
    QPointer<QLabel> Label = Spin->EditLabel();
    delete Spin;
    EXPECT_TRUE(Label.isNull());
}

TEST_F(LabeledTest, MnemonicFocusesTheEdit) {
    Edit->EditLabel()->SetCaption("&Value");
    // The focus is put elsewhere first, so that the Alt+V mnemonic is what brings it to the edit.
    Window.After->setFocus();
    QTest::keyClick(Window.Widget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(Edit->hasFocus());
}

} // namespace
