// The application's data module TGeneralDM: created first, lives for the whole run, and
// owns the shared components:
//   StoreCtrl       the settings store over the buffered preferences file
//   DefFormatter    the shared number formatter (its float settings carry the number-format
//                   preferences)
//   DefUICtrl       the shared edit look (colours, Enter moves on; no hot tracking and no
//                   sign colouring)
//   VexlCalculator  the calculator component (scientific, display font "Arial"), linked to
//                   DefFormatter and DefUICtrl; it has no store control, so it neither loads
//                   nor saves keys of its own
//
// Creating it fixes the folders, the preferences file and the login name in the shared state
// (TGeneralDS) and loads the custom constants. Destroying it destroys the components, the
// store last, which writes the buffered preferences file to disk.
//
// Data folder on Linux: $XDG_CONFIG_HOME/QuillonPro/ ($HOME/.config/QuillonPro/ when the
// variable is unset or not an absolute path), created when missing; the executable's folder
// when no config folder can be determined. Preferences file: <data folder><login>.cfg,
// "Orv" standing in for an empty login name.
//
// A preferences file that is not text (a NUL byte, malformed UTF-8), that is larger than the
// store reads or that cannot be read is moved aside to "<file>.bad" before anything is read,
// so the run starts with the initial values, the next save writes a whole new file, and what
// the damaged file held is not overwritten. A custom constants file too large to read is
// moved aside the same way. Temporary files that an interrupted save left beside either file
// are removed first.
//
// The window-related parts of the data module (the shaped tool-tip component, the save
// dialog, the HTTP download of the version check, and applying the display style and the
// tool-tip settings: UpdateStyle, UpdateHints) belong to the window code; it reads
// OrvStyle2TMSStyle and the shared state from here.
#pragma once

#include "General.DS.h"
#include "Vexl.Classes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexl {
class TVexlCalculator;
class TVexlFormatter;
class TVexlStoreCtrl;
class TVexlUICtrl;
} // namespace vexl

namespace quillon {

// The looks of the application-wide form styler, in the order of the display-style indexes
// ("Window Style" 0 to 13).
enum TFormStylerStyle : uint8_t {
    tsOffice2010Blue,
    tsOffice2003Blue,
    tsWindowsVista,
    tsWindows7,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsOffice2010Black,
    tsWindows8,
    tsWindowsXP,
    tsOffice2013LightGray,
    tsOffice2016White,
    tsOffice2016Black
};

inline constexpr int DisplayStyleCount = 14;
// The captions of the display styles in the preferences dialog, by index.
inline constexpr std::array<const char*, DisplayStyleCount> DisplayStyleCaptions = {
    "Blue Grey", "Blue",  "Light Blue", "Medium Blue", "Silver",     "Olive",     "Luna",
    "Obsidian",  "Black", "White",      "Plain",       "Light Grey", "New White", "New Black"};

// The name used for the preferences file and as comment author when the login name is empty.
inline constexpr const char* FallbackLoginName = "Orv";
inline constexpr const char* DataFolderName = "QuillonPro";
inline constexpr const char* PreferencesSection = "Defaults";
inline constexpr const char* CorruptFileSuffix = ".bad";

// The folder of the running executable, ending in "/" (empty when it cannot be found).
std::string ExecutableFolder();
// The data folder for the given config folder (without a trailing "/"): ConfigFolder +
// "/QuillonPro/"; the executable's folder when ConfigFolder is empty.
std::string DataFolderFor(const std::string& ConfigFolder, const std::string& ExeFolder);
// The folder, relative to the executable's, where an installed program finds the text files
// it ships ("Readme.txt", "whatsnew.txt"): <prefix>/bin/quillon reads <prefix>/share/quillon/.
inline constexpr const char* InstalledDocsFolder = "../share/quillon/";
// The path of a file shipped with the program: beside the executable (the build tree) when
// it is there, else in the installed share folder when it is there, else beside the
// executable (so a missing file is reported by the viewer under its expected name).
std::string ShippedFilePath(const std::string& ExeFolder, const std::string& FileName);
// LoginName, or "Orv" when it is empty.
std::string EffectiveLoginName(const std::string& LoginName);
// DataFolder + login name + ".cfg".
std::string PreferencesFileFor(const std::string& DataFolder, const std::string& LoginName);

// Whether a preferences text is damaged beyond reading: a NUL byte or malformed UTF-8.
bool IsCorruptSettingsText(std::string_view Text);
// When FileName is a regular file that is damaged (see IsCorruptSettingsText), too large for
// the store or unreadable, renames it to FileName + ".bad" (replacing an older one) and
// returns true.
bool SetAsideCorruptFile(const std::string& FileName);

class TGeneralDM : public vexl::TComponent {
public:
    // Fixes ExeFolder, DataFolder (created when missing), LoginName, PreferencesFile,
    // CustomConstantsFile and the comment author in DS, sets a damaged preferences file
    // aside, loads the custom constants and creates the components.
    explicit TGeneralDM(TGeneralDS& DS, vexl::TComponent* AOwner = nullptr);
    // Destroys the components; the store writes the buffered preferences file (a failure
    // cannot be reported here: call FlushPreferences first to learn of it).
    ~TGeneralDM() override;

    TGeneralDS& DS() const { return FDS; }

    // Owned by this module (plain pointers: the component owner deletes them).
    vexl::TVexlStoreCtrl* StoreCtrl = nullptr;
    vexl::TVexlFormatter* DefFormatter = nullptr;
    vexl::TVexlUICtrl* DefUICtrl = nullptr;
    vexl::TVexlCalculator* VexlCalculator = nullptr;

    // The form-styler look for a display-style index; any index outside 0..13 gives
    // tsOffice2003Blue.
    static TFormStylerStyle OrvStyle2TMSStyle(int32_t Index);

    // Whether a damaged preferences file was moved aside at creation.
    bool CorruptFileSetAside() const { return FCorruptFileSetAside; }
    // Whether a custom constants file too large to read was moved aside at creation (to
    // "customconsts.cfg.bad"; the list then holds the placeholders).
    bool CustomConstantsSetAside() const { return FCustomConstantsSetAside; }

    // Writes the buffered preferences to disk now (the store is closed and reopens on the
    // next use). Raises vexl::EIniFileException when the file cannot be written; the file on
    // disk then keeps its previous content.
    void FlushPreferences();

private:
    TGeneralDS& FDS;
    bool FCorruptFileSetAside = false;
    bool FCustomConstantsSetAside = false;
};

} // namespace quillon
