#include "Main.h"

#include "Dlg.Preferences.h"
#include "General.DM.Ui.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "Main.Access.h"
#include "Main.Help.h"
#include "Main.Keys.h"
#include "Main.Menus.h"
#include "Main.PaperTrail.h"
#include "Main.Print.h"
#include "Main.Tools.h"
#include "Main.Tray.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.DescStats.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.SpinEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace quillon {

namespace {

// Fixed key size of the keypad, in pixels before device-pixel scaling.
constexpr int KeyWidth = 56;
constexpr int KeyHeight = 30;
// The gap between the operator column and the next, and before the memory column.
constexpr int ColumnGap = 8;

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Construction

TMainForm::TMainForm(TGeneralDM& DM, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FDM(DM), FDescStats(std::make_unique<vexl::TVexlDescStats>()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillon Pro"));
    FEngine = DM.VexlCalculator->CalcEngine();
    FMenus = new TMainMenus(*this);
    FTray = new TMainTray(*this, MakeDesktopHooks(this));

    auto* Root = new QVBoxLayout(this);
    Root->setContentsMargins(4, 4, 4, 4);
    Root->setSpacing(4);
    // The window keeps the size its contents ask for: no resizing, no maximising.
    Root->setSizeConstraint(QLayout::SetFixedSize);

    // The paper trail sits above the calculator keys.
    PaperPanel = new TPaperTrailPanel(DM.DS(), this);
    PaperPanel->SetEngine(FEngine);
    LB = PaperPanel->LB;
    // A transferred value enters the expression text as every other value does; the
    // panel's clear is an all clear, so the expression text starts again with it.
    PaperPanel->OnTransfer = [this](vexl::Extended Value) { AppendValueText(Value); };
    PaperPanel->OnClear = [this] { Eqn.clear(); };
    PaperPanel->OnLayoutChange = [this] { UpdateLayout(); };
    // The trail's numbers are read back with the separators the calculator writes them with.
    PaperPanel->LineSettings = [this] { return FormatSettings(); };
    // A failed save is reported in the application's warning dialog; the trail stays.
    PaperPanel->OnSaveError = [this](const QString& Message) {
        ShowWarning(QStringLiteral("Save Failed"), Message, this);
    };
    Root->addWidget(PaperPanel);

    CalcPanel = new QWidget(this);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    CalcPanel->setFocusPolicy(Qt::StrongFocus);
    CalcPanel->setAttribute(Qt::WA_StyledBackground, true);
    Root->addWidget(CalcPanel);
    BuildKeypad();
    setFocusProxy(CalcPanel);
    DescribeForAccessibility(*this);
    // Help: F1 anywhere; the window, its keys and its trail each have their page.
    InstallHelpKey();
    setProperty("helpContext", HelpContents);
    CalcPanel->setProperty("helpContext", HelpKeys);
    LB->setProperty("helpContext", HelpPaperTrail);

    RefreshDisplays();
    ShowToggles();
}

TMainForm::~TMainForm() {
    // The engine outlives this window: its events must not reach it any more.
    FEngine->OnDisplayChange = nullptr;
    FEngine->OnMemoryChange = nullptr;
    FEngine->OnDecimalPlacesChange = nullptr;
    FEngine->OnClearToggles = nullptr;
    FEngine->OnSetToggles = nullptr;
    FEngine->OnHistoryChange = nullptr;
    FEngine->OnAngleModeChange = nullptr;
}

QPushButton* TMainForm::Button(const char* Name) const {
    return FButtons.value(QString::fromLatin1(Name), nullptr);
}

QPushButton* TMainForm::AddButton(const TKeyDef& Key, QGridLayout* Grid, int Row, int Column) {
    auto* Btn = new QPushButton(QString::fromUtf8(Key.Caption), CalcPanel);
    Btn->setObjectName(QString::fromLatin1(Key.Name));
    Btn->setProperty("role", KeyRoleName(Key.Role));
    Btn->setFocusPolicy(Qt::NoFocus);
    Btn->setCheckable(Key.Checkable);
    Btn->setMinimumSize(KeyWidth * Key.ColumnSpan, KeyHeight);
    Btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Btn->setAutoDefault(false);
    Btn->setToolTip(KeyDescription(Key));
    Grid->addWidget(Btn, Row, Column, 1, Key.ColumnSpan);
    FButtons.insert(Btn->objectName(), Btn);
    // A press hands the focus back to the calculator panel, so no button keeps it.
    connect(Btn, &QPushButton::pressed, this, [this] {
        if (!CalcPanel->hasFocus()) CalcPanel->setFocus(Qt::MouseFocusReason);
    });
    connect(Btn, &QPushButton::clicked, this, [this, &Key] { KeyClicked(Key); });
    return Btn;
}

void TMainForm::BuildKeypad() {
    auto* Layout = new QVBoxLayout(CalcPanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(4);

    ValueDisplay = new QLabel(CalcPanel);
    ValueDisplay->setObjectName(QStringLiteral("ValueDisplay"));
    ValueDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValueDisplay->setTextFormat(Qt::PlainText);
    Layout->addWidget(ValueDisplay);

    // Rows 1 to 3: eight columns.
    auto* Upper = new QGridLayout();
    Upper->setHorizontalSpacing(3);
    Upper->setVerticalSpacing(3);
    // Rows 4 to 8: seven key columns, with gap columns after the operators (3) and before
    // the memory keys (6).
    auto* Lower = new QGridLayout();
    Lower->setHorizontalSpacing(3);
    Lower->setVerticalSpacing(3);
    auto LowerColumn = [](int Column) {
        return Column + (Column >= 4 ? 1 : 0) + (Column >= 6 ? 1 : 0);
    };
    Lower->setColumnMinimumWidth(4, ColumnGap);
    Lower->setColumnMinimumWidth(7, ColumnGap);

    for (const TKeyDef& Key : KeyTable()) {
        if (Key.Row <= 3) {
            AddButton(Key, Upper, Key.Row - 1, Key.Column);
        } else {
            QPushButton* Btn = AddButton(Key, Lower, Key.Row - 4, LowerColumn(Key.Column));
            if (Key.ColumnSpan > 1) {
                // "=" spans the operator column and the two after it, across the gap.
                Lower->removeWidget(Btn);
                Lower->addWidget(Btn, Key.Row - 4, LowerColumn(Key.Column), 1,
                                 LowerColumn(Key.Column + Key.ColumnSpan - 1) -
                                     LowerColumn(Key.Column) + 1);
            }
        }
    }

    DPSpin = new vexl::TVexlSpinEdit(CalcPanel);
    DPSpin->setObjectName(QStringLiteral("DPSpin"));
    DPSpin->SetMinValue(0);
    DPSpin->SetMaxValue(18);
    // Only the arrows change it: typing into it is off.
    DPSpin->SetEditorEnabled(false);
    DPSpin->SetValue(FEngine->DecimalPlaces());
    DPSpin->setToolTip(QStringLiteral("Decimal places"));
    DPSpin->setAlignment(Qt::AlignCenter);
    DPSpin->setMinimumHeight(KeyHeight);
    // The two columns it spans keep the width of the key columns.
    DPSpin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    DPSpin->setMinimumWidth(KeyWidth);
    DPSpin->setContextMenuPolicy(Qt::NoContextMenu);
    Upper->addWidget(DPSpin, 0, SpinColumn, 1, SpinColumnSpan);
    DPSpin->OnChange = [this](QWidget*) { DecimalPlacesChanged(DPSpin->Value()); };

    for (int C = 0; C < UpperColumns; ++C) Upper->setColumnStretch(C, 1);
    Layout->addLayout(Upper);
    Layout->addLayout(Lower);

    MemoryDisplay = new QLabel(CalcPanel);
    MemoryDisplay->setObjectName(QStringLiteral("MemoryDisplay"));
    MemoryDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MemoryDisplay->setTextFormat(Qt::PlainText);
    Layout->addWidget(MemoryDisplay);
}

// ---------------------------------------------------------------------------------------
// Engine events and displays

void TMainForm::ConnectEngineEvents() {
    FEngine->OnDisplayChange = [this](vexl::TObject*) {
        ValueDisplay->setText(Q(FEngine->GetDisplayStr()) + QLatin1Char(' '));
    };
    FEngine->OnMemoryChange = [this](vexl::TObject*) {
        MemoryDisplay->setText(Q(FEngine->GetMemoryContents()) + QLatin1Char(' '));
    };
    FEngine->OnDecimalPlacesChange = [this](vexl::TObject*) {
        if (DPSpin->Value() != FEngine->DecimalPlaces()) DPSpin->SetValue(FEngine->DecimalPlaces());
    };
    FEngine->OnClearToggles = [this](vexl::TObject*) { ShowToggles(); };
    FEngine->OnSetToggles = [this](vexl::TObject*) { ShowToggles(); };
    // However the angle mode changes (its key, preferences restored from the file), its key
    // shows the mode in force.
    FEngine->OnAngleModeChange = [this](vexl::TObject*) {
        if (QPushButton* Btn = Button("RadBtn")) Btn->setText(Q(FEngine->GetAngleModeStr()));
    };
    FEngine->OnHistoryChange = [this](vexl::TObject*) {
        if (FPauseTrail) return;
        AddLB(Q(FEngine->GetLastHistoryEntry()));
        ValueDisplay->setText(Q(FEngine->GetDisplayStr()) + QLatin1Char(' '));
    };
}

void TMainForm::RefreshDisplays() {
    ValueDisplay->setText(Q(FEngine->GetDisplayStr()) + QLatin1Char(' '));
    MemoryDisplay->setText(Q(FEngine->GetMemoryContents()) + QLatin1Char(' '));
}

void TMainForm::ShowToggles() {
    if (QPushButton* Inv = Button("InvBtn")) Inv->setChecked(FEngine->IsInv());
    if (QPushButton* Hyp = Button("HypBtn")) Hyp->setChecked(FEngine->IsHyp());
}

void TMainForm::DecimalPlacesChanged(int Value) {
    const auto Places = static_cast<vexl::Byte>(std::clamp(Value, 0, 18));
    if (FEngine->DecimalPlaces() != Places) FEngine->SetDecimalPlaces(Places);
    if (FDM.DefFormatter->FloatSettings()->DecimalPlaces() != Places)
        FDM.DefFormatter->FloatSettings()->SetDecimalPlaces(Places);
    MemoryDisplay->setText(Q(FEngine->GetMemoryContents()) + QLatin1Char(' '));
}

vexl::TFormatSettings TMainForm::FormatSettings() const {
    return FDM.DefFormatter->FormatSettingsRecord();
}

std::string TMainForm::ValueTextOf(vexl::Extended Value) const {
    return ValueText(Value, FormatSettings());
}

void TMainForm::EnterValue(vexl::Extended Value) {
    FEngine->InputValue(Value);
    AppendValueText(Value);
}

void TMainForm::AppendValueText(vexl::Extended Value) {
    FLastValueText = ValueTextOf(Value);
    Eqn += FLastValueText;
    FEqnAfterValue = Eqn;
}

std::string TMainForm::EqnAfterClearEntry() const {
    // The value text appended last, when nothing came after it; else the digits typed.
    if (!FEqnAfterValue.empty() && Eqn == FEqnAfterValue)
        return Eqn.substr(0, Eqn.size() - FLastValueText.size());
    return EqnAfterClear(Eqn, FormatSettings());
}

// ---------------------------------------------------------------------------------------
// Keys

void TMainForm::PressKey(const char* Name) {
    if (QPushButton* Btn = Button(Name)) Btn->click();
}

void TMainForm::KeyClicked(const TKeyDef& Key) {
    vexl::TVexlCalcEngine& E = *FEngine;
    const vexl::TFormatSettings Settings = FormatSettings();
    if (Key.Action != TKeyAction::Clear) ForgetValueText();
    switch (Key.Action) {
    case TKeyAction::Engine:
        vexl::PressKey(E, Key.CalcKey, Key.Digit);
        if (Key.EqnText) Eqn += Key.EqnText;
        break;
    case TKeyAction::Equals:
        vexl::PressKey(E, Key.CalcKey);
        FDM.DS().AddResult(E.AsFloat());
        Eqn += Key.EqnText;
        break;
    case TKeyAction::AngleMode:
        vexl::PressKey(E, Key.CalcKey);
        Eqn += " " + E.GetAngleModeStr() + " ";
        break;
    case TKeyAction::AllClear:
        if (FDM.DS().Preferences.ACMemory) vexl::PressKey(E, vexl::TVexlCalcKey::MemoryClear);
        vexl::PressKey(E, Key.CalcKey);
        vexl::PressKey(E, vexl::TVexlCalcKey::PaperLine);
        Eqn.clear();
        break;
    case TKeyAction::Clear:
        vexl::PressKey(E, Key.CalcKey);
        Eqn = EqnAfterClearEntry();
        break;
    case TKeyAction::Backspace: {
        // Only a typed entry loses a character; a value entered whole stays as it is.
        const std::string Before = E.GetDisplayStr();
        vexl::PressKey(E, Key.CalcKey);
        if (E.GetDisplayStr() != Before) Eqn = EqnAfterBackspace(Eqn, Settings);
        break;
    }
    case TKeyAction::Memory:
        vexl::PressKey(E, Key.CalcKey);
        MemoryDisplay->setText(Q(E.GetMemoryContents()) + QLatin1Char(' '));
        Eqn += Key.EqnText;
        break;
    case TKeyAction::DecimalPoint:
        vexl::PressKey(E, Key.CalcKey);
        Eqn += Settings.DecimalSeparator;
        break;
    case TKeyAction::Copy: CopyToClipboard(ValueDisplay->text()); break;
    case TKeyAction::CopyMemory: CopyToClipboard(MemoryDisplay->text()); break;
    case TKeyAction::Paste: PasteFromClipboard(); break;
    case TKeyAction::ConstantsMenu: FMenus->Popup(FMenus->ConstantsPM(), "ConstantsBtn"); break;
    case TKeyAction::FunctionsMenu: FMenus->Popup(FMenus->FnsPM(), "FunctionBtn"); break;
    case TKeyAction::HistoryMenu:
        FMenus->RebuildHistory();
        FMenus->Popup(FMenus->HistoryPM(), "HistoryBtn");
        break;
    case TKeyAction::InfoMenu: FMenus->Popup(FMenus->InfoPM(), "AboutBtn"); break;
    case TKeyAction::Options: ExecutePreferences(*this); break;
    case TKeyAction::Dms: DMSBtnClick(*this); break;
    case TKeyAction::Expression: ExpressionBtnClick(*this); break;
    case TKeyAction::Help: ShowHelp(HelpContextOf(this)); break;
    case TKeyAction::Print: PrintPaperTrail(*this); break;
    }
    ShowToggles();
}

void TMainForm::CopyToClipboard(const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
    AddLB(QStringLiteral("Copy to Clipboard"));
}

void TMainForm::PasteFromClipboard() {
    const QString Text = QGuiApplication::clipboard()->text();
    if (Text.isEmpty()) return;
    const vexl::Extended Value = vexl::FloatFromText(Text.toStdString(), FormatSettings());
    AddLB(QStringLiteral("Paste from Clipboard"));
    EnterValue(Value);
}

bool TMainForm::FormKeyDown(QKeyEvent* Event) {
    SkipThousands = false;
    const bool Keypad = Event->modifiers().testFlag(Qt::KeypadModifier);
    const TShortcutDef* Row = FindShortcut(Event->key(), Event->modifiers(), Keypad);
    if (!Row) return false;
    const vexl::TFormatSettings Settings = FormatSettings();
    switch (Row->Action) {
    case TShortcutAction::PressButton: PressKey(Row->Target); break;
    case TShortcutAction::KeypadDecimal:
        // A decimal separator whatever character the layout gives this key; the expression
        // text takes it too, so it keeps reading as what the calculator shows.
        vexl::PressKey(*FEngine, vexl::TVexlCalcKey::DecimalSeparator);
        Eqn += Settings.DecimalSeparator;
        SkipThousands = true;
        break;
    case TShortcutAction::DeleteEntry:
        // Clears the entry as C does, and the entry's characters leave the text as with C.
        vexl::PressKey(*FEngine, vexl::TVexlCalcKey::Clear);
        Eqn = EqnAfterClearEntry();
        break;
    case TShortcutAction::SavePaper: SavePaperTrail(); break;
    case TShortcutAction::TransferPaper: TransferFromPaper(); break;
    case TShortcutAction::CloseWindow: close(); break;
    case TShortcutAction::OpenInfoMenu: FMenus->Popup(FMenus->InfoPM(), "AboutBtn"); break;
    case TShortcutAction::OpenConstants:
        FMenus->Popup(FMenus->ConstantsPM(), "ConstantsBtn");
        break;
    case TShortcutAction::TogglePaper: TogglePaper(); break;
    case TShortcutAction::ClearPaper:
        // The clear does an all clear; the expression text starts again with it.
        ClearPaperTrail();
        Eqn.clear();
        break;
    case TShortcutAction::CopyPaperLine: CopyPaperLine(); break;
    case TShortcutAction::CopyPaperAll: CopyPaperAll(); break;
    default: return false;
    }
    ShowToggles();
    SoundOff = true;
    return true;
}

bool TMainForm::FormKeyPress(const QString& Text, Qt::KeyboardModifiers Modifiers) {
    // Ctrl and Alt combinations belong to the first level only.
    if (Modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (Text.isEmpty()) return false;
    const QList<uint> Codes = Text.toUcs4();
    if (Codes.isEmpty()) return false;
    bool Handled = false;
    if (const TCharDef* Row = FindChar(Codes.front())) {
        Handled = true;
        switch (Row->Action) {
        case TShortcutAction::PressButton:
            PressKey(Row->Target);
            if (Row->Then) PressKey(Row->Then);
            break;
        case TShortcutAction::EscapeKey:
            if (FDM.DS().Preferences.EscAsExit) close();
            break;
        case TShortcutAction::RandomNumber: FMenus->RandomNumber(); break;
        case TShortcutAction::OpenFunctionMenu:
            FMenus->Popup(FMenus->FnsPM(), "FunctionBtn");
            break;
        case TShortcutAction::PaperComment: PaperComment(); break;
        default: Handled = false; break;
        }
    }
    const vexl::TFormatSettings Settings = FormatSettings();
    const std::string Typed = Text.toStdString();
    if (Typed == Settings.DecimalSeparator) {
        PressKey("PointBtn");
        Handled = true;
    } else if (!SkipThousands && Typed == Settings.ThousandSeparator) {
        if (FDM.DefFormatter->FloatSettings()->ShowThousands()) {
            vexl::PressKey(*FEngine, vexl::TVexlCalcKey::ThousandsSeparator);
            Eqn += Settings.ThousandSeparator;
        }
        Handled = true;
    }
    if (Handled) {
        ShowToggles();
        SoundOff = true;
    }
    return Handled;
}

void TMainForm::FormKeyUp() {
    SoundOff = false;
}

// ---------------------------------------------------------------------------------------
// Paper trail (the list and its operations; the panel's own buttons and dialogs join here)

void TMainForm::AddLB(const QString& Line) {
    PaperPanel->AddLB(Line.toStdString());
}

QStringList TMainForm::TrailLines() const {
    QStringList Lines;
    for (const std::string& Line : PaperPanel->Lines()) Lines << Q(Line);
    return Lines;
}

int TMainForm::SelectedLine() const {
    return PaperPanel->SelectedIndex();
}

void TMainForm::ClearPaperTrail() {
    PaperPanel->Clear();
}

void TMainForm::CopyPaperLine() {
    PaperPanel->CopyLine();
}

void TMainForm::CopyPaperAll() {
    PaperPanel->CopyAll();
}

void TMainForm::TransferFromPaper() {
    PaperPanel->TransferValue();
}

void TMainForm::SavePaperTrail() {
    PaperPanel->Save();
}

void TMainForm::PaperComment() {
    PaperPanel->AddComment();
}

void TMainForm::TogglePaper() {
    PaperPanel->TogglePaperVisible();
}

// ---------------------------------------------------------------------------------------
// Update operations

void TMainForm::UpdatePreferences() {
    const TPreferences& P = FDM.DS().Preferences;
    // The style first: a new style sheet repolishes the widgets and drops their fonts.
    UpdateStyle(FDM);
    QFont Font = font();
    Font.setFamily(Q(P.Font));
    Font.setPointSize(WindowFontSize(P));
    setFont(Font);
    UpdatePaperTrail();
    UpdateLayout();
    UpdateHintSettings();
    FTray->SetActive(P.UseTrayIcon);
}

void TMainForm::UpdatePaperTrail() {
    PaperPanel->UpdatePaperTrail();
}

void TMainForm::UpdateLayout() {
    // The panel may take the screen's height less the window frame and the calculator.
    const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    const int Frame = frameGeometry().height() - geometry().height();
    const int Room = (Screen ? Screen->availableGeometry().height() : 10000) - Frame -
                     CalcPanel->sizeHint().height() - 16;
    PaperPanel->UpdateLayout(CalcPanel->sizeHint().width(), std::max(0, Room));
    layout()->activate();
}

void TMainForm::UpdateHintSettings() {
    const bool Show = FDM.DS().Preferences.HintState != 0;
    for (const TKeyDef& Key : KeyTable())
        if (QPushButton* Btn = Button(Key.Name))
            Btn->setToolTip(Show ? KeyDescription(Key) : QString());
    DPSpin->setToolTip(Show ? QStringLiteral("Decimal places") : QString());
    PaperPanel->ShowHints(Show);
    UpdateHints(FDM);
}

void TMainForm::UpdateForm() {
    // Stay-on-top is applied without moving or activating the window.
    const bool Top = FDM.DS().Preferences.StayOnTop;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != Top) {
        const bool WasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, Top);
        if (WasVisible) show();
    }
}

void TMainForm::UpdateCustomConstants() {
    FMenus->UpdateCustomConstants();
}

// ---------------------------------------------------------------------------------------
// Start-up, placement and shutdown

QPoint TMainForm::PlacementFor(int Left, int Top) const {
    const QRect Wanted(QPoint(Left, Top), frameGeometry().size());
    for (const QScreen* Screen : QGuiApplication::screens())
        if (Screen->geometry().intersects(Wanted)) return Wanted.topLeft();
    // Wholly outside every present screen: centred on the primary one, so the window is
    // always within reach. The stored values stay until the next save.
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (!Primary) return Wanted.topLeft();
    const QRect Area = Primary->availableGeometry();
    return Area.center() - QPoint(Wanted.width() / 2, Wanted.height() / 2);
}

void TMainForm::WriteStartLines() {
    const int Bits = FDM.DS().Preferences.StartDisplay;
    const vexl::TVexlCalcEngine& E = *FEngine;
    auto OnOff = [](bool On) { return On ? QStringLiteral("ON") : QStringLiteral("OFF"); };
    if (Bits & sdPrecedence) AddLB(QStringLiteral("Precedence is ") + OnOff(E.Precedence()));
    if (Bits & sdPrefixFunctions)
        AddLB(QStringLiteral("Prefix Functions are ") + OnOff(E.PrefixFunctions()));
    if (Bits & sdAngleMode) AddLB(QStringLiteral("Angle Mode: ") + Q(E.GetAngleModeStr()));
    if (Bits & sdBinaryPercent) AddLB(QStringLiteral("Binary % is ") + OnOff(E.BinaryPercent()));
}

void TMainForm::StartUp() {
    if (Start) return;
    Start = true;
    TPreferences& P = FDM.DS().Preferences;
    Button("PointBtn")->setText(Q(FormatSettings().DecimalSeparator));
    PaperPanel->SetSaveFolder(TPaperTrailPanel::DefaultSaveFolder(FDM.DS()));
    FEngine->AllClear();
    FEngine->SetGradMode(true);
    ConnectEngineEvents();
    P.UseTrayIcon = false;
    LoadPreferences(FDM);
    UpdateStyle(FDM);
    const QScreen* Primary = QGuiApplication::primaryScreen();
    LoadStartupPaperVisible(FDM, Primary ? Primary->geometry().height() : 1000);
    if (P.AllowACBtnColour)
        for (const char* Name : {"AllClearBtn", "ClearBtn"}) {
            // A changed property the style sheet selects on takes effect on a new polish.
            QPushButton* Btn = Button(Name);
            Btn->setProperty("acColour", true);
            Btn->style()->unpolish(Btn);
            Btn->style()->polish(Btn);
        }
    FEngine->SetMemory(LoadStartupMemory(FDM));
    Button("RadBtn")->setText(Q(FEngine->GetAngleModeStr()));
    UpdatePreferences();
    ClearPaperTrail();
    UpdateCustomConstants();
    DPSpin->SetValue(FEngine->DecimalPlaces());
    RefreshDisplays();
    RndDP = FEngine->DecimalPlaces();
    UpdateForm();
    Eqn.clear();
    // The size is final now: place the window where it was, within reach.
    if (P.WindowPositionKnown) move(PlacementFor(P.WindowLeft, P.WindowTop));
    QCoreApplication::processEvents();
    // The hot key after the trail's clear, so a failure to register it stays on the trail.
    FTray->SetShowCalcKey(P.ShowCalcKey);
    WriteStartLines();
    FEngine->PaperLine();
    QCoreApplication::processEvents();
    raise();
    activateWindow();
}

bool TMainForm::SaveState() {
    // Before the start-up work the preferences were never read: saving them then would
    // overwrite the stored ones with the initial values.
    if (!Start) return true;
    TPreferences& P = FDM.DS().Preferences;
    P.WindowLeft = pos().x();
    P.WindowTop = pos().y();
    SavePreferences(FDM);
    try {
        FDM.FlushPreferences();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TMainForm::Shutdown() {
    if (FShutdownDone) return true;
    FShutdownDone = SaveState();
    return FShutdownDone;
}

bool TMainForm::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::WindowActivate:
        if (!Start) StartUp();
        break;
    case QEvent::Show:
        // Without a window manager the window may never become active: the start-up work
        // then runs as soon as the window is up.
        if (!Start && !FStartQueued) {
            FStartQueued = true;
            QTimer::singleShot(0, this, [this] { StartUp(); });
        }
        break;
    default: break;
    }
    return QWidget::event(Event);
}

void TMainForm::closeEvent(QCloseEvent* Event) {
    if (FTray->HidesOnClose()) {
        Event->ignore();
        FTray->HideToTray();
        return;
    }
    Event->accept();
}

// ---------------------------------------------------------------------------------------
// The application-wide key filter

namespace {

struct TEnterHandler {
    QPointer<QWidget> Window;
    std::function<void()> Handler;
};
std::vector<TEnterHandler>& EnterHandlers() {
    static std::vector<TEnterHandler> Handlers;
    return Handlers;
}

bool IsEnter(const QKeyEvent* Key) {
    return Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
}

class TKeyFilter : public QObject {
public:
    TKeyFilter(TMainForm& Form) : QObject(&Form), FForm(Form) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type Type = Event->type();
        if (Type != QEvent::KeyPress && Type != QEvent::KeyRelease) return false;
        // Only keys meant for this window: a dialog or menu keeps its own keys, Enter too.
        auto* Target = qobject_cast<QWidget*>(Watched);
        if (!Target) return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (Type == QEvent::KeyPress && IsEnter(Key)) {
            auto& Handlers = EnterHandlers();
            for (auto It = Handlers.rbegin(); It != Handlers.rend(); ++It)
                if (It->Window && It->Window == Target->window()) {
                    // Copied: the handler may close its dialog and pop itself.
                    const std::function<void()> Handler = It->Handler;
                    Handler();
                    return true;
                }
        }
        if (Target->window() != &FForm) return false;
        if (Type == QEvent::KeyRelease) {
            if (!Key->isAutoRepeat()) FForm.FormKeyUp();
            return false;
        }
        if (FForm.FormKeyDown(Key)) return true;
        return FForm.FormKeyPress(Key->text(), Key->modifiers());
    }

private:
    TMainForm& FForm;
};

} // namespace

void InstallKeyFilter(TMainForm& Form) {
    qApp->installEventFilter(new TKeyFilter(Form));
}

void PushEnterHandler(QWidget* Window, std::function<void()> Handler) {
    EnterHandlers().push_back({Window, std::move(Handler)});
}

void PopEnterHandler(QWidget* Window) {
    auto& Handlers = EnterHandlers();
    for (auto It = Handlers.rbegin(); It != Handlers.rend(); ++It)
        if (It->Window == Window || !It->Window) {
            Handlers.erase(std::next(It).base());
            return;
        }
}

} // namespace quillon
