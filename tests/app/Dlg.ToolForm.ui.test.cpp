// The frame the tool dialogs share: captions and hints of the tool bar, the hint state,
// stay-on-top, the preferred font, the help context handed to the help handler, and the
// Enter handler the dialog pushes while it is open.
#include "DialogTestSupport.h"
#include "Dlg.BetweenDates.h"
#include "Dlg.DMS.h"
#include "Dlg.DescStats.h"
#include "Dlg.Fractions.h"
#include "Dlg.Hexadecimal.h"
#include "Dlg.Round.h"
#include "Main.Menus.h"
#include "Main.Tools.h"
#include "Vexl.VCL.Edits.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace apptest {
namespace {

using quillon::TToolForm;

class ToolFormTest : public MainFormTest {};

TEST_F(ToolFormTest, ToolBarCaptionsHintsAndHelpContexts) {
    struct TCase {
        void (*Open)(quillon::TMainForm&);
        const char* Caption;
        int Help;
        bool HasUpdate;
    };
    const TCase Cases[] = {
        {&quillon::FractionsClick, "Fractions Entry/Edit", 100220, true},
        {&quillon::DMSBtnClick, "Degree / Minute / Second Entry", 100160, true},
        {&quillon::HexadecimalClick, "Hexadecimal Entry", 100215, true},
        {&quillon::RoundClick, "Round Entry", 100165, true},
        {&quillon::DescStatsClick, "Descriptive Statistics", 100255, false},
        {&quillon::TimeBetweenClick, "Time Between Calculation", 100260, true},
    };
    for (const TCase& C : Cases) {
        int HelpAsked = 0;
        quillon::SetToolHelpHandler([&](QWidget*, int Context) { HelpAsked = Context; });
        OnDialog<TToolForm>([&](TToolForm& D) {
            EXPECT_EQ(D.windowTitle().toStdString(), C.Caption);
            EXPECT_EQ(D.HelpContext(), C.Help);
            EXPECT_FALSE(D.First);
            const std::pair<const char*, const char*> Buttons[] = {{"ClearBtn", "Clear"},
                                                                   {"CancelBtn", "Cancel"},
                                                                   {"ExitBtn", "Transfer"},
                                                                   {"HelpBtn", "Help"}};
            for (const auto& [Name, Text] : Buttons) {
                auto* Btn = Find<QPushButton>(D, Name);
                ASSERT_NE(Btn, nullptr);
                EXPECT_EQ(Btn->text().toStdString(), Text);
            }
            EXPECT_TRUE(D.ExitBtn->isDefault());
            EXPECT_EQ(D.ClearBtn->toolTip().toStdString(), quillon::ClearHint);
            EXPECT_EQ(D.CancelBtn->toolTip().toStdString(), quillon::CancelHint);
            EXPECT_EQ(D.ExitBtn->toolTip().toStdString(), quillon::TransferHint);
            EXPECT_EQ(D.HelpBtn->toolTip().toStdString(), quillon::HelpHint);
            EXPECT_EQ(D.findChild<QPushButton*>(QStringLiteral("UpdateBtn")) != nullptr,
                      C.HasUpdate);
            QTest::keyClick(&D, Qt::Key_F1);
            EXPECT_EQ(HelpAsked, C.Help);
            HelpAsked = 0;
            ClickOn(D, "HelpBtn");
            EXPECT_EQ(HelpAsked, C.Help);
            ClickOn(D, "CancelBtn");
        });
        C.Open(*Form);
    }
    quillon::SetToolHelpHandler(nullptr);
}

TEST_F(ToolFormTest, PreferencesOfTheFirstActivation) {
    struct TCase {
        int HintState;
        bool StayOnTop;
        const char* Font;
        int Size;
    };
    for (const TCase& C : {TCase{0, true, "DejaVu Sans", 12}, TCase{1, false, "DejaVu Serif", 8}}) {
        DS->Preferences.HintState = C.HintState;
        DS->Preferences.StayOnTop = C.StayOnTop;
        DS->Preferences.Font = C.Font;
        DS->Preferences.FontSize = C.Size;
        OnDialog<TToolForm>([&](TToolForm& D) {
            EXPECT_EQ(D.ClearBtn->toolTip().isEmpty(), C.HintState == 0);
            EXPECT_EQ(Find<QWidget>(D, "ReturnRG")->toolTip().isEmpty(), C.HintState == 0);
            EXPECT_EQ(D.windowFlags().testFlag(Qt::WindowStaysOnTopHint), C.StayOnTop);
            EXPECT_EQ(D.Panel->font().family().toStdString(), C.Font);
            EXPECT_EQ(D.Panel->font().pointSize(), C.Size);
            ClickOn(D, "CancelBtn");
        });
        quillon::HexadecimalClick(*Form);
    }
}

// With stay-on-top on or off, a tool dialog stays open until the user closes it, and its
// window is topmost as the preference says.
TEST_F(ToolFormTest, DialogsWaitForTheUserWithStayOnTopEitherWay) {
    for (const bool OnTop : {false, true}) {
        SCOPED_TRACE(OnTop ? "stay on top" : "not on top");
        DS->Preferences.StayOnTop = OnTop;
        Type("a");
        Type("7");
        bool Driven = false;
        // Later than the first activation: the dialog has run its own start by then.
        QTimer::singleShot(300, Form.get(), [&] {
            auto* D = qobject_cast<TToolForm*>(QApplication::activeModalWidget());
            if (!D) return;
            Driven = true;
            EXPECT_TRUE(D->isVisible());
            EXPECT_EQ(D->windowFlags().testFlag(Qt::WindowStaysOnTopHint), OnTop);
            D->ExitBtn->click();
        });
        quillon::HexadecimalClick(*Form);
        QTest::qWait(400); // the timer has fired either way
        EXPECT_TRUE(Driven) << "the dialog closed before the user did anything";
        EXPECT_EQ(Engine().GetAsFloat(), 7);
    }
}

// A tool dialog opens ready for typing: the focus is in its first field, and what is typed
// goes there (replacing what a one-line field shows).
TEST_F(ToolFormTest, DialogsOpenWithTheFocusInTheFirstField) {
    struct TCase {
        void (*Open)(quillon::TMainForm&);
        const char* Field;
    };
    const TCase Cases[] = {
        {&quillon::FractionsClick, "DecimalValue"}, {&quillon::DMSBtnClick, "DMSEdit"},
        {&quillon::HexadecimalClick, "HexEdit"},    {&quillon::RoundClick, "FloatEdit"},
        {&quillon::DescStatsClick, "ValueList"},    {&quillon::TimeBetweenClick, "FromDate"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Field);
        std::string Focused, Shown;
        OnDialog<TToolForm>([&](TToolForm& D) {
            QWidget* Focus = D.focusWidget();
            Focused = Focus ? Focus->objectName().toStdString() : "(none)";
            if (Focus) QTest::keyClicks(Focus, QStringLiteral("5"));
            if (auto* Edit = qobject_cast<QLineEdit*>(Focus)) {
                Shown = Edit->text().toStdString();
                EXPECT_EQ(Shown, "5");
            }
            if (auto* Text = qobject_cast<QPlainTextEdit*>(Focus))
                Shown = Text->toPlainText().toStdString();
            ClickOn(D, "CancelBtn");
        });
        C.Open(*Form);
        EXPECT_EQ(Focused, C.Field);
        EXPECT_NE(Shown.find('5'), std::string::npos) << Shown;
    }
    // The expression dialog, from the Q key.
    std::string Focused;
    OnDialog<TToolForm>([&](TToolForm& D) {
        Focused = D.focusWidget() ? D.focusWidget()->objectName().toStdString() : "(none)";
        ClickOn(D, "CancelBtn");
    });
    Type("q");
    EXPECT_EQ(Focused, "Expression");
}

// An Alt+letter button acts on the text being typed in the edit that has the focus, as a
// click on it (which takes the focus from the edit) does.
TEST_F(ToolFormTest, AltLetterButtonsActOnTheTextBeingTyped) {
    struct TCase {
        void (*Open)(quillon::TMainForm&);
        const char* Edit;
        const char* Typed;
        Qt::Key Letter;
        const char* Shows;    // the edit that shows the result
        const char* Expected; // how its text starts
    };
    const TCase Cases[] = {
        {&quillon::FractionsClick, "ImproperFraction", "10/4", Qt::Key_R, "ImproperFraction",
         "5/2"},
        {&quillon::FractionsClick, "ImproperFraction", "3/4", Qt::Key_I, "ImproperFraction", "4/3"},
        {&quillon::FractionsClick, "DecimalValue", "0.5", Qt::Key_U, "ImproperFraction", "1/2"},
        {&quillon::HexadecimalClick, "HexEdit", "FF", Qt::Key_U, "IntEdit", "255"},
        {&quillon::DMSBtnClick, "Degrees", "45", Qt::Key_U, "Radians", "0.785"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Edit) + " " + C.Typed);
        Type("a");
        Type("0.75");
        std::string Shown;
        OnDialog<TToolForm>([&](TToolForm& D) {
            auto* Edit = Find<QLineEdit>(D, C.Edit);
            ASSERT_NE(Edit, nullptr);
            Edit->setFocus();
            Edit->selectAll();
            QTest::keyClicks(Edit, QString::fromUtf8(C.Typed));
            QTest::keyClick(Edit, C.Letter, Qt::AltModifier);
            EXPECT_EQ(D.focusWidget(), Edit); // the key leaves the focus where it was
            Shown = TextOf(D, C.Shows);
            ClickOn(D, "CancelBtn");
        });
        C.Open(*Form);
        EXPECT_EQ(Shown.substr(0, std::string(C.Expected).size()), C.Expected) << Shown;
    }
}

// A field whose text the dialog cannot take is reported once "Transfer" is asked for (Enter,
// a click on the button, or Enter after the field was left for another), and the dialog
// stays open: the value it held before is not handed back instead.
TEST_F(ToolFormTest, TransferFromAFieldTheDialogCannotTakeIsRefused) {
    enum class THow { Enter, ClickTransfer, LeaveThenEnter };
    struct TCase {
        void (*Open)(quillon::TMainForm&);
        const char* Edit;
        const char* Typed; // nullptr: emptied with Ctrl+N
        THow How;
        const char* Other; // the control LeaveThenEnter goes to
    };
    const TCase Cases[] = {
        {&quillon::FractionsClick, "DecimalValue", "5000000000", THow::Enter, nullptr},
        {&quillon::DMSBtnClick, "Degrees", nullptr, THow::Enter, nullptr},
        {&quillon::HexadecimalClick, "HexEdit", nullptr, THow::Enter, nullptr},
        {&quillon::RoundClick, "RoundSE", nullptr, THow::Enter, nullptr},
        {&quillon::FractionsClick, "ImproperFraction", "5000000000.5", THow::ClickTransfer,
         nullptr},
        {&quillon::DMSBtnClick, "Degrees", nullptr, THow::ClickTransfer, nullptr},
        {&quillon::DMSBtnClick, "Degrees", nullptr, THow::LeaveThenEnter, "DegreesRB"},
    };
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Edit) + " " + std::to_string(static_cast<int>(C.How)));
        Type("a");
        Type("0.5");
        const auto Lines = Trail();
        Errors.clear();
        bool OpenAfterTransfer = false;
        OnDialog<TToolForm>([&](TToolForm& D) {
            auto* Edit = Find<QLineEdit>(D, C.Edit);
            ASSERT_NE(Edit, nullptr);
            Edit->setFocus();
            Edit->selectAll();
            if (C.Typed)
                QTest::keyClicks(Edit, QString::fromUtf8(C.Typed));
            else
                QTest::keyClick(Edit, Qt::Key_N, Qt::ControlModifier);
            switch (C.How) {
            case THow::Enter: QTest::keyClick(Edit, Qt::Key_Return); break;
            case THow::ClickTransfer: ClickOn(D, "ExitBtn"); break;
            case THow::LeaveThenEnter: {
                auto* Other = Find<QWidget>(D, C.Other);
                QTest::mouseClick(Other, Qt::LeftButton);
                ASSERT_EQ(Errors.size(), 1u); // reported as the field is left
                QTest::keyClick(Other, Qt::Key_Return);
                break;
            }
            }
            OpenAfterTransfer = D.isVisible();
            // Reported once as Transfer is asked for; once more when the field was left first.
            EXPECT_EQ(Errors.size(), C.How == THow::LeaveThenEnter ? 2u : 1u);
            QTest::keyClick(&D, Qt::Key_Escape);
        });
        C.Open(*Form);
        EXPECT_TRUE(OpenAfterTransfer);
        EXPECT_EQ(Engine().GetAsFloat(), 0.5L);
        EXPECT_EQ(Trail(), Lines);
    }
    vexl::SetEditErrorHandler(nullptr);
}

// "Clear" after "Invert" on 0 gives 0 to hand back, not a fraction over 0.
TEST_F(ToolFormTest, FractionsClearAfterInvertingZeroGivesZero) {
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    Type("a");
    bool ClosedByTransfer = false;
    OnDialog<TToolForm>([&](TToolForm& D) {
        ClickOn(D, "InvertBtn");
        const size_t AfterInvert = Errors.size();
        ClickOn(D, "ClearBtn");
        ClickOn(D, "ExitBtn");
        ClosedByTransfer = !D.isVisible();
        EXPECT_EQ(Errors.size(), AfterInvert);
    });
    Mark(*Form);
    quillon::FractionsClick(*Form);
    vexl::SetEditErrorHandler(nullptr);
    EXPECT_TRUE(ClosedByTransfer);
    EXPECT_EQ(Engine().GetAsFloat(), 0);
    EXPECT_EQ(SinceMark(*Form).at(0), "Fraction: 0");
}

// "Cancel" clicked with the mouse abandons the dialog at once: the text being typed, good or
// not, is not checked first (a refusal would take the click and leave the dialog open).
TEST_F(ToolFormTest, CancelClickedAfterATextTheDialogCannotTakeClosesIt) {
    std::vector<std::string> Errors;
    vexl::SetEditErrorHandler(
        [&](QWidget*, const vexl::Exception& E) { Errors.push_back(E.Message()); });
    Type("a");
    Type("0.5");
    bool OpenAfterClick = true;
    OnDialog<TToolForm>([&](TToolForm& D) {
        auto* Edit = Find<QLineEdit>(D, "DecimalValue");
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, QStringLiteral("5000000000"));
        ClickOn(D, "CancelBtn");
        OpenAfterClick = D.isVisible();
    });
    quillon::FractionsClick(*Form);
    EXPECT_FALSE(OpenAfterClick);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_EQ(Engine().GetAsFloat(), 0.5L);
    vexl::SetEditErrorHandler(nullptr);
}

TEST_F(ToolFormTest, EnterGoesToTheNewestDialogAndBackToTheMainWindow) {
    Type("a");
    Type("2+3");
    OnDialog<TToolForm>([&](TToolForm& D) {
        // Enter in the dialog is its "Transfer", not the main window's "=".
        QTest::keyClick(D.focusWidget() ? D.focusWidget() : &D, Qt::Key_Return);
        EXPECT_FALSE(D.isVisible());
    });
    quillon::HexadecimalClick(*Form);
    EXPECT_EQ(Engine().GetAsFloat(), 3);
    // The dialog is gone: Enter is "=" again.
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "5 ");
}

} // namespace
} // namespace apptest

namespace apptest {
namespace {

// The functions menu's tool items open their dialogs once the menu has closed.
TEST_F(ToolFormTest, FunctionsMenuOpensTheTools) {
    struct TCase {
        const char* Item;
        const char* Caption;
    };
    const TCase Cases[] = {{"Fract&ions", "Fractions Entry/Edit"},
                           {"&Hexadecimal", "Hexadecimal Entry"},
                           {"&Round to N Places...", "Round Entry"},
                           {"&Descriptive Statistics", "Descriptive Statistics"},
                           {"Time &Between", "Time Between Calculation"}};
    QMenu* Menu = Form->Menus().FnsPM();
    for (const TCase& C : Cases) {
        QAction* Item = nullptr;
        for (QAction* A : Menu->actions())
            if (A->text() == QString::fromUtf8(C.Item)) Item = A;
        ASSERT_NE(Item, nullptr) << C.Item;
        std::string Opened;
        Item->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // not yet: the menu is closing
        OnDialog<TToolForm>([&](TToolForm& D) {
            Opened = D.windowTitle().toStdString();
            ClickOn(D, "CancelBtn");
        });
        QTest::qWait(50);
        EXPECT_EQ(Opened, C.Caption);
    }
}

} // namespace
} // namespace apptest
