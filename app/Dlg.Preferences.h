// TPrefForm, the preferences dialog "Quillon Pro Options": five pages ("Details", "Paper
// Trail", "Tool Tips (Hints)", "Updates", "Misc") over every preference, and a tool bar
// ("Conservative", "Save", "Factory", "Restore", "Done", "Help").
//
// The dialog keeps no copy of the preferences: each control is filled from the value in force
// and writes straight back into it (check boxes, radio groups, lists and colour lists at each
// change; edits when they are left; spins when left and at each arrow click). After each
// write OnPreferencesChange lets the main window apply the change at once. The stored
// preferences are reached through their declaration (General.Preferences), which also gives
// the ranges an edit accepts; a value outside is refused and the edit shows the value in
// force again.
//
// "Save" writes the preferences file to disk (OnSave) before it reports "Preferences have
// been saved!"; a failed write is reported as such. Enter anywhere in the dialog presses
// "Done"; the handler sits on the main window's Enter stack while the dialog lives, so a
// message opened from here hands Enter back to this dialog when it closes.
#pragma once

#include "General.DM.VersionCheck.h"
#include "General.DM.h"

#include <QDialog>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vexl {
class TVexlEdit;
class TVexlFloatEdit;
class TVexlIntEdit;
class TVexlSpinEdit;
} // namespace vexl

namespace quillon {

class TMainForm;

// The pages in order.
enum TPrefPage { ppDetails, ppPaperTrail, ppHints, ppUpdates, ppMisc };

class TPrefForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrefForm(TGeneralDM& DM, QWidget* Owner = nullptr);
    ~TPrefForm() override;

    // The main window applies the preferences in force (set by the Options operation).
    std::function<void()> OnPreferencesChange;
    // Writes the preferences to disk; false when that failed. By default SavePreferences
    // and the data module's FlushPreferences.
    std::function<bool()> OnSave;
    // The version check's time limit (tests shorten it).
    int VersionCheckTimeLimit = VersionCheckTimeLimitMs;

    bool First = true;

    // Fills every control from the values in force.
    void UpdateChanges();
    // Tool tips per "Hint State", the window font, the verdict's bold font.
    void RefreshLook();
    // The proxy controls: "Use Proxy" only without the browser settings, the four edits
    // also only with "Use Proxy".
    void UpdateProxyEnabling();

    void ConservativeBtnClick();
    void SaveBtnClick();
    void FactoryBtnClick();
    void RestoreBtnClick();
    void CheckWebsiteBtnClick();

    // Tool bar
    QPushButton* ConservativeBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* FactoryBtn = nullptr;
    QPushButton* RestoreBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QTabWidget* Pages = nullptr;

    // "Details"
    QGroupBox* StyleRG = nullptr;
    QButtonGroup* StyleGroup = nullptr;
    QComboBox* ROCCB = nullptr;
    QComboBox* FocusCCB = nullptr;
    QComboBox* HotCCB = nullptr;
    QFontComboBox* DefaultFCB = nullptr;
    vexl::TVexlSpinEdit* DefSizeSE = nullptr;
    QGroupBox* ThousandsRG = nullptr;
    QButtonGroup* ThousandsGroup = nullptr;
    QCheckBox* TrimTrailingCB = nullptr;
    QCheckBox* PrefixFnCB = nullptr;
    QCheckBox* PrecedenceCB = nullptr;
    QCheckBox* LeadingZeroesCB = nullptr;
    QCheckBox* HotTrackingCB = nullptr;
    QCheckBox* ColourACBtnCB = nullptr;
    vexl::TVexlFloatEdit* MinValue = nullptr;
    vexl::TVexlFloatEdit* MaxValue = nullptr;
    vexl::TVexlEdit* NormalEdit = nullptr;
    vexl::TVexlEdit* ReadOnlyEdit = nullptr;

    // "Paper Trail"
    QComboBox* PaperCCB = nullptr;
    QComboBox* PaperFontCCB = nullptr;
    QFontComboBox* PaperFCB = nullptr;
    vexl::TVexlSpinEdit* PaperFontSizeSE = nullptr;
    vexl::TVexlSpinEdit* PaperHeightSE = nullptr;
    QFontComboBox* PrinterFCB = nullptr;
    vexl::TVexlSpinEdit* PrinterFontSizeSE = nullptr;
    vexl::TVexlIntEdit* MarginTop = nullptr;
    vexl::TVexlIntEdit* MarginBottom = nullptr;
    vexl::TVexlIntEdit* MarginLeft = nullptr;
    QCheckBox* PaperCB = nullptr;
    QCheckBox* OperatorSameLineCB = nullptr;
    QCheckBox* MemoryPaperCB = nullptr;
    QGroupBox* StartupCG = nullptr;

    // "Tool Tips (Hints)"
    QComboBox* HintCCB = nullptr;
    QComboBox* HintFontCCB = nullptr;
    QFontComboBox* HintFCB = nullptr;
    vexl::TVexlSpinEdit* PauseSE = nullptr;
    vexl::TVexlSpinEdit* HidePauseSE = nullptr;
    vexl::TVexlSpinEdit* ShortPauseSE = nullptr;
    QCheckBox* ShowHintCB = nullptr;

    // "Updates"
    QLabel* CurrentVersion = nullptr;
    QLabel* WebSiteVersion = nullptr;
    QPushButton* CheckWebsiteBtn = nullptr;
    QLabel* VersionCheckLbl = nullptr;
    QCheckBox* UpdateCheckCB = nullptr;
    QCheckBox* UseBrowserCB = nullptr;
    QCheckBox* UseProxyCB = nullptr;
    vexl::TVexlEdit* ProxyName = nullptr;
    vexl::TVexlIntEdit* ProxyPort = nullptr;
    vexl::TVexlEdit* ProxyUser = nullptr;
    vexl::TVexlEdit* ProxyPassword = nullptr;

    // "Misc"
    QGroupBox* ShowCalcRG = nullptr;
    QButtonGroup* ShowCalcGroup = nullptr;
    QCheckBox* UseMemoryCB = nullptr;
    QCheckBox* ACMemCB = nullptr;
    QCheckBox* UseTrayCB = nullptr;
    QCheckBox* EscExitCB = nullptr;
    QCheckBox* BinaryPercentCB = nullptr;
    QCheckBox* StayOnTopCB = nullptr;

public slots:
    void done(int Result) override;

protected:
    bool event(QEvent* Event) override;

private:
    QWidget* BuildDetailsPage();
    QWidget* BuildPaperPage();
    QWidget* BuildHintsPage();
    QWidget* BuildUpdatesPage();
    QWidget* BuildMiscPage();

    // Bindings of controls to the declared preferences: each fills its control in
    // UpdateChanges and writes the preference back.
    QCheckBox* BoolCheck(const char* Name, const char* Caption, const char* Key);
    QComboBox* ColourList(const char* Name, const char* PickName, const char* Key, QWidget*& Row);
    QFontComboBox* FontList(const char* Name, const char* Key);
    vexl::TVexlSpinEdit* Spin(const char* Name, const char* Key);
    vexl::TVexlIntEdit* IntEdit(const char* Name, const char* Key);
    vexl::TVexlEdit* TextEdit(const char* Name, const char* Key);
    vexl::TVexlFloatEdit* FloatEdit(const char* Name, const char* Key);

    // A colour list with its "Choose Colour from Dialog" button; Read and Write reach the
    // colour in force.
    QComboBox* ColourRow(const char* Name, const char* PickName, std::function<int()> Read,
                         std::function<void(int)> Write, QWidget*& Row);
    void Changed();
    void ApplyPreset(void (*Preset)(TGeneralDM&));
    void AddHint(QWidget* Control, const char* Hint);

    TGeneralDM& FDM;
    bool FUpdating = false;
    std::vector<std::function<void()>> FFillers;
    std::vector<std::pair<QWidget*, QString>> FHints;
};

// The main window's Options operation: the dialog on Page, modal; afterwards the window
// applies the preferences, its stay-on-top state when that changed, and restarts the
// program (RestartApplication) when "Allow AC Btn Colour" changed.
void ExecutePreferences(TMainForm& Form, TPrefPage Page = ppDetails);

// Saves the preferences (the main window's shutdown work), starts a new instance of the
// executable and ends this one through the normal shutdown. When the preferences cannot be
// saved, says so and keeps this instance running: a new one would not see the changes.
// Tests replace it.
extern std::function<void(TMainForm&)> RestartApplication;

// Tells the user that the preferences file could not be written.
void ShowPreferencesNotSaved(const TGeneralDM& DM, QWidget* Owner = nullptr);

} // namespace quillon
