// The soak: one engine in one process takes 1,000,000 random keys drawn from every key of
// the key table, with every engine setting changed along the way. Four fixed seeds drive
// the keys, the settings and the engine's random-number key, so a failure replays exactly.
// After every key: no error escaped, the display and the memory show no infinity or NaN,
// the new trail line shows none, the stacks hold no more than the keys pressed since the
// last all-clear, and the trail grows by a bounded number of lines per key. The engine's
// whole invariant check (every trail line) runs every 50,000 keys and at the end.
#include "../../fuzz/FuzzSupport.h"
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"
#include "Vexl.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

using namespace vexl;

namespace {

const Extended SoakValues[] = {0,       1,       -1,      0.5L,     1e18L,  -1e18L,  1e308L,
                               1e4000L, 1e4932L, 1e-300L, 1e-4940L, 170.5L, -170.5L, 9.2e18L};

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        SavedSettings = DefaultFormatSettings();
        DefaultFormatSettings() = InvariantFormatSettings();
    }
    void TearDown() override { DefaultFormatSettings() = SavedSettings; }
    TFormatSettings SavedSettings;
};

TEST_F(Soak, MillionKeysKeepTheEngineSound) {
    const uint32_t Seeds[] = {11u, 2026u, 314159u, 4000000007u};
    const int KeysPerSeed = 250000;

    TVexlFloatFormatter Formatter;
    Formatter.SetShowThousands(true);
    Formatter.SetTrimTrailingZeroes(true);
    auto E = std::make_unique<TVexlCalcEngine>();
    std::string BadLine;
    E->OnHistoryChange = [&](TObject*) {
        if (BadLine.empty() && fuzz::ShowsNonFinite(E->GetLastHistoryEntry()))
            BadLine = E->GetLastHistoryEntry();
    };
    const auto Table = CalcKeyTable();
    int64_t Total = 0;
    int64_t SinceClear = 0;

    for (const uint32_t Seed : Seeds) {
        std::mt19937 Rng(Seed);
        auto Below = [&](int N) { return static_cast<int>(Rng() % static_cast<uint32_t>(N)); };
        E->SetRandomSeed(Seed);
        for (int K = 0; K < KeysPerSeed; ++K) {
            const int Pick = Below(1000);
            std::string What;
            const size_t LinesBefore = E->HistoryLines().size();
            try {
                if (Pick < 350) {
                    What = "digit";
                    PressKey(*E, TVexlCalcKey::Digit, Below(10));
                } else if (Pick < 960) {
                    const TVexlCalcKeyInfo& Info =
                        Table[static_cast<size_t>(Below(static_cast<int>(Table.size())))];
                    TVexlCalcKeyPress Key{Info.Key};
                    switch (Info.Arg) {
                    case TVexlCalcKeyArg::Digit: Key.Number = Below(10); break;
                    case TVexlCalcKeyArg::Places: Key.Number = Below(41) - 20; break;
                    case TVexlCalcKeyArg::Value:
                        Key.Value = SoakValues[Below(std::size(SoakValues))];
                        break;
                    default: break;
                    }
                    What = CalcKeyPressName(Key);
                    PressKey(*E, Key);
                } else if (Pick < 962) {
                    What = "AC";
                    E->AllClear();
                    SinceClear = 0;
                } else if (Pick < 963) {
                    // The trail is kept only until cleared; clearing now and then keeps the
                    // soak's memory flat, as a user's "clear trail" would.
                    What = "ClearHistory";
                    E->ClearHistory();
                } else {
                    const int Which = Below(16);
                    What = "setting " + std::to_string(Which);
                    switch (Which) {
                    case 0: E->SetPrecedence(!E->Precedence()); break;
                    case 1: E->SetBinaryPercent(!E->BinaryPercent()); break;
                    case 2: E->SetPrefixFunctions(!E->PrefixFunctions()); break;
                    case 3: E->SetAngleMode(static_cast<TVexlAngleMode>(Below(3))); break;
                    case 4: E->SetGradMode(!E->GradMode()); break;
                    case 5: E->SetDecimalPlaces(static_cast<Byte>(Below(21))); break;
                    case 6: E->IgnoreError = !E->IgnoreError; break;
                    case 7: E->SetOperatorSameLine(!E->OperatorSameLine()); break;
                    case 8: E->SetMemoryHistory(!E->MemoryHistory()); break;
                    case 9: E->SetLanguage(static_cast<TVexlLanguage>(Below(15))); break;
                    case 10: E->SetMemory(SoakValues[Below(std::size(SoakValues))]); break;
                    case 11:
                        E->SetVariable(Below(12) - 1, SoakValues[Below(std::size(SoakValues))]);
                        break;
                    case 12: E->SetFormatter(E->Formatter() ? nullptr : &Formatter); break;
                    case 13: Formatter.SetLakhFormatting(!Formatter.LakhFormatting()); break;
                    case 14: Formatter.SetSciRange(!Formatter.SciRange()); break;
                    default:
                        DefaultFormatSettings().DecimalSeparator = Below(2) ? "," : ".";
                        DefaultFormatSettings().ThousandSeparator =
                            DefaultFormatSettings().DecimalSeparator == "," ? "." : ",";
                        break;
                    }
                }
            } catch (...) {
                FAIL() << "an error escaped key " << K << " (" << What << "), seed " << Seed;
            }
            ++Total;
            ++SinceClear;
            const std::string& Display = E->GetDisplayStr();
            ASSERT_FALSE(fuzz::ShowsNonFinite(Display))
                << Display << " after key " << K << " (" << What << "), seed " << Seed;
            ASSERT_TRUE(std::isfinite(E->GetAsFloat())) << What << ", seed " << Seed;
            ASSERT_TRUE(std::isfinite(E->Memory())) << What << ", seed " << Seed;
            ASSERT_TRUE(BadLine.empty()) << BadLine << " after " << What << ", seed " << Seed;
            ASSERT_LE(E->OperandCount(), SinceClear) << What << ", seed " << Seed;
            ASSERT_LE(E->OperatorCount(), SinceClear) << What << ", seed " << Seed;
            ASSERT_GE(E->OperandCount(), 0);
            ASSERT_GE(E->OperatorCount(), 0);
            ASSERT_LE(E->HistoryLines().size(), LinesBefore + 4)
                << "trail grew by more than four lines at " << What << ", seed " << Seed;
            if (Total % 50000 == 0) {
                ASSERT_EQ(fuzz::EngineFault(*E), "") << "after key " << Total;
            }
        }
    }
    EXPECT_EQ(Total, 1000000);
    EXPECT_EQ(fuzz::EngineFault(*E), "");
}

} // namespace
