/*
 * Tests the locale and text helpers. They cover conversion of strftime patterns into the library's
 * pattern letters, mapping of currency placement flags to positive and negative currency layouts,
 * and format-settings records built from a named locale or from the environment. They also cover
 * UTF-8 counting, decoding, encoding, lowercasing and trimming, the check that turns infinities
 * and NaN into errors, the overridable clock and a strict C-notation number parser. Most tests are
 * tables whose input is streamed into the failure message. The locale-record test compiles its own
 * locales through PrivateLocales, so its results do not depend on what the machine has installed.
 */
#include "Vexl.SysUtils.h"

#include "Vexl.Globals.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vexl;
using namespace vexl::test;

// Each row maps a strftime pattern to the library pattern. %M becomes "nn" because "mm" already
// means month, %p becomes "ampm", %D and %T expand to their composite forms, and "%-" drops the
// leading zero, so "%-d" gives "d" and "%-I" gives "h".
TEST(StrftimeToPattern, ConvertsCommonLocalePatterns) {
    struct Case {
        const char* In;
        const char* Out;
    } Cases[] = {
        {"%m/%d/%y", "mm/dd/yy"},
        {"%d.%m.%Y", "dd.mm.yyyy"},
        {"%Y-%m-%d", "yyyy-mm-dd"},
        {"%H:%M:%S", "hh:nn:ss"},
        {"%I:%M:%S %p", "hh:nn:ss ampm"},
        {"%e %B %Y", "d mmmm yyyy"},
        {"%D", "mm/dd/yy"},
        {"%T", "hh:nn:ss"},
        // A dropped time zone leaves no blank behind.
        {"%I:%M:%S %p %Z", "hh:nn:ss ampm"},
        {"%a %d %b %Y %Z %T", "ddd dd mmm yyyy hh:nn:ss"},
        // Literal letters are quoted so that they do not read as fields.
        {"%a, %Y.eko %bren %da", "ddd, yyyy.\"eko\" mmm\"ren\" dd\"a\""},
        {"%Y\u5E74%m\u6708%d\u65E5", "yyyy\u5E74mm\u6708dd\u65E5"},
        {"%-d.%-m.%Y", "d.m.yyyy"},
        {"%-I:%M %p", "h:nn ampm"},
        {"100%%", "100%"},
    };
    // Appending the input names the failing row in the test output.
    for (const auto& C : Cases) EXPECT_EQ(StrftimeToPattern(C.In), C.Out) << C.In;
}

// The first argument says whether the symbol leads and the second whether a space separates it
// from the value. As the last row shows, a second argument of 2 gives the same layout as 0.
TEST(LocaleCurrency, PositiveLayout) {
    EXPECT_EQ(CurrencyFormatFromLocale(true, 0), cfSymbolValue);       // $1.00
    EXPECT_EQ(CurrencyFormatFromLocale(false, 0), cfValueSymbol);      // 1.00$
    EXPECT_EQ(CurrencyFormatFromLocale(true, 1), cfSymbolSpaceValue);  // $ 1.00
    EXPECT_EQ(CurrencyFormatFromLocale(false, 1), cfValueSpaceSymbol); // 1,00 EUR
    EXPECT_EQ(CurrencyFormatFromLocale(true, 2), cfSymbolValue);
}

// The arguments are symbol-first, space and sign position. In the table, 0 puts brackets around, 1
// puts the sign before both, 2 after both, 3 right before the symbol and 4 right after it. A
// position of -1 falls back to the sign in front.
TEST(LocaleCurrency, NegativeLayout) {
    struct Case {
        bool SymbolFirst;
        int Space, SignPosn;
        TNegativeCurrencyFormat Expected;
    } Cases[] = {
        {true, 0, 0, ncfBracketsSymbolValue},       // ($1)
        {true, 0, 1, ncfNegativeSymbolValue},       // -$1
        {true, 0, 4, ncfSymbolNegativeValue},       // $-1
        {true, 0, 2, ncfSymbolValueNegative},       // $1-
        {false, 0, 0, ncfBracketsValueSymbol},      // (1$)
        {false, 0, 1, ncfNegativeValueSymbol},      // -1$
        {false, 0, 3, ncfValueNegativeSymbol},      // 1-$
        {false, 0, 2, ncfValueSymbolNegative},      // 1$-
        {false, 0, 4, ncfValueSymbolNegative},      // 1$-
        {false, 1, 1, ncfNegativeValueSpaceSymbol}, // -1 $
        {true, 1, 1, ncfNegativeSymbolSpaceValue},  // -$ 1
        {true, 1, 3, ncfNegativeSymbolSpaceValue},  // -$ 1
        {false, 1, 2, ncfValueSpaceSymbolNegative}, // 1 $-
        {true, 1, 2, ncfSymbolSpaceValueNegative},  // $ 1-
        {true, 1, 4, ncfSymbolSpaceNegativeValue},  // $ -1
        {false, 1, 3, ncfValueNegativeSpaceSymbol}, // 1- $
        {true, 1, 0, ncfBracketsSymbolSpaceValue},  // ($ 1)
        {false, 1, 0, ncfBracketsValueSpaceSymbol}, // (1 $)
        {true, 0, -1, ncfNegativeSymbolValue},      // not given: sign in front
    };
    // All three inputs are streamed so a failing row can be told apart from its neighbours.
    for (const auto& C : Cases)
        EXPECT_EQ(NegCurrFormatFromLocale(C.SymbolFirst, C.Space, C.SignPosn), C.Expected)
            << C.SymbolFirst << " " << C.Space << " " << C.SignPosn;
}

namespace {

// Compiles the named locales from the C library's locale sources into a private folder
// and points LOCPATH and LC_ALL there, so that the test sees exactly those locales and
// never the machine's own. Available() is false where the sources or localedef are missing.
class PrivateLocales {
public:
    // Each name is compiled with its UTF-8 charmap into the temporary folder as "<name>.UTF-8". A
    // failure clears FAvailable, but the remaining names are still tried.
    explicit PrivateLocales(std::initializer_list<const char*> Names) {
        for (const char* Name : Names) {
            const std::string Command = "localedef -i " + std::string(Name) + " -f UTF-8 " +
                                        FFolder.File(std::string(Name) + ".UTF-8") +
                                        " >/dev/null 2>&1";
            // The output is discarded, so only the exit status decides. It is nonzero when
            // localedef or the locale source is missing.
            if (std::system(Command.c_str()) != 0) FAvailable = false;
        }
        // LOCPATH is set even after a failed compile; the caller checks Available() and skips.
        setenv("LOCPATH", FFolder.Path().c_str(), 1);
    }
    bool Available() const { return FAvailable; }

private:
    // Members are built in declaration order before the constructor body runs, so the folder
    // already exists when the loop writes into it.
    TempFolder FFolder{"vexl-locales"};
    ScopedEnvironment FEnvironment{"LOCPATH", "LC_ALL", "LANG"};
    // Only a failed localedef clears this flag.
    bool FAvailable = true;
};

} // namespace

// German should give a comma decimal, a point for thousands, the euro after the value with a
// space, and the sign before the value. The short date pattern is written with "/", while the
// separator itself is reported separately as ".".
TEST(FormatSettingsFromLocale, ReadsSeparatorsCurrencyPatternsAndNames) {
    PrivateLocales Locales({"de_DE", "en_US"});
    // The test is skipped rather than failed where localedef or the locale sources are absent.
    if (!Locales.Available()) GTEST_SKIP() << "no locale sources to compile de_DE and en_US";

    const TFormatSettings De = FormatSettingsFromLocale("de_DE.UTF-8");
    EXPECT_EQ(De.DecimalSeparator, ",");
    EXPECT_EQ(De.ThousandSeparator, ".");
    EXPECT_EQ(De.CurrencyString, "\u20AC");
    EXPECT_EQ(De.CurrencyFormat, cfValueSpaceSymbol);         // 1,00 EUR
    EXPECT_EQ(De.NegCurrFormat, ncfNegativeValueSpaceSymbol); // -1,00 EUR
    EXPECT_EQ(De.CurrencyDecimals, 2);
    EXPECT_EQ(De.DateSeparator, ".");
    EXPECT_EQ(De.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(De.TimeSeparator, ":");
    EXPECT_EQ(De.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(De.ShortTimeFormat, "hh:nn");
    // Month and day name arrays are zero based, so index 0 is January and Sunday, and
    // ShortDayNames[1] is Monday.
    EXPECT_EQ(De.LongMonthNames[0], "Januar");
    EXPECT_EQ(De.LongMonthNames[2], "M\u00E4rz");
    EXPECT_EQ(De.LongDayNames[0], "Sonntag");
    EXPECT_EQ(De.ShortDayNames[1], "Mo");

    // The default record is read the same way from the user's environment.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    // An empty name reads the locale from the environment, here the LC_ALL set just above.
    const TFormatSettings Us = FormatSettingsFromLocale("");
    EXPECT_EQ(Us.DecimalSeparator, ".");
    EXPECT_EQ(Us.ThousandSeparator, ",");
    EXPECT_EQ(Us.CurrencyString, "$");
    EXPECT_EQ(Us.CurrencyFormat, cfSymbolValue);
    EXPECT_EQ(Us.NegCurrFormat, ncfNegativeSymbolValue);
    EXPECT_EQ(Us.ShortDateFormat, "mm/dd/yyyy");
    EXPECT_EQ(Us.DateSeparator, "/");
    // The US record carries the "ampm" field in both time patterns, with "AM" as its morning
    // string.
    EXPECT_EQ(Us.LongTimeFormat, "hh:nn:ss ampm");
    EXPECT_EQ(Us.ShortTimeFormat, "hh:nn ampm");
    EXPECT_EQ(Us.TimeAMString, "AM");
    EXPECT_EQ(Us.LongMonthNames[11], "December");
}

// The C locale defines no thousands separator, yet the record holds ",", so an empty separator
// falls back to comma and point.
TEST(FormatSettingsFromLocale, PosixLocaleFallsBackToCommaAndPoint) {
    TFormatSettings S = FormatSettingsFromLocale("C");
    EXPECT_EQ(S.DecimalSeparator, ".");
    EXPECT_EQ(S.ThousandSeparator, ",");
    EXPECT_EQ(S.LongMonthNames[0], "January");
    EXPECT_EQ(S.ShortDayNames[0], "Sun");
}

TEST(FormatSettingsFromLocale, UnknownLocaleGivesInvariantRecord) {
    // A locale the C library cannot load gives a record equal to the invariant one instead of an
    // error.
    EXPECT_EQ(FormatSettingsFromLocale("xx_NOT_A_LOCALE.UTF-8"), InvariantFormatSettings());
}

// U+202F takes three bytes, so S is 7 bytes but 5 code points. CharAt counts code points and
// returns empty past the end. CharOffset(S, 2) is 4: one byte for "1" plus three for the narrow
// space.
TEST(Utf8Helpers, CountAndIndexCodePoints) {
    const std::string S = "1\u202F234";
    EXPECT_EQ(CharLength(S), 5u);
    EXPECT_EQ(CharAt(S, 1), "\u202F");
    EXPECT_EQ(CharAt(S, 2), "2");
    EXPECT_EQ(CharAt(S, 9), "");
    EXPECT_EQ(CharOffset(S, 2), 4u);
}

// Each row checks whole-text validity, the decode at offset 0 and the length announced by the
// first byte. A failed decode reports the lead byte itself as the code point with a length of 1,
// so a caller can step over one bad byte. The announced length still comes from the lead byte
// alone, as the two cut-short rows show.
TEST(Utf8Helpers, DecodeAcceptsWellFormedSequencesOnly) {
    struct Case {
        std::string Text;
        bool Valid;         // the whole text
        bool FirstOk;       // the sequence at the start
        char32_t First;     // the code point read there
        size_t FirstLength; // the bytes it takes
        size_t LeadLength;  // the length its lead byte announces
    };
    const Case Cases[] = {
        {"plain ASCII", true, true, U'p', 1, 1},
        {"\xC3\xBC"
         "ber",
         true, true, 0xFC, 2, 2},
        {"\xE2\x82\xAC 5", true, true, 0x20AC, 3, 3},
        {"\xF0\x9F\x98\x80", true, true, 0x1F600, 4, 4},
        {"\xF4\x8F\xBF\xBF", true, true, 0x10FFFF, 4, 4},
        {"\xC3", false, false, 0xC3, 1, 2},                 // cut short
        {"\xE2\x82", false, false, 0xE2, 1, 3},             // cut short
        {"\x80", false, false, 0x80, 1, 1},                 // continuation without a lead
        {"\xC3 ", false, false, 0xC3, 1, 2},                // lead without its continuation
        {"\xC0\xAF", false, false, 0xC0, 1, 2},             // overlong "/"
        {"\xE0\x80\xAF", false, false, 0xE0, 1, 3},         // overlong, three bytes
        {"\xF0\x80\x80\xAF", false, false, 0xF0, 1, 4},     // overlong, four bytes
        {"\xED\xA0\x80", false, false, 0xED, 1, 3},         // surrogate
        {"\xF4\x90\x80\x80", false, false, 0xF4, 1, 4},     // above U+10FFFF
        {"\xFF", false, false, 0xFF, 1, 1},                 // starts nothing
        {"\xF8\x88\x80\x80\x80", false, false, 0xF8, 1, 1}, // five-byte forms are gone
        {"Latin-1 \xE9t\xE9", false, true, U'L', 1, 1},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80",
         true, true, U'G', 1, 1},
    };
    EXPECT_TRUE(IsValidUtf8(""));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(IsValidUtf8(C.Text), C.Valid);
        // Cp and Length start at values no row expects, so a decode that leaves either untouched
        // fails the checks below.
        char32_t Cp = 1;
        size_t Length = 9;
        EXPECT_EQ(Utf8Decode(C.Text, 0, Cp, Length), C.FirstOk);
        EXPECT_EQ(Cp, C.First);
        EXPECT_EQ(Length, C.FirstLength);
        EXPECT_EQ(Utf8SequenceLength(static_cast<unsigned char>(C.Text[0])), C.LeadLength);
    }
    // Reading at the end gives nothing.
    char32_t Cp = 1;
    size_t Length = 9;
    // Decoding at an offset equal to the size returns false and sets the length to 0.
    EXPECT_FALSE(Utf8Decode("ab", 2, Cp, Length));
    EXPECT_EQ(Length, 0u);
}

// The values sit on each boundary where the encoded length changes: 0x7F/0x80, 0x7FF/0x800 and
// 0xFFFF/0x10000. They also cover both sides of the surrogate range and the largest code point.
TEST(Utf8Helpers, EncodeRoundTripsEveryLengthAndReplacesWhatIsNoCodePoint) {
    for (char32_t C : {U'\0', U'A', char32_t(0x7F), char32_t(0x80), char32_t(0xFF), char32_t(0x7FF),
                       char32_t(0x800), char32_t(0xD7FF), char32_t(0xE000), char32_t(0xFFFF),
                       char32_t(0x10000), char32_t(0x10FFFF)}) {
        const std::string Text = Utf8Encode(C);
        char32_t Back = 0;
        size_t Length = 0;
        ASSERT_TRUE(Utf8Decode(Text, 0, Back, Length)) << static_cast<uint32_t>(C);
        EXPECT_EQ(Back, C);
        EXPECT_EQ(Length, Text.size());
        EXPECT_EQ(Utf8SequenceLength(static_cast<unsigned char>(Text[0])), Text.size());
    }
    // A surrogate or a value above U+10FFFF is encoded as one fixed three-byte sequence rather
    // than failing.
    EXPECT_EQ(Utf8Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8Encode(0x110000), "\xEF\xBF\xBD");
    std::string Text = "x";
    // Utf8Append adds the encoding to the end of an existing string instead of building a new one.
    Utf8Append(Text, 0x20AC);
    EXPECT_EQ(Text, "x\xE2\x82\xAC");
}

// The size check runs on every row, so each letter lowered here keeps its encoded length. Letters
// without a lowercase partner in this set, other symbols and ill-formed bytes pass through
// unchanged.
TEST(Utf8Helpers, LowerTextLowersCasedLettersAndKeepsEverythingElse) {
    const struct {
        const char* Text;
        const char* Lower;
    } Cases[] = {
        {"SIN Cos", "sin cos"},
        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},               // ÉTÉ
        {"\xC3\x97\xC3\x9F", "\xC3\x97\xC3\x9F"},                 // × and ß stay
        {"\xC5\x81\xC5\xB9\xC4\xB0", "\xC5\x82\xC5\xBA\xC4\xB0"}, // Ł Ź İ
        {"\xC5\xB8", "\xC3\xBF"},                                 // Ÿ
        {"\xCE\xA3\xCE\xA9", "\xCF\x83\xCF\x89"},                 // Σ Ω
        {"\xD0\x81\xD0\x96", "\xD1\x91\xD0\xB6"},                 // Ё Ж
        {"\xE2\x82\xAC X", "\xE2\x82\xAC x"},                     // € kept
        {"A\xC3"
         "B\xFF",
         "a\xC3"
         "b\xFF"}, // ill-formed bytes kept
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(LowerText(C.Text), C.Lower) << C.Text;
        EXPECT_EQ(LowerText(C.Text).size(), std::string(C.Text).size());
    }
    // AsciiLower and AsciiUpper change only ASCII letters and leave multi-byte sequences as they
    // are.
    EXPECT_EQ(AsciiLower("\xC3\x89"
                         "Ab"),
              "\xC3\x89"
              "ab");
    EXPECT_EQ(AsciiUpper("aB\xC3\xA9"), "AB\xC3\xA9");
}

TEST(Utf8Helpers, TrimRemovesControlAndBlank) {
    // Tabs, carriage returns and newlines go along with spaces at both ends, and an empty text
    // stays empty.
    EXPECT_EQ(Trim(" \t 12 \r\n"), "12");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
}

// An infinity raises EOverflow unless the second argument is true, which turns it into
// EZeroDivide. NaN raises EInvalidOp, and a finite value comes back unchanged.
TEST(CheckFinite, RaisesThePlatformErrors) {
    ExpectError<EOverflow>([] { CheckFinite(Inf); }, Overflow);
    ExpectError<EZeroDivide>([] { CheckFinite(Inf, true); }, ZeroDivide);
    ExpectError<EInvalidOp>([] { CheckFinite(NaN); }, InvalidOp);
    EXPECT_EQ(CheckFinite(2.5L), 2.5L);
}

TEST(Clock, OverrideIsUsedWhileSet) {
    // While an override is set, Now returns its value; passing nullptr restores the real clock.
    SetNowOverride([] { return 45000.5; });
    EXPECT_DOUBLE_EQ(Now(), 45000.5);
    SetNowOverride(nullptr);
    // The override value lies below any reading of the real clock, so this passes only once the
    // override is gone.
    EXPECT_GT(Now(), 45000.0); // the real clock is past 2023
}

// The parser accepts an optional sign, digits with an optional point on either side, and an
// exponent with its own sign. It rejects blanks, commas, hex, inf, nan, missing digits and
// overflow, while underflow to zero is accepted.
TEST(ParseCNumber, ReadsCNotationWholeAndFiniteOnly) {
    const struct {
        const char* Text;
        bool Ok;
        Extended Value;
    } Cases[] = {
        {"0", true, 0},
        {"-12.5", true, -12.5L},
        {"+.5", true, 0.5L},
        {"7.", true, 7},
        {"1e-3", true, 0.001L},
        {"2E+2", true, 200},
        {"1e-5000", true, 0}, // below the smallest subnormal
        {"1.18e4932", true, 1.18e4932L},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1,5", false, 0},
        {"0x1p3", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e5000", false, 0},
        {"--1", false, 0},
    };
    for (const auto& Case : Cases) {
        // A failed parse leaves Value as it was, so 42 is a sentinel that no accepted row
        // produces.
        Extended Value = 42;
        EXPECT_EQ(ParseCNumber(Case.Text, Value), Case.Ok) << Case.Text;
        EXPECT_EQ(Value, Case.Ok ? Case.Value : 42) << Case.Text;
    }
}
