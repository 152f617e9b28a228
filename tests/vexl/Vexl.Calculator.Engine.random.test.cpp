// Long random key sequences drawn from every key of the calculator's key table and every
// setting of the engine. Whatever
// is pressed, no error escapes a key, neither the display nor the memory text nor a trail
// line ever shows an infinity or a NaN, the value stays finite, and the stacks hold no
// more entries than keys were pressed. Every run is reproducible from its seed: the keys,
// the settings and the engine's random-number key all draw from it.
#include "../../fuzz/FuzzSupport.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"

#include "Vexl.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace vexl;

namespace {

// Values worth entering whole: ordinary, huge, tiny, beyond the double range.
const Extended InterestingValues[] = {0,       1,        -1,      0.5L,    2.5L,     -2.5L,
                                      1e9L,    1e18L,    -1e18L,  1e300L,  1e308L,   1e400L,
                                      1e4000L, -1e4000L, 1e4932L, 1e-300L, 1e-4000L, 1e-4940L,
                                      170.5L,  -170.5L,  1e19L,   9.2e18L};

// Fragments joined at random into text for EvaluateStr. Besides numbers, operators and function
// names they include names the parser may reject ("foo", "xpi", "sin3"), stray separators, a tab,
// non-ASCII bytes and literals beyond the extended range, so both accepted and rejected text get
// exercised.
const char* const ExpressionPieces[] = {
    "1",      "2",        "3.5",  "0",   "+",     "-",       "*",      "/",      "^",      "@",
    "%",      "(",        ")",    "=",   "x",     "e",       "e-",     "pi",     "sqrt",   "log",
    "ln",     "lg2",      "exp",  "sin", "cos",   "tan",     "arcsin", "arcosh", "artanh", "sinh",
    "abs",    "floor",    "ceil", "sgn", "gamma", "lngamma", "mc",     "mr",     "madd",   "msub",
    "rnd",    "var1",     "var9", "foo", "x2",    "sin3",    "9e9999", " ",      ",",      ".",
    "1e4000", "\xC3\xA9", "$",    "\t",  "xpi"};

// Parameterized by seed. SetUp saves the process-wide default format settings and installs the
// invariant ones, so every seed starts from the same separators; TearDown puts the saved settings
// back, so later tests never see the separators this test changes.
class RandomKeys : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override {
        SavedSettings = DefaultFormatSettings();
        DefaultFormatSettings() = InvariantFormatSettings();
    }
    void TearDown() override { DefaultFormatSettings() = SavedSettings; }
    TFormatSettings SavedSettings;
};

TEST_P(RandomKeys, NeverEscapeNeverShowInfinityKeepStacksBounded) {
    const uint32_t Seed = GetParam();
    std::mt19937 Rng(Seed);
    // Returns a value in [0, N), so N must be positive; Below(100), for example, gives 0 through
    // 99.
    auto Below = [&](int N) { return static_cast<int>(Rng() % static_cast<uint32_t>(N)); };

    // The seed picks the separators. With seed % 3 == 1 the decimal and thousands marks are
    // swapped; with 2 only the thousands mark becomes a multi-byte sequence; with 0 they stay
    // invariant. So seeds 1 and 20240611 (digit sum 16, remainder 1) swap, 2 and 77 use the
    // multi-byte mark, and 3 keeps the invariant ones.
    if (Seed % 3 == 1) {
        DefaultFormatSettings().DecimalSeparator = ",";
        DefaultFormatSettings().ThousandSeparator = ".";
    } else if (Seed % 3 == 2) {
        DefaultFormatSettings().ThousandSeparator = "\xE2\x80\xAF";
    }

    // Declared before E, so it outlives the engine that may hold a pointer to it. It only reaches
    // the engine once setting 12 attaches it; cases 13 and 14 flip two of its options later.
    TVexlFloatFormatter Formatter;
    Formatter.SetShowThousands(true);
    Formatter.SetTrimTrailingZeroes(true);
    Formatter.SetSciRange(true);

    auto E = std::make_unique<TVexlCalcEngine>();
    // The random-number key draws from the same seed, so a failing run replays exactly.
    E->SetRandomSeed(Seed);
    // One per pass of the loop, even when a pass types several keys or changes only a setting, and
    // it is the bound checked against both stack sizes.
    int64_t Pressed = 0;
    std::string LastKey;
    // The name is recorded before the press, so a throw or a broken invariant reports the key that
    // caused it.
    auto Press = [&](const TVexlCalcKeyPress& Key) {
        LastKey = CalcKeyPressName(Key);
        PressKey(*E, Key);
    };
    std::string BadLine;
    // Each new trail line is checked as it is added, because a later line replaces the last entry.
    // Any non-finite text stays in BadLine until the assertion after the pass stops the run.
    E->OnHistoryChange = [&](TObject*) {
        if (fuzz::ShowsNonFinite(E->GetLastHistoryEntry())) BadLine = E->GetLastHistoryEntry();
    };

    const int Keys = 60000;
    for (int K = 0; K < Keys; ++K) {
        // Weights out of 100: 30 digit, 3 decimal separator, 1 thousands separator, 44 any table
        // key, 4 direct input, 2 all-clear, 2 expression text, 14 setting change.
        const int Pick = Below(100);
        try {
            if (Pick < 30) {
                Press({TVexlCalcKey::Digit, Below(10)});
            } else if (Pick < 33) {
                Press({TVexlCalcKey::DecimalSeparator});
            } else if (Pick < 34) {
                Press({TVexlCalcKey::ThousandsSeparator});
            } else if (Pick < 78) {
                // Any key of the calculator, with an argument where it takes one.
                const auto Table = CalcKeyTable();
                const TVexlCalcKeyInfo& Info =
                    Table[static_cast<size_t>(Below(static_cast<int>(Table.size())))];
                TVexlCalcKeyPress Key{Info.Key};
                switch (Info.Arg) {
                case TVexlCalcKeyArg::Digit: Key.Number = Below(10); break;
                case TVexlCalcKeyArg::Places: {
                    static const Integer Extremes[] = {100000, -100000, 2147483647,
                                                       -2147483647 - 1};
                    // Four presses in five get a count from -20 to 20 (Below(41) - 20); the fifth
                    // gets one of the extremes, down to the most negative 32-bit integer.
                    Key.Number = Below(5) ? Below(41) - 20 : Extremes[Below(4)];
                    break;
                }
                case TVexlCalcKeyArg::Value:
                    Key.Value = InterestingValues[Below(std::size(InterestingValues))];
                    break;
                default: break;
                }
                Press(Key);
            } else if (Pick < 82) {
                const int Which = Below(3);
                if (Which == 0) {
                    LastKey = "InputString";
                    // The grouped text uses the invariant separators, which differ from the active
                    // ones when the seed swapped them.
                    E->InputString(Below(2) ? "1e4000" : "12,345.5");
                } else if (Which == 1) {
                    LastKey = "InputConstant";
                    E->InputConstant(InterestingValues[Below(std::size(InterestingValues))]);
                } else {
                    // An entry at the edges of the range, typed key by key.
                    static const char* const Entries[] = {"9 E 4933", "1 E - 99999", "12 E 4931",
                                                          "0 E 99999", "5 E - 4950"};
                    std::vector<TVexlCalcKeyPress> Typed;
                    std::string Error;
                    // Each space-separated token becomes one key. The entries put exponents at and
                    // beyond both ends of the extended range.
                    ASSERT_TRUE(ParseCalcKeys(Entries[Below(std::size(Entries))], Typed, Error))
                        << Error;
                    for (const TVexlCalcKeyPress& Key : Typed) Press(Key);
                }
            } else if (Pick < 84) {
                LastKey = "AC";
                E->AllClear();
            } else if (Pick < 86) {
                std::string Text;
                const int Pieces = 1 + Below(8);
                for (int I = 0; I < Pieces; ++I) {
                    Text += ExpressionPieces[Below(std::size(ExpressionPieces))];
                    if (Below(2)) Text += ' ';
                }
                LastKey = "EvaluateStr " + Text;
                // Even text that does not parse must give a finite result.
                const Extended R = E->EvaluateStr(Text);
                EXPECT_TRUE(std::isfinite(R)) << LastKey;
            } else {
                const int Which = Below(16);
                LastKey = "setting " + std::to_string(Which);
                switch (Which) {
                case 0: E->SetPrecedence(!E->Precedence()); break;
                case 1: E->SetBinaryPercent(!E->BinaryPercent()); break;
                case 2: E->SetPrefixFunctions(!E->PrefixFunctions()); break;
                case 3: E->SetAngleMode(static_cast<TVexlAngleMode>(Below(3))); break;
                case 4: E->SetGradMode(!E->GradMode()); break;
                // Case 5 keeps places within 0 to 20, while the default case (Which == 15) sets
                // 200 to 255.
                case 5: E->SetDecimalPlaces(static_cast<Byte>(Below(21))); break;
                case 6: E->IgnoreError = !E->IgnoreError; break;
                case 7: E->SetOperatorSameLine(!E->OperatorSameLine()); break;
                case 8: E->SetMemoryHistory(!E->MemoryHistory()); break;
                case 9: E->SetLanguage(static_cast<TVexlLanguage>(Below(15))); break;
                case 10:
                    E->SetMemory(InterestingValues[Below(std::size(InterestingValues))]);
                    break;
                case 11:
                    // Indexes run from -1 through 10.
                    E->SetVariable(Below(12) - 1,
                                   InterestingValues[Below(std::size(InterestingValues))]);
                    break;
                // Alternates between no formatter and the local one.
                case 12: E->SetFormatter(E->Formatter() ? nullptr : &Formatter); break;
                case 13: Formatter.SetLakhFormatting(!Formatter.LakhFormatting()); break;
                case 14: Formatter.SetSciRange(!Formatter.SciRange()); break;
                default: E->SetDecimalPlaces(static_cast<Byte>(200 + Below(56))); break;
                }
            }
        } catch (...) {
            // Any exception becomes a failure naming the pass, the key and the seed, and FAIL
            // returns from the test.
            FAIL() << "an error escaped key " << K << " (" << LastKey << "), seed " << Seed;
        }
        ++Pressed;
        // The invariants the fuzz targets check, then what a long run adds to them.
        ASSERT_EQ(fuzz::EngineFault(*E), "")
            << "after key " << K << " (" << LastKey << "), seed " << Seed;
        // A non-finite trail line ends the run at the first pass that produced one.
        ASSERT_TRUE(BadLine.empty()) << BadLine << " after key " << K << " (" << LastKey << ")";
        // The stacks can never hold more entries than there were passes, which catches entries
        // that are pushed but never popped.
        ASSERT_LE(E->OperandCount(), Pressed) << "after key " << K << " (" << LastKey << ")";
        ASSERT_LE(E->OperatorCount(), Pressed) << "after key " << K << " (" << LastKey << ")";
        ASSERT_GE(E->OperandCount(), 0);
        ASSERT_GE(E->OperatorCount(), 0);
    }
}

// Each seed replays its whole run exactly: the keys, the settings and the random-number key.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(1u, 2u, 3u, 20240611u, 77u));

} // namespace
