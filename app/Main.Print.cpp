/*
 * Turns the paper trail into printed pages. PrintPaperTrail asks for a printer, strips the roll's
 * leading blank lines with PrintableTrailLines, takes the font and margins from PrintLayoutFrom
 * and passes them to PrintLines. PrintLines scales the margins to the printer, wraps each line to
 * the text width with WrapPrintLine, cuts the wrapped lines into pages of equal line count and
 * draws each page's header, a rule and the lines. A returned page count of 0 makes PrintPaperTrail
 * show a warning.
 */
#include "Main.Print.h"

#include "General.DS.h"
#include "Main.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Screen pixels per inch: the unit of the margins in the preferences.
constexpr double ScreenDpi = 96.0;
constexpr int DefaultPrintFontSize = 10;

} // namespace

TPrintLayout PrintLayoutFrom(const TPreferences& Preferences) {
    TPrintLayout Layout;
    Layout.FontFamily = QString::fromStdString(Preferences.PrinterFont);
    Layout.FontSize = Preferences.PrinterFontSize;
    Layout.MarginTop = Preferences.MarginTop;
    Layout.MarginBottom = Preferences.MarginBottom;
    Layout.MarginLeft = Preferences.MarginLeft;
    return Layout;
}

QStringList PrintableTrailLines(const QStringList& TrailLines) {
    qsizetype First = 0;
    while (First < TrailLines.size() && TrailLines[First].trimmed().isEmpty()) ++First;
    return TrailLines.mid(First);
}

QString PrintHeader(const QDateTime& When, int Page, int PageCount) {
    return QStringLiteral("Quillon Pro paper trail   %1   Page %2 of %3")
        .arg(When.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(Page)
        .arg(PageCount);
}

QStringList WrapPrintLine(const QString& Line, const QFontMetricsF& Metrics, double Width) {
    QStringList Pieces;
    QString Rest = Line;
    // A single character is never split further, even when it alone is wider than Width.
    while (Rest.size() > 1 && Metrics.horizontalAdvance(Rest) > Width) {
        // The longest start of Rest that fits, at least one character.
        qsizetype Fit = 1;
        while (Fit < Rest.size() && Metrics.horizontalAdvance(Rest.left(Fit + 1)) <= Width) ++Fit;
        // A character outside the basic plane stays whole.
        if (Rest[Fit].isLowSurrogate()) Fit = Fit > 1 ? Fit - 1 : Fit + 1;
        // Searches backwards from the cut point; the blank becomes the first character of the next
        // piece, so joining the pieces restores the line.
        const qsizetype Blank = Rest.lastIndexOf(QLatin1Char(' '), Fit);
        // Only a blank past the piece's midpoint is used, e.g. Fit 20 takes a blank at 12 but not
        // one at 8, so pieces do not become very short.
        if (Blank > Fit / 2) Fit = Blank;
        // The surrogate step can push Fit to the whole of Rest; the rest then stays as one piece.
        if (Fit >= Rest.size()) break;
        Pieces << Rest.left(Fit);
        Rest = Rest.mid(Fit);
    }
    Pieces << Rest;
    return Pieces;
}

int PrintLines(QPrinter& Printer, const QStringList& TrailLines, const TPrintLayout& Layout,
               const QDateTime& When) {
    // Margins count from the paper's edges, not from the printer's unprintable border.
    Printer.setFullPage(true);

    // Converts screen pixels to printer pixels, e.g. at 1200 dpi the scale is 12.5 and a 50-pixel
    // margin becomes 625.
    const double Scale = Printer.resolution() / ScreenDpi;
    auto Margin = [Scale](int ScreenPixels) { return std::max(0, ScreenPixels) * Scale; };
    const double PageWidth = Printer.width();
    const double PageHeight = Printer.height();

    QFont Font(Layout.FontFamily);
    Font.setStyleHint(QFont::Monospace); // a family the system lacks falls back to fixed pitch
    Font.setPointSizeF(Layout.FontSize >= 1 ? Layout.FontSize : DefaultPrintFontSize);
    QFont HeaderFont = Font;
    HeaderFont.setBold(true);
    // Measured on the printer device, so LineHeight is in printer pixels like the margins.
    const QFontMetricsF Metrics(Font, &Printer);
    const double LineHeight = Metrics.lineSpacing();

    // Margins wider than the paper leave the text the whole width rather than none.
    double Left = Margin(Layout.MarginLeft);
    double Right = PageWidth - Margin(Layout.MarginLeft);
    if (Right - Left < LineHeight) {
        Left = 0;
        Right = PageWidth;
    }
    QStringList Lines;
    for (const QString& Line : TrailLines) Lines << WrapPrintLine(Line, Metrics, Right - Left);
    const double Top = Margin(Layout.MarginTop);
    const double Bottom = PageHeight - Margin(Layout.MarginBottom);
    // The header takes one line and a blank one below it; at least one trail line per page.
    const double BodyTop = Top + 2 * LineHeight;
    // With 25 wrapped lines and 10 lines per page, PageCount is (25 + 9) / 10 = 3; an empty trail
    // still gives one page.
    const int PerPage = std::max(1, static_cast<int>(std::floor((Bottom - BodyTop) / LineHeight)));
    const int PageCount =
        std::max<int>(1, static_cast<int>((Lines.size() + PerPage - 1) / PerPage));

    // The print dialog leaves a chosen range of pages to the program.
    int FirstPage = 0;
    int LastPage = PageCount - 1;
    // fromPage 0 means no range was entered, so every page prints.
    if (Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0) {
        FirstPage = Printer.fromPage() - 1;
        // A range past the end is cut to the last page: from 2 to 9 with 3 pages prints pages 2
        // and 3. From 5 with 3 pages gives FirstPage 4 and LastPage 2, so nothing prints.
        LastPage = std::min(PageCount, std::max(Printer.toPage(), Printer.fromPage())) - 1;
    }
    if (FirstPage > LastPage) return 0;

    QPainter Painter;
    if (!Painter.begin(&Printer)) return 0;
    for (int Page = FirstPage; Page <= LastPage; ++Page) {
        if (Page > FirstPage && !Printer.newPage()) {
            Painter.end();
            return 0;
        }
        Painter.setFont(HeaderFont);
        Painter.drawText(QRectF(Left, Top, Right - Left, LineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, PrintHeader(When, Page + 1, PageCount));
        // The rule runs through the middle of the blank line under the header.
        const double RuleY = Top + 1.5 * LineHeight;
        Painter.drawLine(QPointF(Left, RuleY), QPointF(Right, RuleY));

        Painter.setFont(Font);
        const qsizetype First = static_cast<qsizetype>(Page) * PerPage;
        const qsizetype Last = std::min<qsizetype>(Lines.size(), First + PerPage);
        for (qsizetype I = First; I < Last; ++I) {
            const double Y = BodyTop + static_cast<double>(I - First) * LineHeight;
            // Right-aligned as on the roll.
            Painter.drawText(QRectF(Left, Y, Right - Left, LineHeight),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Lines[I]);
        }
    }
    // A failed end of the painter (the job not finished) counts as nothing printed.
    return Painter.end() ? LastPage - FirstPage + 1 : 0;
}

void PrintPaperTrail(TMainForm& Form) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(QStringLiteral("Quillon Pro paper trail"));
    QPrintDialog Dialog(&Printer, &Form);
    Dialog.setObjectName(QStringLiteral("PrintDialog"));
    Dialog.setWindowTitle(QStringLiteral("Print Paper Trail"));
    // Cancelling the dialog prints nothing and shows no warning.
    if (Dialog.exec() != QDialog::Accepted) return;
    const int Pages =
        PrintLines(Printer, PrintableTrailLines(Form.TrailLines()),
                   PrintLayoutFrom(Form.DM().DS().Preferences), QDateTime::currentDateTime());
    if (Pages == 0)
        QMessageBox::warning(&Form, QStringLiteral("Quillon Pro"),
                             QStringLiteral("The paper trail could not be printed."));
}

} // namespace quillon
