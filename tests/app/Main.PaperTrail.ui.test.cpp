// The paper-trail panel: the roll of blank lines, adding and drawing lines, the selection,
// the clipboard, the transfer of a line's value (also from lines written with "Operator
// Same Line"), saving to a file (also a failed save), comments, the clear, show and hide, and
// the sizing.
#include "AppTestSupport.h"
#include "UiTestSupport.h"

#include "Dlg.Comments.h"
#include "General.DM.Ui.h"
#include "Main.PaperTrail.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Colors.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace quillon;
using vexl::Extended;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A panel wired to an engine as the main window wires them: every engine trail line goes to
// AddLB. Two decimal places, no formatter, invariant number format, "PaperLines" 12.
class PaperTrailTest : public apptest::SettingsFolderTest {
protected:
    // The settings the panel reads (line count, colours, fonts, comment choices) and writes back
    // (visibility, comment choices).
    TGeneralDS DS;
    vexl::TVexlCalcEngine Engine;
    std::unique_ptr<TPaperTrailPanel> Panel;
    // Each value the panel hands to OnTransfer, in order. Clears counts the OnClear calls.
    std::vector<Extended> Transferred;
    int Clears = 0;

    // The order matters. The Documents folder must exist before any save folder is chosen, and the
    // preferences must be set before the panel is built. The engine hook then sends each new
    // history entry to AddLB. The final ClearLines gives the starting roll of 12 blank lines.
    void SetUp() override {
        SettingsFolderTest::SetUp();
        fs::create_directories(Home + "/Documents");
        DS.Preferences.PaperLines = 12;
        DS.PaperComments.Author = "tester";
        Engine.SetDecimalPlaces(2);
        Panel = std::make_unique<TPaperTrailPanel>(DS);
        Panel->SetEngine(&Engine);
        Engine.OnHistoryChange = [this](vexl::TObject*) {
            Panel->AddLB(Engine.GetLastHistoryEntry());
        };
        Panel->OnTransfer = [this](Extended V) { Transferred.push_back(V); };
        Panel->OnClear = [this] { ++Clears; };
        Panel->ClearLines();
    }
    void TearDown() override {
        // Resetting here destroys the panel before the base TearDown runs, rather than later with
        // the fixture's members.
        Panel.reset();
        SettingsFolderTest::TearDown();
    }

    // Presses calculator keys: digits, ".", + - * / ( ) =.
    void Keys(const std::string& Text) {
        for (char Ch : Text) {
            switch (Ch) {
            case '+': Engine.DoAdd(); break;
            case '-': Engine.DoSubtract(); break;
            case '*': Engine.DoMultiply(); break;
            case '/': Engine.DoDivide(); break;
            case '(': Engine.InputLeftBracket(); break;
            case ')': Engine.InputRightBracket(); break;
            case '=': Engine.DoEquals(); break;
            case '.': Engine.InputDecimalSeparator(); break;
            // Any character not listed above is taken as a digit, by its offset from '0'.
            default: Engine.InputDigit(static_cast<vexl::TVexlZeroToNine>(Ch - '0')); break;
            }
        }
    }

    // The lines that are not blank.
    Lines Written() const {
        // Leaves out the blank padding of the roll, so that checks see only the written lines in
        // their order.
        Lines Result;
        for (const std::string& L : Panel->Lines())
            if (!L.empty()) Result.push_back(L);
        return Result;
    }
    int BlankCount() const {
        int N = 0;
        for (const std::string& L : Panel->Lines()) N += L.empty() ? 1 : 0;
        return N;
    }
    // Selects the line with Text (the last one, when several match).
    void Select(const std::string& Text) {
        const Lines All = Panel->Lines();
        // Searches from the bottom, so that when a text such as "4.00" appears twice the newest
        // line is chosen.
        for (int I = static_cast<int>(All.size()) - 1; I >= 0; --I) {
            if (All[static_cast<size_t>(I)] == Text) {
                Panel->SetSelectedIndex(I);
                return;
            }
        }
        // FAIL() returns only from this helper. The calling test goes on, with the selection
        // unchanged.
        FAIL() << "no line " << Text;
    }
};

// ---------------------------------------------------------------------------
// The roll and the selection

TEST_F(PaperTrailTest, RollOfBlankLinesFillsUpThenGrows) {
    // With "PaperLines" 12, a fresh roll is 12 blank lines with nothing selected.
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(BlankCount(), 12);
    EXPECT_EQ(Panel->SelectedIndex(), -1);

    // Each written line pushes one blank out at the top. After three lines there are still 12
    // lines, "1" to "3" sit at 9 to 11, and the newest is selected.
    for (const char* Text : {"1", "2", "3"}) Panel->AddLB(Text);
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(BlankCount(), 9);
    EXPECT_EQ(Panel->Line(9), "1");
    EXPECT_EQ(Panel->Line(11), "3");
    EXPECT_EQ(Panel->SelectedIndex(), 11);

    // Lines "4" to "12" use up the last nine blanks, and "13" makes the roll grow to 13. After
    // that, written lines are never pushed out: "14" makes 14 lines, with "1" still at index 0.
    for (int I = 4; I <= 13; ++I) Panel->AddLB(std::to_string(I));
    EXPECT_EQ(Panel->LineCount(), 13);
    EXPECT_EQ(BlankCount(), 0);
    Panel->AddLB("14");
    EXPECT_EQ(Panel->LineCount(), 14);
    EXPECT_EQ(Panel->Line(0), "1");
    EXPECT_EQ(Panel->Line(13), "14");
    EXPECT_EQ(Panel->SelectedIndex(), 13);
}

TEST_F(PaperTrailTest, EngineLinesArriveInOrderAndTheNewestIsSelected) {
    // The result 24 shows that * binds before +. The two decimal places give "12.00". The seven
    // lines replace seven blanks, so the count stays at 12.
    Keys("12+3*4=");
    EXPECT_EQ(Written(), (Lines{"12.00", "+", "3.00", "*", "4.00", "=", "24.00"}));
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(Panel->Line(Panel->SelectedIndex()), "24.00");
}

TEST_F(PaperTrailTest, ABlankLineIsPartOfTheRoll) {
    // A blank line added to a full roll pushes out the first blank line and stays at the
    // bottom; once it reaches the top it rolls out like the others.
    Panel->AddLB("");
    // The added blank is selected at index 11, like any added line.
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(Panel->SelectedIndex(), 11);
    Panel->AddLB("x");
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(Panel->Line(10), "");
    EXPECT_EQ(Panel->Line(11), "x");
    // The first ten "x" lines push out the ten remaining roll blanks. The eleventh pushes out the
    // added blank, which has by then reached the top. That leaves 12 lines and no blanks.
    for (int I = 0; I < 11; ++I) Panel->AddLB("x");
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(BlankCount(), 0);
}

TEST_F(PaperTrailTest, OneLineAtMostIsSelected) {
    for (const char* Text : {"a", "b", "c"}) Panel->AddLB(Text);
    // The list widget holds exactly one selected item. An index past the last line (99) selects
    // nothing and reads back as -1.
    Panel->SetSelectedIndex(10);
    EXPECT_EQ(Panel->SelectedIndex(), 10);
    EXPECT_EQ(Panel->LB->selectedItems().size(), 1);
    Panel->SetSelectedIndex(-1);
    EXPECT_EQ(Panel->SelectedIndex(), -1);
    Panel->SetSelectedIndex(99);
    EXPECT_EQ(Panel->SelectedIndex(), -1);
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(PaperTrailTest, LinesAreDrawnRightAlignedOnThePaperWithTheSelectionMarked) {
    DS.Preferences.PaperColour = vexl::RGBColor(0xF0, 0xF8, 0xE0);
    DS.Preferences.PaperFontColour = vexl::clBlack;
    // UpdatePaperTrail applies the colours. UpdateLayout gives a 420 wide panel with ample room,
    // and the three lines land at rows 9, 10 and 11.
    Panel->UpdatePaperTrail();
    Panel->UpdateLayout(420, 10000);
    Panel->AddLB("1");
    Panel->AddLB("22,222.22");
    Panel->AddLB("3");
    Panel->SetSelectedIndex(10); // "22,222.22"
    Panel->show();
    // Lets the shown panel lay out its rows before the viewport is rendered.
    QApplication::processEvents();

    const QImage Image = uitest::Render(*Panel->LB->viewport());
    const QRgb Paper = qRgb(0xF0, 0xF8, 0xE0);
    const QRgb Highlight = Panel->LB->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // Row rectangles are in viewport coordinates, the same ones the rendered image uses.
    auto RowRect = [&](int Row) { return Panel->LB->visualItemRect(Panel->LB->item(Row)); };

    // Rows stand in the order of the lines, one item height apart.
    EXPECT_EQ(RowRect(11).top() - RowRect(10).top(), Panel->ItemHeight());
    EXPECT_EQ(RowRect(10).height(), Panel->ItemHeight());

    // The ink columns of a row, within the row's rectangle.
    auto InkSpan = [&](int Row, QRgb Background) {
        const QRect R = RowRect(Row);
        int Left = -1, Right = -1;
        for (int X = R.left(); X <= R.right() && X < Image.width(); ++X)
            for (int Y = R.top(); Y <= R.bottom() && Y < Image.height(); ++Y)
                if (uitest::IsInk(Image.pixel(X, Y), Background)) {
                    if (Left < 0) Left = X;
                    Right = X;
                }
        return std::pair<int, int>(Left, Right);
    };

    const int Width = RowRect(11).width();
    // An unselected line: paper behind it, its text ending 2 pixels inside the right edge.
    const QRect Last = RowRect(11);
    // The pixel just inside the row's top-left corner shows the paper colour, not a highlight.
    EXPECT_EQ(Image.pixel(Last.left() + 1, Last.top() + 1), Paper);
    const auto [L3, R3] = InkSpan(11, Paper);
    ASSERT_GE(L3, 0) << "no text drawn for \"3\"";
    // The text must end between 1 and 6 pixels inside the right edge of the row.
    EXPECT_GE(R3, Last.right() - 6);
    EXPECT_LE(R3, Last.right() - 1);
    // A one-character line that starts beyond half the width can only be right-aligned.
    EXPECT_GT(L3, Width / 2);

    // The selected line: filled with the selection colour, also right-aligned.
    const QRect Sel = RowRect(10);
    // The highlight is taken from the list's Active palette group and must fill the selected row.
    EXPECT_EQ(Image.pixel(Sel.left() + 1, Sel.top() + 1), Highlight);
    const auto [LS, RS] = InkSpan(10, Highlight);
    ASSERT_GE(LS, 0);
    EXPECT_GE(RS, Sel.right() - 6);
    EXPECT_LT(LS, L3); // the longer text reaches further left

    // A blank line is paper only.
    const auto [LB0, RB0] = InkSpan(0, Paper);
    EXPECT_EQ(LB0, -1);
    EXPECT_EQ(RB0, -1);
}

// ---------------------------------------------------------------------------
// The clipboard

TEST_F(PaperTrailTest, CopyLinePutsTheSelectedLineOnTheClipboard) {
    QClipboard* Clip = QGuiApplication::clipboard();
    Keys("1,5");
    Panel->AddLB("1,234.50");
    Panel->AddLB("next");
    Select("1,234.50");
    // CopyLine reports success and copies the line's text as it stands, thousands separator
    // included.
    EXPECT_TRUE(Panel->CopyLine());
    EXPECT_EQ(Clip->text(), QStringLiteral("1,234.50"));

    // Nothing selected: nothing copied.
    Clip->setText(QStringLiteral("before"));
    // With no selection, CopyLine returns false and leaves the clipboard as it was.
    Panel->SetSelectedIndex(-1);
    EXPECT_FALSE(Panel->CopyLine());
    EXPECT_EQ(Clip->text(), QStringLiteral("before"));
}

// Blank lines count too: the 12 blanks give 12 "\r\n" pairs. After "2+3=", five written lines have
// replaced five blanks, leaving 7.
TEST_F(PaperTrailTest, CopyAllEndsEveryLineWithCarriageReturnAndLineFeed) {
    QClipboard* Clip = QGuiApplication::clipboard();
    Panel->CopyAll();
    EXPECT_EQ(Clip->text(), QString(QStringLiteral("\r\n")).repeated(12));

    Keys("2+3=");
    Panel->CopyAll();
    EXPECT_EQ(Clip->text(), QString(QStringLiteral("\r\n")).repeated(7) +
                                QStringLiteral("2.00\r\n+\r\n3.00\r\n=\r\n5.00\r\n"));
}

// AddLB selects "7.00", so each button below has that line to work on.
TEST_F(PaperTrailTest, PanelButtonsDoTheirOperationsAndNeverTakeTheFocus) {
    QClipboard* Clip = QGuiApplication::clipboard();
    Panel->AddLB("7.00");
    Panel->show();
    for (QPushButton* Btn : {Panel->ClearPaperBtn, Panel->CopySelBtn, Panel->CopyAllBtn,
                             Panel->TransferBtn, Panel->SaveBtn, Panel->PaperCommentsBtn})
        EXPECT_EQ(Btn->focusPolicy(), Qt::NoFocus) << Btn->objectName().toStdString();

    QTest::mouseClick(Panel->CopySelBtn, Qt::LeftButton);
    EXPECT_EQ(Clip->text(), QStringLiteral("7.00"));
    QTest::mouseClick(Panel->CopyAllBtn, Qt::LeftButton);
    EXPECT_TRUE(Clip->text().endsWith(QStringLiteral("7.00\r\n")));
    QTest::mouseClick(Panel->TransferBtn, Qt::LeftButton);
    EXPECT_EQ(Transferred, std::vector<Extended>{7.0L});
    // The clear button runs Clear: OnClear fires once and the roll is refilled with 12 blanks.
    QTest::mouseClick(Panel->ClearPaperBtn, Qt::LeftButton);
    EXPECT_EQ(Clears, 1);
    EXPECT_EQ(BlankCount(), 12);
}

// ---------------------------------------------------------------------------
// Transfer

struct LineValueCase {
    // A paper line and the number PaperLineValue should read from it.
    const char* Line;
    Extended Value;
};
// Makes gtest print the line text, not the raw struct bytes, when it reports this parameter.
void PrintTo(const LineValueCase& C, std::ostream* Out) {
    *Out << '"' << C.Line << '"';
}

class PaperLineValueTest : public vexl::test::InvariantSettingsTest,
                           public testing::WithParamInterface<LineValueCase> {};

TEST_P(PaperLineValueTest, ReadsTheNumberALineStandsFor) {
    const LineValueCase& C = GetParam();
    // A null engine is passed here, so the operator texts come without an engine.
    EXPECT_EQ(PaperLineValue(C.Line, PaperOperatorTexts(nullptr), vexl::DefaultFormatSettings()),
              C.Value)
        << '"' << C.Line << '"';
}

// "(1,234.50)" reads as -1234.5. A leading operator followed by a space is skipped, so "- 3.00"
// gives 3 and "- -3.00" gives -3. "x ^ 1/y 3.00" gives 3, so that longer operator text is stripped
// whole. Lines with no number after the operator, text lines and ERROR lines all read 0, even when
// they start with "+" or "-".
INSTANTIATE_TEST_SUITE_P(
    Lines, PaperLineValueTest,
    testing::Values(
        // plain value lines
        LineValueCase{"12.00", 12}, LineValueCase{"-5.00", -5}, LineValueCase{"1,234.50", 1234.5L},
        LineValueCase{"(1,234.50)", -1234.5L}, LineValueCase{"50%", 50},
        LineValueCase{"1.5E12", 1.5E12L},
        // lines written with "Operator Same Line": the number after the operator
        LineValueCase{"= 24.00", 24}, LineValueCase{"+ 3.00", 3}, LineValueCase{"- 3.00", 3},
        LineValueCase{"- -3.00", -3}, LineValueCase{"* 4.00", 4}, LineValueCase{"/ 0.50", 0.5L},
        LineValueCase{"( 3.00", 3}, LineValueCase{"% 8.00", 8}, LineValueCase{"x ^ y 2.00", 2},
        LineValueCase{"x ^ 1/y 3.00", 3}, LineValueCase{"= 1,234.50", 1234.5L},
        LineValueCase{"= (1,234.50)", -1234.5L}, LineValueCase{"= -24.00", -24},
        // comment, blank, error and other text lines
        LineValueCase{"", 0}, LineValueCase{"Budget 2024", 0},
        LineValueCase{"Transfer from Paper Trail", 0}, LineValueCase{"- - - - ERROR - - - -", 0},
        LineValueCase{"+ - - - - ERROR - - - -", 0}, LineValueCase{"- - - - - - - - - - -", 0},
        LineValueCase{"x ^ y", 0}, LineValueCase{"sin", 0}, LineValueCase{"=", 0},
        LineValueCase{"+", 0}));

TEST(PaperOperatorTexts, TakeThePowerTextsInTheEnginesLanguageLongestFirst) {
    vexl::TVexlCalcEngine Engine;
    const std::vector<std::string> Texts = PaperOperatorTexts(&Engine);
    // The ectXpwrInvYPaper name comes first, so it is tried before the ectXpwrYPaper name. The
    // ordering test checks only that the latter is present.
    EXPECT_EQ(Texts.front(), Engine.GetName(vexl::ectXpwrInvYPaper));
    for (const char* Op : {"+", "-", "*", "/", "%", "(", "="})
        EXPECT_NE(std::find(Texts.begin(), Texts.end(), Op), Texts.end()) << Op;
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), Engine.GetName(vexl::ectXpwrYPaper)),
              Texts.end());
}

TEST_F(PaperTrailTest, TransferEntersTheSelectedLinesValue) {
    Keys("12+3*4=");
    // "4.00" is the operand line, not the result. The transfer enters 4 into the engine and passes
    // it to OnTransfer once.
    Select("4.00");
    ASSERT_TRUE(Panel->TransferValue());
    EXPECT_EQ(Engine.AsFloat(), 4);
    EXPECT_EQ(Transferred, std::vector<Extended>{4});
    const Lines All = Written();
    ASSERT_GE(All.size(), 2u);
    // A transfer adds two lines: the "Transfer from Paper Trail" text and then the engine's own
    // line for the entered value.
    EXPECT_EQ(All[All.size() - 2], "Transfer from Paper Trail");
    EXPECT_EQ(All.back(), "4.00"); // the engine's line of the value entered
}

TEST_F(PaperTrailTest, TransferFromLinesWrittenWithOperatorSameLineReadsTheNumber) {
    // With "Operator Same Line", each operator and its following operand share a line, and only
    // the first operand stands alone. Each transfer below must read the number after the operator.
    Engine.SetOperatorSameLine(true);
    Keys("12+3*4=");
    EXPECT_EQ(Written(), (Lines{"12.00", "+ 3.00", "* 4.00", "= 24.00"}));

    struct Case {
        const char* Line;
        Extended Value;
    };
    for (const Case& C : {Case{"= 24.00", 24}, Case{"+ 3.00", 3}, Case{"* 4.00", 4}}) {
        Select(C.Line);
        ASSERT_TRUE(Panel->TransferValue()) << C.Line;
        EXPECT_EQ(Engine.AsFloat(), C.Value) << C.Line;
        EXPECT_EQ(Transferred.back(), C.Value) << C.Line;
    }

    // A bracket held in front of a value is no negative sign.
    Keys("2+(3+4)=");
    // "( 3.00" gives 3. The space after the bracket keeps it from being read like the negative
    // "(1,234.50)".
    Select("( 3.00");
    ASSERT_TRUE(Panel->TransferValue());
    EXPECT_EQ(Engine.AsFloat(), 3);
}

TEST_F(PaperTrailTest, TransferFromABlankCommentOrErrorLineEntersZero) {
    Panel->AddLB("Budget");
    Keys("1/0=");
    ASSERT_NE(std::find(Panel->Lines().begin(), Panel->Lines().end(), "- - - - ERROR - - - -"),
              Panel->Lines().end());
    // Each round first keys 7, so a nonzero value is in the engine. The transfer must replace it
    // with 0. Select("") picks the lowest blank line left in the roll.
    for (const char* Line : {"Budget", "- - - - ERROR - - - -", ""}) {
        Keys("7");
        Select(Line);
        ASSERT_TRUE(Panel->TransferValue()) << Line;
        EXPECT_EQ(Engine.AsFloat(), 0) << Line;
        EXPECT_EQ(Transferred.back(), 0) << Line;
    }
}

TEST_F(PaperTrailTest, TransferWithoutASelectedLineDoesNothing) {
    Keys("5+");
    Panel->SetSelectedIndex(-1);
    const Lines Before = Panel->Lines();
    // TransferValue returns false. It adds no lines and makes no callback, and the pending "+"
    // from "5+" stays in the engine.
    EXPECT_FALSE(Panel->TransferValue());
    EXPECT_EQ(Panel->Lines(), Before);
    EXPECT_TRUE(Transferred.empty());
    EXPECT_EQ(Engine.OperatorCount(), 1);
}

TEST_F(PaperTrailTest, DoubleClickOnALineTransfersIt) {
    Panel->UpdateLayout(400, 10000);
    Panel->show();
    Panel->AddLB("8.00");
    Panel->AddLB("9.00");
    // Row 10 holds "8.00", because "9.00" was added after it and sits at row 11.
    QListWidgetItem* Item = Panel->LB->item(10); // "8.00"
    const QPoint Centre = Panel->LB->visualItemRect(Item).center();
    // The events of a real double-click: click, then the second press as a double-click.
    QTest::mouseClick(Panel->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
    QTest::mouseDClick(Panel->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
    QTest::mouseRelease(Panel->LB->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
    EXPECT_EQ(Transferred, std::vector<Extended>{8});
    EXPECT_EQ(Engine.AsFloat(), 8);
}

// ---------------------------------------------------------------------------
// Saving

// Puts Name into the file dialog's name box, as the user types it. (selectFile leaves the
// box alone while it has the focus.)
void TypeFileName(QFileDialog* D, const std::string& Name) {
    // The widget-based dialog names its name box "fileNameEdit". ASSERT_NE returns only from this
    // helper when that box is not found.
    auto* Edit = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Edit, nullptr);
    Edit->setText(QString::fromStdString(Name));
}

TEST_F(PaperTrailTest, SaveWritesEveryLineAsUtf8Text) {
    // The file will hold the six remaining blank lines, the five engine lines and the added line.
    // Each line ends in "\n", unlike the "\r\n" of CopyAll, and the non-ASCII text is written as
    // UTF-8 bytes.
    Keys("2+3=");
    Panel->AddLB("Grüße €");
    const std::string File = Root + "/trail.txt";
    QString Error;
    ASSERT_TRUE(Panel->SaveToFile(QString::fromStdString(File), Error)) << Error.toStdString();
    EXPECT_EQ(apptest::ReadFile(File), std::string(6, '\n') + "2.00\n+\n3.00\n=\n5.00\nGrüße €\n");

    // Saving again replaces the file as a whole.
    Panel->ClearLines();
    // After ClearLines, the file holds only the 12 blank lines. Nothing of the earlier contents is
    // left.
    ASSERT_TRUE(Panel->SaveToFile(QString::fromStdString(File), Error));
    EXPECT_EQ(apptest::ReadFile(File), std::string(12, '\n'));
}

TEST_F(PaperTrailTest, SaveToAnUnwritablePlaceFailsWithAReasonAndKeepsTheTrail) {
    Keys("4*5=");
    const Lines Before = Panel->Lines();
    const int Selected = Panel->SelectedIndex();
    QString Error;
    // The parent folders do not exist, so the write fails. Error must name the path, and the lines
    // and the selection stay as they were.
    EXPECT_FALSE(Panel->SaveToFile(QString::fromStdString(Root + "/missing/dir/t.txt"), Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("missing/dir/t.txt"))) << Error.toStdString();
    EXPECT_EQ(Panel->Lines(), Before);
    EXPECT_EQ(Panel->SelectedIndex(), Selected);
}

// A file the user may write to is saved also where the folder is read-only (the safe save
// writes a temporary file beside it first, which such a folder refuses).
TEST_F(PaperTrailTest, SaveReplacesAWritableFileInAReadOnlyFolder) {
    // The root user ignores permission bits, so the folder would not refuse the temporary file.
    // The test is skipped in that case.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to any folder";
    Keys("2*4=");
    const std::string Folder = Root + "/shared";
    const std::string File = Folder + "/trail.txt";
    fs::create_directories(Folder);
    { std::ofstream(File) << "old"; }
    fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::remove);
    QString Error;
    const bool Saved = Panel->SaveToFile(QString::fromStdString(File), Error);
    // Write permission is restored before the assertion, because a failed ASSERT returns at once
    // and would leave a folder that cannot be cleaned up.
    fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(Saved) << Error.toStdString();
    // The file must match JoinPaperLines over the current lines with "\n".
    EXPECT_EQ(apptest::ReadFile(File), JoinPaperLines(Panel->Lines(), "\n"));
}

// Without a documents folder the dialog opens in the program's folder only where the user
// may write there; else in the home folder.
TEST_F(PaperTrailTest, WithoutDocumentsTheSaveFolderIsOneTheUserMayWriteTo) {
    fs::remove_all(Home + "/Documents");
    // The paths are compared through fs::canonical, so the trailing slash and any symlinks in
    // either path do not matter.
    DS.ExeFolder = Root + "/program/";
    fs::create_directories(DS.ExeFolder);
    EXPECT_EQ(fs::canonical(TPaperTrailPanel::DefaultSaveFolder(DS).toStdString()),
              fs::canonical(DS.ExeFolder));
    // The program folder does not exist, so the home folder is chosen.
    DS.ExeFolder = Root + "/no-such-folder/";
    EXPECT_EQ(fs::canonical(TPaperTrailPanel::DefaultSaveFolder(DS).toStdString()),
              fs::canonical(QDir::homePath().toStdString()));
}

TEST_F(PaperTrailTest, SaveDialogOffersTheDesignedChoicesInTheDocumentsFolder) {
    Keys("6+1=");
    const std::string Target = Root + "/home/Documents/mine";
    bool Checked = false;
    // WhenModal runs the callback once the file dialog opens modally. Checked proves that the
    // dialog was really shown.
    uitest::WhenModal<QFileDialog>([&](QFileDialog* D) {
        Checked = true;
        EXPECT_EQ(D->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(D->defaultSuffix(), QStringLiteral("txt"));
        EXPECT_EQ(D->nameFilters(), QStringList{QStringLiteral("Text File (*.txt)")});
        EXPECT_FALSE(D->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(D->testOption(QFileDialog::ReadOnly));
        EXPECT_TRUE(D->isSizeGripEnabled());
        EXPECT_EQ(fs::canonical(D->directory().absolutePath().toStdString()),
                  fs::canonical(Home + "/Documents"));
        const QStringList Selected = D->selectedFiles();
        ASSERT_EQ(Selected.size(), 1);
        // The proposed name is "quillon-papertrail.txt" in the Documents folder.
        EXPECT_TRUE(Selected.first().endsWith(QStringLiteral("/quillon-papertrail.txt")))
            << Selected.first().toStdString();
        // Target has no extension, so the saved file should gain the default ".txt".
        TypeFileName(D, Target);
        static_cast<QDialog*>(D)->accept(); // QFileDialog::accept, which checks the name
    });
    EXPECT_TRUE(Panel->Save());
    EXPECT_TRUE(Checked);
    // The default extension was added.
    EXPECT_EQ(apptest::ReadFile(Target + ".txt"),
              std::string(7, '\n') + "6.00\n+\n1.00\n=\n7.00\n");
}

TEST_F(PaperTrailTest, CancellingTheSaveDialogWritesNothing) {
    // Rejecting the dialog makes Save return false, and the Documents folder stays empty.
    uitest::WhenModal<QFileDialog>([](QFileDialog* D) { D->reject(); });
    EXPECT_FALSE(Panel->Save());
    EXPECT_TRUE(fs::is_empty(Home + "/Documents"));
}

TEST_F(PaperTrailTest, AFailedSaveIsReportedAndTheTrailKept) {
    Keys("9-2=");
    const Lines Before = Panel->Lines();
    QString Reported;
    // The folder chosen in the dialog is gone by the time the file is written.
    const std::string Gone = Root + "/gone";
    fs::create_directories(Gone);
    uitest::WhenModal<QFileDialog>([&](QFileDialog* D) {
        // This handler is registered from inside the dialog callback, so it catches the message
        // box that opens after the file dialog closes. The folder is removed after accept, which
        // still sees it, and before the file is written.
        uitest::WhenModal<QMessageBox>([&](QMessageBox* Box) {
            Reported = Box->text();
            EXPECT_EQ(Box->icon(), QMessageBox::Critical);
            Box->accept();
        });
        TypeFileName(D, Gone + "/trail.txt");
        static_cast<QDialog*>(D)->accept();
        fs::remove_all(Gone);
    });
    EXPECT_FALSE(Panel->Save());
    // The report is a Critical box whose text starts with the full quoted path. The lines stay as
    // they were.
    EXPECT_TRUE(Reported.startsWith(
        QString::fromStdString("Cannot create file \"" + Gone + "/trail.txt\"")))
        << Reported.toStdString();
    EXPECT_EQ(Panel->Lines(), Before);
}

// ---------------------------------------------------------------------------
// Comments

TEST_F(PaperTrailTest, CommentLinesComeInTheirOrder) {
    vexl::test::ScopedClock Clock(45366.43755787037); // 15 March 2024, 10:30:05
    // The TPaperComments fields in this order are: use title, title, use author, author, a date
    // choice, and divider. For the date choice, 0 adds no date, 1 the date and 2 the date and
    // time. The lines come in that order, and a title or author that is switched off adds nothing.
    struct Case {
        TPaperComments Comments;
        Lines Expected;
    };
    const Case Cases[] = {
        {{true, "Budget", true, "Ann", 2, true},
         {"Budget", "Ann", "15/03/2024 10:30:05", "- - - - - - - - - - -"}},
        {{false, "Budget", true, "Ann", 1, false}, {"Ann", "15/03/2024"}},
        {{true, "Budget", false, "Ann", 0, false}, {"Budget"}},
        {{false, "", false, "", 0, true}, {"- - - - - - - - - - -"}},
        {{false, "x", false, "y", 0, false}, {}},
    };
    for (const Case& C : Cases) {
        Panel->ClearLines();
        Panel->AddCommentLines(C.Comments);
        EXPECT_EQ(Written(), C.Expected);
    }
}

TEST_F(PaperTrailTest, AnEmptyTitleRollsOneBlankLineOutAndAddsABlankLine) {
    // With the title switched on but empty, one blank line is added. The roll stays at 12, "first"
    // moves to 10, and the new blank at 11 is selected.
    Panel->AddLB("first");
    Panel->AddCommentLines({true, "", false, "", 0, false});
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(Panel->Line(10), "first");
    EXPECT_EQ(Panel->Line(11), "");
    EXPECT_EQ(Panel->SelectedIndex(), 11);
}

TEST_F(PaperTrailTest, CommentThroughTheDialogUsesAndKeepsTheChoices) {
    bool Shown = false;
    // On the first opening, the title box is unchecked and its edit is disabled. The author is
    // filled from DS ("tester").
    uitest::WhenModal<TCommentForm>([&](TCommentForm* F) {
        Shown = true;
        EXPECT_FALSE(F->TitleCB->isChecked());
        EXPECT_FALSE(F->Title->isEnabled());
        EXPECT_EQ(F->Author->text(), QStringLiteral("tester"));
        F->TitleCB->setChecked(true);
        F->Title->setText(QStringLiteral("Invoice 7"));
        F->AuthorCB->setChecked(true);
        F->DividerCB->setChecked(true);
        // ExitBtn accepts the dialog. AddComment returns true, writes title, author and divider
        // (date choice 0), and stores the choices in DS.PaperComments.
        QTest::mouseClick(F->ExitBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(Panel->AddComment());
    EXPECT_TRUE(Shown);
    EXPECT_EQ(Written(), (Lines{"Invoice 7", "tester", "- - - - - - - - - - -"}));
    EXPECT_EQ(DS.PaperComments, (TPaperComments{true, "Invoice 7", true, "tester", 0, true}));

    // The next opening starts from the choices; cancelling adds nothing and keeps them.
    uitest::WhenModal<TCommentForm>([&](TCommentForm* F) {
        EXPECT_TRUE(F->TitleCB->isChecked());
        EXPECT_EQ(F->Title->text(), QStringLiteral("Invoice 7"));
        F->TitleCB->setChecked(false);
        // CancelBtn makes AddComment return false. It adds no lines and keeps the stored choices,
        // so UseTitle stays true even though it was unchecked in the dialog.
        QTest::mouseClick(F->CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(Panel->AddComment());
    EXPECT_EQ(Written(), (Lines{"Invoice 7", "tester", "- - - - - - - - - - -"}));
    EXPECT_TRUE(DS.PaperComments.UseTitle);
}

// ---------------------------------------------------------------------------
// Clear, show and hide

TEST_F(PaperTrailTest, ClearDoesAnAllClearAndRefillsTheRoll) {
    // Memory 5 and the pending "12+3" show what Clear resets and what it keeps.
    Engine.SetMemory(5);
    Keys("12+3");
    Panel->Clear();
    EXPECT_EQ(Panel->LineCount(), 12);
    EXPECT_EQ(BlankCount(), 12);
    EXPECT_EQ(Engine.GetDisplayStr(), "0");
    EXPECT_EQ(Engine.OperatorCount(), 0);
    EXPECT_EQ(Engine.Memory(), 5); // "AC Memory" off
    EXPECT_EQ(Clears, 1);

    // Clear reads "ACMemory" and "PaperLines" when it runs. The second Clear therefore empties
    // memory and rolls out a roll of 5 blanks.
    DS.Preferences.ACMemory = true;
    DS.Preferences.PaperLines = 5;
    Keys("7*");
    Panel->Clear();
    EXPECT_EQ(Engine.Memory(), 0);
    EXPECT_EQ(Panel->LineCount(), 5);
    EXPECT_EQ(BlankCount(), 5);
    EXPECT_EQ(Clears, 2);
}

TEST_F(PaperTrailTest, HiddenPanelKeepsReceivingLines) {
    int LayoutChanges = 0;
    Panel->OnLayoutChange = [&] { ++LayoutChanges; };
    auto Window = std::make_unique<QWidget>();
    // The panel is parented so that isVisible follows the window being shown.
    Panel->setParent(Window.get());
    const int Shown = Panel->UpdateLayout(400, 10000);
    Window->show();
    // With ample room, the panel is the list height plus 6.
    EXPECT_EQ(Shown, Panel->ListHeight() + 6);
    EXPECT_TRUE(Panel->isVisible());

    // Hiding sets "PaperVisible" false, takes the height to 0 and fires OnLayoutChange once.
    Panel->TogglePaperVisible();
    EXPECT_FALSE(DS.Preferences.PaperVisible);
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_EQ(Panel->height(), 0);
    EXPECT_EQ(LayoutChanges, 1);

    // The lines keyed while the panel is hidden still reach it, and showing it again restores the
    // earlier height.
    Keys("1+2=");
    Panel->TogglePaperVisible();
    EXPECT_TRUE(DS.Preferences.PaperVisible);
    EXPECT_TRUE(Panel->isVisible());
    EXPECT_EQ(Panel->height(), Shown);
    EXPECT_EQ(Written(), (Lines{"1.00", "+", "2.00", "=", "3.00"}));
    EXPECT_EQ(LayoutChanges, 2);
    // Detaching before Window is destroyed keeps Qt from deleting the panel that the unique_ptr
    // still owns.
    Panel->setParent(nullptr);
}

// ---------------------------------------------------------------------------
// Look and size

TEST(PaperSizing, ItemListAndPanelHeights) {
    // The item height is p + p/2 in integer arithmetic: 12 gives 18, 13 gives 19, 16 gives 24. The
    // list height is h*n + h/2: 18*12+9 = 225, 19*3+9 = 66, 18*0+9 = 9. The panel is min(list+6,
    // room) when shown: 231 or 200. It is 0 when hidden.
    EXPECT_EQ(PaperItemHeight(12), 18);
    EXPECT_EQ(PaperItemHeight(13), 19);
    EXPECT_EQ(PaperItemHeight(16), 24);
    EXPECT_EQ(PaperListHeight(18, 12), 225);
    EXPECT_EQ(PaperListHeight(19, 3), 66);
    EXPECT_EQ(PaperListHeight(18, 0), 9);
    EXPECT_EQ(PaperPanelHeight(225, 1000, true), 231);
    EXPECT_EQ(PaperPanelHeight(225, 200, true), 200);
    EXPECT_EQ(PaperPanelHeight(225, 1000, false), 0);
}

TEST_F(PaperTrailTest, LookAndSizeFollowThePaperPreferences) {
    DS.Preferences.PaperColour = vexl::RGBColor(0x11, 0x22, 0x33);
    DS.Preferences.PaperFontColour = vexl::clInfoText;
    DS.Preferences.PaperFont = "DejaVu Sans";
    DS.Preferences.PaperFontSize = 12;
    DS.Preferences.PaperLines = 8;
    Panel->UpdatePaperTrail();
    EXPECT_EQ(Panel->LB->palette().color(QPalette::Base), QColor(0x11, 0x22, 0x33));
    // The system colour clInfoText comes out here as black.
    EXPECT_EQ(Panel->LB->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(Panel->LB->font().pointSize(), 12);

    const int Pixels = QFontInfo(Panel->LB->font()).pixelSize();
    EXPECT_EQ(Panel->ItemHeight(), Pixels + Pixels / 2);
    EXPECT_EQ(Panel->ListHeight(), Panel->ItemHeight() * 8 + Panel->ItemHeight() / 2);

    const int Height = Panel->UpdateLayout(500, 10000);
    EXPECT_EQ(Height, Panel->ListHeight() + 6);
    EXPECT_EQ(Panel->height(), Height);
    EXPECT_EQ(Panel->LB->height(), Panel->ListHeight());
    // The list takes the width left after the buttons column and 10 pixels. The buttons start 2
    // pixels past the list's last column: right()+1 is the first column past it.
    EXPECT_EQ(Panel->LB->width(), 500 - Panel->ButtonsWidth() - 10);
    EXPECT_EQ(Panel->ClearPaperBtn->x(), Panel->LB->geometry().right() + 1 + 2);
    EXPECT_EQ(Panel->ClearPaperBtn->width(), Panel->ButtonsWidth());
    // The buttons stack in the designed order.
    int Top = -1;
    for (QPushButton* Btn : {Panel->ClearPaperBtn, Panel->CopySelBtn, Panel->CopyAllBtn,
                             Panel->TransferBtn, Panel->SaveBtn, Panel->PaperCommentsBtn}) {
        EXPECT_GT(Btn->y(), Top) << Btn->objectName().toStdString();
        Top = Btn->y();
    }
    // Limited by the screen.
    EXPECT_EQ(Panel->UpdateLayout(500, 100), 100);
    EXPECT_EQ(Panel->height(), 100);
}

// "PaperFontSize" 0 is no size of its own: the trail takes the windows' size, and its lines
// stay readable (a 1-point font made the panel a strip).
TEST_F(PaperTrailTest, PaperFontSizeZeroTakesTheWindowsSize) {
    // A "PaperFontSize" of 0 takes "FontSize" (11). When that is 0 too, it takes WindowFontSize.
    // The item height still follows the PaperItemHeight rule.
    DS.Preferences.PaperFontSize = 0;
    DS.Preferences.FontSize = 11;
    Panel->UpdatePaperTrail();
    EXPECT_EQ(Panel->LB->font().pointSize(), 11);
    DS.Preferences.FontSize = 0;
    Panel->UpdatePaperTrail();
    EXPECT_EQ(Panel->LB->font().pointSize(), WindowFontSize(DS.Preferences));
    EXPECT_EQ(Panel->ItemHeight(), PaperItemHeight(QFontInfo(Panel->LB->font()).pixelSize()));
}

// A panel cut down to the room on the screen keeps the list and every button inside it, and
// the newest line in sight.
TEST_F(PaperTrailTest, APanelLimitedByTheScreenKeepsTheNewestLineAndTheButtonsInSight) {
    const struct {
        int Lines;
        int Room;
    } Cases[] = {{12, 10000}, {40, 300}, {100, 120}, {30, 60}};
    // The lines add up from case to case, since the roll is never cleared. SCOPED_TRACE labels
    // each failure with its case.
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Lines) + " lines, room " + std::to_string(C.Room));
        DS.Preferences.PaperLines = C.Lines;
        const int Height = Panel->UpdateLayout(500, C.Room);
        Panel->show();
        for (int I = 0; I < 3; ++I) Panel->AddLB("line " + std::to_string(I));
        QApplication::processEvents();
        // Height - 1 is the panel's last pixel row. The list and each button must end at or above
        // it.
        EXPECT_LE(Panel->LB->geometry().bottom(), Height - 1);
        for (QPushButton* Btn : {Panel->ClearPaperBtn, Panel->CopySelBtn, Panel->CopyAllBtn,
                                 Panel->TransferBtn, Panel->SaveBtn, Panel->PaperCommentsBtn})
            EXPECT_LE(Btn->geometry().bottom(), Height - 1) << Btn->objectName().toStdString();
        const QRect Newest = Panel->LB->visualItemRect(Panel->LB->item(Panel->LB->count() - 1));
        // The newest row must lie wholly inside the viewport, so the list has scrolled to it.
        EXPECT_TRUE(Panel->LB->viewport()->rect().contains(Newest)) << Newest.y();
    }
}

TEST_F(PaperTrailTest, ControlsCarryTheirNames) {
    // Each control is found by its objectName. The button names also label the failure messages in
    // the tests above.
    for (const char* Name : {"LB", "ClearPaperBtn", "CopySelBtn", "CopyAllBtn", "TransferBtn",
                             "SaveBtn", "PaperCommentsBtn"})
        EXPECT_NE(Panel->findChild<QWidget*>(QString::fromLatin1(Name)), nullptr) << Name;
    EXPECT_EQ(Panel->objectName(), QStringLiteral("PaperPanel"));
}

} // namespace
