// The hexadecimal dialog driven from the functions menu's tool.
#include "DialogTestSupport.h"
#include "Dlg.Hexadecimal.h"
#include "Main.Tools.h"
#include "Vexl.VCL.Edits.Numeric.h"

namespace apptest {
namespace {

using quillon::THexadecimalForm;

TEST(HexPattern, ValuesOutsideTheRangeGiveZero) {
    struct TCase {
        long double Value;
        uint32_t Pattern;
    };
    const TCase Cases[] = {{-1, 0xFFFFFFFFu},
                           {255.9L, 0xFFu},
                           {-2147483648.0L, 0x80000000u},
                           {4294967295.0L, 0xFFFFFFFFu},
                           {5e9L, 0},
                           {-2147483649.0L, 0},
                           {-0.5L, 0},
                           {__builtin_nanl(""), 0}};
    for (const TCase& C : Cases)
        EXPECT_EQ(quillon::HexPatternOf(C.Value), C.Pattern) << static_cast<double>(C.Value);
}

class HexTest : public MainFormTest {
protected:
    // The keys are typed after "a", and Eqn is emptied afterwards, so the tests see the value and
    // no expression text.
    void Enter(const char* Keys) {
        Type("a");
        Type(Keys);
        Form->Eqn.clear();
    }
};

TEST_F(HexTest, MinusOneAsLongWordAndAsInteger) {
    struct TCase {
        const char* Choice;
        long double Value;
    };
    // -1 always shows as FFFFFFFF, -1 and 4294967295. Only the radio choice decides whether -1 or
    // 4294967295 comes back, and the trail line "Hex: FFFFFFFF" is the same for both.
    for (const TCase& C : {TCase{"LongWordRB", 4294967295.0L}, TCase{"IntegerRB", -1}}) {
        Enter("1z"); // -1
        Mark(*Form);
        OnDialog<THexadecimalForm>([&](THexadecimalForm& D) {
            EXPECT_EQ(TextOf(D, "HexEdit"), "FFFFFFFF");
            EXPECT_EQ(TextOf(D, "IntEdit"), "-1");
            EXPECT_EQ(D.LWordEdit->AsInt64(), 4294967295LL);
            ClickOn(D, C.Choice);
            ClickOn(D, "ExitBtn");
        });
        quillon::HexadecimalClick(*Form);
        EXPECT_EQ(Engine().GetAsFloat(), C.Value) << C.Choice;
        const auto Added = SinceMark(*Form);
        ASSERT_EQ(Added.size(), 2u);
        EXPECT_EQ(Added[0], "Hex: FFFFFFFF");
    }
}

TEST_F(HexTest, EditsRefreshEachOther) {
    Enter("255.9");
    OnDialog<THexadecimalForm>([&](THexadecimalForm& D) {
        EXPECT_EQ(TextOf(D, "HexEdit"), "FF");
        // -2 shows as FFFFFFFE, which is 4294967294 as a long word. 4096 is hex 1000. 7fffffff is
        // 2147483647, the largest signed value.
        TypeInto(D, "IntEdit", "-2");
        EXPECT_EQ(TextOf(D, "HexEdit"), "FFFFFFFE");
        EXPECT_EQ(D.LWordEdit->AsInt64(), 4294967294LL);
        TypeInto(D, "LWordEdit", "4096");
        EXPECT_EQ(TextOf(D, "HexEdit"), "1000");
        EXPECT_EQ(TextOf(D, "IntEdit"), "4096");
        TypeInto(D, "HexEdit", "7fffffff");
        EXPECT_EQ(D.IntEdit->AsInteger(), 2147483647);
        // Alt+L zeroes every edit.
        QTest::keyClick(D.focusWidget(), Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(TextOf(D, "HexEdit"), "0");
        EXPECT_EQ(D.IntEdit->AsInteger(), 0);
        QTest::keyClick(D.focusWidget(), Qt::Key_Escape);
    });
    quillon::HexadecimalClick(*Form);
    // Escape hands back nothing, so the calculator keeps 255.9 and its fraction.
    EXPECT_DOUBLE_EQ(static_cast<double>(Engine().GetAsFloat()), 255.9);
}

TEST_F(HexTest, ValueBeyondThirtyTwoBitsOpensWithZero) {
    // 5e9 is above 4294967295, so the dialog opens with hex "0".
    Enter("5e9");
    OnDialog<THexadecimalForm>([&](THexadecimalForm& D) {
        EXPECT_EQ(TextOf(D, "HexEdit"), "0");
        ClickOn(D, "CancelBtn");
    });
    quillon::HexadecimalClick(*Form);
}

} // namespace
} // namespace apptest
