// The paper-trail panel of the main window: the running log of the calculation, shown like
// the roll of a printing calculator. New lines enter at the bottom, the roll starts full of
// blank lines (each new line pushes one out at the top until they are used up), every line
// is drawn right-aligned, and one line at most is selected.
//
// The panel holds the list LB and its six buttons (ClearPaperBtn, CopySelBtn, CopyAllBtn,
// TransferBtn, SaveBtn, PaperCommentsBtn), stacked to the right of the list. The buttons
// never take the keyboard focus; the main window maps its keys to the public operations
// (F2 Clear, F3 CopyLine, F4 CopyAll, Ctrl+T TransferValue, Ctrl+S Save, Y AddComment,
// Alt+P TogglePaperVisible).
//
// Links: the panel reads and writes the shared state (the paper preferences, "AC Memory",
// "Paper Visible" and the comment settings) and works the calculator engine for the clear,
// the transfer and the comment divider. It does not own the engine, and it does not listen
// to it: the main window hands every engine trail line to AddLB (OnHistoryChange), so the
// engine's lines written by these operations arrive through the window.
#pragma once

#include "General.DS.h"
#include "Vexl.SysUtils.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace vexl {
class TVexlCalcEngine;
}

namespace quillon {

// The default name offered by the save dialog, and its filter and extension.
inline constexpr const char* PaperTrailFileName = "quillon-papertrail.txt";
inline constexpr const char* PaperTrailFilter = "Text File (*.txt)";
inline constexpr const char* PaperTrailExtension = "txt";

// Lines the main window writes itself.
inline constexpr const char* PaperCopyLine = "Copy to Clipboard";
inline constexpr const char* PaperPasteLine = "Paste from Clipboard";
inline constexpr const char* PaperTransferLine = "Transfer from Paper Trail";

// ---------------------------------------------------------------------------
// Sizing

// The height of one line for a font FontPixelHeight pixels high: one and a half times it,
// rounded down (12 gives 18).
int PaperItemHeight(int FontPixelHeight);
// The list's height for Lines lines: ItemHeight per line and half a line more.
int PaperListHeight(int ItemHeight, int Lines);
// The panel's height: the list's height and 6 pixels, at most MaxHeight; 0 when hidden.
int PaperPanelHeight(int ListHeight, int MaxHeight, bool Visible);

// ---------------------------------------------------------------------------
// Reading a line's value

// The operator texts the engine can put in front of a value when "Operator Same Line" is
// on: "+", "-", "*", "/", "%", "(", "=" and the two power texts in the engine's language
// (English without an engine), longest first.
std::vector<std::string> PaperOperatorTexts(const vexl::TVexlCalcEngine* Engine);
// The value a trail line stands for. A line that begins with one of OperatorTexts and a
// blank ("= 24.00", "+ 3.00", "( 3.00") is read after the operator; every line is read by
// FloatFromText in Settings (percent signs, thousands separators, brackets and minus signs
// for negatives allowed), so a blank line or a line of text gives 0.
vexl::Extended PaperLineValue(const std::string& Line,
                              const std::vector<std::string>& OperatorTexts,
                              const vexl::TFormatSettings& Settings);
// The lines as one text, each followed by LineBreak.
std::string JoinPaperLines(const std::vector<std::string>& Lines, const std::string& LineBreak);

// ---------------------------------------------------------------------------

class TPaperTrailPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPaperTrailPanel(TGeneralDS& DS, QWidget* Parent = nullptr);
    ~TPaperTrailPanel() override;

    // The calculator engine worked by Clear, TransferValue and AddComment (not owned; may be
    // null, then those operations do only the panel's part).
    void SetEngine(vexl::TVexlCalcEngine* Engine) { FEngine = Engine; }
    vexl::TVexlCalcEngine* Engine() const { return FEngine; }

    // ---- Lines

    // Adds one line: a blank first line is dropped first (the roll moves up); the new line is
    // selected and scrolled into view.
    void AddLB(const std::string& Text);
    // The buttons' tool tips on or off (the preference "Hint State").
    void ShowHints(bool Show);
    void AddLine(const std::string& Text) { AddLB(Text); }
    int LineCount() const;
    std::string Line(int Index) const;
    std::vector<std::string> Lines() const;
    // The selected line's index, -1 when none is selected.
    int SelectedIndex() const;
    void SetSelectedIndex(int Index);

    // ---- Operations of the buttons and keys

    // F2: "AC Memory" clears the engine's memory, the engine does an all clear, then the list
    // is emptied and filled with "PaperLines" blank lines; OnClear follows.
    void Clear();
    // The list emptied and filled with "PaperLines" blank lines (the panel's part of Clear).
    void ClearLines();
    // F3: the selected line to the clipboard as it stands; false (nothing copied) when no
    // line is selected.
    bool CopyLine();
    // F4: every line, blank ones too, each followed by CR LF, to the clipboard.
    void CopyAll();
    // The whole trail as CopyAll puts it on the clipboard.
    QString CopyAllText() const;
    // Ctrl+T and double-click: the selected line's value (PaperLineValue) enters the
    // calculator: the line "Transfer from Paper Trail" is added, the engine takes the value
    // (InputValue), then OnTransfer gets it. False when no line is selected.
    bool TransferValue();
    // Ctrl+S: the save dialog (the default name, the text filter and extension, a prompt
    // before overwriting), opened in SaveFolder(); on confirmation the trail is written with
    // SaveToFile and a failure is reported by OnSaveError. False when cancelled or failed.
    bool Save();
    // Writes the lines as UTF-8 text, each followed by a line feed, replacing FileName as a
    // whole (an existing file keeps its content when the write fails). On failure returns
    // false with the reason in ErrorText; the trail is never touched.
    bool SaveToFile(const QString& FileName, QString& ErrorText) const;
    // Y: the comment dialog with the previous choices; on "Done" AddCommentLines.
    bool AddComment();
    // The comment's lines in order: the title, the author, the time stamp (date in the short
    // date format, or date, a blank and the time with seconds), then the engine's divider
    // line.
    void AddCommentLines(const TPaperComments& Comments);
    // Alt+P: "Paper Visible" inverted, the panel shown or hidden, the layout recomputed.
    void TogglePaperVisible();

    // ---- Look and size

    // Applies "PaperColour", "PaperFontColour", "PaperFont" and "PaperFontSize" to the list.
    void UpdatePaperTrail();
    // Sizes the list and the buttons for a window client ClientWidth wide and returns the
    // panel's height (at most MaxPanelHeight, 0 when the trail is hidden); the panel takes
    // that size and shows or hides itself by "Paper Visible".
    int UpdateLayout(int ClientWidth, int MaxPanelHeight);
    int ItemHeight() const { return FItemHeight; }
    int ListHeight() const;
    int ButtonsWidth() const;
    // The buttons beside the list, top to bottom.
    QList<QPushButton*> Buttons() const;

    // Where the save dialog opens: the documents folder, else the executable's folder; the
    // main window may set another.
    QString SaveFolder() const { return FSaveFolder; }
    void SetSaveFolder(const QString& Folder) { FSaveFolder = Folder; }
    static QString DefaultSaveFolder(const TGeneralDS& DS);

    // ---- Events (called when set)

    // A value was transferred into the engine (the window appends its text to its
    // expression text).
    std::function<void(vexl::Extended Value)> OnTransfer;
    // Clear was done (the window empties its expression text, as AC does).
    std::function<void()> OnClear;
    // The panel's height changed by TogglePaperVisible (the window recomputes its layout).
    std::function<void()> OnLayoutChange;
    // A save failed; by default the error is reported in a message box.
    std::function<void(const QString& Message)> OnSaveError;
    // The separators the trail's numbers are written with (the calculator's formatter); the
    // process-wide defaults when not set. A transfer reads the line with them.
    std::function<vexl::TFormatSettings()> LineSettings;

    QListWidget* LB = nullptr;
    QPushButton* ClearPaperBtn = nullptr;
    QPushButton* CopySelBtn = nullptr;
    QPushButton* CopyAllBtn = nullptr;
    QPushButton* TransferBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* PaperCommentsBtn = nullptr;

private:
    TGeneralDS& FDS;
    vexl::TVexlCalcEngine* FEngine = nullptr;
    class TPaperItemDelegate* FDelegate = nullptr;
    int FItemHeight = 18;
    int FClientWidth = 0;
    int FMaxPanelHeight = 0;
    bool FHiddenByLayout = false;
    QString FSaveFolder;

    void ReportSaveError(const QString& Message);
};

} // namespace quillon
