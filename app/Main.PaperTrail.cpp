/*
 * Shows the calculator's paper trail as a list of lines beside a column of six buttons: clear,
 * copy one line, copy all, transfer the selected value, save to a text file and insert a comment.
 * The free functions at the top hold the arithmetic of item, list and panel heights and the
 * parsing of a line back into a value, so they can be checked without widgets. The panel reads and
 * writes the preferences in the shared state (colours, font, line count, visibility);
 * UpdatePaperTrail must run before UpdateLayout, since the layout uses the item height it sets.
 * The window is told of results through optional callbacks (OnClear, OnTransfer, OnSaveError,
 * OnLayoutChange, LineSettings), each of which may be left empty.
 */
#include "Main.PaperTrail.h"

#include "Dlg.Comments.h"
#include "General.DM.Ui.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Colors.h"
#include "Vexl.Formatters.Date.h"
#include "Vexl.Math.Conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyledItemDelegate>

#include <algorithm>

namespace quillon {

using vexl::Extended;

// One and a half font heights, rounded down: a 12-pixel font gives 18, a 13-pixel font 19; zero or
// negative is taken as 1, giving 1.
int PaperItemHeight(int FontPixelHeight) {
    const int H = std::max(FontPixelHeight, 1);
    return H + H / 2;
}

// Room for Lines items plus half an item; with 18-pixel items and 10 lines that is 180 + 9 = 189.
// A negative count gives just the half item.
int PaperListHeight(int ItemHeight, int Lines) {
    return ItemHeight * std::max(Lines, 0) + ItemHeight / 2;
}

// Adds a 6-pixel margin and is capped by MaxHeight: 189 + 6 = 195, but with MaxHeight 150 the
// panel is 150. A hidden panel takes no height.
int PaperPanelHeight(int ListHeight, int MaxHeight, bool Visible) {
    if (!Visible) return 0;
    return std::max(0, std::min(ListHeight + 6, MaxHeight));
}

std::vector<std::string> PaperOperatorTexts(const vexl::TVexlCalcEngine* Engine) {
    std::vector<std::string> Texts = {"+", "-", "*", "/", "%", "(", "="};
    // Without an engine the two power operators fall back to fixed texts, so lines can still be
    // parsed.
    Texts.push_back(Engine != nullptr ? Engine->GetName(vexl::ectXpwrYPaper) : "x ^ y");
    Texts.push_back(Engine != nullptr ? Engine->GetName(vexl::ectXpwrInvYPaper) : "x ^ 1/y");
    // Longest first, stable for equal lengths, so a text that begins with a shorter operator text
    // is matched against the longer one before the shorter one can claim it.
    std::stable_sort(Texts.begin(), Texts.end(), [](const std::string& A, const std::string& B) {
        return A.size() > B.size();
    });
    return Texts;
}

Extended PaperLineValue(const std::string& Line, const std::vector<std::string>& OperatorTexts,
                        const vexl::TFormatSettings& Settings) {
    // A line written with "Operator Same Line" carries the operator, a blank and the value.
    for (const std::string& Op : OperatorTexts) {
        // At least one character must follow the operator and its blank; "+ " alone falls through
        // to parsing the whole line.
        if (Op.empty() || Line.size() <= Op.size() + 1) continue;
        // For "+ 12.5" the "+" row matches and "12.5" is parsed.
        if (Line.compare(0, Op.size(), Op) == 0 && Line[Op.size()] == ' ')
            return vexl::FloatFromText(Line.substr(Op.size() + 1), Settings);
    }
    // A line with no leading operator is parsed whole.
    return vexl::FloatFromText(Line, Settings);
}

// Every line is followed by LineBreak, the last included; no lines give an empty text.
std::string JoinPaperLines(const std::vector<std::string>& Lines, const std::string& LineBreak) {
    std::string Text;
    for (const std::string& L : Lines) {
        Text += L;
        Text += LineBreak;
    }
    return Text;
}

namespace {

// A colour of the settings as a Qt colour; the markers "none" and "default" give Fallback.
QColor ToQColor(vexl::TColor Color, const QColor& Fallback) {
    // The colour's low byte is red, the next green and the third blue.
    if (Color == vexl::clNone || Color == vexl::clDefault) return Fallback;
    const uint32_t Bits = vexl::ColorBits(vexl::ColorToRGB(Color));
    return QColor(Bits & 0xFF, (Bits >> 8) & 0xFF, (Bits >> 16) & 0xFF);
}

QPushButton* MakePanelButton(const QString& Caption, const QString& Name, const QString& Hint,
                             QWidget* Parent) {
    auto* Btn = new QPushButton(Caption, Parent);
    Btn->setObjectName(Name);
    Btn->setToolTip(Hint);
    // Kept apart from the tool tip, so ShowHints can clear the tip and put it back.
    Btn->setProperty("hint", Hint); // the tool tip while hints are shown
    // Clicking leaves keyboard focus where it was.
    Btn->setFocusPolicy(Qt::NoFocus);
    // Enter never presses these buttons.
    Btn->setAutoDefault(false);
    return Btn;
}

} // namespace

// Draws one trail line: the row filled with the paper colour (the selection colour for the
// selected line) and the text on one line, right-aligned 2 pixels inside the row, at its top.
class TPaperItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by UpdatePaperTrail from the font; sizeHint reports it for every row.
    int ItemHeight = 18;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        const bool Selected = Option.state.testFlag(QStyle::State_Selected);
        const QPalette& Pal = Option.palette;
        Painter->save();
        Painter->fillRect(Option.rect, Selected ? Pal.color(QPalette::Active, QPalette::Highlight)
                                                : Pal.color(QPalette::Base));
        Painter->setPen(Selected ? Pal.color(QPalette::Active, QPalette::HighlightedText)
                                 : Pal.color(QPalette::Text));
        Painter->setFont(Option.font);
        // The 2-pixel right inset keeps the right-aligned text off the row's edge.
        const QRect TextRect = Option.rect.adjusted(0, 0, -2, 0);
        Painter->drawText(TextRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                          Index.data(Qt::DisplayRole).toString());
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
        // With uniform item sizes on, the list takes this height for all rows.
        return QSize(Option.rect.width(), ItemHeight);
    }
};

TPaperTrailPanel::TPaperTrailPanel(TGeneralDS& DS, QWidget* Parent) : QWidget(Parent), FDS(DS) {
    setObjectName(QStringLiteral("PaperPanel"));

    // The list has no horizontal scroll bar and does not elide, so a line wider than the list is
    // clipped at its left edge by the right alignment.
    LB = new QListWidget(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setSelectionMode(QAbstractItemView::SingleSelection);
    LB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LB->setUniformItemSizes(true);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    LB->setTextElideMode(Qt::ElideNone);
    // Owned by the list, and FDelegate is kept to update its ItemHeight when the font changes.
    FDelegate = new TPaperItemDelegate(LB);
    LB->setItemDelegate(FDelegate);

    ClearPaperBtn = MakePanelButton(QStringLiteral("Clear"), QStringLiteral("ClearPaperBtn"),
                                    QStringLiteral("Clear the Paper Trail (F2)"), this);
    CopySelBtn = MakePanelButton(QStringLiteral("Copy"), QStringLiteral("CopySelBtn"),
                                 QStringLiteral("Copy the Selected Line (F3)"), this);
    CopyAllBtn = MakePanelButton(QStringLiteral("Copy All"), QStringLiteral("CopyAllBtn"),
                                 QStringLiteral("Copy the whole Paper Trail (F4)"), this);
    TransferBtn = MakePanelButton(QStringLiteral("Transfer"), QStringLiteral("TransferBtn"),
                                  QStringLiteral("Transfer the Selected Value (Ctrl+T)"), this);
    SaveBtn = MakePanelButton(QStringLiteral("Save"), QStringLiteral("SaveBtn"),
                              QStringLiteral("Save the Paper Trail to a Text File (Ctrl+S)"), this);
    PaperCommentsBtn =
        MakePanelButton(QStringLiteral("Comment"), QStringLiteral("PaperCommentsBtn"),
                        QStringLiteral("Insert a Comment (Y)"), this);

    connect(ClearPaperBtn, &QPushButton::clicked, this, [this] { Clear(); });
    connect(CopySelBtn, &QPushButton::clicked, this, [this] { CopyLine(); });
    connect(CopyAllBtn, &QPushButton::clicked, this, [this] { CopyAll(); });
    connect(TransferBtn, &QPushButton::clicked, this, [this] { TransferValue(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { Save(); });
    connect(PaperCommentsBtn, &QPushButton::clicked, this, [this] { AddComment(); });
    // Double-clicking selects the clicked line first, so TransferValue reads that line.
    connect(LB, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
        LB->setCurrentItem(Item);
        TransferValue();
    });

    FSaveFolder = DefaultSaveFolder(DS);
    // Sets the item height before the first layout; 360 and an unlimited height stand in until the
    // window calls UpdateLayout with its own sizes.
    UpdatePaperTrail();
    UpdateLayout(360, QWIDGETSIZE_MAX);
}

TPaperTrailPanel::~TPaperTrailPanel() = default;

// ---- Lines

void TPaperTrailPanel::AddLB(const std::string& Text) {
    // The blank padding lines from ClearLines sit at the top; each new line drops one, so the list
    // keeps its length until the padding runs out, for example 10 blanks become 9 blanks and one
    // line.
    if (LB->count() > 0 && LB->item(0)->text().isEmpty()) delete LB->takeItem(0);
    LB->addItem(QString::fromStdString(Text));
    // The newest line becomes the selection and is scrolled into view.
    LB->setCurrentRow(LB->count() - 1);
    LB->scrollToItem(LB->item(LB->count() - 1));
}

int TPaperTrailPanel::LineCount() const {
    return LB->count();
}

std::string TPaperTrailPanel::Line(int Index) const {
    // An index outside the list gives an empty string.
    if (Index < 0 || Index >= LB->count()) return std::string();
    return LB->item(Index)->text().toStdString();
}

std::vector<std::string> TPaperTrailPanel::Lines() const {
    std::vector<std::string> Result;
    Result.reserve(static_cast<size_t>(LB->count()));
    for (int I = 0; I < LB->count(); ++I) Result.push_back(LB->item(I)->text().toStdString());
    return Result;
}

int TPaperTrailPanel::SelectedIndex() const {
    const QList<QListWidgetItem*> Items = LB->selectedItems();
    // -1 when nothing is selected.
    return Items.isEmpty() ? -1 : LB->row(Items.first());
}

void TPaperTrailPanel::SetSelectedIndex(int Index) {
    // An index outside the list clears the selection instead of moving it.
    if (Index < 0 || Index >= LB->count()) {
        LB->clearSelection();
        return;
    }
    LB->setCurrentRow(Index);
}

// ---- Operations

void TPaperTrailPanel::Clear() {
    if (FEngine != nullptr) {
        // Memory is cleared too only when "AC Memory" is set, and before AllClear; the engine
        // calls are skipped when no engine is attached.
        if (FDS.Preferences.ACMemory) FEngine->MemoryClear();
        FEngine->AllClear();
    }
    ClearLines();
    if (OnClear) OnClear();
}

void TPaperTrailPanel::ClearLines() {
    LB->clear();
    // A negative line count gives no padding.
    const int Blank = std::max(FDS.Preferences.PaperLines, 0);
    for (int I = 0; I < Blank; ++I) LB->addItem(QString());
    if (LB->count() > 0) LB->scrollToBottom();
}

bool TPaperTrailPanel::CopyLine() {
    const int Index = SelectedIndex();
    // No selection copies nothing and returns false.
    if (Index < 0) return false;
    QGuiApplication::clipboard()->setText(LB->item(Index)->text());
    return true;
}

QString TPaperTrailPanel::CopyAllText() const {
    // Lines end with CR LF for the clipboard; SaveToFile uses "\n".
    return QString::fromStdString(JoinPaperLines(Lines(), "\r\n"));
}

void TPaperTrailPanel::CopyAll() {
    QGuiApplication::clipboard()->setText(CopyAllText());
}

bool TPaperTrailPanel::TransferValue() {
    const int Index = SelectedIndex();
    if (Index < 0) return false;
    // The selected line is read before AddLB, which may remove the top blank and shift the row
    // numbers.
    const Extended Value =
        PaperLineValue(Line(Index), PaperOperatorTexts(FEngine),
                       LineSettings ? LineSettings() : vexl::DefaultFormatSettings());
    // Records the transfer in the trail; the parsed value then goes to the engine and to
    // OnTransfer.
    AddLB(PaperTransferLine);
    if (FEngine != nullptr) FEngine->InputValue(Value);
    if (OnTransfer) OnTransfer(Value);
    return true;
}

QString TPaperTrailPanel::DefaultSaveFolder(const TGeneralDS& DS) {
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder comes first, but only if it exists as a folder.
    if (!Documents.isEmpty() && QFileInfo(Documents).isDir()) return Documents;
    // The program's folder, where the user may write there (an installed program's folder
    // is the system's); else the home folder.
    const QString Program = DS.ExeFolder.empty() ? QCoreApplication::applicationDirPath()
                                                 : QString::fromStdString(DS.ExeFolder);
    // A program folder the user cannot write to falls through to the home folder.
    if (QFileInfo(Program).isWritable()) return Program;
    return QDir::homePath();
}

bool TPaperTrailPanel::Save() {
    QFileDialog Dialog(window(), QStringLiteral("Save Paper Trail"), FSaveFolder,
                       QString::fromLatin1(PaperTrailFilter));
    Dialog.setObjectName(QStringLiteral("SaveDialog"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the trail extension.
    Dialog.setDefaultSuffix(QString::fromLatin1(PaperTrailExtension));
    // Choosing an existing file asks before it is replaced.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    Dialog.setOption(QFileDialog::ReadOnly, false);
    Dialog.setSizeGripEnabled(true);
    Dialog.selectFile(QString::fromLatin1(PaperTrailFileName));
    // Cancelling returns false with no message.
    if (Dialog.exec() != QDialog::Accepted) return false;
    const QStringList Files = Dialog.selectedFiles();
    if (Files.isEmpty()) return false;
    QString Error;
    if (SaveToFile(Files.first(), Error)) return true;
    ReportSaveError(Error);
    return false;
}

bool TPaperTrailPanel::SaveToFile(const QString& FileName, QString& ErrorText) const {
    QSaveFile File(FileName);
    // Written whole through a temporary file beside it; in a folder the user may not write
    // to, a file the user may write to is written in place.
    File.setDirectWriteFallback(true);
    const QByteArray Data = QByteArray::fromStdString(JoinPaperLines(Lines(), "\n"));
    // An open failure and a write failure get separate messages, each with the file name in native
    // form and the device's error text.
    if (!File.open(QIODevice::WriteOnly)) {
        ErrorText = QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(FileName), File.errorString());
        return false;
    }
    // A short write or a failed commit leaves the target file as it was, since QSaveFile discards
    // its temporary file when it is not committed.
    if (File.write(Data) != Data.size() || !File.commit()) {
        ErrorText = QStringLiteral("Cannot write file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(FileName), File.errorString());
        return false;
    }
    return true;
}

void TPaperTrailPanel::ReportSaveError(const QString& Message) {
    // A set OnSaveError takes the place of the message box, for example under tests.
    if (OnSaveError) {
        OnSaveError(Message);
        return;
    }
    QMessageBox::critical(window(), QGuiApplication::applicationDisplayName(), Message);
}

bool TPaperTrailPanel::AddComment() {
    // The dialog edits the shared comment settings; cancelling adds nothing and returns false.
    if (!ExecuteCommentDialog(FDS.PaperComments, window())) return false;
    AddCommentLines(FDS.PaperComments);
    return true;
}

void TPaperTrailPanel::AddCommentLines(const TPaperComments& Comments) {
    if (Comments.UseTitle) AddLB(Comments.Title);
    if (Comments.UseAuthor) AddLB(Comments.Author);
    // Type 1 adds the date, type 2 the date and time; any other value adds no stamp.
    if (Comments.TimeStampType == 1 || Comments.TimeStampType == 2) {
        const vexl::TDateTime Stamp = vexl::Now();
        std::string Text = vexl::DateToText(Stamp, false);
        if (Comments.TimeStampType == 2) {
            const QString Pattern =
                QString::fromStdString(vexl::DefaultFormatSettings().LongTimeFormat);
            // The 12-hour clock with AM/PM is used when the long time pattern contains "ampm" or
            // "am/pm" in any case, otherwise the 24-hour clock.
            const bool HalfDays = Pattern.contains(QLatin1String("ampm"), Qt::CaseInsensitive) ||
                                  Pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
            Text += ' ';
            Text += vexl::TimeToText(Stamp, false, vexl::tlHourMinSec,
                                     HalfDays ? vexl::tdSpaceAMPM : vexl::td24Hour);
        }
        AddLB(Text);
    }
    // The divider comes last, after title, author and stamp; with an engine the engine draws it,
    // otherwise a fixed dashed line is added.
    if (Comments.UseDivider) {
        if (FEngine != nullptr)
            FEngine->PaperLine();
        else
            AddLB("- - - - - - - - - - -");
    }
}

void TPaperTrailPanel::TogglePaperVisible() {
    FDS.Preferences.PaperVisible = !FDS.Preferences.PaperVisible;
    // Reuses the width and height limit of the last UpdateLayout call, then tells the window so it
    // can resize around the panel.
    UpdateLayout(FClientWidth, FMaxPanelHeight);
    if (OnLayoutChange) OnLayoutChange();
}

// ---- Look and size

void TPaperTrailPanel::UpdatePaperTrail() {
    const TPreferences& P = FDS.Preferences;
    QPalette Pal = LB->palette();
    const QColor Paper = ToQColor(P.PaperColour, Pal.color(QPalette::Base));
    const QColor Ink = ToQColor(P.PaperFontColour, Pal.color(QPalette::Text));
    // All three colour groups get the same colours, so the trail looks the same when the window is
    // inactive or disabled.
    for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Pal.setColor(Group, QPalette::Base, Paper);
        Pal.setColor(Group, QPalette::Text, Ink);
    }
    LB->setPalette(Pal);
    QFont Font(QString::fromStdString(P.PaperFont));
    // A size of 0 is no size of its own: the windows' size, as for "FontSize".
    Font.setPointSize(P.PaperFontSize > 0 ? P.PaperFontSize : WindowFontSize(P));
    LB->setFont(Font);
    // The height comes from the font's actual pixel size.
    FItemHeight = PaperItemHeight(QFontInfo(Font).pixelSize());
    FDelegate->ItemHeight = FItemHeight;
    // Makes the list ask the delegate for the new row height.
    LB->doItemsLayout();
}

int TPaperTrailPanel::ListHeight() const {
    return PaperListHeight(FItemHeight, FDS.Preferences.PaperLines);
}

QList<QPushButton*> TPaperTrailPanel::Buttons() const {
    return {ClearPaperBtn, CopySelBtn, CopyAllBtn, TransferBtn, SaveBtn, PaperCommentsBtn};
}

void TPaperTrailPanel::ShowHints(bool Show) {
    for (QPushButton* Btn : Buttons())
        Btn->setToolTip(Show ? Btn->property("hint").toString() : QString());
}

int TPaperTrailPanel::ButtonsWidth() const {
    int Width = 0;
    // Every button gets the widest button's preferred width.
    for (const QPushButton* Btn : Buttons()) Width = std::max(Width, Btn->sizeHint().width());
    return Width;
}

int TPaperTrailPanel::UpdateLayout(int ClientWidth, int MaxPanelHeight) {
    FClientWidth = ClientWidth;
    FMaxPanelHeight = MaxPanelHeight;
    const bool Visible = FDS.Preferences.PaperVisible;
    const int ListH = ListHeight();
    const int PanelH = PaperPanelHeight(ListH, MaxPanelHeight, Visible);
    const int BtnW = ButtonsWidth();
    // The list, a 2-pixel gap and the buttons fit inside a 4-pixel margin at each side: with
    // ClientWidth 360 and buttons 80 wide the list is 270, the buttons start at 276 and end at
    // 356.
    const int ListW = std::max(0, ClientWidth - BtnW - 10);
    // A panel cut down to the room on the screen takes the list and the buttons with it, so
    // the newest lines (at the bottom) and every button stay in sight.
    const int ShownH = Visible ? std::max(0, std::min(ListH, PanelH - 6)) : ListH;
    LB->setGeometry(4, 3, ListW, ShownH);

    const QList<QPushButton*> Stack = Buttons();
    // The list's shown height is split evenly between the six buttons, rounded down and at least
    // 1: 144 gives 24 each.
    const int BtnH = std::max(ShownH / static_cast<int>(Stack.size()), 1);
    const int Left = 4 + ListW + 2;
    for (int I = 0; I < Stack.size(); ++I) Stack[I]->setGeometry(Left, 3 + I * BtnH, BtnW, BtnH);

    // The panel's height is PanelH, 0 when hidden, whatever ShownH was.
    setFixedSize(std::max(ClientWidth, 0), PanelH);
    // Shown again only when this operation hid it, so a panel without a parent never pops
    // up as a window of its own.
    if (!Visible && !isHidden()) {
        hide();
        FHiddenByLayout = true;
    } else if (Visible && FHiddenByLayout) {
        show();
        FHiddenByLayout = false;
    }
    // Brings the selected line back into view after the list changed size.
    if (LB->currentItem() != nullptr) LB->scrollToItem(LB->currentItem());
    return PanelH;
}

} // namespace quillon
