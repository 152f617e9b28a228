#include "Vexl.VCL.StoreCtrls.h"

#include "Vexl.Math.Conversions.h"
#include "Vexl.System.Tools.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sys/stat.h>
#include <sys/types.h>

namespace vexl {

namespace {

// ---------------------------------------------------------------------------
// Text helpers

bool IsBlank(char Ch) {
    return static_cast<unsigned char>(Ch) <= 32;
}
bool IsControl(char Ch) {
    const auto C = static_cast<unsigned char>(Ch);
    return C < 32 || C == 127;
}

std::string_view TrimView(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    return Text;
}

std::string LowerKey(std::string_view Name) {
    return AsciiLower(std::string(TrimView(Name)));
}

int HexDigitValue(char Ch) {
    if (Ch >= '0' && Ch <= '9') return Ch - '0';
    if (Ch >= 'a' && Ch <= 'f') return Ch - 'a' + 10;
    if (Ch >= 'A' && Ch <= 'F') return Ch - 'A' + 10;
    return -1;
}

// A value needs quotes when the reader would otherwise change it: blanks at an
// end would be trimmed, quotes at both ends would be taken off, control
// characters would end the line or vanish.
bool NeedsQuotes(std::string_view Value) {
    if (Value.empty()) return false;
    if (IsBlank(Value.front()) || IsBlank(Value.back())) return true;
    if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"') return true;
    // Bytes that are not UTF-8 would make the file no text (which the application sets
    // aside as damaged): they are written as escapes.
    return std::any_of(Value.begin(), Value.end(), IsControl) || !IsValidUtf8(Value);
}

std::string EncodeValue(std::string_view Value) {
    if (!NeedsQuotes(Value)) return std::string(Value);
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Out = "\"";
    for (size_t I = 0; I < Value.size(); ++I) {
        const char Ch = Value[I];
        // A UTF-8 character goes in as it is, any other byte from 128 up as an escape.
        if (static_cast<unsigned char>(Ch) >= 0x80) {
            char32_t CodePoint = 0;
            size_t Length = 0;
            if (Utf8Decode(Value, I, CodePoint, Length)) {
                Out.append(Value.substr(I, Length));
                I += Length - 1;
            } else {
                const auto C = static_cast<unsigned char>(Ch);
                Out += "\\x";
                Out += Hex[C >> 4];
                Out += Hex[C & 15];
            }
            continue;
        }
        switch (Ch) {
        case '\\': Out += "\\\\"; break;
        case '\n': Out += "\\n"; break;
        case '\r': Out += "\\r"; break;
        case '\t': Out += "\\t"; break;
        default:
            if (IsControl(Ch)) {
                const auto C = static_cast<unsigned char>(Ch);
                Out += "\\x";
                Out += Hex[C >> 4];
                Out += Hex[C & 15];
            } else {
                Out += Ch;
            }
        }
    }
    Out += '"';
    return Out;
}

std::string DecodeValue(std::string_view Value) {
    if (Value.size() < 2 || Value.front() != '"' || Value.back() != '"') return std::string(Value);
    Value = Value.substr(1, Value.size() - 2);
    std::string Out;
    Out.reserve(Value.size());
    for (size_t I = 0; I < Value.size(); ++I) {
        const char Ch = Value[I];
        if (Ch != '\\' || I + 1 >= Value.size()) {
            Out += Ch;
            continue;
        }
        const char Next = Value[I + 1];
        switch (Next) {
        case '\\':
            Out += '\\';
            ++I;
            break;
        case 'n':
            Out += '\n';
            ++I;
            break;
        case 'r':
            Out += '\r';
            ++I;
            break;
        case 't':
            Out += '\t';
            ++I;
            break;
        case 'x':
            if (I + 3 < Value.size() && HexDigitValue(Value[I + 2]) >= 0 &&
                HexDigitValue(Value[I + 3]) >= 0) {
                Out += static_cast<char>(HexDigitValue(Value[I + 2]) * 16 +
                                         HexDigitValue(Value[I + 3]));
                I += 3;
                break;
            }
            Out += Ch;
            break;
        default: Out += Ch; break;
        }
    }
    return Out;
}

} // namespace

// ---------------------------------------------------------------------------
// TVexlIniFile

TVexlIniFile::TVexlIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

void TVexlIniFile::Clear() {
    FModified = FModified || !FSections.empty();
    FSections.clear();
    FSectionIndex.clear();
}

const TVexlIniFile::TSection* TVexlIniFile::FindSection(std::string_view Section) const {
    const auto It = FSectionIndex.find(LowerKey(Section));
    return It == FSectionIndex.end() ? nullptr : &FSections[It->second];
}

TVexlIniFile::TSection& TVexlIniFile::ObtainSection(std::string_view Section) {
    const std::string Key = LowerKey(Section);
    const auto It = FSectionIndex.find(Key);
    if (It != FSectionIndex.end()) return FSections[It->second];
    FSectionIndex.emplace(Key, FSections.size());
    FSections.push_back(TSection{std::string(TrimView(Section)), {}, {}});
    return FSections.back();
}

void TVexlIniFile::LoadFromText(std::string_view Text) {
    FSections.clear();
    FSectionIndex.clear();
    FModified = false;
    Text = SkipByteOrderMarks(Text);

    TSection* Current = nullptr;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        size_t End = Text.find_first_of("\r\n", Pos);
        if (End == std::string_view::npos) End = Text.size();
        const std::string_view Line = TrimView(Text.substr(Pos, End - Pos));
        Pos = End;
        if (Pos < Text.size() && Text[Pos] == '\r') ++Pos;
        if (Pos < Text.size() && Text[Pos] == '\n') ++Pos;

        if (Line.empty() || Line.front() == ';' || Line.front() == '#') continue;
        if (Line.front() == '[') {
            // A header without its "]" (or with an empty name) is not a section we
            // can name: the keys after it belong to no section and are skipped.
            const size_t Close = Line.find(']');
            const std::string_view Name = Close == std::string_view::npos
                                              ? std::string_view{}
                                              : TrimView(Line.substr(1, Close - 1));
            Current = Name.empty() ? nullptr : &ObtainSection(Name);
            continue;
        }
        const size_t Eq = Line.find('=');
        if (Eq == std::string_view::npos || Current == nullptr) continue;
        const std::string_view Name = TrimView(Line.substr(0, Eq));
        if (Name.empty()) continue;
        std::string Value = DecodeValue(TrimView(Line.substr(Eq + 1)));
        const std::string Key = LowerKey(Name);
        const auto It = Current->Index.find(Key);
        if (It != Current->Index.end()) {
            Current->Entries[It->second].Value = std::move(Value);
        } else {
            Current->Index.emplace(Key, Current->Entries.size());
            Current->Entries.push_back(TEntry{std::string(Name), std::move(Value)});
        }
    }
}

std::string TVexlIniFile::SaveToText() const {
    std::string Out;
    for (size_t S = 0; S < FSections.size(); ++S) {
        if (S > 0) Out += '\n';
        Out += '[';
        Out += FSections[S].Name;
        Out += "]\n";
        for (const TEntry& E : FSections[S].Entries) {
            Out += E.Name;
            Out += '=';
            Out += EncodeValue(E.Value);
            Out += '\n';
        }
    }
    return Out;
}

bool TVexlIniFile::LoadFromFile() {
    FSections.clear();
    FSectionIndex.clear();
    FModified = false;
    if (FFileName.empty()) return false;
    // A FIFO in place of the file cannot hang the reader; anything but a regular file
    // of a sane size counts as unreadable.
    std::string Text;
    if (!ReadSmallTextFile(FFileName, MaxSettingsFileSize, Text)) return false;
    LoadFromText(Text);
    return true;
}

void TVexlIniFile::SaveToFile() {
    SaveTextFileAtomic(FFileName, SaveToText(), MaxSettingsFileSize);
    FModified = false;
}

bool TVexlIniFile::SectionExists(std::string_view Section) const {
    return FindSection(Section) != nullptr;
}

bool TVexlIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    const TSection* S = FindSection(Section);
    return S != nullptr && S->Index.count(LowerKey(Ident)) != 0;
}

std::string TVexlIniFile::ReadString(std::string_view Section, std::string_view Ident,
                                     const std::string& Default) const {
    const TSection* S = FindSection(Section);
    if (S == nullptr) return Default;
    const auto It = S->Index.find(LowerKey(Ident));
    return It == S->Index.end() ? Default : S->Entries[It->second].Value;
}

bool TVexlIniFile::ValidSectionName(std::string_view Section) {
    Section = TrimView(Section);
    return !Section.empty() && Section.find(']') == std::string_view::npos &&
           std::none_of(Section.begin(), Section.end(), IsControl);
}

bool TVexlIniFile::ValidIdent(std::string_view Ident) {
    Ident = TrimView(Ident);
    return !Ident.empty() && Ident.find('=') == std::string_view::npos && Ident.front() != '[' &&
           Ident.front() != ';' && Ident.front() != '#' &&
           std::none_of(Ident.begin(), Ident.end(), IsControl);
}

void TVexlIniFile::WriteString(std::string_view Section, std::string_view Ident,
                               const std::string& Value) {
    if (!ValidSectionName(Section))
        throw EIniFileException("Invalid section name \"" + std::string(Section) + "\"");
    if (!ValidIdent(Ident))
        throw EIniFileException("Invalid key name \"" + std::string(Ident) + "\"");
    TSection& S = ObtainSection(Section);
    const std::string Key = LowerKey(Ident);
    const auto It = S.Index.find(Key);
    if (It != S.Index.end()) {
        TEntry& E = S.Entries[It->second];
        if (E.Value != Value) {
            E.Value = Value;
            FModified = true;
        }
        return;
    }
    S.Index.emplace(Key, S.Entries.size());
    S.Entries.push_back(TEntry{std::string(TrimView(Ident)), Value});
    FModified = true;
}

void TVexlIniFile::DeleteKey(std::string_view Section, std::string_view Ident) {
    const auto SIt = FSectionIndex.find(LowerKey(Section));
    if (SIt == FSectionIndex.end()) return;
    TSection& S = FSections[SIt->second];
    const auto It = S.Index.find(LowerKey(Ident));
    if (It == S.Index.end()) return;
    S.Entries.erase(S.Entries.begin() + static_cast<std::ptrdiff_t>(It->second));
    S.Index.clear();
    for (size_t I = 0; I < S.Entries.size(); ++I) S.Index.emplace(LowerKey(S.Entries[I].Name), I);
    FModified = true;
}

void TVexlIniFile::EraseSection(std::string_view Section) {
    const auto SIt = FSectionIndex.find(LowerKey(Section));
    if (SIt == FSectionIndex.end()) return;
    FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(SIt->second));
    FSectionIndex.clear();
    for (size_t I = 0; I < FSections.size(); ++I)
        FSectionIndex.emplace(LowerKey(FSections[I].Name), I);
    FModified = true;
}

std::vector<std::string> TVexlIniFile::ReadSections() const {
    std::vector<std::string> Names;
    for (const TSection& S : FSections) Names.push_back(S.Name);
    return Names;
}

std::vector<std::string> TVexlIniFile::ReadSection(std::string_view Section) const {
    std::vector<std::string> Names;
    if (const TSection* S = FindSection(Section))
        for (const TEntry& E : S->Entries) Names.push_back(E.Name);
    return Names;
}

// ---------------------------------------------------------------------------
// Value encodings

std::string TVexlStoreCtrl::IntegerToText(int32_t Value) {
    return std::to_string(Value);
}

bool TVexlStoreCtrl::ParseIntegerText(std::string_view Text, int32_t& Value) {
    std::string S(TrimView(Text));
    // "0x1F" is read as "$1F"; the two characters "0x" alone are not hexadecimal.
    if (S.size() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S = "$" + S.substr(2);
    size_t Pos = 0;
    bool Negative = false;
    if (Pos < S.size() && (S[Pos] == '+' || S[Pos] == '-')) Negative = S[Pos++] == '-';
    if (Pos >= S.size()) return false;
    if (S[Pos] == '$') {
        // Hexadecimal: up to 32 bits, taken as the bit pattern of a signed value,
        // so
        // "$FF000018" is the system colour -16777192.
        ++Pos;
        if (Pos >= S.size()) return false;
        uint64_t Bits = 0;
        for (; Pos < S.size(); ++Pos) {
            const int D = HexDigitValue(S[Pos]);
            if (D < 0) return false;
            Bits = Bits * 16 + static_cast<uint64_t>(D);
            if (Bits > 0xFFFFFFFFull) return false;
        }
        uint32_t Pattern = static_cast<uint32_t>(Bits);
        if (Negative) Pattern = 0u - Pattern;
        Value = static_cast<int32_t>(Pattern);
        return true;
    }
    int64_t Magnitude = 0;
    for (; Pos < S.size(); ++Pos) {
        if (S[Pos] < '0' || S[Pos] > '9') return false;
        Magnitude = Magnitude * 10 + (S[Pos] - '0');
        if (Magnitude > 2147483648LL) return false;
    }
    const int64_t Result = Negative ? -Magnitude : Magnitude;
    if (Result > 2147483647LL) return false;
    Value = static_cast<int32_t>(Result);
    return true;
}

std::string TVexlStoreCtrl::ExtendedToText(Extended Value, int Decimals) {
    const int Places = std::clamp(Decimals, 0, 18);
    std::string Text =
        FloatToFixedText(Value, Places, DefaultFormatSettings(), false, true, false, false);
    // A negative value too small for the places gives "-0"; zero has no sign here.
    if (Text == "-0") Text = "0";
    // With the most places (what every caller asks for to keep a value), a small magnitude
    // can lose significant digits to the places, down to "0" below about 5E-19. The fixed
    // text stays when it holds the value's 18 significant digits, or, for a value that is
    // exactly a Double (a setting kept as a Double), when it reads back as that Double;
    // otherwise the value is written in scientific notation with 18 significant digits,
    // which the reader takes as well.
    if (Places == 18 && Value != 0 && std::isfinite(Value)) {
        const TFormatSettings& Settings = DefaultFormatSettings();
        const std::string Sci = FloatToSciText(Value, 17, Settings, false, false, true);
        Extended Fixed = 0;
        Extended Scientific = 0;
        const bool FixedReads = ParseFloatText(Text, Settings, Fixed);
        const auto AsDouble = static_cast<Double>(Value);
        const bool KeepsDigits =
            FixedReads && ParseFloatText(Sci, Settings, Scientific) && Fixed == Scientific;
        const bool KeepsDouble = FixedReads && static_cast<Extended>(AsDouble) == Value &&
                                 static_cast<Double>(Fixed) == AsDouble;
        if (!KeepsDigits && !KeepsDouble) Text = Sci;
    }
    return Text;
}

bool TVexlStoreCtrl::ParseExtendedText(const std::string& Text, Extended& Value) {
    if (TrimView(Text).empty()) return false;
    Extended Parsed = 0;
    if (!ParseFloatText(Text, DefaultFormatSettings(), Parsed)) return false;
    Value = Parsed;
    return true;
}

std::string TVexlStoreCtrl::CustomColorIdent(int Index) {
    return "CustomColour " + std::to_string(Index);
}

// ---------------------------------------------------------------------------
// TVexlStoreCtrl

TVexlStoreCtrl::TVexlStoreCtrl(TComponent* AOwner)
    : TVexlBaseComponent(AOwner), FStorageType(DefaultStorageType),
      FRegistryPath("\\Software\\Orvane"), FRegistrySection("Defaults"),
      FIniFile("%AppDir%\\orvdevlib.ini"), FIniSection("Defaults") {}

TVexlStoreCtrl::~TVexlStoreCtrl() {
    FCustomColors.clear();
    try {
        ForceCloseStorage();
    } catch (...) {
        // Nobody is left to tell; the previous file is intact.
    }
}

void TVexlStoreCtrl::SetStorageType(TVexlStorageType Value) {
    if (Value == FStorageType) return;
    std::exception_ptr Failure;
    if (FOpened) {
        try {
            ForceCloseStorage();
        } catch (...) {
            Failure = std::current_exception();
        }
    }
    FStorageType = Value;
    if (Failure) std::rethrow_exception(Failure);
}

void TVexlStoreCtrl::SetRegPath(const std::string& Value) {
    if (Value == FRegistryPath) return;
    std::exception_ptr Failure;
    if (FOpened && FStorageType == stRegistry) {
        try {
            ForceCloseStorage();
        } catch (...) {
            Failure = std::current_exception();
        }
    }
    FRegistryPath = Value;
    if (Failure) std::rethrow_exception(Failure);
}

void TVexlStoreCtrl::SetIniFile(const std::string& Value) {
    if (Value == FIniFile) return;
    std::exception_ptr Failure;
    if (FOpened && IsIniType()) {
        try {
            ForceCloseStorage();
        } catch (...) {
            Failure = std::current_exception();
        }
    }
    FIniFile = Value;
    if (Failure) std::rethrow_exception(Failure);
}

void TVexlStoreCtrl::SetRegSection(const std::string& Value) {
    if (Value == FRegistrySection) return;
    FRegistrySection = Value;
    if (FStorageType == stRegistry) FSection = SubstituteUserName(Value);
}

void TVexlStoreCtrl::SetIniSection(const std::string& Value) {
    if (Value == FIniSection) return;
    FIniSection = Value;
    if (IsIniType()) FSection = SubstituteUserName(Value);
}

void TVexlStoreCtrl::SetCustomColors(const std::vector<std::string>& Value) {
    FCustomColors = Value;
}

std::string TVexlStoreCtrl::ExpandedIniFileName() const {
    if (FIniFile.empty()) return {};
    // An absolute name is complete already: "%USER%" and "\" may be part of its folder
    // names on this platform, so they are left as they are.
    if (FIniFile.front() == '/') return FIniFile;
    std::string Name = ExpandPathMacros(FIniFile);
    std::replace(Name.begin(), Name.end(), '\\', '/');
    return Name;
}

std::string TVexlStoreCtrl::RegistryFileName() const {
    std::string Path = SubstituteUserName(FRegistryPath);
    std::replace(Path.begin(), Path.end(), '\\', '/');
    // Key names become folder names; empty, "." and ".." parts are dropped so
    // that a key path can never leave the config folder.
    std::vector<std::string> Parts;
    size_t Pos = 0;
    while (Pos <= Path.size()) {
        size_t End = Path.find('/', Pos);
        if (End == std::string::npos) End = Path.size();
        std::string Part = Path.substr(Pos, End - Pos);
        if (!Part.empty() && Part != "." && Part != "..") Parts.push_back(std::move(Part));
        Pos = End + 1;
    }
    if (Parts.empty()) return {};
    const std::string Config = ShellFolderPath(fkAppData, true);
    if (Config.empty()) return {};
    std::string Name = Config;
    for (const std::string& Part : Parts) Name += "/" + Part;
    return Name + ".ini";
}

void TVexlStoreCtrl::OpenStorage() {
    CloseStorage();
    if (FOpened) return; // a buffered INI file stays open
    switch (FStorageType) {
    case stRegistry: {
        if (FRegistryPath.empty() || FRegistrySection.empty()) return;
        std::string Name = RegistryFileName();
        if (Name.empty()) return;
        FReg = std::make_unique<TVexlIniFile>(std::move(Name));
        FSection = SubstituteUserName(FRegistrySection);
        FOpened = true;
        break;
    }
    case stIniFile:
    case stBufferedIniFile: {
        if (FIniFile.empty() || FIniSection.empty() || FIni) return;
        std::string Name = ExpandedIniFileName();
        if (Name.empty()) return;
        // The file's own folder is created when missing (its parent must exist); a
        // failure shows later, when the file is written.
        const std::string Dir = DirectoryPart(Name);
        if (!DirectoryExists(Dir)) ::mkdir(Dir.c_str(), 0777);
        FIni = std::make_unique<TVexlIniFile>(std::move(Name));
        FIniBuffered = FStorageType == stBufferedIniFile;
        if (FIniBuffered) FIni->LoadFromFile();
        FSection = SubstituteUserName(FIniSection);
        FOpened = true;
        break;
    }
    case stNone: break;
    }
}

void TVexlStoreCtrl::CloseStorage() {
    if (FReg) {
        FReg.reset();
        FOpened = false;
    }
    if (FIni && !FIniBuffered) {
        FIni.reset();
        FOpened = false;
    }
}

void TVexlStoreCtrl::ForceCloseStorage() {
    std::unique_ptr<TVexlIniFile> Ini = std::move(FIni);
    const bool Buffered = FIniBuffered;
    FReg.reset();
    FIniBuffered = false;
    FOpened = false;
    // Only a changed document is written, so a file that could not be read is
    // never replaced by an empty one merely because the store was closed.
    if (Ini && Buffered && Ini->Modified()) Ini->SaveToFile();
}

void TVexlStoreCtrl::EnsureOpen() {
    if (!FOpened) OpenStorage();
}

TVexlIniFile* TVexlStoreCtrl::Document() {
    EnsureOpen();
    FUnreadableFile = false;
    if (!FOpened) return nullptr;
    TVexlIniFile* Doc = nullptr;
    if (FStorageType == stRegistry && FReg)
        Doc = FReg.get();
    else if (IsIniType() && FIni)
        Doc = FIni.get();
    if (Doc != nullptr && (Doc == FReg.get() || !FIniBuffered)) {
        // Read afresh for each access; a file that is there but cannot be read (too
        // large, no permission, not a regular file) is noted for the writes.
        struct stat St {};
        FUnreadableFile = !Doc->LoadFromFile() && ::stat(Doc->FileName().c_str(), &St) == 0;
    }
    return Doc;
}

TVexlIniFile* TVexlStoreCtrl::WriteTarget() {
    if (FStorageType == stNone) return nullptr;
    TVexlIniFile* Doc = Document();
    // An empty section is a storage that stayed closed: the write is ignored.
    if (Doc == nullptr || TrimView(FSection).empty()) return nullptr;
    // Writing the one value into an empty document would replace the file and every
    // setting in it.
    if (FUnreadableFile)
        throw EIniFileException("Unable to write to " + Doc->FileName() +
                                ": the file cannot be read");
    return Doc;
}

void TVexlStoreCtrl::CommitWrite(TVexlIniFile* Doc) {
    if (Doc == FReg.get()) {
        ForceDirectories(DirectoryPart(Doc->FileName()));
        Doc->SaveToFile();
    } else if (Doc == FIni.get() && !FIniBuffered) {
        Doc->SaveToFile();
    }
}

std::string TVexlStoreCtrl::ReadString(const std::string& Ident, const std::string& Default) {
    try {
        if (FStorageType == stNone) return {};
        const TVexlIniFile* Doc = Document();
        if (Doc == nullptr) return Default;
        return Doc->ReadString(FSection, Ident, Default);
    } catch (...) {
        // Reading stored settings never raises (a failed allocation included).
        return Default;
    }
}

void TVexlStoreCtrl::WriteString(const std::string& Ident, const std::string& Value) {
    TVexlIniFile* Doc = WriteTarget();
    if (Doc == nullptr) return;
    Doc->WriteString(FSection, Ident, Value);
    CommitWrite(Doc);
}

int32_t TVexlStoreCtrl::ReadInteger(const std::string& Ident, int32_t Default) {
    int32_t Value = Default;
    if (!ParseIntegerText(ReadString(Ident, std::string()), Value)) return Default;
    return Value;
}

void TVexlStoreCtrl::WriteInteger(const std::string& Ident, int32_t Value) {
    WriteString(Ident, IntegerToText(Value));
}

bool TVexlStoreCtrl::ReadBoolean(const std::string& Ident, bool Default) {
    if (FStorageType == stNone) return false;
    return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

void TVexlStoreCtrl::WriteBoolean(const std::string& Ident, bool Value) {
    WriteString(Ident, Value ? "1" : "0");
}

Extended TVexlStoreCtrl::ReadExtended(const std::string& Ident, Extended Default) {
    Extended Value = Default;
    try {
        if (!ParseExtendedText(ReadString(Ident, std::string()), Value)) return Default;
    } catch (...) {
        return Default;
    }
    return Value;
}

void TVexlStoreCtrl::WriteExtended(const std::string& Ident, int Decimals, Extended Value) {
    if (FStorageType == stNone) return;
    WriteString(Ident, ExtendedToText(Value, Decimals));
}

TColor TVexlStoreCtrl::ReadColor(const std::string& Ident, TColor Default) {
    return ReadInteger(Ident, Default);
}

void TVexlStoreCtrl::WriteColor(const std::string& Ident, TColor Value) {
    WriteInteger(Ident, Value);
}

bool TVexlStoreCtrl::ValueExists(const std::string& Ident) {
    try {
        if (FStorageType == stNone) return false;
        const TVexlIniFile* Doc = Document();
        return Doc != nullptr && Doc->ValueExists(FSection, Ident);
    } catch (...) {
        return false;
    }
}

void TVexlStoreCtrl::ReadCustomColors() {
    FCustomColors.clear();
    for (int I = 0; I < MaxCustomColors; ++I) {
        std::string Text = ReadString(CustomColorIdent(I), std::string());
        if (!Text.empty()) FCustomColors.push_back(std::move(Text));
    }
}

void TVexlStoreCtrl::WriteCustomColors() {
    const size_t Count = std::min<size_t>(FCustomColors.size(), MaxCustomColors);
    for (size_t I = 0; I < Count; ++I)
        WriteString(CustomColorIdent(static_cast<int>(I)), FCustomColors[I]);
    // The keys after the list's last entry go, or the list would read back with entries it
    // no longer has (those of a longer list, or read from a gap: keys 0, 1 and 5 are read
    // as three entries, and 5 would stay beside the new 2). An empty list leaves the keys.
    if (Count == 0) return;
    for (int I = static_cast<int>(Count); I < MaxCustomColors; ++I) DeleteKey(CustomColorIdent(I));
}

void TVexlStoreCtrl::DeleteKey(const std::string& Ident) {
    TVexlIniFile* Doc = WriteTarget();
    if (Doc == nullptr || !Doc->ValueExists(FSection, Ident)) return;
    Doc->DeleteKey(FSection, Ident);
    CommitWrite(Doc);
}

} // namespace vexl
