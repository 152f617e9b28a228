#include "Main.Print.h"

#include "General.DS.h"
#include "MainTestSupport.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

const QDateTime When(QDate(2026, 3, 14), QTime(9, 26));

// Runs a poppler tool and returns its standard output.
QString Run(const QString& Program, const QStringList& Arguments) {
    QProcess Process;
    Process.start(Program, Arguments);
    if (!Process.waitForFinished(30000) || Process.exitCode() != 0) {
        ADD_FAILURE() << Program.toStdString()
                      << " failed: " << Process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(Process.readAllStandardOutput());
}

int PdfPages(const QString& File) {
    for (const QString& Line : Run(QStringLiteral("pdfinfo"), {File}).split('\n'))
        if (Line.startsWith(QStringLiteral("Pages:"))) return Line.mid(6).trimmed().toInt();
    return -1;
}

// The text of each page, laid out as printed.
QStringList PdfPageTexts(const QString& File) {
    QStringList Pages =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), File, QStringLiteral("-")})
            .split('\f');
    if (!Pages.isEmpty() && Pages.back().trimmed().isEmpty()) Pages.removeLast();
    return Pages;
}

class PrintTest : public apptest::SettingsFolderTest {
protected:
    QString Pdf(const char* Name) const { return QString::fromStdString(Root + "/" + Name); }

    // Prints Lines to a PDF file on A4 and returns the page count PrintLines reported.
    int PrintToPdf(const QString& File, const QStringList& Lines, const TPrintLayout& Layout) {
        QPrinter Printer(QPrinter::HighResolution);
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        return PrintLines(Printer, Lines, Layout, When);
    }

    static QStringList Numbered(int Count) {
        QStringList Lines;
        for (int I = 1; I <= Count; ++I)
            Lines << (I % 3 == 0 ? QStringLiteral("%1 =").arg(I * 1111)
                                 : QStringLiteral("%1 +").arg(I));
        return Lines;
    }
};

} // namespace

TEST(PrintableTrail, LeadingBlankRollLinesAreLeftOut) {
    struct Case {
        QStringList Trail;
        QStringList Printed;
    };
    const Case Cases[] = {
        {{}, {}},
        {{"", " ", ""}, {}},
        {{"", "", "12 +", "", "3 ="}, {"12 +", "", "3 ="}}, // blank lines inside stay
        {{"1 +", ""}, {"1 +", ""}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(PrintableTrailLines(C.Trail), C.Printed) << C.Trail.join('|').toStdString();
}

TEST(PrintableTrail, LayoutComesFromThePreferences) {
    TPreferences P;
    P.PrinterFont = "DejaVu Sans Mono";
    P.PrinterFontSize = 14;
    P.MarginTop = 10;
    P.MarginBottom = 20;
    P.MarginLeft = 30;
    const TPrintLayout L = PrintLayoutFrom(P);
    EXPECT_EQ(L.FontFamily, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(L.FontSize, 14);
    EXPECT_EQ(L.MarginTop, 10);
    EXPECT_EQ(L.MarginBottom, 20);
    EXPECT_EQ(L.MarginLeft, 30);
    EXPECT_EQ(PrintHeader(When, 2, 3),
              QStringLiteral("Quillon Pro paper trail   2026-03-14 09:26   Page 2 of 3"));
}

// A long trail spans several pages: every line once, in order, under a dated header on every
// page, and right-aligned (every line ends in the same column).
TEST_F(PrintTest, LongTrailIsPaginatedUnderADatedHeader) {
    const QStringList Lines = Numbered(150);
    const QString File = Pdf("trail.pdf");
    const int Pages = PrintToPdf(File, Lines, TPrintLayout{});
    ASSERT_GE(Pages, 2);
    EXPECT_EQ(PdfPages(File), Pages);

    const QStringList Texts = PdfPageTexts(File);
    ASSERT_EQ(Texts.size(), Pages);
    QStringList Printed;
    for (int Page = 0; Page < Pages; ++Page) {
        const QStringList PageLines = Texts[Page].split('\n');
        EXPECT_TRUE(
            Texts[Page].simplified().contains(PrintHeader(When, Page + 1, Pages).simplified()))
            << Texts[Page].left(200).toStdString();
        qsizetype RightColumn = -1;
        for (const QString& Line : PageLines) {
            const QString Text = Line.trimmed();
            if (Text.isEmpty() || Text.startsWith(QStringLiteral("Quillon Pro"))) continue;
            Printed << Text;
            const qsizetype End = Line.trimmed().size() + Line.indexOf(Text);
            if (RightColumn < 0) RightColumn = End;
            EXPECT_EQ(End, RightColumn) << "not right-aligned: " << Line.toStdString();
        }
    }
    EXPECT_EQ(Printed, Lines);
}

// The printer font size and the margins change how many lines fit on a page.
TEST_F(PrintTest, FontSizeAndMarginsDecideTheLinesPerPage) {
    const QStringList Lines = Numbered(120);
    TPrintLayout Normal;
    const int NormalPages = PrintToPdf(Pdf("normal.pdf"), Lines, Normal);
    TPrintLayout Large = Normal;
    Large.FontSize = 20;
    const int LargePages = PrintToPdf(Pdf("large.pdf"), Lines, Large);
    TPrintLayout Tall = Normal;
    Tall.MarginTop = 500;
    Tall.MarginBottom = 400;
    const int TallMarginPages = PrintToPdf(Pdf("margins.pdf"), Lines, Tall);
    EXPECT_GT(LargePages, NormalPages);
    EXPECT_GT(TallMarginPages, NormalPages);
    EXPECT_EQ(PdfPages(Pdf("large.pdf")), LargePages);
    EXPECT_EQ(PdfPages(Pdf("margins.pdf")), TallMarginPages);
}

// Nonsense from a hand-edited preferences file still prints: a zero font size, negative
// margins, margins larger than the paper.
TEST_F(PrintTest, OutOfRangeLayoutStillPrintsEveryLine) {
    const QStringList Lines = Numbered(5);
    TPrintLayout Odd;
    Odd.FontSize = 0;
    Odd.MarginLeft = -40;
    Odd.MarginTop = 5000;
    Odd.MarginBottom = 5000;
    const int Pages = PrintToPdf(Pdf("odd.pdf"), Lines, Odd);
    EXPECT_EQ(Pages, 5); // one line per page when nothing fits
    EXPECT_EQ(PdfPages(Pdf("odd.pdf")), 5);
}

TEST_F(PrintTest, EmptyTrailPrintsTheHeaderOnly) {
    const QString File = Pdf("empty.pdf");
    EXPECT_EQ(PrintToPdf(File, {}, TPrintLayout{}), 1);
    const QStringList Texts = PdfPageTexts(File);
    ASSERT_EQ(Texts.size(), 1);
    EXPECT_TRUE(Texts[0].simplified().contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(PrintTest, UnwritableOutputIsReportedNotPrinted) {
    EXPECT_EQ(PrintToPdf(Pdf("no-such-folder/trail.pdf"), Numbered(3), TPrintLayout{}), 0);
}

// The Print key and Ctrl+P open the print dialog over the main window.
class PrintKeyTest : public apptest::MainFormTest {};

TEST_F(PrintKeyTest, PrintKeyAndCtrlPOpenThePrintDialog) {
    for (int Way = 0; Way < 2; ++Way) {
        // Closes the dialog once it shows; gives up (closing any dialog) after two seconds.
        bool Seen = false;
        int Tries = 0;
        QTimer Closer;
        QObject::connect(&Closer, &QTimer::timeout, [&] {
            if (auto* Dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                Seen = true;
                Dialog->reject();
            } else if (++Tries > 200) {
                for (QWidget* W : QApplication::topLevelWidgets())
                    if (auto* D = qobject_cast<QDialog*>(W); D && D->isVisible()) D->reject();
            }
        });
        Closer.start(10);
        if (Way == 0)
            Click("PrintBtn");
        else
            Key(Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(Seen) << (Way == 0 ? "Print key" : "Ctrl+P");
    }
}
