/*
 * Reads, writes and parses the custom constants file, one "Name=Value" line per constant. Each
 * line is capped at MaxCustomConstantLineLength bytes without splitting a UTF-8 character. Loading
 * splits on CR, LF or CRLF and pads with "Constant N=0" placeholders up to
 * CustomConstantsPlaceholderCount. Saving turns stray breaks into spaces, ends every line with LF
 * and writes through SaveTextFileAtomic. A regular file that fails to read can be renamed aside
 * with CorruptFileSuffix.
 */
#include "General.CustomConsts.h"

#include "General.DM.h"
#include "General.DS.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.System.Tools.h"
#include "Vexl.VCL.StoreCtrls.h"

#include <cstdio>
#include <sys/stat.h>

namespace quillon {

std::string CustomConstantPlaceholder(int N) {
    return "Constant " + std::to_string(N) + "=0";
}

std::vector<std::string> CustomConstantPlaceholders() {
    std::vector<std::string> Lines;
    for (int N = 1; N <= CustomConstantsPlaceholderCount; ++N)
        Lines.push_back(CustomConstantPlaceholder(N));
    return Lines;
}

std::string FitCustomConstantLine(std::string Line) {
    // The limit counts bytes, not characters.
    if (Line.size() <= MaxCustomConstantLineLength) return Line;
    size_t Cut = MaxCustomConstantLineLength;
    // Back to the start of the character the limit falls into.
    while (Cut > 0 && (static_cast<unsigned char>(Line[Cut]) & 0xC0) == 0x80) --Cut;
    Line.resize(Cut);
    return Line;
}

std::vector<std::string> CustomConstantsFromText(std::string_view Text) {
    Text = vexl::SkipByteOrderMarks(Text);
    std::vector<std::string> Lines;
    size_t Pos = 0;
    // Each pass takes one line. "a\r\n\nb" gives "a", "" and "b", and a break at the very end adds
    // no empty line.
    while (Pos < Text.size()) {
        size_t End = Text.find_first_of("\r\n", Pos);
        if (End == std::string_view::npos) End = Text.size();
        Lines.push_back(FitCustomConstantLine(std::string(Text.substr(Pos, End - Pos))));
        Pos = End;
        if (Pos < Text.size() && Text[Pos] == '\r') ++Pos;
        if (Pos < Text.size() && Text[Pos] == '\n') ++Pos;
    }
    return Lines;
}

std::string CustomConstantsToText(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines) {
        // Replacement is one byte for one, so a fitted line stays within the limit.
        for (char Ch : FitCustomConstantLine(Line)) Text += (Ch == '\r' || Ch == '\n') ? ' ' : Ch;
        Text += '\n';
    }
    // A first line that begins with a byte-order mark would lose it when read back.
    const std::string_view Kept = vexl::SkipByteOrderMarks(Text);
    if (Kept.size() != Text.size()) Text.erase(0, Text.size() - Kept.size());
    return Text;
}

std::vector<std::string> LoadCustomConstants(const std::string& FileName) {
    std::vector<std::string> Lines;
    std::string Text;
    // When the read fails, Lines stays empty and every placeholder is used. A file with 3 lines is
    // padded with "Constant 4=0" onward, and lines beyond the count are kept.
    if (vexl::ReadSmallTextFile(FileName, MaxCustomConstantsFileSize, Text))
        Lines = CustomConstantsFromText(Text);
    for (int N = static_cast<int>(Lines.size()) + 1; N <= CustomConstantsPlaceholderCount; ++N)
        Lines.push_back(CustomConstantPlaceholder(N));
    return Lines;
}

void SaveCustomConstants(const std::string& FileName, const std::vector<std::string>& Lines) {
    vexl::SaveTextFileAtomic(FileName, CustomConstantsToText(Lines), MaxCustomConstantsFileSize);
}

bool SetAsideUnreadableCustomConstants(const std::string& FileName) {
    struct stat St {};
    // A missing file or anything that is not a regular file is left alone: false.
    if (FileName.empty() || ::stat(FileName.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
        return false;
    std::string Text;
    // A file that reads is not set aside.
    if (vexl::ReadSmallTextFile(FileName, MaxCustomConstantsFileSize, Text)) return false;
    return std::rename(FileName.c_str(), (FileName + CorruptFileSuffix).c_str()) == 0;
}

std::string CustomConstantName(const std::string& Line) {
    // Without '=', the whole line is the name.
    return Line.substr(0, Line.find('='));
}

std::string CustomConstantValueText(const std::string& Line) {
    const size_t Eq = Line.find('=');
    return Eq == std::string::npos ? std::string() : Line.substr(Eq + 1);
}

bool CustomConstantMenuValue(const std::string& Line, const vexl::TFormatSettings& Settings,
                             vexl::Extended& Value) {
    const vexl::Extended Number = vexl::FloatFromText(CustomConstantValueText(Line), Settings);
    // A value reading as zero, such as a placeholder's "=0", gives false and leaves Value
    // unchanged.
    if (vexl::FloatIsZero(Number)) return false;
    Value = Number;
    return true;
}

bool CustomConstantMenuValue(const std::string& Line, vexl::Extended& Value) {
    return CustomConstantMenuValue(Line, vexl::DefaultFormatSettings(), Value);
}

} // namespace quillon
