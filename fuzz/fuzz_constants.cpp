// libFuzzer target for the custom constants file "customconsts.cfg". Each input is written
// as the file (in a private temporary folder) and read the way the program reads it at
// start; the same bytes, cut at every NUL, are also taken as a list of entries to save.
//
// Checked for every input:
//  * nothing raises while reading, and the lines read are those of an independent reading
//    of the text: byte-order marks at the start dropped, "\n", "\r\n" and "\r" end a line,
//    no line after a final line end, each line cut to the longest line at a character
//    boundary; the list is filled with the placeholders "Constant N=0" up to ten lines;
//  * every line read is at most the longest line and holds no line break, and a line of
//    UTF-8 text stays UTF-8 text;
//  * what is read, saved and read again is the same list, and the file saved from it is the
//    same bytes when saved again;
//  * any list of entries saved reads back as the same entries, with a line break inside an
//    entry read as a blank (and the byte-order marks in front of the first entry dropped);
//  * a line's name and value are the texts before and after its first "=", and it gives a
//    menu item exactly when its value reads as a number that is not zero, with that value.
#include "FuzzSupport.h"
#include "General.CustomConsts.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace quillon;
using fuzz::Check;
using fuzz::Fail;
using vexl::Extended;

namespace {

// The private folder and the constants file in it, made once per process.
const std::string& FileName() {
    static const std::string Name = [] {
        // Memory-backed when the machine has /dev/shm: every input rewrites the file.
        char Shared[] = "/dev/shm/quillon-fuzz-constants-XXXXXX";
        char Temporary[] = "/tmp/quillon-fuzz-constants-XXXXXX";
        const char* Root = mkdtemp(Shared);
        if (Root == nullptr) Root = mkdtemp(Temporary);
        if (Root == nullptr) Fail("cannot make a temporary folder");
        static char Cleanup[64] = {};
        std::snprintf(Cleanup, sizeof Cleanup, "%s", Root);
        std::atexit([] {
            std::error_code Ignored;
            std::filesystem::remove_all(Cleanup, Ignored);
        });
        vexl::DefaultFormatSettings() = vexl::InvariantFormatSettings();
        return std::string(Root) + "/" + CustomConstantsFileName;
    }();
    return Name;
}

void WriteFile(const std::string& Name, std::string_view Text) {
    std::FILE* F = std::fopen(Name.c_str(), "wb");
    if (F == nullptr) Fail("cannot write the constants file", Name);
    if (!Text.empty() && std::fwrite(Text.data(), 1, Text.size(), F) != Text.size())
        Fail("short write", Name);
    std::fclose(F);
}

std::string ReadFile(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

bool IsContinuationByte(char Ch) {
    return (static_cast<unsigned char>(Ch) & 0xC0) == 0x80;
}

// A line cut to the longest line, back to the first byte of the character the limit falls in.
std::string Fitted(std::string Line) {
    if (Line.size() <= MaxCustomConstantLineLength) return Line;
    size_t Cut = MaxCustomConstantLineLength;
    while (Cut > 0 && IsContinuationByte(Line[Cut])) --Cut;
    return Line.substr(0, Cut);
}

std::string_view WithoutMarks(std::string_view Text) {
    static constexpr std::string_view Mark = "\xEF\xBB\xBF";
    while (Text.substr(0, Mark.size()) == Mark) Text.remove_prefix(Mark.size());
    return Text;
}

// The lines of a file's text, read independently of the program's reader.
std::vector<std::string> ExpectedLines(std::string_view Text) {
    Text = WithoutMarks(Text);
    std::vector<std::string> Lines;
    std::string Line;
    bool Open = false; // a line has begun since the last line end
    for (size_t I = 0; I < Text.size(); ++I) {
        const char Ch = Text[I];
        if (Ch == '\r' || Ch == '\n') {
            Lines.push_back(Fitted(Line));
            Line.clear();
            Open = false;
            if (Ch == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
        } else {
            Line += Ch;
            Open = true;
        }
    }
    if (Open) Lines.push_back(Fitted(Line));
    return Lines;
}

std::vector<std::string> WithPlaceholders(std::vector<std::string> Lines) {
    for (int N = static_cast<int>(Lines.size()) + 1; N <= 10; ++N)
        Lines.push_back("Constant " + std::to_string(N) + "=0");
    return Lines;
}

std::string Describe(const std::vector<std::string>& Lines) {
    std::string Out;
    for (const std::string& Line : Lines) Out += "[" + Line + "]";
    return Out;
}

void CheckLine(const std::string& Line) {
    Check(Line.size() <= MaxCustomConstantLineLength, "a line longer than the limit", Line);
    Check(Line.find_first_of("\r\n") == std::string::npos, "a line with a line break", Line);

    const size_t Eq = Line.find('=');
    const std::string Name = CustomConstantName(Line);
    const std::string Value = CustomConstantValueText(Line);
    if (Eq == std::string::npos)
        Check(Name == Line && Value.empty(), "a line without = is all name", Line);
    else
        Check(Name == Line.substr(0, Eq) && Value == Line.substr(Eq + 1),
              "name and value split at the first =", Line);

    for (const vexl::TFormatSettings& S :
         {vexl::InvariantFormatSettings(), [] {
              vexl::TFormatSettings M = vexl::InvariantFormatSettings();
              M.DecimalSeparator = ",";
              M.ThousandSeparator = "\xE2\x80\xAF"; // U+202F NARROW NO-BREAK SPACE
              return M;
          }()}) {
        Extended Number = 0;
        const bool Read = vexl::ParseFloatText(Value, S, Number);
        Extended Item = 12345;
        const bool IsItem = CustomConstantMenuValue(Line, S, Item);
        const bool Expected = Read && std::isfinite(Number) && !vexl::FloatIsZero(Number);
        Check(IsItem == Expected, "menu item when the value reads as a number other than 0", Line);
        if (IsItem)
            Check(Item == Number, "the menu item's value is the number read", Line);
        else
            Check(Item == 12345, "a line that is no item changed the value", Line);
    }
}

void Exercise(const std::string& Input) {
    const std::string& File = FileName();

    // The input as the file on disk.
    WriteFile(File, Input);
    const std::vector<std::string> Loaded = LoadCustomConstants(File);
    const std::vector<std::string> Expected = WithPlaceholders(ExpectedLines(Input));
    Check(Loaded == Expected, "the file read otherwise than its lines",
          Describe(Loaded) + " / " + Describe(Expected));
    const bool Utf8 = vexl::IsValidUtf8(Input);
    for (const std::string& Line : Loaded) {
        CheckLine(Line);
        if (Utf8) Check(vexl::IsValidUtf8(Line), "a UTF-8 text read as a line that is not", Line);
    }

    // What is read is what the next start reads after a save, and saving is stable.
    SaveCustomConstants(File, Loaded);
    const std::string Saved = ReadFile(File);
    Check(LoadCustomConstants(File) == Loaded, "saved constants read back otherwise",
          Describe(Loaded));
    SaveCustomConstants(File, LoadCustomConstants(File));
    Check(ReadFile(File) == Saved, "saving the constants again changed the file", Saved);

    // The input as entries of the list (cut at NUL), as the constants dialog may hold them.
    std::vector<std::string> Entries;
    size_t Start = 0;
    while (Start < Input.size()) {
        size_t End = Input.find('\0', Start);
        if (End == std::string::npos) End = Input.size();
        Entries.push_back(Input.substr(Start, End - Start));
        Start = End + 1;
    }
    std::vector<std::string> Written;
    for (const std::string& Entry : Entries) {
        std::string Line = Fitted(Entry);
        for (char& Ch : Line)
            if (Ch == '\r' || Ch == '\n') Ch = ' ';
        Written.push_back(Line);
    }
    if (!Written.empty()) Written.front() = std::string(WithoutMarks(Written.front()));
    SaveCustomConstants(File, Entries);
    Check(LoadCustomConstants(File) == WithPlaceholders(Written),
          "saved entries read back otherwise", Describe(Entries));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    fuzz::NoEscape([&] { Exercise(Input); });
    return 0;
}
