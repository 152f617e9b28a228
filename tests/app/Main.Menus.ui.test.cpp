// The drop-down menus: captions, the values they enter with their expression text, the
// history list with its numbering and "&Clear List", the custom constants and the
// information texts.
#include "Main.Menus.h"
#include "MainTestSupport.h"
#include "Vexl.Math.Conversions.h"

#include <QMenu>

namespace {

using apptest::MainFormTest;

// Searches depth first: an action's submenu is searched before the actions after it. Captions must
// match exactly, including the "&" accelerator marks. Returns nullptr when no action at any depth
// matches.
QAction* FindItem(QMenu* Menu, const QString& Caption) {
    for (QAction* Item : Menu->actions()) {
        if (Item->text() == Caption) return Item;
        if (Item->menu())
            if (QAction* Sub = FindItem(Item->menu(), Caption)) return Sub;
    }
    return nullptr;
}

// Gives one entry per action, with each separator as "-", so that a whole menu layout can be
// compared as a single list. It lists only this menu's own level and does not go into submenus.
QStringList Captions(QMenu* Menu) {
    QStringList Result;
    for (QAction* Item : Menu->actions()) Result << (Item->isSeparator() ? "-" : Item->text());
    return Result;
}

// Each case starts with Type("a") and an emptied Eqn, so afterwards Eqn holds only what the item
// entered. The text must also evaluate back to exactly the same Extended value. For example,
// "6.022140857E+23" must give 6.022140857E23L, and a value far below the display's places must not
// be rounded away.
TEST_F(MainFormTest, ConstantsEnterTheirValueAndAnExactText) {
    struct ConstantCase {
        const char* Caption;
        vexl::Extended Value;
        const char* Eqn;
    };
    const ConstantCase Cases[] = {
        // Far below the four places of the spin, the text still holds the value.
        {"&Planck's Constant (j s)", 6.62607004E-34L, "6.62607004E-34"},
        {"Electron Mass &Unit (kg)", 9.10938356E-31L, "9.10938356E-31"},
        {"&Avogadro's Constant (1/mol)", 6.022140857E23L, "6.022140857E+23"},
        {"&Speed of Light (m/s)", 299792458.0L, "299792458"},
        {"Centimetres per Inch", 2.54L, "2.54"},
    };
    QMenu* Menu = Form->Menus().ConstantsPM();
    for (const auto& C : Cases) {
        Type("a");
        Form->Eqn.clear();
        QAction* Item = FindItem(Menu, QString::fromUtf8(C.Caption));
        // ASSERT_NE ends the test at a missing caption, so the trigger below is never called on
        // nullptr.
        ASSERT_NE(Item, nullptr) << C.Caption;
        Item->trigger();
        EXPECT_EQ(Engine().AsFloat(), C.Value) << C.Caption;
        EXPECT_EQ(Form->Eqn, C.Eqn) << C.Caption;
        EXPECT_EQ(Engine().EvaluateStr(Form->Eqn), C.Value) << C.Caption;
    }
}

// Only the last two entries of "&Custom" are fixed, because the entries above them come from the
// configured custom constants.
TEST_F(MainFormTest, ConstantsMenuOrder) {
    QMenu* Menu = Form->Menus().ConstantsPM();
    EXPECT_EQ(Captions(Menu), QStringList({"&Angles", "&Mathematical", "&Physical", "Con&versions",
                                           "-", "&Custom"}));
    QMenu* Custom = FindItem(Menu, "&Custom")->menu();
    ASSERT_NE(Custom, nullptr);
    EXPECT_EQ(Captions(Custom).mid(Captions(Custom).size() - 2),
              QStringList({"-", "&Configure..."}));
}

// Of the five settings entries, only three become items: "Nothing=0" and "Word=abc" leave no item,
// as the caption list shows. "ten=20" differs from "Ten" only in case. Its item still enters 10,
// the value of the first entry.
TEST_F(MainFormTest, CustomConstantsSkipZeroAndShareTheFirstValue) {
    DS->CustomConstants = {"Ten=10", "Nothing=0", "Word=abc", "ten=20", "Half=0.5"};
    Form->UpdateCustomConstants();
    QMenu* Custom = FindItem(Form->Menus().ConstantsPM(), "&Custom")->menu();
    EXPECT_EQ(Captions(Custom), QStringList({"Ten", "ten", "Half", "-", "&Configure..."}));
    for (const char* Caption : {"Ten", "ten"}) {
        Type("a");
        Form->Eqn.clear();
        FindItem(Custom, Caption)->trigger();
        EXPECT_EQ(Engine().AsFloat(), 10) << Caption;
        EXPECT_EQ(Form->Eqn, "10");
    }
}

// With no results the history menu holds only the separator and "&Clear List". After twelve
// results it holds ten numbered items plus those two entries, twelve in all. The newest comes
// first: "&0) 12" down to "&9) 3", so results 1 and 2 are no longer listed.
TEST_F(MainFormTest, HistoryKeepsTheTenNewestResults) {
    Form->Menus().RebuildHistory();
    EXPECT_EQ(Captions(Form->Menus().HistoryPM()), QStringList({"-", "&Clear List"}));
    for (int I = 1; I <= 12; ++I) {
        Type("a");
        Type((std::to_string(I) + "=").c_str());
    }
    Form->Menus().RebuildHistory();
    const QStringList Items = Captions(Form->Menus().HistoryPM());
    ASSERT_EQ(Items.size(), 12);
    EXPECT_EQ(Items[0], "&0) 12");
    EXPECT_EQ(Items[9], "&9) 3");
    EXPECT_EQ(Items[10], "-");

    Type("a");
    Form->Eqn.clear();
    // Entering from history puts the bare number into Eqn, and the display shows it with a
    // trailing space: "11 ".
    FindItem(Form->Menus().HistoryPM(), "&1) 11")->trigger();
    EXPECT_EQ(Display(), "11 ");
    EXPECT_EQ(Form->Eqn, "11");
}

TEST_F(MainFormTest, ClearListAsksFirst) {
    Type("4=");
    bool Asked = false;
    // Confirm is a replaceable hook. When it answers false the one stored result stays; when it
    // answers true ResultHistory is emptied.
    Form->Menus().Confirm = [&](const QString& Text) {
        Asked = true;
        EXPECT_EQ(Text, QStringLiteral("Do you wish to CLEAR the History List?"));
        return false;
    };
    Form->Menus().ClearHistoryList();
    EXPECT_TRUE(Asked);
    EXPECT_EQ(DS->ResultHistory.size(), 1u);
    Form->Menus().Confirm = [](const QString&) { return true; };
    Form->Menus().ClearHistoryList();
    EXPECT_TRUE(DS->ResultHistory.empty());
}

TEST_F(MainFormTest, FunctionsMenuAndRandomKey) {
    QMenu* Menu = Form->Menus().FnsPM();
    Type("a");
    Form->Eqn.clear();
    // The Abs item is chosen before the number is typed. Eqn records it ahead of "5 ChangeSign",
    // and the display ends at 5, not -5.
    FindItem(Menu, "&Absolute Value")->trigger();
    Type("5z=");
    EXPECT_EQ(Form->Eqn, " Abs 5 ChangeSign =");
    EXPECT_EQ(Display(), "5 ");
    for (const char* Tool : {"Fract&ions", "&Hexadecimal", "&Round to N Places...",
                             "&Descriptive Statistics", "Time &Between"})
        EXPECT_TRUE(FindItem(Menu, Tool)->isEnabled()) << Tool;

    Type("a");
    Form->Eqn.clear();
    // The "d" key enters a random value in [0, 1) and writes " Rnd " into Eqn.
    Type("d");
    EXPECT_EQ(Form->Eqn, " Rnd ");
    EXPECT_GE(Engine().AsFloat(), 0);
    EXPECT_LT(Engine().AsFloat(), 1);
}

TEST_F(MainFormTest, InformationMenuAndLastError) {
    EXPECT_EQ(Captions(Form->Menus().InfoPM()),
              QStringList({"Last &Error", "&Readme", "&Keyboard Shortcuts", "&Check for Updates",
                           "&What's New", "&About"}));
    // Before any error the text is the fixed "No Error currently". After 1/0 the Inform hook gets
    // "Last Error: ", which is 12 characters, followed by at least one more character of reason.
    EXPECT_EQ(Form->Menus().LastErrorText(), QStringLiteral("No Error currently"));
    Type("1/0=");
    QString Shown;
    Form->Menus().Inform = [&](const QString& Text) { Shown = Text; };
    FindItem(Form->Menus().InfoPM(), "Last &Error")->trigger();
    EXPECT_TRUE(Shown.startsWith(QStringLiteral("Last Error: "))) << Shown.toStdString();
    EXPECT_GT(Shown.size(), 12);
}

} // namespace
