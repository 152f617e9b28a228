#include "General.DM.h"

#include "General.CustomConsts.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.System.Tools.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace quillon {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::string Folder = vexl::ShellFolderPath(vexl::fkAppDir, true);
    if (Folder.empty()) return Folder;
    if (Folder.back() != '/') Folder += '/';
    return Folder;
}

std::string DataFolderFor(const std::string& ConfigFolder, const std::string& ExeFolder) {
    if (ConfigFolder.empty()) return ExeFolder;
    std::string Folder = ConfigFolder;
    if (Folder.back() != '/') Folder += '/';
    return Folder + DataFolderName + "/";
}

std::string ShippedFilePath(const std::string& ExeFolder, const std::string& FileName) {
    const std::string Beside = ExeFolder + FileName;
    std::error_code Ignored;
    if (fs::is_regular_file(Beside, Ignored)) return Beside;
    const fs::path Installed = fs::path(ExeFolder + InstalledDocsFolder + FileName);
    if (fs::is_regular_file(Installed, Ignored)) return Installed.lexically_normal().string();
    return Beside;
}

std::string EffectiveLoginName(const std::string& LoginName) {
    return LoginName.empty() ? std::string(FallbackLoginName) : LoginName;
}

std::string PreferencesFileFor(const std::string& DataFolder, const std::string& LoginName) {
    return DataFolder + EffectiveLoginName(LoginName) + ".cfg";
}

bool IsCorruptSettingsText(std::string_view Text) {
    return Text.find('\0') != std::string_view::npos || !IsValidUtf8(Text);
}

bool SetAsideCorruptFile(const std::string& FileName) {
    struct stat St {};
    if (FileName.empty() || ::stat(FileName.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
        return false;
    // The store would start empty on a file it cannot read whole (too large, no read
    // permission, a read error) and the next save would replace it; one that is not text
    // would carry its garbage into that save. Moved aside, what the file holds stays where
    // the user can find it.
    std::string Text;
    const bool Damaged = !vexl::ReadSmallTextFile(FileName, vexl::MaxSettingsFileSize, Text) ||
                         IsCorruptSettingsText(Text);
    return Damaged && std::rename(FileName.c_str(), (FileName + CorruptFileSuffix).c_str()) == 0;
}

TGeneralDM::TGeneralDM(TGeneralDS& DS, vexl::TComponent* AOwner)
    : vexl::TComponent(AOwner), FDS(DS) {
    SetName("GeneralDM");

    // Folders and files, fixed before anything is read.
    FDS.ExeFolder = ExecutableFolder();
    FDS.DataFolder = DataFolderFor(vexl::ShellFolderPath(vexl::fkAppData, true), FDS.ExeFolder);
    if (!FDS.DataFolder.empty()) {
        // A folder that cannot be created shows later, when a file in it is written.
        std::error_code Ignored;
        fs::create_directories(FDS.DataFolder, Ignored);
    }
    FDS.LoginName = EffectiveLoginName(vexl::UserLoginName());
    FDS.PreferencesFile = PreferencesFileFor(FDS.DataFolder, FDS.LoginName);
    FDS.CustomConstantsFile = FDS.DataFolder + CustomConstantsFileName;
    FDS.PaperComments.Author = FDS.LoginName;
    // Temporary files that a save killed midway left beside the two files go first.
    vexl::RemoveStaleTemporaryFiles(FDS.PreferencesFile);
    vexl::RemoveStaleTemporaryFiles(FDS.CustomConstantsFile);
    FCorruptFileSetAside = SetAsideCorruptFile(FDS.PreferencesFile);
    FCustomConstantsSetAside = SetAsideUnreadableCustomConstants(FDS.CustomConstantsFile);
    FDS.CustomConstants = LoadCustomConstants(FDS.CustomConstantsFile);

    // The components, in the order they depend on each other; they are destroyed in the
    // reverse order, so the store writes its file last.
    StoreCtrl = new vexl::TVexlStoreCtrl(this);
    StoreCtrl->SetName("StoreCtrl");
    StoreCtrl->SetStorageType(vexl::stBufferedIniFile);
    StoreCtrl->SetStoreValue(false);
    StoreCtrl->SetIniSection(PreferencesSection);
    StoreCtrl->SetIniFile(FDS.PreferencesFile);

    DefFormatter = new vexl::TVexlFormatter(this);
    DefFormatter->SetName("DefFormatter");
    vexl::SetCalculatorNumberFormat(*DefFormatter);

    DefUICtrl = new vexl::TVexlUICtrl(this);
    DefUICtrl->SetName("DefUICtrl");
    vexl::TVexlColorSettings& Colors = DefUICtrl->ColorSettings();
    Colors.SetReadOnlyColor(0xFFFFF0);
    Colors.SetFocusColor(0xE0FFFF);
    Colors.SetHotColor(0xD4FF7F);
    Colors.SetShowHotTracking(false);
    Colors.SetShowSignDifference(false);
    DefUICtrl->InputSettings().SetEnterDoesExit(true);

    VexlCalculator = new vexl::TVexlCalculator(this);
    VexlCalculator->SetName("VexlCalculator");
    VexlCalculator->SetFormatter(DefFormatter);
    VexlCalculator->SetUICtrl(DefUICtrl);
    VexlCalculator->SetDisplayFont("Arial");
    VexlCalculator->SetCalculatorType(vexl::ctScientific);
}

TGeneralDM::~TGeneralDM() {
    // The components go while this module is still whole, the calculator first and the
    // store last.
    DestroyComponents();
}

TFormStylerStyle TGeneralDM::OrvStyle2TMSStyle(int32_t Index) {
    if (Index < 0 || Index >= DisplayStyleCount) return tsOffice2003Blue;
    return static_cast<TFormStylerStyle>(Index);
}

void TGeneralDM::FlushPreferences() {
    StoreCtrl->ForceCloseStorage();
}

} // namespace quillon
