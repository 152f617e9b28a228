/*
 * Exercises the spin button in a shown test window. The fixture wires its up and down click events
 * into a log and adds a line edit as a focus target. Each test drives the child buttons with
 * simulated mouse and key events, then checks the logged clicks, the focus and the geometry.
 */
#include "Vexl.VCL.Buttons.h"

#include "WidgetTestSupport.h"

using namespace vexl;
using namespace widgettest;

namespace {

struct ButtonsTest : ::testing::Test {
    TestWindow Window;
    TVexlSpinButton* Spin = Window.Add<TVexlSpinButton>();
    QLineEdit* Target = Window.Add<QLineEdit>();
    std::vector<std::string> Log;

    void SetUp() override {
        // The up handler also checks that the spin button itself, not its child button, arrives as
        // the sender.
        Spin->OnUpClick = [this](QWidget* Sender) {
            EXPECT_EQ(Sender, Spin);
            Log.push_back("up");
        };
        Spin->OnDownClick = [this](QWidget*) { Log.push_back("down"); };
        Window.Show();
    }
};

TEST_F(ButtonsTest, GeometryAndDefaults) {
    EXPECT_EQ(Spin->size(), QSize(20, 25));
    EXPECT_EQ(Spin->UpButton()->geometry(), QRect(0, 0, 20, 12));
    // The down button starts at y 11 while the up button is 12 high, so the two overlap by one
    // pixel.
    EXPECT_EQ(Spin->DownButton()->geometry(), QRect(0, 11, 20, 14));
    EXPECT_EQ(Spin->Interval(), 400u);
    EXPECT_TRUE(Spin->UpButton()->Repeatable());
    EXPECT_EQ(Spin->Version(), "1.0.0 (Beta 3)");
    Spin->resize(8, 30); // never narrower than 15
    EXPECT_EQ(Spin->width(), 15);
    TVexlSpeedButton Plain;
    EXPECT_FALSE(Plain.Repeatable());
    EXPECT_FALSE(Plain.autoRepeat());
}

TEST_F(ButtonsTest, PressingGivesTheFocusToTheFocusControl) {
    Spin->SetFocusControl(Target);
    // Moving the focus away first shows that the click itself moves the focus to the focus
    // control.
    Window.After->setFocus();
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    EXPECT_TRUE(Target->hasFocus());
    EXPECT_EQ(Spin->FocusedButton(), Spin->DownButton());
    EXPECT_EQ(Log, (std::vector<std::string>{"down"}));
    Target->setFocusPolicy(Qt::ClickFocus); // no tab stop: the focus stays where it is
    Window.After->setFocus();
    QTest::mouseClick(Spin->UpButton(), Qt::LeftButton);
    EXPECT_TRUE(Window.After->hasFocus());
}

TEST_F(ButtonsTest, KeysOfAFocusedSpinButton) {
    Spin->setFocusPolicy(Qt::StrongFocus);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    EXPECT_TRUE(Spin->hasFocus());
    // Clearing drops the "down" logged by the mouse click, so only the three key presses are
    // compared.
    Log.clear();
    QTest::keyClick(Spin, Qt::Key_Space); // the last pressed button
    QTest::keyClick(Spin, Qt::Key_Up);
    QTest::keyClick(Spin, Qt::Key_Down);
    EXPECT_EQ(Log, (std::vector<std::string>{"down", "up", "down"}));
}

TEST_F(ButtonsTest, IntervalZeroDoesNotRepeat) {
    Spin->SetInterval(0);
    EXPECT_FALSE(Spin->UpButton()->autoRepeat());
    QTest::mousePress(Spin->UpButton(), Qt::LeftButton);
    // The wait gives a repeating button time to fire again; with interval zero only the single
    // click is logged.
    QTest::qWait(50);
    QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Log, (std::vector<std::string>{"up"}));
}

} // namespace
