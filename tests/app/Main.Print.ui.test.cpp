#include "Main.Print.h"

#include "General.DS.h"
#include "MainTestSupport.h"

#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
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

// A line wider than the paper continues on the next printed line: nothing of it is lost.
TEST_F(PrintTest, LinesWiderThanThePaperArePrintedWhole) {
    QString Long;
    for (int I = 0; I < 30; ++I) Long += QStringLiteral("%1*").arg(I * 7919);
    const QString Words = QStringLiteral("a comment of many words ").repeated(8).trimmed();
    const QStringList Lines = {QStringLiteral("12 +"), Long, Words, QStringLiteral("= 5")};
    const QString File = Pdf("wide.pdf");
    ASSERT_EQ(PrintToPdf(File, Lines, TPrintLayout{}), 1);
    const QStringList Texts = PdfPageTexts(File);
    ASSERT_EQ(Texts.size(), 1);
    QString Printed = Texts[0];
    Printed.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString& Line : Lines) {
        QString Bare = Line;
        Bare.remove(QLatin1Char(' '));
        EXPECT_TRUE(Printed.contains(Bare)) << Line.toStdString();
    }
}

// The pieces of a wide line fit the width and give the line back; a line that fits is one.
TEST(PrintLineWrap, PiecesFitTheWidthAndGiveTheLineBack) {
    QFont Font(QStringLiteral("DejaVu Sans Mono"));
    Font.setPointSize(10);
    const QFontMetricsF Metrics(Font);
    const double Width = Metrics.horizontalAdvance(QStringLiteral("0123456789"));
    const struct {
        QString Line;
        int Pieces;
    } Cases[] = {
        {QString(), 1},
        {QStringLiteral("0123456789"), 1},
        {QStringLiteral("0123456789").repeated(3), 3},
        {QStringLiteral("12345 78 0123"), 2},   // ends before the blank of its second half
        {QStringLiteral("1 3456789012345"), 2}, // a blank in the first half is not taken
        {QString::fromUtf8("\xF0\x9D\x9C\x8B").repeated(12), -1}, // pairs stay whole
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Line.toStdString());
        const QStringList Pieces = WrapPrintLine(C.Line, Metrics, Width);
        if (C.Pieces > 0) EXPECT_EQ(Pieces.size(), C.Pieces);
        EXPECT_EQ(Pieces.join(QString()), C.Line);
        for (const QString& Piece : Pieces) {
            if (Piece.size() > 1 && !(Piece.size() == 2 && Piece[0].isHighSurrogate()))
                EXPECT_LE(Metrics.horizontalAdvance(Piece), Width) << Piece.toStdString();
            EXPECT_FALSE(!Piece.isEmpty() && Piece.front().isLowSurrogate());
        }
    }
    EXPECT_EQ(WrapPrintLine(QStringLiteral("12345 78 0123"), Metrics, Width).front(),
              QStringLiteral("12345 78"));
}

// A range of pages chosen in the print dialog is what is printed; the header still counts
// the pages of the whole trail.
TEST_F(PrintTest, AChosenPageRangeIsPrinted) {
    const QStringList Lines = Numbered(150);
    const int All = PrintToPdf(Pdf("all.pdf"), Lines, TPrintLayout{});
    ASSERT_EQ(All, 3);
    const struct {
        int From, To;
        int Pages;
        int FirstShown;
    } Cases[] = {{2, 2, 1, 2}, {2, 3, 2, 2}, {3, 9, 1, 3}, {1, 1, 1, 1}, {4, 5, 0, 0}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.From) + "-" + std::to_string(C.To));
        const QString File = Pdf("range.pdf");
        QFile::remove(File);
        QPrinter Printer(QPrinter::HighResolution);
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        Printer.setPrintRange(QPrinter::PageRange);
        Printer.setFromTo(C.From, C.To);
        EXPECT_EQ(PrintLines(Printer, Lines, TPrintLayout{}, When), C.Pages);
        if (C.Pages == 0) continue;
        EXPECT_EQ(PdfPages(File), C.Pages);
        const QStringList Texts = PdfPageTexts(File);
        ASSERT_FALSE(Texts.isEmpty());
        EXPECT_TRUE(
            Texts[0].simplified().contains(QStringLiteral("Page %1 of 3").arg(C.FirstShown)))
            << Texts[0].left(120).toStdString();
    }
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
