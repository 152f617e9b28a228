/*
 * Builds the tabbed options dialog over the data module's preferences, and the main window's
 * Options operation around it. Each bound control is made by a helper that connects its edit
 * signal to a handler that writes the preference and calls Changed. The same helper pushes into
 * FFillers a lambda that writes the stored value back into the control. UpdateChanges runs every
 * filler with FUpdating set, so the handlers skip the signals the refill raises; the presets,
 * Restore and the first activation all refill this way. Changed forwards to OnPreferencesChange,
 * which ExecutePreferences points at the main window's refresh, so edits show while the dialog is
 * open.
 */
#include "Dlg.Preferences.h"

#include "Dlg.About.h"
#include "General.DM.Ui.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "Main.Help.h"
#include "Main.Keys.h"
#include "Main.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.Edits.h"
#include "Vexl.VCL.SpinEdits.h"
#include "Vexl.VCL.UICtrl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace quillon {

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Every binding looks its key up here. The key must name a preference, since the assert fires on a
// miss and the result is dereferenced.
const TPreference& Pref(const char* Key) {
    const TPreference* Found = FindPreference(Key);
    Q_ASSERT_X(Found, "Dlg.Preferences", Key);
    return *Found;
}

// The limits of the scientific range: shown as the formatter shows numbers where that text
// keeps the value, else as the shortest text that reads back as it ("1E-10", which nine
// places showed as 0).
class TLimitEdit final : public vexl::TVexlFloatEdit {
protected:
    // The base text is read back through the formatter. When it misses the value by more than a
    // billionth of the value, the shortest exact text replaces it. With nine places 1E-10 shows as
    // zeros, reads back as 0, misses by 1E-10 and becomes "1E-10". A text the formatter rejects
    // counts as 0.
    void ValueToText() override {
        vexl::TVexlFloatEdit::ValueToText();
        if (!FFormatter) return;
        const vexl::Extended Value = AsFloat();
        vexl::Extended Shown = 0;
        try {
            Shown = FFormatter->StrToExtended(FStrValue);
        } catch (const vexl::Exception&) {
        }
        if (std::fabs(Shown - Value) > std::fabs(Value) * 1e-9L)
            FStrValue = ValueText(Value, FFormatter->FormatSettingsRecord());
    }
};

// The colours every colour list offers; the value in force joins as "Custom" when it is
// none of them.
struct TNamedColour {
    const char* Name;
    vexl::TColor Color;
};
// This order is the order of the items in every colour list; ColourRow appends "Custom" after the
// last one.
constexpr TNamedColour NamedColours[] = {
    {"Black", vexl::clBlack},
    {"Maroon", vexl::clMaroon},
    {"Green", vexl::clGreen},
    {"Olive", vexl::RGBColor(0x80, 0x80, 0x00)},
    {"Navy", vexl::clNavy},
    {"Purple", vexl::RGBColor(0x80, 0x00, 0x80)},
    {"Teal", vexl::RGBColor(0x00, 0x80, 0x80)},
    {"Gray", vexl::clGray},
    {"Silver", vexl::clSilver},
    {"Red", vexl::clRed},
    {"Lime", vexl::clLime},
    {"Yellow", vexl::RGBColor(0xFF, 0xFF, 0x00)},
    {"Blue", vexl::clBlue},
    {"Fuchsia", vexl::RGBColor(0xFF, 0x00, 0xFF)},
    {"Aqua", vexl::RGBColor(0x00, 0xFF, 0xFF)},
    {"White", vexl::clWhite},
    {"Azure", vexl::RGBColor(0xF0, 0xFF, 0xFF)},
    {"Light Yellow", vexl::RGBColor(0xFF, 0xFF, 0xE0)},
    {"Aquamarine", vexl::RGBColor(0x7F, 0xFF, 0xD4)},
    {"Money Green", vexl::RGBColor(0xC0, 0xDC, 0xC0)},
    {"Sky Blue", vexl::RGBColor(0xA6, 0xCA, 0xF0)},
    {"Cream", vexl::RGBColor(0xFF, 0xFB, 0xF0)},
    {"Tool Tip Background", vexl::clInfoBk},
    {"Tool Tip Text", vexl::clInfoText},
    {"Button Face", vexl::clBtnFace},
    {"Window Background", vexl::clWindow},
    {"Window Text", vexl::clWindowText},
    {"Caption Text", vexl::clCaptionText},
};

// A 16 by 16 square of the colour, with a dark gray border drawn on its outer pixels, 0 to 15.
QIcon Swatch(vexl::TColor Color) {
    QPixmap Pixmap(16, 16);
    Pixmap.fill(ToQColor(Color));
    QPainter Painter(&Pixmap);
    Painter.setPen(Qt::darkGray);
    Painter.drawRect(0, 0, 15, 15);
    return QIcon(Pixmap);
}

// Selects Color in a colour list, giving the last item ("Custom") that colour when no
// named one has it.
void SelectColour(QComboBox* List, vexl::TColor Color) {
    // findData returns the first item holding Color, so a named colour wins over Custom. Custom is
    // taken when no item matches, or when only Custom holds the colour from an earlier pick.
    int Index = List->findData(Color);
    const int Custom = List->count() - 1;
    if (Index < 0 || Index == Custom) {
        List->setItemData(Custom, Color);
        List->setItemIcon(Custom, Swatch(Color));
        Index = Custom;
    }
    List->setCurrentIndex(Index);
}

QLabel* Caption(const char* Text, QWidget* Buddy) {
    auto* Label = new QLabel(QString::fromUtf8(Text));
    Label->setBuddy(Buddy);
    return Label;
}

// A group of radio buttons, one column or two, ids 0, 1, ...
QGroupBox* RadioGroup(const char* Name, const char* Title, const std::vector<const char*>& Items,
                      int Columns, QButtonGroup*& Group, QWidget* Owner) {
    auto* Box = new QGroupBox(QString::fromUtf8(Title));
    Box->setObjectName(QString::fromLatin1(Name));
    auto* Grid = new QGridLayout(Box);
    Group = new QButtonGroup(Owner);
    const int Rows = (static_cast<int>(Items.size()) + Columns - 1) / Columns;
    for (int I = 0; I < static_cast<int>(Items.size()); ++I) {
        auto* Radio = new QRadioButton(QString::fromUtf8(Items[static_cast<size_t>(I)]), Box);
        Radio->setObjectName(QString::fromLatin1(Name) + QString::number(I));
        Group->addButton(Radio, I);
        Grid->addWidget(Radio, I % Rows, I / Rows);
    }
    return Box;
}

} // namespace

// Names the data module's preferences file in the message; both Save and the restart path use it.
void ShowPreferencesNotSaved(const TGeneralDM& DM, QWidget* Owner) {
    ShowWarning(QStringLiteral("Warning"),
                QStringLiteral("The preferences could not be saved to \"%1\".")
                    .arg(Q(DM.DS().PreferencesFile)),
                Owner);
}

// Shutdown saves the state before anything is started. When it fails, the warning shows and the
// running instance carries on. The new process gets the same program path and the same arguments
// except the first, which is the program itself.
std::function<void(TMainForm&)> RestartApplication = [](TMainForm& Form) {
    // The new instance must read what this one changed: save before starting it.
    if (!Form.Shutdown()) {
        ShowPreferencesNotSaved(Form.DM(), &Form);
        return;
    }
    // Started detached, so the new process outlives this one, which quits right after.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            QCoreApplication::arguments().mid(1));
    QCoreApplication::quit();
};

// ---------------------------------------------------------------------------------------
// Construction

TPrefForm::TPrefForm(TGeneralDM& DM, QWidget* Owner) : QDialog(Owner), FDM(DM) {
    // The wait cursor pushed here is popped once: by the first activation, by ExecutePreferences
    // when it opens another page, or by the destructor while First is still set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("PrefForm"));
    setWindowTitle(QStringLiteral("Quillon Pro Options"));
    // F1 (and "Help") anywhere in the dialog opens the preferences page.
    setProperty("helpContext", HelpPreferences);
    // The default save writes the preferences into the store and flushes it, and any exception
    // from the flush becomes a failed save. ExecutePreferences replaces this with the main
    // window's own save.
    OnSave = [this] {
        SavePreferences(FDM);
        try {
            FDM.FlushPreferences();
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };

    auto* Layout = new QVBoxLayout(this);
    auto* Bar = new QHBoxLayout;
    auto ToolButton = [&](QPushButton*& Btn, const char* Name, const char* Text, const char* Hint) {
        Btn = new QPushButton(QString::fromUtf8(Text), this);
        Btn->setObjectName(QString::fromLatin1(Name));
        // Not auto-default, so Enter does not press whichever button has focus; the Enter handler
        // below presses Done instead.
        Btn->setAutoDefault(false);
        AddHint(Btn, Hint);
        Bar->addWidget(Btn);
    };
    ToolButton(ConservativeBtn, "ConservativeBtn", "Conservative",
               "Set the preferences to a plain, conservative look");
    ToolButton(SaveBtn, "SaveBtn", "Save", "Save the preferences now");
    ToolButton(FactoryBtn, "FactoryBtn", "Factory", "Set the preferences to the factory settings");
    ToolButton(RestoreBtn, "RestoreBtn", "Restore", "Read the saved preferences back");
    Bar->addStretch(1);
    ToolButton(ExitBtn, "ExitBtn", "Done", "Close the dialog (Enter)");
    ToolButton(HelpBtn, "HelpBtn", "Help", "Help on the preferences (F1)");
    Layout->addLayout(Bar);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(BuildDetailsPage(), QStringLiteral("Details"));
    Pages->addTab(BuildPaperPage(), QStringLiteral("Paper Trail"));
    Pages->addTab(BuildHintsPage(), QStringLiteral("Tool Tips (Hints)"));
    Pages->addTab(BuildUpdatesPage(), QStringLiteral("Updates"));
    Pages->addTab(BuildMiscPage(), QStringLiteral("Misc"));
    Layout->addWidget(Pages, 1);

    connect(ConservativeBtn, &QPushButton::clicked, this, &TPrefForm::ConservativeBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TPrefForm::SaveBtnClick);
    connect(FactoryBtn, &QPushButton::clicked, this, &TPrefForm::FactoryBtnClick);
    connect(RestoreBtn, &QPushButton::clicked, this, &TPrefForm::RestoreBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        // The button sends a plain F1 key press to the dialog, so it goes the same way as pressing
        // F1.
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &Press);
    });
    // CheckWebsiteBtn is created by BuildUpdatesPage, so this connection must come after the pages
    // are built.
    connect(CheckWebsiteBtn, &QPushButton::clicked, this, &TPrefForm::CheckWebsiteBtnClick);

    // Enter anywhere in the dialog presses "Done".
    PushEnterHandler(this, [this] { ExitBtn->click(); });
    // The verdict label starts empty and is filled only by Check Website.
    VersionCheckLbl->clear();
    // Set before the dialog is shown, from the StayOnTop preference as it stands now.
    setWindowFlag(Qt::WindowStaysOnTopHint, FDM.DS().Preferences.StayOnTop);
    // Fills the controls, sets fonts and tool tips, and enables the proxy fields before the first
    // showing; the first activation repeats this.
    UpdateChanges();
    RefreshLook();
    UpdateProxyEnabling();
}

TPrefForm::~TPrefForm() {
    // Pairs with the PushEnterHandler in the constructor.
    PopEnterHandler(this);
    if (First) QApplication::restoreOverrideCursor();
}

// Hints are kept rather than set. RefreshLook gives them to their controls, or takes them away,
// according to the Hint State preference.
void TPrefForm::AddHint(QWidget* Control, const char* Hint) {
    FHints.emplace_back(Control, QString::fromUtf8(Hint));
}

QWidget* TPrefForm::BuildDetailsPage() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("DetailsPage"));
    auto* Grid = new QGridLayout(Page);

    std::vector<const char*> Styles(DisplayStyleCaptions.begin(), DisplayStyleCaptions.end());
    StyleRG = RadioGroup("StyleRG", "Choose Display Style", Styles, 2, StyleGroup, this);
    AddHint(StyleRG, "The look of every window");
    // A style click applies at once: the style is stored, every window is restyled and this
    // dialog's look is refreshed.
    connect(StyleGroup, &QButtonGroup::idClicked, this, [this](int Id) {
        if (FUpdating) return;
        FDM.DS().Preferences.WindowStyle = Id;
        UpdateStyle(FDM);
        RefreshLook();
        Changed();
    });
    FFillers.push_back([this] {
        // The style in use: any index outside the list shows "Blue", as the windows do.
        const int Style = FDM.DS().Preferences.WindowStyle;
        QAbstractButton* Btn = StyleGroup->button(Style);
        if (!Btn) Btn = StyleGroup->button(1);
        if (Btn) Btn->setChecked(true);
    });
    Grid->addWidget(StyleRG, 0, 0, 2, 1);

    auto* Colours = new QGroupBox(QStringLiteral("Colours and Font"));
    auto* Form = new QFormLayout(Colours);
    QWidget* Row = nullptr;
    ROCCB = ColourList("ROCCB", "PickROColourBtn", "Read Only Color", Row);
    Form->addRow(Caption("Read Only Colour", ROCCB), Row);
    FocusCCB = ColourList("FocusCCB", "PickFocusColourBtn", "On Focus Color", Row);
    Form->addRow(Caption("Focus Colour", FocusCCB), Row);
    HotCCB = ColourList("HotCCB", "PickHotColourBtn", "Hot Color", Row);
    Form->addRow(Caption("Hot Colour", HotCCB), Row);
    DefaultFCB = FontList("DefaultFCB", "Font");
    DefSizeSE = Spin("DefSizeSE", "FontSize");
    auto* FontRow = new QHBoxLayout;
    FontRow->addWidget(DefaultFCB, 1);
    FontRow->addWidget(DefSizeSE);
    Form->addRow(Caption("Default Font", DefaultFCB), FontRow);
    Grid->addWidget(Colours, 0, 1);

    ThousandsRG = RadioGroup("ThousandsRG", "Thousands Separators",
                             {"Do not Show", "Show Standard", "Show using Lakh Format"}, 1,
                             ThousandsGroup, this);
    connect(ThousandsGroup, &QButtonGroup::idClicked, this, [this](int Id) {
        if (FUpdating) return;
        // Three buttons map onto two stored flags: 0 clears Show Thousands and Lakh Formatting, 1
        // sets Show Thousands only, and 2 sets both.
        Pref("Show Thousands").SetInt(FDM, Id > 0);
        Pref("Lakh Formatting").SetInt(FDM, Id == 2);
        Changed();
    });
    FFillers.push_back([this] {
        // Back from the flags: thousands off shows button 0 whatever Lakh holds, then Lakh on
        // shows 2, and otherwise 1.
        const int Id = !Pref("Show Thousands").GetInt(FDM)   ? 0
                       : Pref("Lakh Formatting").GetInt(FDM) ? 2
                                                             : 1;
        ThousandsGroup->button(Id)->setChecked(true);
    });
    Grid->addWidget(ThousandsRG, 1, 1);

    auto* Checks = new QVBoxLayout;
    TrimTrailingCB = BoolCheck("TrimTrailingCB", "Trim Trailing Zeroes?", "Trim Trailing Zeroes");
    PrefixFnCB = BoolCheck("PrefixFnCB", "Prefix Operation for Functions?", "Prefix Functions");
    PrecedenceCB = BoolCheck("PrecedenceCB", "Normal Precedence for Operators?", "Precedence");
    LeadingZeroesCB =
        BoolCheck("LeadingZeroesCB", "Show Leading Zeroes on Secondary Units?", "Leading Zeroes");
    HotTrackingCB = new QCheckBox(QStringLiteral("Hot Tracking on Edit Controls?"));
    HotTrackingCB->setObjectName(QStringLiteral("HotTrackingCB"));
    // Written to the UI controller's colour settings directly, not through a Pref entry.
    connect(HotTrackingCB, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating) return;
        FDM.DefUICtrl->ColorSettings().SetShowHotTracking(On);
        Changed();
    });
    FFillers.push_back(
        [this] { HotTrackingCB->setChecked(FDM.DefUICtrl->ColorSettings().ShowHotTracking()); });
    ColourACBtnCB = BoolCheck("ColourACBtnCB", "\"Red Colour\" the AC and C? Forces App Restart",
                              "Allow AC Btn Colour");
    // The casts give the initializer list one element type, QWidget*.
    for (QWidget* Check :
         {static_cast<QWidget*>(TrimTrailingCB), static_cast<QWidget*>(PrefixFnCB),
          static_cast<QWidget*>(PrecedenceCB), static_cast<QWidget*>(LeadingZeroesCB),
          static_cast<QWidget*>(HotTrackingCB), static_cast<QWidget*>(ColourACBtnCB)})
        Checks->addWidget(Check);
    Checks->addStretch(1);
    Grid->addLayout(Checks, 2, 0);

    auto* Right = new QVBoxLayout;
    auto* Sci = new QGroupBox(QStringLiteral("Scientific Notation Range"));
    auto* SciForm = new QFormLayout(Sci);
    MinValue = FloatEdit("MinValue", "SciMin");
    MaxValue = FloatEdit("MaxValue", "SciMax");
    SciForm->addRow(Caption("Min Value:", MinValue), MinValue);
    SciForm->addRow(Caption("Max Value:", MaxValue), MaxValue);
    Right->addWidget(Sci);
    auto* Samples = new QGroupBox(QStringLiteral("Sample Controls"));
    auto* SampleForm = new QFormLayout(Samples);
    // The two sample edits are bound to no preference; they use the shared UI controller to show
    // its look.
    NormalEdit = new vexl::TVexlEdit;
    NormalEdit->setObjectName(QStringLiteral("NormalEdit"));
    NormalEdit->SetUICtrl(FDM.DefUICtrl);
    NormalEdit->SetText("Normal");
    ReadOnlyEdit = new vexl::TVexlEdit;
    ReadOnlyEdit->setObjectName(QStringLiteral("ReadOnlyEdit"));
    ReadOnlyEdit->SetUICtrl(FDM.DefUICtrl);
    ReadOnlyEdit->SetText("Read Only");
    ReadOnlyEdit->SetReadOnly(true);
    SampleForm->addRow(Caption("Normal Edit:", NormalEdit), NormalEdit);
    SampleForm->addRow(Caption("Read Only Edit:", ReadOnlyEdit), ReadOnlyEdit);
    Right->addWidget(Samples);
    Right->addStretch(1);
    Grid->addLayout(Right, 2, 1);
    return Page;
}

QWidget* TPrefForm::BuildPaperPage() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("PaperPage"));
    auto* Grid = new QGridLayout(Page);

    auto* Look = new QGroupBox(QStringLiteral("Paper Trail"));
    auto* Form = new QFormLayout(Look);
    QWidget* Row = nullptr;
    PaperCCB = ColourList("PaperCCB", "PickPaperColourBtn", "PaperColour", Row);
    Form->addRow(Caption("Paper Trail Colour", PaperCCB), Row);
    PaperFontCCB = ColourList("PaperFontCCB", "PickPaperFontColourBtn", "PaperFontColour", Row);
    Form->addRow(Caption("Paper Trail Font Colour", PaperFontCCB), Row);
    PaperFCB = FontList("PaperFCB", "PaperFont");
    PaperFontSizeSE = Spin("PaperFontSizeSE", "PaperFontSize");
    auto* FontRow = new QHBoxLayout;
    FontRow->addWidget(PaperFCB, 1);
    FontRow->addWidget(PaperFontSizeSE);
    Form->addRow(Caption("Paper Trail Font", PaperFCB), FontRow);
    PaperHeightSE = Spin("PaperHeightSE", "PaperLines");
    Form->addRow(Caption("Paper Height (Lines):", PaperHeightSE), PaperHeightSE);
    Grid->addWidget(Look, 0, 0);

    auto* Print = new QGroupBox(QStringLiteral("Printing"));
    auto* PrintForm = new QFormLayout(Print);
    PrinterFCB = FontList("PrinterFCB", "Printer Font");
    PrinterFontSizeSE = Spin("PrinterFontSizeSE", "Printer FontSize");
    auto* PrinterRow = new QHBoxLayout;
    PrinterRow->addWidget(PrinterFCB, 1);
    PrinterRow->addWidget(PrinterFontSizeSE);
    PrintForm->addRow(Caption("Printer Font", PrinterFCB), PrinterRow);
    MarginTop = IntEdit("MarginTop", "Margin Top");
    MarginBottom = IntEdit("MarginBottom", "Margin Bottom");
    MarginLeft = IntEdit("MarginLeft", "Margin Left");
    PrintForm->addRow(Caption("Print Margin Top:", MarginTop), MarginTop);
    PrintForm->addRow(Caption("Print Margin Bottom:", MarginBottom), MarginBottom);
    PrintForm->addRow(Caption("Print Margin Left:", MarginLeft), MarginLeft);
    Grid->addWidget(Print, 0, 1);

    auto* Checks = new QVBoxLayout;
    PaperCB = BoolCheck("PaperCB", "Paper Trail Visible?", "Paper Visible");
    OperatorSameLineCB =
        BoolCheck("OperatorSameLineCB", "Operators on the Same Line?", "Operator Same Line");
    MemoryPaperCB = BoolCheck("MemoryPaperCB", "Show Memory in Paper Trail?", "Memory Paper");
    Checks->addWidget(PaperCB);
    Checks->addWidget(OperatorSameLineCB);
    Checks->addWidget(MemoryPaperCB);
    Checks->addStretch(1);
    Grid->addLayout(Checks, 1, 0);

    // Each check maps to one bit of StartDisplay rather than to a preference of its own.
    StartupCG = new QGroupBox(QStringLiteral("Display on Start Up"));
    StartupCG->setObjectName(QStringLiteral("StartupCG"));
    auto* StartupLayout = new QVBoxLayout(StartupCG);
    const char* StartItems[] = {"Precedence State", "Prefix Functions", "Angle Mode",
                                "Binary Percent"};
    // Bit n of StartDisplay belongs to item n. With StartDisplay 5 (binary 101), "Precedence
    // State" and "Angle Mode" show checked, and ticking "Prefix Functions" makes it 7.
    for (int Bit = 0; Bit < 4; ++Bit) {
        auto* Check = new QCheckBox(QString::fromUtf8(StartItems[Bit]), StartupCG);
        Check->setObjectName(QStringLiteral("StartupCG") + QString::number(Bit));
        StartupLayout->addWidget(Check);
        connect(Check, &QCheckBox::toggled, this, [this, Bit](bool On) {
            if (FUpdating) return;
            int& Bits = FDM.DS().Preferences.StartDisplay;
            Bits = On ? (Bits | (1 << Bit)) : (Bits & ~(1 << Bit));
            Changed();
        });
        FFillers.push_back([this, Check, Bit] {
            Check->setChecked((FDM.DS().Preferences.StartDisplay >> Bit) & 1);
        });
    }
    Grid->addWidget(StartupCG, 1, 1);
    Grid->setRowStretch(2, 1);
    return Page;
}

QWidget* TPrefForm::BuildHintsPage() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("HintsPage"));
    auto* Layout = new QVBoxLayout(Page);
    auto* Look = new QGroupBox(QStringLiteral("Tool Tip Look"));
    auto* Form = new QFormLayout(Look);
    QWidget* Row = nullptr;
    // The tool-tip look lasts for this run only: it is not among the stored preferences.
    THintLook& HintLook = FDM.DS().HintLook;
    // These two rows bind to HintLook through their own read and write lambdas instead of a
    // preference key, and each write calls UpdateHints so the tips change at once.
    HintCCB = ColourRow(
        "HintCCB", "PickHintColourBtn", [&HintLook] { return HintLook.Color; },
        [this, &HintLook](int Color) {
            HintLook.Color = Color;
            UpdateHints(FDM);
        },
        Row);
    Form->addRow(Caption("Tool Tip Colour", HintCCB), Row);
    HintFontCCB = ColourRow(
        "HintFontCCB", "PickHintFontColourBtn", [&HintLook] { return HintLook.FontColor; },
        [this, &HintLook](int Color) {
            HintLook.FontColor = Color;
            UpdateHints(FDM);
        },
        Row);
    Form->addRow(Caption("Tool Tip Font Colour", HintFontCCB), Row);
    HintFCB = new QFontComboBox;
    HintFCB->setObjectName(QStringLiteral("HintFCB"));
    // The tip font likewise goes to HintLook and is applied by UpdateHints.
    connect(HintFCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        if (FUpdating) return;
        FDM.DS().HintLook.FontName = Font.family().toStdString();
        UpdateHints(FDM);
        Changed();
    });
    FFillers.push_back([this] { HintFCB->setCurrentFont(QFont(Q(FDM.DS().HintLook.FontName))); });
    Form->addRow(Caption("Tool Tip Font", HintFCB), HintFCB);
    Layout->addWidget(Look);

    auto* Timing = new QGroupBox(QStringLiteral("Timing"));
    auto* TimingForm = new QFormLayout(Timing);
    // The pauses are in milliseconds, as the captions say, and Spin limits them to each
    // preference's Min and Max.
    PauseSE = Spin("PauseSE", "Hint Pause");
    HidePauseSE = Spin("HidePauseSE", "Hint Hide Pause");
    ShortPauseSE = Spin("ShortPauseSE", "Hint Short Pause");
    for (vexl::TVexlSpinEdit* S : {PauseSE, HidePauseSE, ShortPauseSE}) S->SetPageStep(100);
    TimingForm->addRow(Caption("Pause (ms)", PauseSE), PauseSE);
    TimingForm->addRow(Caption("Hide Pause (ms)", HidePauseSE), HidePauseSE);
    TimingForm->addRow(Caption("Short Pause (ms)", ShortPauseSE), ShortPauseSE);
    Layout->addWidget(Timing);

    ShowHintCB = new QCheckBox(QStringLiteral("Show Tool Tips (Hints)?"));
    ShowHintCB->setObjectName(QStringLiteral("ShowHintCB"));
    connect(ShowHintCB, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating) return;
        Pref("Hint State").SetInt(FDM, On ? 1 : 0);
        // RefreshLook runs so this dialog's own tips appear or vanish with the setting.
        RefreshLook();
        Changed();
    });
    FFillers.push_back([this] { ShowHintCB->setChecked(Pref("Hint State").GetInt(FDM) != 0); });
    Layout->addWidget(ShowHintCB);
    Layout->addStretch(1);
    return Page;
}

QWidget* TPrefForm::BuildUpdatesPage() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("UpdatesPage"));
    auto* Layout = new QVBoxLayout(Page);
    auto* Versions = new QGroupBox(QStringLiteral("Version"));
    auto* Form = new QFormLayout(Versions);
    CurrentVersion = new QLabel(QuillonVersionString());
    CurrentVersion->setObjectName(QStringLiteral("CurrentVersion"));
    WebSiteVersion = new QLabel;
    WebSiteVersion->setObjectName(QStringLiteral("WebSiteVersion"));
    // Plain text and selectable by mouse: the version the website returns is shown as typed, not
    // read as markup, and can be copied.
    WebSiteVersion->setTextFormat(Qt::PlainText);
    WebSiteVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Form->addRow(Caption("Current Version:", CurrentVersion), CurrentVersion);
    Form->addRow(Caption("WebSite Version:", WebSiteVersion), WebSiteVersion);
    CheckWebsiteBtn = new QPushButton(QStringLiteral("Check Website"));
    CheckWebsiteBtn->setObjectName(QStringLiteral("CheckWebsiteBtn"));
    CheckWebsiteBtn->setAutoDefault(false);
    AddHint(CheckWebsiteBtn, "Ask the website which version it offers");
    VersionCheckLbl = new QLabel;
    VersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
    VersionCheckLbl->setTextFormat(Qt::PlainText);
    auto* CheckRow = new QHBoxLayout;
    CheckRow->addWidget(CheckWebsiteBtn);
    CheckRow->addWidget(VersionCheckLbl, 1);
    Form->addRow(CheckRow);
    Layout->addWidget(Versions);

    UpdateCheckCB = BoolCheck(
        "UpdateCheckCB", "Use the Internet to check for Newer Version each Week?", "Update Check");
    Layout->addWidget(UpdateCheckCB);

    auto* Connection = new QGroupBox(QStringLiteral("Connection"));
    auto* ConnLayout = new QVBoxLayout(Connection);
    UseBrowserCB =
        BoolCheck("UseBrowserCB", "Use Browser Settings (Default Behaviour)", "Browser Default");
    UseProxyCB = BoolCheck("UseProxyCB", "Use Proxy", "UseProxy");
    // These two checks have two handlers each. The BoolCheck one stores the flag, and this one
    // re-enables the proxy fields; this one does not test FUpdating, so it also runs during
    // refills.
    for (QCheckBox* Check : {UseBrowserCB, UseProxyCB})
        connect(Check, &QCheckBox::toggled, this, [this] { UpdateProxyEnabling(); });
    ConnLayout->addWidget(UseBrowserCB);
    ConnLayout->addWidget(UseProxyCB);
    auto* ProxyForm = new QFormLayout;
    ProxyName = TextEdit("ProxyName", "Proxy Name");
    ProxyPort = IntEdit("ProxyPort", "Proxy Port");
    ProxyUser = TextEdit("ProxyUser", "Proxy User");
    ProxyPassword = TextEdit("ProxyPassword", "Proxy Password");
    ProxyPassword->setEchoMode(QLineEdit::Password);
    ProxyForm->addRow(Caption("Proxy Name:", ProxyName), ProxyName);
    ProxyForm->addRow(Caption("Port:", ProxyPort), ProxyPort);
    ProxyForm->addRow(Caption("Username:", ProxyUser), ProxyUser);
    ProxyForm->addRow(Caption("Password:", ProxyPassword), ProxyPassword);
    ConnLayout->addLayout(ProxyForm);
    Layout->addWidget(Connection);
    Layout->addStretch(1);
    return Page;
}

QWidget* TPrefForm::BuildMiscPage() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("MiscPage"));
    auto* Layout = new QVBoxLayout(Page);
    ShowCalcRG = RadioGroup("ShowCalcRG", "Show Calculator",
                            {"Ctrl-Alt-M", "Ctrl-Alt-C", "Ctrl-F12", "Shift-Ctrl-F12"}, 2,
                            ShowCalcGroup, this);
    AddHint(ShowCalcRG, "The key that calls the calculator to the front (from the next start)");
    connect(ShowCalcGroup, &QButtonGroup::idClicked, this, [this](int Id) {
        if (FUpdating) return;
        Pref("Show Calc Key").SetInt(FDM, Id);
        Changed();
    });
    FFillers.push_back([this] {
        // A stored key with no matching button leaves the checked button as it was.
        if (QAbstractButton* Btn = ShowCalcGroup->button(Pref("Show Calc Key").GetInt(FDM)))
            Btn->setChecked(true);
    });
    Layout->addWidget(ShowCalcRG);
    UseMemoryCB = BoolCheck("UseMemoryCB", "Load Memory at Calculator Start?", "Use Memory");
    ACMemCB = BoolCheck("ACMemCB", "\"All Clear\" (AC) to clear Memory as well?", "AC Memory");
    UseTrayCB = BoolCheck("UseTrayCB", "Use Tray Icon?", "Use Tray Icon");
    EscExitCB = BoolCheck("EscExitCB", "Use <Esc> to close calculator?", "Esc as Exit");
    BinaryPercentCB =
        BoolCheck("BinaryPercentCB", "Binary Percent? ie 5 %10 =0.5", "Binary Percent");
    StayOnTopCB = BoolCheck("StayOnTopCB", "Calculator to Stay on Top?", "StayOnTop");
    for (QCheckBox* Check :
         {UseMemoryCB, ACMemCB, UseTrayCB, EscExitCB, BinaryPercentCB, StayOnTopCB})
        Layout->addWidget(Check);
    Layout->addStretch(1);
    return Page;
}

// ---------------------------------------------------------------------------------------
// Bindings

QCheckBox* TPrefForm::BoolCheck(const char* Name, const char* CaptionText, const char* Key) {
    // A stored value other than 0 shows checked; a tick stores 1 and a clear stores 0. The
    // handlers keep a reference to the entry Pref found.
    auto* Check = new QCheckBox(QString::fromUtf8(CaptionText));
    Check->setObjectName(QString::fromLatin1(Name));
    const TPreference& P = Pref(Key);
    connect(Check, &QCheckBox::toggled, this, [this, &P](bool On) {
        if (FUpdating) return;
        P.SetInt(FDM, On ? 1 : 0);
        Changed();
    });
    FFillers.push_back([this, Check, &P] { Check->setChecked(P.GetInt(FDM) != 0); });
    return Check;
}

QComboBox* TPrefForm::ColourRow(const char* Name, const char* PickName, std::function<int()> Read,
                                std::function<void(int)> Write, QWidget*& Row) {
    // Builds a colour list with a "..." picker beside it in Row. Read supplies the colour in force
    // and Write stores a new one; the picker and the filler use Read, and Take skips the write
    // during refills.
    Row = new QWidget;
    auto* Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* List = new QComboBox(Row);
    List->setObjectName(QString::fromLatin1(Name));
    for (const TNamedColour& C : NamedColours)
        List->addItem(Swatch(C.Color), QString::fromUtf8(C.Name), C.Color);
    // Custom starts as white; SelectColour recolours it when the colour in force matches no named
    // item.
    List->addItem(Swatch(vexl::clWhite), QStringLiteral("Custom"), vexl::clWhite);
    auto* Pick = new QPushButton(QStringLiteral("..."), Row);
    Pick->setObjectName(QString::fromLatin1(PickName));
    Pick->setAutoDefault(false);
    // Wide enough for four dots plus 16 pixels.
    Pick->setFixedWidth(Pick->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    AddHint(Pick, "Choose Colour from Dialog");
    Layout->addWidget(List, 1);
    Layout->addWidget(Pick);
    auto Take = [this, Write](int Color) {
        if (FUpdating) return;
        Write(Color);
        Changed();
    };
    // activated fires only on a user's choice, not when SelectColour sets the index, so a refill
    // does not write the colour back.
    connect(List, &QComboBox::activated, this,
            [List, Take](int Index) { Take(List->itemData(Index).toInt()); });
    connect(Pick, &QPushButton::clicked, this, [this, List, Read, Take] {
        QColorDialog Dialog(ToQColor(Read()), this);
        Dialog.setObjectName(QStringLiteral("ColourDialog"));
        Dialog.setWindowTitle(QStringLiteral("Choose Colour"));
        Dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (Dialog.exec() != QDialog::Accepted) return;
        const QColor Chosen = Dialog.selectedColor();
        if (!Chosen.isValid()) return;
        // Only red, green and blue are kept. The picked colour is shown in the list first, then
        // stored.
        const vexl::TColor Color =
            vexl::RGBColor(static_cast<uint8_t>(Chosen.red()), static_cast<uint8_t>(Chosen.green()),
                           static_cast<uint8_t>(Chosen.blue()));
        SelectColour(List, Color);
        Take(Color);
    });
    FFillers.push_back([List, Read] { SelectColour(List, Read()); });
    return List;
}

QComboBox* TPrefForm::ColourList(const char* Name, const char* PickName, const char* Key,
                                 QWidget*& Row) {
    const TPreference& P = Pref(Key);
    // Colours are read and written as plain ints through the preference entry.
    return ColourRow(
        Name, PickName, [this, &P] { return P.GetInt(FDM); },
        [this, &P](int Color) { P.SetInt(FDM, Color); }, Row);
}

QFontComboBox* TPrefForm::FontList(const char* Name, const char* Key) {
    auto* List = new QFontComboBox;
    List->setObjectName(QString::fromLatin1(Name));
    const TPreference& P = Pref(Key);
    connect(List, &QFontComboBox::currentFontChanged, this, [this, &P](const QFont& Font) {
        // An empty family is ignored, so a font the list cannot name does not blank the stored
        // one. A font change also refreshes this dialog's own font.
        if (FUpdating || Font.family().isEmpty()) return;
        P.SetText(FDM, Font.family().toStdString());
        RefreshLook();
        Changed();
    });
    FFillers.push_back([this, List, &P] { List->setCurrentFont(QFont(Q(P.GetText(FDM)))); });
    return List;
}

vexl::TVexlSpinEdit* TPrefForm::Spin(const char* Name, const char* Key) {
    auto* S = new vexl::TVexlSpinEdit;
    S->setObjectName(QString::fromLatin1(Name));
    S->SetUICtrl(FDM.DefUICtrl);
    const TPreference& P = Pref(Key);
    // The spin's limits are the preference's own Min and Max.
    S->SetMinValue(P.Min);
    S->SetMaxValue(P.Max);
    // Room for the largest value and the arrows, no more.
    S->setMaximumWidth(S->fontMetrics().horizontalAdvance(QString::number(P.Max)) + 48);
    auto Take = [this, S, &P](QWidget*) {
        if (FUpdating) return;
        if (S->Null()) {
            // Emptied (Ctrl+N): refused, the spin shows the value in force again.
            QApplication::beep();
            S->SetValue(P.GetInt(FDM));
            return;
        }
        // The typed value passes through CheckValue first. A result equal to the stored value
        // changes nothing, so leaving an untouched spin does not call Changed. Other values are
        // stored and the dialog's look refreshed.
        const int Value = S->CheckValue(S->Value());
        if (Value == P.GetInt(FDM)) return;
        P.SetInt(FDM, Value);
        RefreshLook();
        Changed();
    };
    // The same check runs on OnExit and on OnClick.
    S->OnExit = Take;
    S->OnClick = Take;
    FFillers.push_back([this, S, &P] { S->SetValue(P.GetInt(FDM)); });
    return S;
}

vexl::TVexlIntEdit* TPrefForm::IntEdit(const char* Name, const char* Key) {
    auto* E = new vexl::TVexlIntEdit;
    E->setObjectName(QString::fromLatin1(Name));
    E->setMaximumWidth(100);
    E->SetUICtrl(FDM.DefUICtrl);
    const TPreference& P = Pref(Key);
    E->OnExit = [this, E, &P](QWidget*) {
        if (FUpdating) return;
        const int Value = E->AsInteger();
        // A value is taken only when the edit is not null and lies within the preference's Min to
        // Max; anything else beeps and shows the stored value again.
        if (E->Null() || Value < P.Min || Value > P.Max) {
            // Refused: the edit shows the value in force again.
            QApplication::beep();
            E->SetAsInteger(P.GetInt(FDM));
            return;
        }
        P.SetInt(FDM, Value);
        Changed();
    };
    FFillers.push_back([this, E, &P] { E->SetAsInteger(P.GetInt(FDM)); });
    return E;
}

vexl::TVexlEdit* TPrefForm::TextEdit(const char* Name, const char* Key) {
    auto* E = new vexl::TVexlEdit;
    E->setObjectName(QString::fromLatin1(Name));
    E->SetUICtrl(FDM.DefUICtrl);
    const TPreference& P = Pref(Key);
    E->OnExit = [this, E, &P](QWidget*) {
        if (FUpdating) return;
        // A text too long to be read back at the next start is refused, as the store would
        // keep it empty.
        if (!FitsPreferenceText(E->Text())) {
            QApplication::beep();
            E->SetText(P.GetText(FDM));
            return;
        }
        P.SetText(FDM, E->Text());
        Changed();
    };
    FFillers.push_back([this, E, &P] { E->SetText(P.GetText(FDM)); });
    return E;
}

vexl::TVexlFloatEdit* TPrefForm::FloatEdit(const char* Name, const char* Key) {
    // A TLimitEdit, so very small limits still show as text that reads back; nine places, with
    // scientific notation allowed.
    auto* E = new TLimitEdit;
    E->setObjectName(QString::fromLatin1(Name));
    E->setMaximumWidth(180);
    E->SetUICtrl(FDM.DefUICtrl);
    E->SetFormatter(FDM.DefFormatter);
    E->SetAllowSciNotation(true);
    E->SetDecimalOverride(true);
    E->SetDecimalPlaces(9);
    const TPreference& P = Pref(Key);
    E->OnExit = [this, E, &P](QWidget*) {
        if (FUpdating) return;
        const vexl::Extended Value = E->AsFloat();
        // Only a finite value above 0 is taken; null, infinite, NaN, 0 or a negative beeps and
        // shows the stored limit again. An unchanged value is not written.
        if (E->Null() || !std::isfinite(static_cast<double>(Value)) || Value <= 0) {
            QApplication::beep();
            E->SetAsFloat(P.GetNumber(FDM));
            return;
        }
        if (Value == P.GetNumber(FDM)) return;
        P.SetNumber(FDM, Value);
        Changed();
    };
    FFillers.push_back([this, E, &P] { E->SetAsFloat(P.GetNumber(FDM)); });
    return E;
}

// ---------------------------------------------------------------------------------------
// Refresh

void TPrefForm::UpdateChanges() {
    // FUpdating stays set across all fillers, so every handler returns at once on the signals the
    // refill raises; without it each refill would write the values back and call Changed.
    FUpdating = true;
    for (const auto& Fill : FFillers) Fill();
    FUpdating = false;
}

// Reads the preferences directly rather than the controls, so it can follow any change that alters
// hints or fonts.
void TPrefForm::RefreshLook() {
    const TPreferences& P = FDM.DS().Preferences;
    const bool Show = P.HintState != 0;
    // Hint State 0 clears every tip; any other value gives each control its text.
    for (const auto& [Control, Hint] : FHints) Control->setToolTip(Show ? Hint : QString());
    QFont Font = font();
    Font.setFamily(Q(P.Font));
    Font.setPointSize(WindowFontSize(P));
    // The dialog font reaches every child widget that has no font of its own.
    setFont(Font);
    QFont Verdict = Font;
    Verdict.setBold(true);
    // The verdict label uses the dialog font in bold, two points larger, so a 9 point font gives
    // 11. A font sized in pixels has pointSize -1 and keeps its size.
    if (Verdict.pointSize() > 0) Verdict.setPointSize(Verdict.pointSize() + 2);
    VersionCheckLbl->setFont(Verdict);
}

void TPrefForm::UpdateProxyEnabling() {
    const bool Browser = UseBrowserCB->isChecked();
    // With UseBrowserCB ticked, the proxy check and all four fields are disabled; without it, the
    // fields follow UseProxyCB.
    UseProxyCB->setEnabled(!Browser);
    const bool Proxy = !Browser && UseProxyCB->isChecked();
    for (QWidget* Edit : {static_cast<QWidget*>(ProxyName), static_cast<QWidget*>(ProxyPort),
                          static_cast<QWidget*>(ProxyUser), static_cast<QWidget*>(ProxyPassword)})
        Edit->setEnabled(Proxy);
}

void TPrefForm::Changed() {
    // Nothing is notified when no handler is set.
    if (OnPreferencesChange) OnPreferencesChange();
}

// ---------------------------------------------------------------------------------------
// Tool bar

void TPrefForm::ApplyPreset(void (*Preset)(TGeneralDM&)) {
    // The preset writes the preferences first. Restyling, hints, refilled controls, look and proxy
    // enabling all follow from the new values, and Changed tells the main window last.
    Preset(FDM);
    UpdateStyle(FDM);
    UpdateHints(FDM);
    UpdateChanges();
    RefreshLook();
    UpdateProxyEnabling();
    Changed();
}

void TPrefForm::ConservativeBtnClick() {
    ApplyPreset(&ApplyConservativePreset);
}

void TPrefForm::FactoryBtnClick() {
    ApplyPreset(&ApplyFactoryPreset);
}

void TPrefForm::RestoreBtnClick() {
    // Reads the saved preferences back over the ones in force, then refreshes much as a preset
    // does.
    LoadPreferences(FDM);
    UpdateStyle(FDM);
    UpdateChanges();
    RefreshLook();
    UpdateProxyEnabling();
    Changed();
}

void TPrefForm::SaveBtnClick() {
    // The edit being changed takes its value first.
    if (auto* Edit = dynamic_cast<vexl::TVexlBaseEdit*>(focusWidget())) Edit->ExitNow();
    // OnSave reports success; a missing handler counts as a failed save.
    if (OnSave && OnSave())
        ShowWarning(QStringLiteral("Information"), QStringLiteral("Preferences have been saved!"),
                    this);
    else
        ShowPreferencesNotSaved(FDM, this);
}

void TPrefForm::CheckWebsiteBtnClick() {
    // The wait cursor and the disabled button last for the whole check and are undone after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CheckWebsiteBtn->setText(QStringLiteral("Checking Website"));
    CheckWebsiteBtn->setEnabled(false);
    // Paints the relabelled button before the blocking check, without letting user input through
    // in the meantime.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The check runs with VersionCheckTimeLimit; its web version and verdict are shown as plain
    // text.
    const TVersionCheckResult Result = CheckWebsiteVersion(FDM, VersionCheckTimeLimit);
    CheckWebsiteBtn->setText(QStringLiteral("Check Website"));
    CheckWebsiteBtn->setEnabled(true);
    WebSiteVersion->setText(Result.WebVersion);
    VersionCheckLbl->setText(VerdictText(Result.Verdict));
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------
// Dialog life

bool TPrefForm::event(QEvent* Event) {
    // Only the first activation acts. It pops the constructor's wait cursor, opens on Details,
    // refills every control and puts the focus on the checked style, when one is checked.
    if (Event->type() == QEvent::WindowActivate && First) {
        First = false;
        QApplication::restoreOverrideCursor();
        Pages->setCurrentIndex(ppDetails);
        UpdateChanges();
        RefreshLook();
        UpdateProxyEnabling();
        if (QAbstractButton* Checked = StyleGroup->checkedButton()) Checked->setFocus();
    }
    return QDialog::event(Event);
}

void TPrefForm::done(int Result) {
    // The control being edited takes its value before the dialog goes.
    if (auto* Edit = dynamic_cast<vexl::TVexlBaseEdit*>(focusWidget())) Edit->ExitNow();
    ExitBtn->setFocus();
    QDialog::done(Result);
}

// ---------------------------------------------------------------------------------------
// The main window's Options operation

void ExecutePreferences(TMainForm& Form, TPrefPage Page) {
    // Both flags are recorded before the dialog runs, so changes to them can be acted on after it
    // closes.
    TPreferences& P = Form.DM().DS().Preferences;
    const bool StayOnTop = P.StayOnTop;
    const bool ACColour = P.AllowACBtnColour;
    {
        // The dialog lives in this block, so its destructor (Enter handler, cursor) runs before
        // the main window is updated.
        TPrefForm Dialog(Form.DM(), &Form);
        // Every change refreshes the main window while the dialog is open.
        Dialog.OnPreferencesChange = [&Form] {
            Form.UpdatePreferences();
            Form.RefreshDisplays();
        };
        // Save goes through the main window's state save instead of the default one.
        Dialog.OnSave = [&Form] { return Form.SaveState(); };
        Dialog.Pages->setCurrentIndex(Page);
        if (Page != ppDetails) {
            // Opened on a page of its own: the first activation keeps it.
            Dialog.First = false;
            QApplication::restoreOverrideCursor();
        }
        Dialog.exec();
    }
    // A change to stay-on-top needs the main window updated. A change to the AC colour restarts
    // the program, as its check's caption says.
    if (P.StayOnTop != StayOnTop) Form.UpdateForm();
    // The main window is refreshed once more after the dialog, whatever changed.
    Form.UpdatePreferences();
    Form.RefreshDisplays();
    if (P.AllowACBtnColour != ACColour) RestartApplication(Form);
}

} // namespace quillon
