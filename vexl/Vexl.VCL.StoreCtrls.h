// The store control: named settings (section + ident) kept in an INI file, in an INI
// file held in memory and written back once, or in the per-user "registry". Values
// travel as text; integers, booleans, colours and Extended values are converted to and
// from that text in one fixed way, so every caller stores the same kind of value in the
// same form.
//
// On this platform the registry is an INI file per key path below the user's config
// folder ($XDG_CONFIG_HOME, else ~/.config): the key "\Software\Orvane" is the file
// <config>/Software/Orvane.ini, a registry sub-key is a section of that file and a
// named value is a key of the section.
//
// Files are UTF-8 text with "\n" line ends. Every file write is atomic (SaveTextFileAtomic
// of Vexl.System.Tools): the new text goes to a temporary file beside the target, is
// flushed to the disk and then renamed over the target, so a crash or a full disk never
// leaves a half-written file. A failed write leaves the previous file as it was and raises
// EIniFileException.
//
// Reading never raises: a missing, unreadable, binary or truncated file reads as far as
// it makes sense, and a key that is absent or does not convert yields the caller's
// default.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Colors.h"
#include "Vexl.SysUtils.h"
#include "Vexl.System.Tools.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexl {

enum TVexlStorageType : uint8_t { stNone, stRegistry, stIniFile, stBufferedIniFile };

// The storage type a new store control starts with.
inline TVexlStorageType DefaultStorageType = stIniFile;

// Files larger than this are not read; they count as unreadable (empty). A document whose
// text would be larger is not written either (EIniFileException), so what is written can
// always be read back.
inline constexpr size_t MaxSettingsFileSize = 16u * 1024u * 1024u;

// ---------------------------------------------------------------------------
// TVexlIniFile: an INI document in memory.
//
// Reading (LoadFromText) accepts what SaveToText writes and also: UTF-8 byte-order
// marks at the start, "\r\n" or "\r" line ends, blanks around section names, keys and values,
// comment lines beginning with ";" or "#", lines without "=" (skipped), keys before the first
// section (skipped), repeated sections (merged) and repeated keys (the last one wins).
// Section and key names compare without regard to ASCII case; the first spelling seen
// is kept.
//
// Values are written as they are, except that a value with blanks at either end, with a
// double quote at both ends, with a control character or with bytes that are not UTF-8 is
// written in double quotes with "\\", "\n", "\r", "\t" and "\xHH" escapes inside (so
// the file is always UTF-8 text). Reading takes a value in double
// quotes without them and resolves those escapes; other backslashes stay as they are.
class TVexlIniFile {
public:
    explicit TVexlIniFile(std::string FileName = {});

    const std::string& FileName() const { return FFileName; }

    void Clear();
    // Replaces the document with the settings parsed from Text. Never raises.
    void LoadFromText(std::string_view Text);
    std::string SaveToText() const;

    // Replaces the document with the file's settings. A missing, unreadable or too large
    // file (or a name that is not a regular file) gives an empty document and false.
    bool LoadFromFile();
    // Writes the document to FileName with SaveTextFileAtomic (raises on failure) and
    // clears Modified.
    void SaveToFile();
    // Whether a write changed the document since it was loaded or saved.
    bool Modified() const { return FModified; }

    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;
    // The value of Ident in Section; Default when absent.
    std::string ReadString(std::string_view Section, std::string_view Ident,
                           const std::string& Default) const;
    // Stores Value (creating the section and the key as needed). Raises EIniFileException
    // for a section or ident that the file cannot hold: empty after trimming, with a
    // control character, an ident with "=" or starting with "[", ";" or "#", a section
    // with "]".
    void WriteString(std::string_view Section, std::string_view Ident, const std::string& Value);
    void DeleteKey(std::string_view Section, std::string_view Ident);
    void EraseSection(std::string_view Section);

    std::vector<std::string> ReadSections() const;
    // The keys of Section in file order.
    std::vector<std::string> ReadSection(std::string_view Section) const;

    static bool ValidSectionName(std::string_view Section);
    static bool ValidIdent(std::string_view Ident);

private:
    struct TEntry {
        std::string Name;
        std::string Value;
    };
    struct TSection {
        std::string Name;
        std::vector<TEntry> Entries;
        std::unordered_map<std::string, size_t> Index; // lower-cased name -> entry
    };

    const TSection* FindSection(std::string_view Section) const;
    TSection& ObtainSection(std::string_view Section);

    std::string FFileName;
    bool FModified = false;
    std::vector<TSection> FSections;
    std::unordered_map<std::string, size_t> FSectionIndex; // lower-cased name -> section
};

// ---------------------------------------------------------------------------
// TVexlStoreCtrl

class TVexlStoreCtrl : public TVexlBaseComponent {
public:
    explicit TVexlStoreCtrl(TComponent* AOwner = nullptr);
    // Writes a buffered INI file back (a failure cannot be reported here; call
    // ForceCloseStorage first to learn of it).
    ~TVexlStoreCtrl() override;

    // Published properties.
    TVexlStorageType StorageType() const { return FStorageType; }
    void SetStorageType(TVexlStorageType Value);
    const std::string& RegPath() const { return FRegistryPath; }
    void SetRegPath(const std::string& Value);
    const std::string& RegSection() const { return FRegistrySection; }
    void SetRegSection(const std::string& Value);
    const std::string& IniFile() const { return FIniFile; }
    void SetIniFile(const std::string& Value);
    const std::string& IniSection() const { return FIniSection; }
    void SetIniSection(const std::string& Value);
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    const std::vector<std::string>& CustomColors() const { return FCustomColors; }
    void SetCustomColors(const std::vector<std::string>& Value);

    // Whether the storage is open, and the section reads and writes use.
    bool Opened() const { return FOpened; }
    const std::string& Section() const { return FSection; }

    // The INI file name after path macros and "%USER%" (folder separators "\" become
    // "/"); an absolute name (starting with "/") is taken exactly as it is. The file that
    // backs the registry key path (empty when no config folder is known or the path is
    // empty).
    std::string ExpandedIniFileName() const;
    std::string RegistryFileName() const;

    // Opens the storage for the current type (see the unit comment); an empty path or
    // section leaves it closed. A buffered INI file that is already loaded stays as is.
    void OpenStorage();
    // Releases a registry key or a direct INI file; a buffered INI file stays open.
    void CloseStorage();
    // Writes a buffered INI file to disk and releases every storage. When the write fails
    // the storage is released all the same (the file on disk keeps its previous content)
    // and EIniFileException is raised.
    void ForceCloseStorage();

    // Reads never raise: an absent or unreadable value gives the default.
    std::string ReadString(const std::string& Ident, const std::string& Default);
    int32_t ReadInteger(const std::string& Ident, int32_t Default);
    bool ReadBoolean(const std::string& Ident, bool Default);
    Extended ReadExtended(const std::string& Ident, Extended Default);
    TColor ReadColor(const std::string& Ident, TColor Default);
    bool ValueExists(const std::string& Ident);
    void ReadCustomColors();

    // Writes go to memory (buffered INI) or to the file (registry, direct INI); a failed
    // file write raises EIniFileException, and so does a write to a registry or direct INI
    // file that exists but cannot be read (it would lose its other settings). In stNone
    // and on a closed storage they do nothing.
    void WriteString(const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Ident, int32_t Value);
    void WriteBoolean(const std::string& Ident, bool Value);
    // Fixed-point text with Decimals (0..18) places, trailing zeros trimmed.
    void WriteExtended(const std::string& Ident, int Decimals, Extended Value);
    void WriteColor(const std::string& Ident, TColor Value);
    void WriteCustomColors();
    void DeleteKey(const std::string& Ident);

    // The texts of the value encodings, shared with everyone who stores values the same
    // way. Parse functions return false (and leave Value alone) for unreadable text.
    static std::string IntegerToText(int32_t Value);
    static bool ParseIntegerText(std::string_view Text, int32_t& Value);
    // An Extended is written as fixed-point text with Decimals places (held within 0 to 18),
    // trailing zeros trimmed, scientific from 1E18 on. With 18 places a small magnitude that
    // the fixed text would cut below its 18 significant digits (to "0" under about 5E-19) is
    // written in scientific notation with 18 significant digits instead, unless it is exactly
    // a Double that the fixed text gives back (SciMin 1E-7 stays "0.0000001").
    static std::string ExtendedToText(Extended Value, int Decimals);
    static bool ParseExtendedText(const std::string& Text, Extended& Value);
    // The ident of custom colour entry Index: "CustomColour 0" ... "CustomColour 15".
    static std::string CustomColorIdent(int Index);
    static constexpr int MaxCustomColors = 16;

private:
    bool IsIniType() const {
        return FStorageType == stIniFile || FStorageType == stBufferedIniFile;
    }
    void EnsureOpen();
    // The document reads and writes use now (loaded fresh from its file for the registry
    // and a direct INI file); nullptr when the storage is closed.
    TVexlIniFile* Document();
    TVexlIniFile* WriteTarget();
    void CommitWrite(TVexlIniFile* Doc);

    TVexlStorageType FStorageType;
    std::string FRegistryPath;
    std::string FRegistrySection;
    std::string FIniFile;
    std::string FIniSection;
    std::unique_ptr<TVexlIniFile> FReg;
    std::unique_ptr<TVexlIniFile> FIni;
    bool FIniBuffered = false;
    // The registry or direct INI file exists but could not be read at the last access.
    bool FUnreadableFile = false;
    bool FOpened = false;
    std::string FSection;
    std::vector<std::string> FCustomColors;
    bool FStoreValue = true;
};

} // namespace vexl
