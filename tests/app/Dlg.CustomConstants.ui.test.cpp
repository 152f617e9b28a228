// The custom constants dialog opened from the constants menu's "&Configure...": the grid
// over the list, editing names and values, the refusal of a name another row uses (or one
// holding "="), "Clear", "Cancel", Enter confirming, the file written and the menu rebuilt.
#include "Dlg.CustomConstants.h"
#include "General.CustomConsts.h"
#include "Main.Menus.h"
#include "MainTestSupport.h"
#include "UiTestSupport.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

namespace {

using namespace apptest;
using namespace quillon;

class CustomConstantsDialogTest : public MainFormTest {
protected:
    void BeforeStart() override {
        fs::create_directories(DataFolder());
        WriteFile(ConstsFile(), "Answer=42\nNo value line\nHalf=0.5\n");
    }
    // Opens the dialog from the menu; Act runs while it is open (a dialog left open is
    // cancelled).
    void WithDialog(std::function<void(TCustomConstantsForm*)> Act) {
        bool Ran = false;
        uitest::WhenModal<TCustomConstantsForm>([&](TCustomConstantsForm* D) {
            Ran = true;
            Act(D);
        });
        QMenu* Constants = Form->Menus().ConstantsPM();
        QAction* Configure = Constants->findChild<QAction*>(QStringLiteral("ConfigureCustomItem"));
        ASSERT_NE(Configure, nullptr);
        ASSERT_TRUE(Configure->isEnabled());
        Configure->trigger();
        EXPECT_TRUE(Ran);
    }
    // Types Text into a cell: the cell's editor opened, the text typed over its content,
    // then committed and closed as the grid's delegate does when the editing ends.
    static void EditCell(TCustomConstantsForm* D, int Row, int Column, const char* Text) {
        QTableWidget* Grid = D->ValueList;
        Grid->setCurrentCell(Row, Column);
        Grid->editItem(Grid->item(Row, Column));
        auto* Editor = Grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(Editor, nullptr);
        Editor->selectAll();
        QTest::keyClicks(Editor, QString::fromUtf8(Text));
        emit Grid->itemDelegate()->commitData(Editor);
        emit Grid->itemDelegate()->closeEditor(Editor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::string Cell(TCustomConstantsForm* D, int Row, int Column) {
        return D->ValueList->item(Row, Column)->text().toStdString();
    }
    std::vector<std::string> CustomMenuItems() {
        std::vector<std::string> Items;
        QMenu* Constants = Form->Menus().ConstantsPM();
        QMenu* Custom = Constants->findChild<QMenu*>(QStringLiteral("CustomPM"));
        for (QAction* A : Custom->actions())
            if (!A->isSeparator() && A->objectName() != QStringLiteral("ConfigureCustomItem"))
                Items.push_back(A->text().toStdString());
        return Items;
    }
};

TEST_F(CustomConstantsDialogTest, TheGridShowsEveryLineAndTheFilledUpPlaceholders) {
    WithDialog([&](TCustomConstantsForm* D) {
        EXPECT_EQ(D->windowTitle().toStdString(), "Define Custom Constants");
        ASSERT_EQ(D->ValueList->rowCount(), 10);
        EXPECT_EQ(D->ValueList->horizontalHeaderItem(0)->text().toStdString(), "Name of Constant");
        EXPECT_EQ(D->ValueList->horizontalHeaderItem(1)->text().toStdString(), "Value");
        EXPECT_EQ(Cell(D, 0, 0), "Answer");
        EXPECT_EQ(Cell(D, 0, 1), "42");
        EXPECT_EQ(Cell(D, 1, 0), "No value line");
        EXPECT_EQ(Cell(D, 1, 1), "");
        EXPECT_EQ(Cell(D, 3, 0), "Constant 4");
        EXPECT_EQ(Cell(D, 9, 1), "0");
    });
}

TEST_F(CustomConstantsDialogTest, EditsConfirmedWithEnterReachTheFileAndTheMenu) {
    WithDialog([&](TCustomConstantsForm* D) {
        EditCell(D, 3, 0, "Speed");
        EditCell(D, 3, 1, "299792458");
        EditCell(D, 2, 1, "0.25");
        QTest::keyClick(D->ValueList, Qt::Key_Return);
        EXPECT_FALSE(D->isVisible());
    });
    const std::vector<std::string> Expected = {
        "Answer=42",    "No value line", "Half=0.25",    "Speed=299792458", "Constant 5=0",
        "Constant 6=0", "Constant 7=0",  "Constant 8=0", "Constant 9=0",    "Constant 10=0"};
    EXPECT_EQ(DS->CustomConstants, Expected);
    EXPECT_EQ(CustomConstantsFromText(ReadFile(ConstsFile())), Expected);
    EXPECT_EQ(CustomMenuItems(), (std::vector<std::string>{"Answer", "Half", "Speed"}));
}

TEST_F(CustomConstantsDialogTest, ANameAnotherRowUsesOrOneWithAnEqualsSignIsRefused) {
    WithDialog([&](TCustomConstantsForm* D) {
        const struct {
            const char* Typed;
            const char* Kept;
        } Cases[] = {{"Answer", "Half"}, {"aNSWER", "Half"}, {"A=B", "Half"}, {"Halves", "Halves"}};
        for (const auto& C : Cases) {
            SCOPED_TRACE(C.Typed);
            EditCell(D, 2, 0, C.Typed);
            EXPECT_EQ(Cell(D, 2, 0), C.Kept);
            EXPECT_EQ(D->RefusalLbl->text().isEmpty(), std::string(C.Kept) == C.Typed);
        }
        QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
    });
    EXPECT_EQ(DS->CustomConstants[2], "Halves=0.5");
}

// A refused name typed and confirmed with Enter (or "Done") keeps the dialog open with the
// reason once; "Done" again closes it with the name as it was.
TEST_F(CustomConstantsDialogTest, DoneRightAfterARefusalKeepsTheDialogOpenOnce) {
    WithDialog([&](TCustomConstantsForm* D) {
        QTableWidget* Grid = D->ValueList;
        Grid->setCurrentCell(2, 0);
        Grid->editItem(Grid->item(2, 0));
        auto* Editor = Grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(Editor, nullptr);
        Editor->selectAll();
        QTest::keyClicks(Editor, QStringLiteral("Answer"));
        QTest::keyClick(Editor, Qt::Key_Return);
        EXPECT_TRUE(D->isVisible());
        EXPECT_FALSE(D->RefusalLbl->text().isEmpty());
        EXPECT_EQ(Cell(D, 2, 0), "Half");
        QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible());
    });
    EXPECT_EQ(DS->CustomConstants[2], "Half=0.5");
}

TEST_F(CustomConstantsDialogTest, ClearThenCancelChangesNothing) {
    const std::string FileBefore = ReadFile(ConstsFile());
    const std::vector<std::string> Before = DS->CustomConstants;
    WithDialog([&](TCustomConstantsForm* D) {
        // "Clear" carries Alt+L as its mnemonic.
        EXPECT_EQ(D->ClearBtn->text().toStdString(), "C&lear");
        QTest::mouseClick(D->ClearBtn, Qt::LeftButton);
        EXPECT_EQ(Cell(D, 0, 0), "Constant 1");
        EXPECT_EQ(D->Lines(), CustomConstantPlaceholders());
        QTest::keyClick(D->ValueList, Qt::Key_Escape);
        EXPECT_FALSE(D->isVisible());
    });
    EXPECT_EQ(DS->CustomConstants, Before);
    EXPECT_EQ(ReadFile(ConstsFile()), FileBefore);
    EXPECT_EQ(CustomMenuItems(), (std::vector<std::string>{"Answer", "Half"}));
}

TEST_F(CustomConstantsDialogTest, ClearThenDoneEmptiesTheMenu) {
    WithDialog([&](TCustomConstantsForm* D) {
        QTest::mouseClick(D->ClearBtn, Qt::LeftButton);
        QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
    });
    EXPECT_EQ(DS->CustomConstants, CustomConstantPlaceholders());
    EXPECT_EQ(CustomConstantsFromText(ReadFile(ConstsFile())), CustomConstantPlaceholders());
    EXPECT_TRUE(CustomMenuItems().empty());
}

class CustomConstantsTwelveLinesTest : public CustomConstantsDialogTest {
protected:
    void BeforeStart() override {
        fs::create_directories(DataFolder());
        std::string Text;
        for (int I = 1; I <= 12; ++I)
            Text += "C" + std::to_string(I) + "=" + std::to_string(I) + "\n";
        WriteFile(ConstsFile(), Text);
    }
};

TEST_F(CustomConstantsTwelveLinesTest, AllTwelveRowsAreShownAndKept) {
    WithDialog([&](TCustomConstantsForm* D) {
        EXPECT_EQ(D->ValueList->rowCount(), 12);
        EXPECT_EQ(Cell(D, 11, 0), "C12");
        QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
    });
    EXPECT_EQ(DS->CustomConstants.size(), 12u);
    EXPECT_EQ(CustomMenuItems().size(), 12u);
}

TEST_F(CustomConstantsDialogTest, AFailedWriteIsReportedAndTheListStillChanges) {
    fs::remove(ConstsFile());
    fs::create_directories(ConstsFile());
    QString Text;
    uitest::WhenModal<QDialog>([&](QDialog* Outer) {
        auto* D = qobject_cast<TCustomConstantsForm*>(Outer);
        ASSERT_NE(D, nullptr);
        EditCell(D, 0, 1, "43");
        uitest::WhenModal<QDialog>([&](QDialog* M) {
            Text = M->windowTitle();
            M->accept();
        });
        QTest::mouseClick(D->ExitBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(ExecuteCustomConstants(*Form));
    EXPECT_TRUE(Text.endsWith(QStringLiteral("Warning"))) << Text.toStdString();
    EXPECT_EQ(DS->CustomConstants[0], "Answer=43");
    fs::remove_all(ConstsFile());
}

} // namespace
