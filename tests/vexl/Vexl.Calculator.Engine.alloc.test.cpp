// Digit and operator keys on a warm engine make no heap allocation: the entry grows in
// place, the display is formatted only when read, and the trail's lines (short values)
// fit their strings' own storage. This program counts every allocation through the
// global operator new.
#include "Vexl.Calculator.Engine.h"
#include "Vexl.Calculator.Keys.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> Allocations{0};
} // namespace

void* operator new(std::size_t Size) {
    ++Allocations;
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void* operator new[](std::size_t Size) {
    ++Allocations;
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept {
    std::free(P);
}
void operator delete[](void* P) noexcept {
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}
void operator delete[](void* P, std::size_t) noexcept {
    std::free(P);
}

using namespace vexl;

namespace {

class WarmEngine : public vexl::test::InvariantSettingsTest {
protected:
    // Allocations made by pressing Keys on a cleared engine, after the same keys once
    // warmed it (its stacks, entry and trail then have their room).
    long AllocationsOf(const std::string& Keys) {
        std::vector<TVexlCalcKeyPress> Presses;
        std::string Unknown;
        EXPECT_TRUE(ParseCalcKeys(Keys, Presses, Unknown)) << Unknown;
        for (int Round = 0; Round < 2; ++Round) {
            Engine.AllClear();
            const long Before = Allocations.load();
            for (const TVexlCalcKeyPress& Press : Presses) PressKey(Engine, Press);
            if (Round == 1) return Allocations.load() - Before;
        }
        return -1;
    }

    TVexlCalcEngine Engine;
};

TEST_F(WarmEngine, DigitKeysMakeNoAllocation) {
    EXPECT_EQ(AllocationsOf("1 2 3 4 5 6 7 8 9 0 1 2"), 0);
    EXPECT_EQ(AllocationsOf("0 . 5 0 0 1"), 0);
}

TEST_F(WarmEngine, OperatorKeysMakeNoAllocation) {
    EXPECT_EQ(AllocationsOf("1 2 + 3 4 * 5 - 6 / 7"), 0);
    EXPECT_EQ(AllocationsOf("2 ^ 3 + ( 4 - 1 ) * 2"), 0);
    EXPECT_EQ(AllocationsOf("1 2 + 3 4 ="), 0);
}

} // namespace
