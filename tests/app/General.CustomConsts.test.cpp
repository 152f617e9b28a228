/*
 * Tests for the custom constants list: loading pads a file's lines with numbered placeholders up
 * to ten, saving writes one line per entry ending in "\n", and the name, value and menu-number
 * helpers split and parse a single line. File tests run in the CustomConstsFile fixture, whose
 * File() lies under the Root folder that SettingsFolderTest provides; the other tests call the
 * helpers on strings alone. Expected lists are built from PlaceholdersFrom and Concat, so each
 * case reads as its own lines followed by the padding. Limits are checked from both sides: lines
 * are cut to MaxCustomConstantLineLength, and files above MaxCustomConstantsFileSize are set aside
 * or refused.
 */
#include "General.CustomConsts.h"

#include "AppTestSupport.h"
#include "General.DS.h"
#include "Vexl.VCL.StoreCtrls.h"

using namespace quillon;
using apptest::ReadFile;
using apptest::WriteFile;
using vexl::Extended;

namespace {

using Lines = std::vector<std::string>;

// Builds the padding a load adds after a file's own lines, numbered by position up to 10;
// PlaceholdersFrom(4) gives the seven lines "Constant 4=0" to "Constant 10=0", and a First above
// 10 gives an empty list.
Lines PlaceholdersFrom(int First) {
    Lines Result;
    for (int N = First; N <= 10; ++N) Result.push_back("Constant " + std::to_string(N) + "=0");
    return Result;
}

// A is taken by value, so the caller's list is left alone and the joined copy comes back.
Lines Concat(Lines A, const Lines& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

class CustomConstsFile : public apptest::SettingsFolderTest {
protected:
    std::string File() const { return Root + "/customconsts.cfg"; }
};

} // namespace

TEST(CustomConsts, PlaceholderText) {
    EXPECT_EQ(CustomConstantPlaceholder(1), "Constant 1=0");
    EXPECT_EQ(CustomConstantPlaceholder(10), "Constant 10=0");
    EXPECT_EQ(CustomConstantPlaceholders(), PlaceholdersFrom(1));
}

// With no file the result is the ten placeholders, and each one is "=0", so none of them yields a
// menu value and Value keeps its -1.
TEST_F(CustomConstsFile, NoFileGivesTenPlaceholdersWithoutMenuItems) {
    const Lines Loaded = LoadCustomConstants(File());
    EXPECT_EQ(Loaded, PlaceholdersFrom(1));
    for (const std::string& Line : Loaded) {
        Extended Value = -1;
        EXPECT_FALSE(CustomConstantMenuValue(Line, vexl::InvariantFormatSettings(), Value));
        EXPECT_EQ(Value, -1) << "no value is handed out for " << Line;
    }
}

// Three lines from the file come first, then placeholders 4 to 10, which makes ten.
TEST_F(CustomConstsFile, FewLinesAreFilledUpToTen) {
    WriteFile(File(), "Rate=0.075\nYard=0.9144\nDozen=12\n");
    EXPECT_EQ(LoadCustomConstants(File()),
              Concat({"Rate=0.075", "Yard=0.9144", "Dozen=12"}, PlaceholdersFrom(4)));
}

// Padding only fills up to ten, so a longer file is neither cut nor padded.
TEST_F(CustomConstsFile, TwelveLinesAreKeptAndNothingIsAdded) {
    Lines Twelve;
    for (int I = 1; I <= 12; ++I)
        Twelve.push_back("C" + std::to_string(I) + "=" + std::to_string(I));
    std::string Text;
    for (const std::string& L : Twelve) Text += L + "\n";
    WriteFile(File(), Text);
    EXPECT_EQ(LoadCustomConstants(File()), Twelve);
}

TEST_F(CustomConstsFile, ReadingAcceptsWindowsLineEndsAByteOrderMarkAndNoFinalLineEnd) {
    // BOM, CRLF, a lone CR and a missing final line end all split the same way, and the empty line
    // stays as "", so five lines are loaded and the padding starts at 6.
    WriteFile(File(), "\xEF\xBB\xBFOne=1\r\nTwo=2\rThree=3\r\n\r\nLast=5");
    EXPECT_EQ(LoadCustomConstants(File()),
              Concat({"One=1", "Two=2", "Three=3", "", "Last=5"}, PlaceholdersFrom(6)));
}

TEST_F(CustomConstsFile, WrittenFileReadsBackUnchanged) {
    // Entries are written exactly as given, with no trimming or checks, so spaces, commas, a line
    // with no '=' and extra '=' signs all survive the round trip; seven lines mean padding from 8.
    const Lines List = {"G=9,80665", "Caf\xC3\xA9=2.5", "  spaced = 1 ", "NoEquals", "A=1=2",
                        "",          "Constant 7=0"};
    SaveCustomConstants(File(), List);
    EXPECT_EQ(ReadFile(File()),
              "G=9,80665\nCaf\xC3\xA9=2.5\n  spaced = 1 \nNoEquals\nA=1=2\n\nConstant 7=0\n");
    EXPECT_EQ(LoadCustomConstants(File()), Concat(List, PlaceholdersFrom(8)));
}

TEST_F(CustomConstsFile, LineBreakInsideAnEntryCannotSplitIt) {
    // A line break inside an entry is written as a space, so the entry still reads back as one
    // line.
    SaveCustomConstants(File(), {"Two\nLines=1", "Next=2"});
    EXPECT_EQ(LoadCustomConstants(File()), Concat({"Two Lines=1", "Next=2"}, PlaceholdersFrom(3)));
}

TEST_F(CustomConstsFile, SavingReplacesTheFileWhole) {
    WriteFile(File(), "Old1=1\nOld2=2\nOld3=3\n");
    SaveCustomConstants(File(), {"New=4"});
    EXPECT_EQ(ReadFile(File()), "New=4\n");
}

// A failed save throws EIniFileException and leaves no file behind at the target path.
TEST_F(CustomConstsFile, FailedWriteRaisesAndLeavesNoFile) {
    const std::string Missing = Root + "/no/such/folder/customconsts.cfg";
    EXPECT_THROW(SaveCustomConstants(Missing, {"A=1"}), vexl::EIniFileException);
    EXPECT_FALSE(apptest::fs::exists(Missing));
}

TEST_F(CustomConstsFile, UnreadableFileCountsAsNone) {
    // A folder at the file's path can't be read, and the load falls back to the ten placeholders
    // as if no file were there.
    apptest::fs::create_directories(File()); // a folder where the file should be
    EXPECT_EQ(LoadCustomConstants(File()), PlaceholdersFrom(1));
}

// The name is the text before the first '=' and the value is everything after it; with no '=' the
// whole line is the name and the value is empty.
TEST(CustomConsts, NameAndValueParts) {
    struct Case {
        const char* Line;
        const char* Name;
        const char* Value;
    };
    const Case Cases[] = {
        {"Rate=0.075", "Rate", "0.075"}, {"A=1=2", "A", "1=2"},
        {"NoEquals", "NoEquals", ""},    {"=5", "", "5"},
        {"Empty=", "Empty", ""},         {"", "", ""},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(CustomConstantName(C.Line), C.Name) << C.Line;
        EXPECT_EQ(CustomConstantValueText(C.Line), C.Value) << C.Line;
    }
}

// A line gives a menu item only when its value parses as a number other than zero; otherwise Value
// keeps the 99 it had. "1E-4000" parses but counts as zero, and "1=2" is not a number.
TEST(CustomConsts, MenuValueOnlyForNonZeroNumbers) {
    struct Case {
        const char* Line;
        bool Item;
        Extended Value;
    };
    const Case Cases[] = {
        {"Yard=0.9144", true, 0.9144L},
        {"Neg=-2.5", true, -2.5L},
        {"Big=1,234.5", true, 1234.5L},
        {"Sci=6.02E23", true, 6.02e23L},
        {"Zero=0", false, 0},
        {"MinusZero=-0.000", false, 0},
        {"BelowZeroThreshold=1E-4000", false, 0},
        {"Text=abc", false, 0},
        {"Empty=", false, 0},
        {"NoEquals", false, 0},
        {"Twice=1=2", false, 0},
    };
    const vexl::TFormatSettings Invariant = vexl::InvariantFormatSettings();
    for (const Case& C : Cases) {
        Extended Value = 99;
        EXPECT_EQ(CustomConstantMenuValue(C.Line, Invariant, Value), C.Item) << C.Line;
        EXPECT_EQ(Value, C.Item ? C.Value : 99) << C.Line;
    }
}

TEST(CustomConsts, MenuValueUsesTheGivenNumberFormat) {
    vexl::TFormatSettings Comma = vexl::InvariantFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    Extended Value = 0;
    ASSERT_TRUE(CustomConstantMenuValue("G=9,5", Comma, Value));
    EXPECT_EQ(Value, 9.5L);

    // The one-argument form reads in the system's format.
    const vexl::TFormatSettings Old = vexl::DefaultFormatSettings();
    // The default format is changed globally, so it is put back right after the call and before
    // the check, which keeps later tests reading in the old format.
    vexl::DefaultFormatSettings() = Comma;
    Value = 0;
    EXPECT_TRUE(CustomConstantMenuValue("G=1.000,25", Value));
    vexl::DefaultFormatSettings() = Old;
    EXPECT_EQ(Value, 1000.25L);
}

// Every byte-order mark at the start goes when reading, so a file that starts with two keeps
// the first constant's name through a save and a reload.
TEST_F(CustomConstsFile, EveryLeadingByteOrderMarkIsDroppedOnce) {
    // Both marks are dropped, so the first name stays "Pi" rather than keeping a mark that a save
    // would write back.
    const std::string Bom = "\xEF\xBB\xBF";
    WriteFile(File(), Bom + Bom + "Pi=3.14\nE=2.72\n");
    const Lines Loaded = LoadCustomConstants(File());
    EXPECT_EQ(Loaded, Concat({"Pi=3.14", "E=2.72"}, PlaceholdersFrom(3)));
    SaveCustomConstants(File(), Loaded);
    EXPECT_EQ(LoadCustomConstants(File()), Loaded);
    // A first line that begins with a mark is written without it, as it reads back.
    SaveCustomConstants(File(), {Bom + "X=1"});
    EXPECT_EQ(ReadFile(File()), "X=1\n");
}

// Lines are cut to the same length when read and when written, at a character boundary.
TEST(CustomConsts, LinesAreFittedToTheLimit) {
    // Each case must come out as a prefix of its input that is valid UTF-8 and no longer than Max
    // bytes.
    const size_t Max = MaxCustomConstantLineLength;
    const std::string E = "\xC3\xA9"; // two bytes
    std::string Accents;
    while (Accents.size() < Max + 10) Accents += E;
    const struct {
        std::string Line;
        size_t Expected;
    } Cases[] = {
        {std::string(Max, 'a'), Max},
        {std::string(Max + 1, 'a'), Max},
        {"a" + Accents, Max - 1}, // the limit falls inside a character
        {Accents, Max},
        {"", 0},
    };
    for (const auto& C : Cases) {
        const std::string Fitted = FitCustomConstantLine(C.Line);
        EXPECT_EQ(Fitted.size(), C.Expected) << C.Line.size();
        EXPECT_EQ(C.Line.compare(0, Fitted.size(), Fitted), 0);
        EXPECT_TRUE(IsValidUtf8(Fitted));
    }
    // Reading cuts the 3000-character line to Max and adds no placeholders, since padding belongs
    // to the file load and not to the text parse.
    EXPECT_EQ(CustomConstantsFromText(std::string(3000, 'x') + "\nB=2\n"),
              (Lines{std::string(Max, 'x'), "B=2"}));
    EXPECT_EQ(CustomConstantsToText({std::string(3000, 'x')}), std::string(Max, 'x') + "\n");
}

// A file just under the size limit with few, long lines: filled up with placeholders and
// saved, it must still be read at the next start, not shown as placeholders only.
TEST_F(CustomConstsFile, WhatALoadedFileSavesReadsBackWhole) {
    // Three lines of MaxCustomConstantsFileSize / 3 bytes each, newline included, stay within the
    // limit; for a limit of 3000 each line would be 999 characters plus "\n". The load adds seven
    // placeholders, and the padded list must still fit when it is saved and read back.
    std::string Text;
    for (int I = 0; I < 3; ++I) {
        std::string Line = "Big" + std::to_string(I) + "=1";
        Line.resize(MaxCustomConstantsFileSize / 3 - 1, '0');
        Text += Line + "\n";
    }
    ASSERT_LE(Text.size(), MaxCustomConstantsFileSize);
    WriteFile(File(), Text);
    const Lines Loaded = LoadCustomConstants(File());
    ASSERT_EQ(Loaded.size(), 10u);
    EXPECT_EQ(Loaded[0].rfind("Big0=1000", 0), 0u);
    SaveCustomConstants(File(), Loaded);
    EXPECT_EQ(LoadCustomConstants(File()), Loaded);
}

TEST_F(CustomConstsFile, AListTooLargeToReadBackIsNotWritten) {
    WriteFile(File(), "Old=1\n");
    // Lines of full length, numbering twice the file limit divided by the line limit, come to
    // about twice MaxCustomConstantsFileSize, so the save throws and "Old=1" stays.
    const Lines Huge(2 * MaxCustomConstantsFileSize / MaxCustomConstantLineLength,
                     std::string(MaxCustomConstantLineLength, '7'));
    EXPECT_THROW(SaveCustomConstants(File(), Huge), vexl::EIniFileException);
    EXPECT_EQ(ReadFile(File()), "Old=1\n");
}

TEST_F(CustomConstsFile, OnlyAFileTooLargeToReadIsSetAside) {
    // Setting aside returns false, and touches nothing, both when there is no file and when the
    // file can be read.
    EXPECT_FALSE(SetAsideUnreadableCustomConstants(File())); // none there
    WriteFile(File(), "A=1\n");
    EXPECT_FALSE(SetAsideUnreadableCustomConstants(File()));
    EXPECT_EQ(ReadFile(File()), "A=1\n");

    std::string Big = "Kept=42\n";
    // Padding with newlines to one byte over the limit makes the file unreadable, so it is moved
    // whole to File() + ".bad".
    Big.resize(MaxCustomConstantsFileSize + 1, '\n');
    WriteFile(File(), Big);
    EXPECT_TRUE(SetAsideUnreadableCustomConstants(File()));
    EXPECT_FALSE(apptest::fs::exists(File()));
    EXPECT_EQ(ReadFile(File() + ".bad"), Big);
}
