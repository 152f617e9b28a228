/*
 * Builds the main window's drop-down menus the first time each is asked for and wires every item
 * to the form. Constant items press the engine's own constant key, or enter the table value, and
 * then add that value to the expression text. Function items press an engine key and append their
 * text. Tool items open their dialog once the menu has closed. The custom-constant and history
 * sub-lists are rebuilt on demand from the shared state's lists, keeping their fixed items, which
 * are told apart by the tag in each action's data.
 */
#include "Main.Menus.h"

#include "Dlg.About.h"
#include "Dlg.CustomConstants.h"
#include "Dlg.Preferences.h"
#include "General.CustomConsts.h"
#include "General.Dlg.ConfirmMsg.h"
#include "General.Dlg.Msg.h"
#include "Main.Help.h"
#include "Main.Tools.h"
#include "Main.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

#include <cmath>

namespace quillon {

namespace {

using vexl::Extended;
using vexl::TVexlCalcEngine;

// One instantiation per calculator key gives a plain function pointer, so the constant and
// function tables can hold engine operations as data without captures.
template <vexl::TVexlCalcKey Key>
void EngineKey(TMainForm& Form) {
    vexl::PressKey(Form.Engine(), Key);
}
using K = vexl::TVexlCalcKey;

// clang-format off
const TConstantDef Angles[] = {
    {"radians / degree", 0.017453292519943295769L, nullptr},
    {"radians / grad",   vexl::GradToRad(1),       nullptr},
    {"degrees / radian", 57.29577951308232088L,    nullptr},
    {"degrees / grad",   vexl::GradToDeg(1),       nullptr},
    {"grads / degree",   vexl::DegToGrad(1),       nullptr},
    {"grads / radian",   vexl::RadToGrad(1),       nullptr},
};
// Each row's Enter presses the engine's own constant key; the Value column is still what
// AppendValueText adds to the expression text for that item.
const TConstantDef Mathematical[] = {
    {"&Gamma (Euler\u2013Mascheroni Constant)", 0.5772156649015328606L,  &EngineKey<K::EulerGamma>},
    {"Golden &Ratio",                           1.6180339887498948482L,  &EngineKey<K::GoldenRatio>},
    {"&Catalan's Constant",                     0.9159655941772190151L,  &EngineKey<K::Catalan>},
};
// Rows with a null caption become separators; rows with a null Enter are entered through the
// engine's Value key with the row's Value.
const TConstantDef Physical[] = {
    {"Gra&vity Acceleration (m/s/s)",         9.80665L,            &EngineKey<K::Gravity>},
    {"&Speed of Light (m/s)",                 299792458.0L,        &EngineKey<K::SpeedOfLight>},
    {nullptr, 0, nullptr},
    {"&Avogadro's Constant (1/mol)",          6.022140857E23L,     nullptr},
    {"&Elementary Charge (C)",                1.6021766208E-19L,   nullptr},
    {"&Faraday's Constant (C/mol)",           96485.33289L,        nullptr},
    {"&Gravitational Constant (m^3/kg/s/s)",  6.67408E-11L,        nullptr},
    {"&Planck's Constant (j s)",              6.62607004E-34L,     nullptr},
    {"&Boltzmann's Constant (j / k)",         1.38064852E-23L,     nullptr},
    {"&Josephson's Constant (Hz/V)",          4.835978535E14L,     nullptr},
    {"R&ydberg's Constant (1/m)",             10973731.568508L,    nullptr},
    {nullptr, 0, nullptr},
    {"Proton &Mass Unit (kg)",                1.672621898E-27L,    nullptr},
    {"Electron Mass &Unit (kg)",              9.10938356E-31L,     nullptr},
    {"&Neutron Mass Unit (kg)",               1.674927471E-27L,    nullptr},
    // The atomic mass unit is the Extended just below the one nearest to its decimal.
    {"At&omic Mass Unit (kg)",                std::nextafter(1.66053904E-27L, 0.0L), nullptr},
    {nullptr, 0, nullptr},
    {"Ea&rth Mass (Estimated) (kg)",          5.9724E24L,          nullptr},
    {"Ear&th Radius (Ave) (m)",               6371000.0L,          nullptr},
    {"Eart&h Density (Ave) (kg/m^3)",         5514.0L,             nullptr},
    {nullptr, 0, nullptr},
    {"Planck Length (m)",                     1.616229E-35L,       nullptr},
    {"Planck Mass (kg)",                      2.17647E-8L,         nullptr},
};
// No Enter on any row, so every conversion factor is entered as a plain value.
const TConstantDef Conversions[] = {
    {"Centimetres per Inch",                  2.54L,                   nullptr},
    {"Inches per Centimetre",                 0.39370078740157480316L, nullptr},
};
// Menu order of the constant sub-menus; ConstantGroups hands this same array to other code.
const TConstantGroup Groups[] = {
    {"&Angles", Angles},
    {"&Mathematical", Mathematical},
    {"&Physical", Physical},
    {"Con&versions", Conversions},
};

// One item of the functions menu: the engine operation and the text appended to the expression
// text after it.
struct TFunctionDef {
    const char* Caption;
    void (*Op)(TMainForm&); // null for a separator or a tool
    const char* EqnText;
};
// Each EqnText carries a blank on both sides, so successive appends stay separated in the
// expression text.
const TFunctionDef Functions[] = {
    {"&Absolute Value", &EngineKey<K::Abs>,       " Abs "},
    {"&Ceiling",        &EngineKey<K::Ceiling>,   " Ceil "},
    {"&Floor",          &EngineKey<K::Floor>,     " Floor "},
    {"&Gamma",          &EngineKey<K::Gamma>,     " Gamma "},
    {"&Ln of Gamma",    &EngineKey<K::LnGamma>,   " LnGamma "},
    {"Ra&ndom Number",  &EngineKey<K::Random>, " Rnd "},
    {"&Sign",           &EngineKey<K::Sign>,      " Sign "},
};
// The tool dialogs.
struct TToolItem {
    const char* Caption;
    void (*Open)(TMainForm& Form);
};
// Opened through the queued call in FnsPM rather than directly from the trigger.
const TToolItem ToolItems[] = {
    {"Fract&ions",              &FractionsClick},
    {"&Hexadecimal",            &HexadecimalClick},
    {"&Round to N Places...",   &RoundClick},
    {"&Descriptive Statistics", &DescStatsClick},
    {"Time &Between",           &TimeBetweenClick},
};
// clang-format on

void DisableAutoMnemonics(QMenu* Menu) {
    // The "&" marks of the captions are the only access keys.
    Menu->setSeparatorsCollapsible(false);
}

} // namespace

// Exposes the static table, so the spans stay valid for the whole run.
std::span<const TConstantGroup> ConstantGroups() {
    return Groups;
}

// Parented to the form, so the menus' owner goes away with the window; Confirm and Inform default
// to the real dialogs, and tests can replace them after construction.
TMainMenus::TMainMenus(TMainForm& Form) : QObject(&Form), FForm(Form) {
    Confirm = [this](const QString& Text) { return quillon::Confirm(Text, &FForm); };
    Inform = [this](const QString& Text) { ShowInformation(Text, &FForm); };
}

TMainMenus::~TMainMenus() = default;

// The form's ForgetValueText runs before the operation and the text is appended after it, the same
// order RandomNumber uses; a null EqnText leaves the expression text as it was.
QAction* TMainMenus::AddEngineItem(QMenu* Menu, const char* Caption, void (*Op)(TMainForm&),
                                   const char* EqnText) {
    QAction* Item = Menu->addAction(QString::fromUtf8(Caption));
    connect(Item, &QAction::triggered, this, [this, Op, EqnText] {
        FForm.ForgetValueText();
        Op(FForm);
        if (EqnText) FForm.Eqn += EqnText;
    });
    return Item;
}

QMenu* TMainMenus::ConstantsPM() {
    // Built once: later calls return the same menu, and UpdateCustomConstants refreshes its custom
    // part.
    if (FConstants) return FConstants;
    FConstants = new QMenu(&FForm);
    FConstants->setObjectName(QStringLiteral("ConstantsPM"));
    DisableAutoMnemonics(FConstants);
    for (const TConstantGroup& Group : Groups) {
        QMenu* Sub = FConstants->addMenu(QString::fromUtf8(Group.Caption));
        DisableAutoMnemonics(Sub);
        for (const TConstantDef& Row : Group.Items) {
            if (!Row.Caption) {
                Sub->addSeparator();
                continue;
            }
            QAction* Item = Sub->addAction(QString::fromUtf8(Row.Caption));
            // Points into the static table, so the pointer the lambda keeps stays valid after this
            // loop.
            const TConstantDef* Def = &Row;
            connect(Item, &QAction::triggered, this, [this, Def] {
                // The engine's own constant key where there is one; the expression text gets
                // the same value either way.
                if (Def->Enter)
                    Def->Enter(FForm);
                else
                    vexl::PressKey(FForm.Engine(), K::Value, 0, Def->Value);
                // Runs on both paths, so a constant typed by its own engine key and one entered by
                // value reach the expression text the same way.
                FForm.AppendValueText(Def->Value);
            });
        }
    }
    FConstants->addSeparator();
    FCustom = FConstants->addMenu(QStringLiteral("&Custom"));
    FCustom->setObjectName(QStringLiteral("CustomPM"));
    DisableAutoMnemonics(FCustom);
    // The separator and Configure carry CustomFixedTag, so UpdateCustomConstants removes only the
    // per-constant items and inserts new ones above this separator.
    FCustomSeparator = FCustom->addSeparator();
    FCustomSeparator->setData(CustomFixedTag);
    QAction* Configure = FCustom->addAction(QStringLiteral("&Configure..."));
    Configure->setData(CustomFixedTag);
    Configure->setObjectName(QStringLiteral("ConfigureCustomItem"));
    connect(Configure, &QAction::triggered, this, [this] { ExecuteCustomConstants(FForm); });
    // Fills the custom items from the list in force when the menu is first built.
    UpdateCustomConstants();
    return FConstants;
}

void TMainMenus::UpdateCustomConstants() {
    if (!FCustom) return; // built with the menu, from the list then in force
    for (QAction* Item : FCustom->actions())
        if (Item->data().toInt() != CustomFixedTag) {
            FCustom->removeAction(Item);
            Item->deleteLater();
        }
    const auto& Lines = FForm.DM().DS().CustomConstants;
    const vexl::TFormatSettings Settings = FForm.FormatSettings();
    for (size_t I = 0; I < Lines.size(); ++I) {
        Extended Value = 0;
        if (!CustomConstantMenuValue(Lines[I], Settings, Value)) continue;
        auto* Item = new QAction(QString::fromStdString(CustomConstantName(Lines[I])), FCustom);
        const int Tag = static_cast<int>(I);
        Item->setData(Tag);
        connect(Item, &QAction::triggered, this,
                [this, Item, Tag] { ChooseCustom(Tag, Item->text()); });
        // Inserting before the same separator each time keeps the items in list order above it.
        FCustom->insertAction(FCustomSeparator, Item);
    }
}

void TMainMenus::ChooseCustom(int Tag, const QString& Caption) {
    const auto& Lines = FForm.DM().DS().CustomConstants;
    // The tag only bounds the call; the value is taken from the first line whose name equals
    // Caption ignoring case.
    if (Tag < 0 || static_cast<size_t>(Tag) >= Lines.size()) return;
    for (const std::string& Line : Lines) {
        if (QString::fromStdString(CustomConstantName(Line)).compare(Caption, Qt::CaseInsensitive))
            continue;
        const Extended Value =
            vexl::FloatFromText(CustomConstantValueText(Line), FForm.FormatSettings());
        FForm.EnterValue(Value);
        return;
    }
}

QMenu* TMainMenus::FnsPM() {
    if (FFunctions) return FFunctions;
    FFunctions = new QMenu(&FForm);
    FFunctions->setObjectName(QStringLiteral("FnsPM"));
    DisableAutoMnemonics(FFunctions);
    for (const TFunctionDef& Row : Functions)
        AddEngineItem(FFunctions, Row.Caption, Row.Op, Row.EqnText);
    FFunctions->addSeparator();
    for (const TToolItem& Item : ToolItems) {
        QAction* Action = FFunctions->addAction(QString::fromUtf8(Item.Caption));
        // Queued: the dialog opens once the menu has closed.
        connect(Action, &QAction::triggered, this, [this, Open = Item.Open] {
            // The queued call lets the menu's own loop finish before the dialog's modal loop
            // starts.
            QMetaObject::invokeMethod(
                this, [this, Open] { Open(FForm); }, Qt::QueuedConnection);
        });
    }
    return FFunctions;
}

// The same steps as the functions menu's "Ra&ndom Number" item, for the "D" key.
void TMainMenus::RandomNumber() {
    FForm.ForgetValueText();
    vexl::PressKey(FForm.Engine(), K::Random);
    FForm.Eqn += " Rnd ";
}

QMenu* TMainMenus::HistoryPM() {
    // Only the empty menu is created here; RebuildHistory fills it.
    if (!FHistory) {
        FHistory = new QMenu(&FForm);
        FHistory->setObjectName(QStringLiteral("HistoryPM"));
        DisableAutoMnemonics(FHistory);
    }
    return FHistory;
}

void TMainMenus::RebuildHistory() {
    QMenu* Menu = HistoryPM();
    // Every action goes, the fixed ones included; they are added fresh just below.
    for (QAction* Item : Menu->actions()) {
        Menu->removeAction(Item);
        Item->deleteLater();
    }
    QAction* Separator = Menu->addSeparator();
    Separator->setData(HistorySeparatorTag);
    QAction* Clear = Menu->addAction(QStringLiteral("&Clear List"));
    Clear->setData(HistoryClearTag);
    connect(Clear, &QAction::triggered, this, &TMainMenus::ClearHistoryList);
    const auto& History = FForm.DM().DS().ResultHistory;
    QAction* Before = Separator;
    // Walks the history from the end, inserting each item above the one inserted before it, so the
    // menu ends up in index order: with three results the inserts give [2, sep], [1, 2, sep], [0,
    // 1, 2, sep], then Clear List.
    for (int I = static_cast<int>(History.size()) - 1; I >= 0; --I) {
        // The caption starts with the index as access key, as in "&0) ", followed by the value in
        // the default formatter's form.
        const QString Caption = QStringLiteral("&%1) ").arg(I) +
                                QString::fromStdString(FForm.DM().DefFormatter->ExtendedToStr(
                                    History[static_cast<size_t>(I)]));
        auto* Item = new QAction(Caption, Menu);
        Item->setData(I);
        connect(Item, &QAction::triggered, this, [this, I] { ChooseHistory(I); });
        Menu->insertAction(Before, Item);
        Before = Item;
    }
}

void TMainMenus::ChooseHistory(int Index) {
    const auto& History = FForm.DM().DS().ResultHistory;
    // Out-of-range indices do nothing, for example when the list was cleared after the menu was
    // built.
    if (Index < 0 || static_cast<size_t>(Index) >= History.size()) return;
    FForm.EnterValue(History[static_cast<size_t>(Index)]);
}

void TMainMenus::ClearHistoryList() {
    // Nothing changes unless Confirm returns true.
    if (Confirm(QStringLiteral("Do you wish to CLEAR the History List?")))
        FForm.DM().DS().ClearResultHistory();
}

QString TMainMenus::LastErrorText() const {
    const std::string Error = FForm.Engine().GetLastError();
    // An engine with no error text gives the fixed "No Error currently" message.
    if (Error.empty()) return QStringLiteral("No Error currently");
    return QStringLiteral("Last Error: ") + QString::fromStdString(Error);
}

void TMainMenus::ShowLastError() {
    Inform(LastErrorText());
}

QMenu* TMainMenus::InfoPM() {
    if (FInfo) return FInfo;
    FInfo = new QMenu(&FForm);
    FInfo->setObjectName(QStringLiteral("InfoPM"));
    DisableAutoMnemonics(FInfo);
    connect(FInfo->addAction(QStringLiteral("Last &Error")), &QAction::triggered, this,
            &TMainMenus::ShowLastError);
    // Copied, so the file paths are fixed when the menu is first built.
    const std::string ExeFolder = FForm.DM().DS().ExeFolder;
    auto OpenBeside = [this, ExeFolder](const char* Caption, const char* File) {
        QAction* Item = FInfo->addAction(QString::fromUtf8(Caption));
        // Each file opens through the desktop services, which hand it to the program registered
        // for its type.
        const QString Path = QString::fromStdString(ShippedFilePath(ExeFolder, File));
        connect(Item, &QAction::triggered, this,
                [Path] { QDesktopServices::openUrl(QUrl::fromLocalFile(Path)); });
        return Item;
    };
    OpenBeside("&Readme", "Readme.txt");
    connect(FInfo->addAction(QStringLiteral("&Keyboard Shortcuts")), &QAction::triggered, this,
            [] { ShowHelp(HelpKeyboardShortcuts); });
    QAction* Updates = FInfo->addAction(QStringLiteral("&Check for Updates"));
    Updates->setObjectName(QStringLiteral("CheckUpdatesItem"));
    connect(Updates, &QAction::triggered, this, [this] { ExecutePreferences(FForm, ppUpdates); });
    OpenBeside("&What's New", "whatsnew.txt");
    connect(FInfo->addAction(QStringLiteral("&About")), &QAction::triggered, this,
            [this] { ShowAbout(FForm.DM().DS(), &FForm); });
    return FInfo;
}

void TMainMenus::Popup(QMenu* Menu, const char* ButtonName) {
    // A name with no button anchors the menu to the form itself; popup does not block, so this
    // returns while the menu is open.
    QWidget* Anchor = FForm.Button(ButtonName);
    if (!Anchor) Anchor = &FForm;
    // The menu's top left corner is placed at the anchor's bottom left corner, in screen
    // coordinates.
    Menu->popup(Anchor->mapToGlobal(QPoint(0, Anchor->height())));
}

} // namespace quillon
