#include "Main.Access.h"

#include "Main.Keys.h"
#include "MainTestSupport.h"
#include "Vexl.VCL.SpinEdits.h"

#include <QAccessible>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

class AccessTest : public apptest::MainFormTest {};

} // namespace

// Every key of the keypad has a spoken name, a description naming what it does, and a tool
// tip; no two keys share a name.
TEST_F(AccessTest, EveryKeyHasANameADescriptionAndAToolTip) {
    QSet<QString> Names;
    int Keys = 0;
    for (QPushButton* Btn : Form->CalcPanel->findChildren<QPushButton*>()) {
        if (Btn->property("role").isNull()) continue; // not a calculator key
        ++Keys;
        const std::string Id = Btn->objectName().toStdString();
        EXPECT_FALSE(Btn->accessibleName().trimmed().isEmpty()) << Id;
        EXPECT_FALSE(Btn->accessibleDescription().trimmed().isEmpty()) << Id;
        EXPECT_FALSE(Btn->toolTip().trimmed().isEmpty()) << Id;
        Names.insert(Btn->accessibleName());
        // What assistive technology sees is the same name.
        QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Btn);
        ASSERT_NE(Iface, nullptr) << Id;
        EXPECT_EQ(Iface->text(QAccessible::Name), Btn->accessibleName()) << Id;
    }
    EXPECT_EQ(Keys, static_cast<int>(KeyTable().size()));
    EXPECT_EQ(Names.size(), Keys);
}

TEST(KeyAccess, NamesAreWordsAndDescriptionsCarryTheShortcut) {
    const struct {
        const char* Key;
        const char* Name;
        const char* Description;
    } Cases[] = {
        {"SevenBtn", "Digit 7", "Digit 7 (7)"},
        {"SqRootBtn", "Square root", "Square root (R)"},
        {"MultiplyBtn", "Multiply", "Multiply (* or X)"},
        {"BackSpaceBtn", "Backspace", "Backspace"},
        {"LeftBracketBtn", "Left bracket", "Left bracket (\"(\")"},
        {"RightBracketBtn", "Right bracket", "Right bracket (\")\")"},
        {"PrintBtn", "Print the paper trail", "Print the paper trail (Ctrl+P)"},
    };
    for (const auto& C : Cases) {
        const TKeyDef* Key = FindKey(C.Key);
        ASSERT_NE(Key, nullptr) << C.Key;
        EXPECT_EQ(KeyAccessibleName(*Key).toStdString(), C.Name);
        EXPECT_EQ(KeyDescription(*Key).toStdString(), C.Description);
    }
}

// The displays are read by their text as it changes; the trail and the spin have names; Tab
// goes from the calculator to the decimal places to the trail.
TEST_F(AccessTest, DisplaysTrailAndFocusOrder) {
    Type("12+3=");
    QAccessibleInterface* Value = QAccessible::queryAccessibleInterface(Form->ValueDisplay);
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->text(QAccessible::Name).trimmed(), Form->ValueDisplay->text().trimmed());
    EXPECT_TRUE(Value->text(QAccessible::Name).contains(QStringLiteral("15")));
    EXPECT_EQ(Form->LB->accessibleName(), QStringLiteral("Paper trail"));
    EXPECT_FALSE(Form->DPSpin->accessibleName().isEmpty());
    int Spin = -1, Trail = -1;
    QWidget* W = Form->CalcPanel;
    for (int Step = 0; Step < 100 && (Spin < 0 || Trail < 0); ++Step) {
        W = W->nextInFocusChain();
        if (Spin < 0 && (W == Form->DPSpin || Form->DPSpin->isAncestorOf(W))) Spin = Step;
        if (Trail < 0 && W == Form->LB) Trail = Step;
    }
    EXPECT_GE(Spin, 0);
    EXPECT_GT(Trail, Spin);
}
