#include "Vexl.Calculator.Keys.h"

#include "Vexl.Calculator.Engine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vexl;

namespace {

using K = TVexlCalcKey;

TEST(CalcKeyTable, OneRowPerKeyWithNamesThatNameOneKeyEach) {
    std::set<std::string> Names;
    size_t Index = 0;
    for (const TVexlCalcKeyInfo& Info : CalcKeyTable()) {
        EXPECT_EQ(static_cast<size_t>(Info.Key), Index++);
        EXPECT_EQ(&CalcKeyInfo(Info.Key), &Info);
        ASSERT_NE(Info.Press, nullptr) << Info.Name;
        EXPECT_TRUE(Names.insert(Info.Name).second) << "name used twice: " << Info.Name;
        if (*Info.Alias) EXPECT_TRUE(Names.insert(Info.Alias).second) << Info.Alias;
        TVexlCalcKey Found = K::Equals;
        if (Info.Arg == TVexlCalcKeyArg::None) {
            ASSERT_TRUE(FindCalcKey(Info.Name, Found)) << Info.Name;
            EXPECT_EQ(Found, Info.Key) << Info.Name;
            if (*Info.Alias) {
                ASSERT_TRUE(FindCalcKey(Info.Alias, Found)) << Info.Alias;
                EXPECT_EQ(Found, Info.Key) << Info.Alias;
            }
        } else {
            // Keys with an argument are only read with it ("round:2", digit runs).
            EXPECT_FALSE(FindCalcKey(Info.Name, Found)) << Info.Name;
        }
    }
    TVexlCalcKey Found = K::Equals;
    EXPECT_FALSE(FindCalcKey("", Found));
    EXPECT_FALSE(FindCalcKey("c", Found)); // names keep their case
    EXPECT_FALSE(FindCalcKey("SIN", Found));
}

TEST(CalcKeyTable, EveryNameReadsBackAsItsKey) {
    // The name of each key press, read again, is the same press.
    std::vector<TVexlCalcKeyPress> Presses;
    for (const TVexlCalcKeyInfo& Info : CalcKeyTable()) {
        switch (Info.Arg) {
        case TVexlCalcKeyArg::Digit:
            for (Integer D = 0; D <= 9; ++D) Presses.push_back({Info.Key, D});
            break;
        case TVexlCalcKeyArg::Places:
            for (Integer P : {-18, -1, 0, 7, 18}) Presses.push_back({Info.Key, P});
            break;
        case TVexlCalcKeyArg::Value:
            for (Extended X : {0.0L, -2.5L, 1e-300L, 1.1e4932L})
                Presses.push_back({Info.Key, 0, X});
            break;
        default: Presses.push_back({Info.Key}); break;
        }
    }
    for (const TVexlCalcKeyPress& Press : Presses) {
        const std::string Name = CalcKeyPressName(Press);
        std::vector<TVexlCalcKeyPress> Read;
        std::string Error;
        ASSERT_TRUE(ParseCalcKeys(Name, Read, Error)) << Name << ": " << Error;
        ASSERT_EQ(Read.size(), 1u) << Name;
        EXPECT_TRUE(Read[0] == Press) << Name;
    }
}

struct ParseCase {
    const char* Run;
    std::vector<TVexlCalcKeyPress> Keys;
};

TEST(ParseCalcKeys, ReadsRunsOfNames) {
    const ParseCase Cases[] = {
        {"", {}},
        {"   ", {}},
        {"12.5", {{K::Digit, 1}, {K::Digit, 2}, {K::DecimalSeparator}, {K::Digit, 5}}},
        {"1,2", {{K::Digit, 1}, {K::ThousandsSeparator}, {K::Digit, 2}}},
        {", .", {{K::ThousandsSeparator}, {K::DecimalSeparator}}},
        {"2 + 3 =", {{K::Digit, 2}, {K::Add}, {K::Digit, 3}, {K::Equals}}},
        {"\t+/-  1/x\nM+ M-", {{K::ChangeSign}, {K::Invert}, {K::MemoryAdd}, {K::MemorySubtract}}},
        {"lightspeed light", {{K::SpeedOfLight}, {K::SpeedOfLight}}},
        {"E C AC bs", {{K::Exp}, {K::Clear}, {K::AllClear}, {K::Backspace}}},
        {"rad deg gra angle", {{K::Radians}, {K::Degrees}, {K::Grads}, {K::ToggleAngle}}},
        {"round:-18 round:18 round:-0 round:007",
         {{K::Round, -18}, {K::Round, 18}, {K::Round, 0}, {K::Round, 7}}},
        {"value:-1.5e3 value:+.5", {{K::Value, 0, -1500.0L}, {K::Value, 0, 0.5L}}},
        {"value:1e-5000", {{K::Value, 0, 0.0L}}}, // below the smallest subnormal
    };
    for (const ParseCase& Case : Cases) {
        std::vector<TVexlCalcKeyPress> Keys;
        std::string Error;
        ASSERT_TRUE(ParseCalcKeys(Case.Run, Keys, Error)) << Case.Run << ": " << Error;
        EXPECT_EQ(Keys, Case.Keys) << Case.Run;
        EXPECT_TRUE(Error.empty());
    }
}

TEST(ParseCalcKeys, RefusesABadRunWholeAndSaysWhy) {
    const struct {
        const char* Run;
        const char* Error;
    } Cases[] = {
        {"1 + foo", "unknown key 'foo'"},
        {"SIN", "unknown key 'SIN'"},
        {"digit", "unknown key 'digit'"},
        {"round", "unknown key 'round'"},
        {"value", "unknown key 'value'"},
        {"1e5", "unknown key '1e5'"},
        {"round:19", "invalid key 'round:19': round:N needs N from -18 to 18"},
        {"round:-19", "invalid key 'round:-19': round:N needs N from -18 to 18"},
        {"round:1.5", "invalid key 'round:1.5': round:N needs N from -18 to 18"},
        {"round:", "invalid key 'round:': round:N needs N from -18 to 18"},
        {"round:+3", "invalid key 'round:+3': round:N needs N from -18 to 18"},
        {"round:--1", "invalid key 'round:--1': round:N needs N from -18 to 18"},
        {"value:", "invalid key 'value:': value:X needs a finite number in C notation"},
        {"value:1e5000", "invalid key 'value:1e5000': value:X needs a finite number in C notation"},
        {"value:inf", "invalid key 'value:inf': value:X needs a finite number in C notation"},
        {"value:1,5", "invalid key 'value:1,5': value:X needs a finite number in C notation"},
        {"value:0x10", "invalid key 'value:0x10': value:X needs a finite number in C notation"},
    };
    for (const auto& Case : Cases) {
        std::vector<TVexlCalcKeyPress> Keys{{K::Pi}};
        std::string Error;
        EXPECT_FALSE(ParseCalcKeys(Case.Run, Keys, Error)) << Case.Run;
        EXPECT_EQ(Error, Case.Error);
        // Nothing of the run is kept: the keys read before stay as they were.
        EXPECT_EQ(Keys, (std::vector<TVexlCalcKeyPress>{{K::Pi}})) << Case.Run;
    }
}

// Each key pressed on a fresh engine shows its engine operation: the display, the
// memory, the toggles, the angle mode or the trail it leaves.
class PressKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedSettings = DefaultFormatSettings();
        DefaultFormatSettings() = InvariantFormatSettings();
    }
    void TearDown() override { DefaultFormatSettings() = SavedSettings; }
    // Presses a run of names and returns the display.
    std::string Run(TVexlCalcEngine& E, const std::string& Keys) {
        std::vector<TVexlCalcKeyPress> Presses;
        std::string Error;
        EXPECT_TRUE(ParseCalcKeys(Keys, Presses, Error)) << Error;
        for (const TVexlCalcKeyPress& P : Presses) PressKey(E, P);
        return E.GetDisplayStr();
    }
    TFormatSettings SavedSettings;
};

TEST_F(PressKeyTest, EachKeyDoesItsEngineOperation) {
    const struct {
        const char* Keys;
        const char* Display;
    } Cases[] = {
        {"12.5", "12.5"},
        {"1,234", "1,234"},
        {"2 E 3", "2E3"},
        {"5 +/-", "-5"},
        {"123 bs", "12"},
        {"2 + 3 * 4 =", "14.0000"},
        {"9 - 4 / 2 =", "7.0000"},
        {"2 ^ 10 =", "1024.0000"},
        {"( 1 + 2 ) * 3 =", "9.0000"},
        {"200 + 10 % =", "220.0000"},
        {"sqrt 9 =", "3.0000"},
        {"9 sqr", "81.0000"},
        {"4 1/x", "0.2500"},
        {"log 100 =", "2.0000"},
        {"ln 1 =", "0.0000"},
        {"lg2 8 =", "3.0000"},
        {"sin 0 =", "0.0000"},
        {"cos 0 =", "1.0000"},
        {"tan 0 =", "0.0000"},
        {"inv sin 1 = round:3", "1.5710"},
        {"hyp cos 0 =", "1.0000"},
        {"deg sin 90 =", "1.0000"},
        {"deg rad sin 90 = round:3", "0.8940"},
        {"gra sin 100 =", "1.0000"},
        {"angle sin 90 =", "1.0000"},
        {"abs - 2.5 =", "2.5000"},
        {"floor 2.5 =", "2.0000"},
        {"ceil 2.5 =", "3.0000"},
        {"sign - 7 =", "-1.0000"},
        {"gamma 5 =", "24.0000"},
        {"lngamma 1 =", "0.0000"},
        {"value:2.345 round:2", "2.3500"},
        {"pi", "3.1416"},
        {"econst", "2.7183"},
        {"euler", "0.5772"},
        {"phi", "1.6180"},
        {"catalan", "0.9160"},
        {"lightspeed", "299792458.0000"},
        {"gravity", "9.8067"},
        {"5 M+ 2 M+ 1 M- C MR", "6.0000"},
        {"5 M+ MC MR", "0.0000"},
        {"12 C", "0"},
        {"12 + 3 AC", "0"},
        {"value:-0.5", "-0.5000"},
    };
    for (const auto& Case : Cases) {
        TVexlCalcEngine E;
        EXPECT_EQ(Run(E, Case.Keys), Case.Display) << Case.Keys;
    }
}

TEST_F(PressKeyTest, TogglesAngleModesPaperLineAndRandom) {
    TVexlCalcEngine E;
    Run(E, "inv hyp");
    EXPECT_TRUE(E.IsInv());
    EXPECT_TRUE(E.IsHyp());
    Run(E, "inv");
    EXPECT_FALSE(E.IsInv());

    // The angle-mode keys set their mode, whatever the mode was; angle steps it.
    const struct {
        const char* Keys;
        TVexlAngleMode Mode;
    } Modes[] = {{"deg", amDegrees},     {"deg deg", amDegrees}, {"gra", amGradiants},
                 {"gra rad", amRadians}, {"angle", amDegrees},   {"deg angle", amRadians}};
    for (const auto& Case : Modes) {
        TVexlCalcEngine Fresh;
        Run(Fresh, Case.Keys);
        EXPECT_EQ(Fresh.AngleMode(), Case.Mode) << Case.Keys;
    }

    Run(E, "line");
    EXPECT_EQ(E.GetLastHistoryEntry(), "- - - - - - - - - - -");

    E.SetRandomSeed(7);
    Run(E, "rnd");
    const Extended X = E.GetAsFloat();
    EXPECT_GE(X, 0);
    EXPECT_LT(X, 1);
}

TEST_F(PressKeyTest, ArgumentsGoToTheirKeysAndOthersIgnoreThem) {
    TVexlCalcEngine E;
    PressKey(E, K::Digit, 7);
    PressKey(E, K::Digit, 3, 99);
    EXPECT_EQ(E.GetDisplayStr(), "73");
    PressKey(E, K::Add, 5, 5);
    PressKey(E, K::Value, 9, 2.5L);
    PressKey(E, K::Equals, 1, 1);
    EXPECT_EQ(E.GetDisplayStr(), "75.5000");
    // A value beyond the last key presses nothing.
    PressKey(E, static_cast<TVexlCalcKey>(200));
    EXPECT_EQ(E.GetDisplayStr(), "75.5000");
    EXPECT_EQ(CalcKeyInfo(static_cast<TVexlCalcKey>(200)).Key, K::Equals);
}

} // namespace
