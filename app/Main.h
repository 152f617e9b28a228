// TMainForm: the calculator's one main window. It builds its keypad from the key table
// (Main.Keys), turns clicks and keys into engine operations, shows what the engine's events
// report (value, memory, toggles, decimal places, trail lines) and keeps the expression text
// Eqn. It hosts the paper trail and the drop-down menus (Main.Menus). The engine and the
// formatter compute and format; this window only dispatches and displays.
//
// Keys: one application-wide filter sees every key before any control of this window (key
// preview): the first level of the keyboard map on the key-down, then the typed character.
// Enter gives exactly one "=" from whichever control of this window has the focus; while a
// dialog is the active window the filter leaves every key to it.
//
// Start-up work runs once, when the window first becomes active (or right after it is first
// shown, where no window manager activates it). Shutdown stores the position and every
// preference and writes the preferences file.
#pragma once

#include "General.DM.h"
#include "Vexl.SysUtils.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QKeyEvent;
class QGridLayout;

namespace vexl {
class TVexlCalcEngine;
class TVexlDescStats;
class TVexlSpinEdit;
} // namespace vexl

namespace quillon {

struct TKeyDef;
class TMainMenus;
class TPaperTrailPanel;
class TMainTray;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    ~TMainForm() override;

    TGeneralDM& DM() const { return FDM; }
    vexl::TVexlCalcEngine& Engine() const { return *FEngine; }

    // Fields of the window.
    std::string Eqn;            // the expression typed so far
    bool FPauseTrail = false;   // engine trail lines are not shown while set
    bool SoundOff = false;      // a consumed key-down waits for its key-up
    bool SkipThousands = false; // the key-down was the keypad's decimal key
    bool Start = false;         // the start-up work has run
    int RndDP = 0;              // places for "Round to N Places"

    // Controls (also found by objectName).
    QWidget* CalcPanel = nullptr;
    QLabel* ValueDisplay = nullptr;
    QLabel* MemoryDisplay = nullptr;
    vexl::TVexlSpinEdit* DPSpin = nullptr;
    TPaperTrailPanel* PaperPanel = nullptr;
    QListWidget* LB = nullptr;
    QPushButton* Button(const char* Name) const;

    // The start-up work (once; later calls do nothing).
    void StartUp();
    // Stores the window position and every preference and writes the preferences file to
    // disk (nothing before the start-up work has read them). False when the file could not
    // be written.
    bool SaveState();
    // SaveState at the end of the run. Once it has succeeded later calls do nothing; after
    // a failure the next call tries again.
    bool Shutdown();

    // Presses a key of the key table by its name, as a click does.
    void PressKey(const char* Name);
    // Key handling of the keyboard map; true when the key was consumed.
    bool FormKeyDown(QKeyEvent* Event);
    bool FormKeyPress(const QString& Text, Qt::KeyboardModifiers Modifiers);
    void FormKeyUp();

    // A value entered from a menu, the clipboard or a tool: InputValue, then its value text
    // appended to Eqn.
    void EnterValue(vexl::Extended Value);
    // Appends the value text of Value to Eqn and remembers it: C and Delete right after take
    // the whole text back ("-5", "1.5E-7" included).
    void AppendValueText(vexl::Extended Value);
    // Forgets that value text: anything but C and Delete comes after it.
    void ForgetValueText() { FEqnAfterValue.clear(); }
    // The value text of Value (Main.Keys ValueText in the formatter's separators).
    std::string ValueTextOf(vexl::Extended Value) const;
    // The settings whose separators the engine uses.
    vexl::TFormatSettings FormatSettings() const;

    // Paper trail (the panel's operations, with what the window adds to them).
    void AddLB(const QString& Line);
    QStringList TrailLines() const;
    int SelectedLine() const;
    void ClearPaperTrail();
    void CopyPaperLine();
    void CopyPaperAll();
    void TransferFromPaper();
    void SavePaperTrail();
    void PaperComment();
    void TogglePaper();

    // The update operations.
    void UpdatePreferences();
    void UpdateLayout();
    void UpdatePaperTrail();
    void UpdateHintSettings();
    void UpdateForm();
    void UpdateCustomConstants();
    void RefreshDisplays();

    TMainMenus& Menus() const { return *FMenus; }
    // The statistics tool's values: they live as long as the window (not saved).
    vexl::TVexlDescStats& DescStats() const { return *FDescStats; }
    TMainTray& Tray() const { return *FTray; }
    // The stored window position, or the primary screen's centre when it would put the
    // window wholly outside every present screen.
    QPoint PlacementFor(int Left, int Top) const;

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // Eqn less the entry that C and Delete clear.
    std::string EqnAfterClearEntry() const;
    std::string FLastValueText; // the last value text appended
    std::string FEqnAfterValue; // Eqn just after it; empty once anything else came

    void BuildKeypad();
    QPushButton* AddButton(const TKeyDef& Key, QGridLayout* Grid, int Row, int Column);
    void KeyClicked(const TKeyDef& Key);
    void ConnectEngineEvents();
    void DecimalPlacesChanged(int Value);
    void ShowToggles();
    void CopyToClipboard(const QString& Text);
    void PasteFromClipboard();
    void WriteStartLines();

    TGeneralDM& FDM;
    vexl::TVexlCalcEngine* FEngine = nullptr;
    TMainMenus* FMenus = nullptr;
    TMainTray* FTray = nullptr;
    QHash<QString, QPushButton*> FButtons;
    bool FShutdownDone = false;
    bool FStartQueued = false;
    std::unique_ptr<vexl::TVexlDescStats> FDescStats;
};

// Installs the application-wide key filter for Form (key preview and the Enter rule).
void InstallKeyFilter(TMainForm& Form);

// A dialog that handles Enter itself pushes a handler for its window while it is open and
// pops it when it closes. The key filter gives a key-down of Enter to the newest handler
// whose window receives it (consumed); the main window's own rule applies to its window only.
void PushEnterHandler(QWidget* Window, std::function<void()> Handler);
void PopEnterHandler(QWidget* Window);

} // namespace quillon
