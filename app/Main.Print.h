#pragma once
// Printing of the paper trail: the trail's lines in the printer font and size of the
// preferences, right-aligned as on the roll, inside the top, bottom and left margins,
// paginated under a header with the date and the page number. The roll's leading blank
// lines (the empty paper the roll starts with) are left out.
#include <QDateTime>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPrinter;
class QWidget;

namespace quillon {

struct TPreferences;
class TMainForm;

// What a printout looks like. Margins are in screen pixels (96 per inch), as in the
// preferences; the right margin mirrors the left one.
struct TPrintLayout {
    QString FontFamily = QStringLiteral("Courier New");
    int FontSize = 10; // points; a size below 1 prints at 10
    int MarginTop = 50;
    int MarginBottom = 50;
    int MarginLeft = 50;
};

// The printer font, size and margins of the preferences.
TPrintLayout PrintLayoutFrom(const TPreferences& Preferences);

// The lines that go to paper: the trail without its leading blank lines.
QStringList PrintableTrailLines(const QStringList& TrailLines);

// The header text over every page: the program, the date and time, the page.
QString PrintHeader(const QDateTime& When, int Page, int PageCount);

// A line cut into pieces no wider than Width in Metrics' font, each printed on a line of its
// own (a line wider than the paper would lose its start, the text being right-aligned). A
// piece ends before a blank where one falls in its second half, else wherever the width
// runs out (at least one character a piece); the pieces put together give the line back.
QStringList WrapPrintLine(const QString& Line, const QFontMetricsF& Metrics, double Width);

// Prints Lines (already without the leading blank lines) on Printer and returns the number of
// pages printed; an empty trail prints one page with just the header. Lines too wide for the
// paper continue on the next line. A page range chosen in the print dialog is honoured (the
// header still counts the pages of the whole trail). Returns 0 when the printer cannot be
// started (no such printer, an output file that cannot be written) or the range holds none
// of the trail's pages.
int PrintLines(QPrinter& Printer, const QStringList& Lines, const TPrintLayout& Layout,
               const QDateTime& When);

// The Print key and Ctrl+P: the print dialog (a printer or "Print to PDF"), then the form's
// paper trail, also when the panel is hidden. Says so in a message when printing fails.
void PrintPaperTrail(TMainForm& Form);

} // namespace quillon
