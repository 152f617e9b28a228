#include "Vexl.Classes.Bounds.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

const std::string Above = "Your entered Value is above the acceptable limit of ";
const std::string Below = "Your entered Value is below the acceptable limit of ";

using BoundsTest = InvariantSettingsTest;

TEST_F(BoundsTest, DefaultsOfEveryClass) {
    TVexlIntegerBounds I;
    TVexlInt64Bounds L;
    TVexlDoubleBounds D;
    TVexlDateBounds Dt;
    TVexlTimeBounds T;
    TVexlHexBounds H;
    EXPECT_EQ(I.Lower(), 0);
    EXPECT_EQ(I.Upper(), 100);
    EXPECT_EQ(L.Upper(), 100);
    EXPECT_EQ(D.Upper(), 100.0);
    EXPECT_EQ(D.Precision(), 1e-13);
    EXPECT_EQ(Dt.Lower(), 36526);
    EXPECT_EQ(Dt.Upper(), 54788);
    EXPECT_EQ(T.Upper(), 0.5);
    EXPECT_EQ(H.Upper(), 0xFFFFu);
    EXPECT_FALSE(I.Active());
    EXPECT_FALSE(I.UseException());
    EXPECT_TRUE(I.ForceBounds());
    EXPECT_EQ(I.Version(), "1.0.0 (Beta 3)");
}

// Integer bounds 0..100 under the three failure policies.
struct IntCase {
    Integer Value;
    bool Force;
    bool UseException;
    bool Ok;
    Integer After;
    std::string Error; // expected message, empty for none
};

TEST_F(BoundsTest, IntegerPolicies) {
    const IntCase Cases[] = {
        {50, true, false, true, 50, ""},
        {0, true, false, true, 0, ""},
        {100, true, false, true, 100, ""},
        {150, true, false, false, 100, ""},
        {-5, true, false, false, 0, ""},
        {150, true, true, false, 100, ""}, // forcing wins over the exception
        {150, false, true, false, 150, Above + "100"},
        {-5, false, true, false, -5, Below + "0"},
        {150, false, false, false, 150, ""},
    };
    for (const IntCase& C : Cases) {
        SCOPED_TRACE(C.Value);
        TVexlIntegerBounds B;
        B.SetForceBounds(C.Force);
        B.SetUseException(C.UseException);
        Integer V = C.Value;
        if (C.Error.empty()) {
            EXPECT_EQ(B.InBounds(V), C.Ok);
        } else {
            ExpectError<EMathError>([&] { B.InBounds(V); }, C.Error);
        }
        EXPECT_EQ(V, C.After);
    }
}

TEST_F(BoundsTest, HandlerReplacementIsCheckedAgain) {
    TVexlIntegerBounds B;
    TObject* Seen = nullptr;
    Integer SeenValue = 0;
    B.OnBoundsError = [&](TObject* Sender, Integer Value) -> std::optional<Integer> {
        Seen = Sender;
        SeenValue = Value;
        return Value > 1000 ? std::optional<Integer>(500) : std::optional<Integer>(42);
    };
    Integer V = 150;
    EXPECT_TRUE(B.InBounds(V)); // the handler's 42 lies within
    EXPECT_EQ(V, 42);
    EXPECT_EQ(Seen, &B);
    EXPECT_EQ(SeenValue, 150);
    V = 2000;
    EXPECT_FALSE(B.InBounds(V)); // 500 is still above: forced
    EXPECT_EQ(V, 100);

    B.OnBoundsError = [](TObject*, Integer) { return std::optional<Integer>(); };
    V = -3;
    EXPECT_FALSE(B.InBounds(V));
    EXPECT_EQ(V, 0);
}

TEST_F(BoundsTest, HandlerIsNotCalledForValuesWithin) {
    TVexlIntegerBounds B;
    int Calls = 0;
    B.OnBoundsError = [&](TObject*, Integer) {
        ++Calls;
        return std::optional<Integer>();
    };
    Integer V = 7;
    EXPECT_TRUE(B.InBounds(V));
    EXPECT_EQ(Calls, 0);
}

TEST_F(BoundsTest, DoubleBoundsUseRelativePrecision) {
    TVexlDoubleBounds B;
    Double V = 100.00000000000001;
    EXPECT_TRUE(B.InBounds(V));
    EXPECT_EQ(V, 100.00000000000001);
    V = 150;
    EXPECT_FALSE(B.InBounds(V));
    EXPECT_EQ(V, 100.0);
    B.SetForceBounds(false);
    B.SetUseException(true);
    V = 100.5;
    ExpectError<EMathError>([&] { B.InBounds(V); }, Above + "100.0000");
    V = -0.5;
    ExpectError<EMathError>([&] { B.InBounds(V); }, Below + "0.0000");
}

TEST_F(BoundsTest, MessagesUseTheLinkedFormatter) {
    auto F = std::make_unique<TVexlFormatter>();
    F->IntegerSettings()->SetShowThousands(true);
    TVexlInt64Bounds B;
    B.SetUpper(5000000);
    B.SetForceBounds(false);
    B.SetUseException(true);
    B.SetFormatter(F.get());
    Int64 V = 6000000;
    ExpectError<EMathError>([&] { B.InBounds(V); }, Above + "5,000,000");
    F->IntegerSettings()->SetActive(false);
    ExpectError<EMathError>([&] { B.InBounds(V); }, Above + "5000000");
}

TEST_F(BoundsTest, DateAndTimeBoundTexts) {
    TVexlDateBounds D;
    D.SetForceBounds(false);
    D.SetUseException(true);
    TDateTime V = 36000; // 1998
    ExpectError<EMathError>([&] { D.InBounds(V); }, Below + "01/01/2000");
    D.SetForceBounds(true);
    EXPECT_FALSE(D.InBounds(V));
    EXPECT_EQ(V, 36526);

    TVexlTimeBounds T;
    T.SetForceBounds(false);
    T.SetUseException(true);
    V = 0.75;
    ExpectError<EMathError>([&] { T.InBounds(V); }, Above + "12:00:00");
}

TEST_F(BoundsTest, HexBoundsAsText) {
    TVexlHexBounds H;
    EXPECT_EQ(H.LowerText(), "00000000");
    EXPECT_EQ(H.UpperText(), "0000FFFF");
    H.SetUpperText("1a2b");
    EXPECT_EQ(H.Upper(), 0x1A2Bu);
    H.SetLowerText("$10");
    EXPECT_EQ(H.Lower(), 0x10u);
    H.SetForceBounds(false);
    H.SetUseException(true);
    Cardinal V = 0xFFFFFFFF;
    ExpectError<EMathError>([&] { H.InBounds(V); }, Above + "00001A2B");
    V = 1;
    ExpectError<EMathError>([&] { H.InBounds(V); }, Below + "00000010");
}

TEST_F(BoundsTest, ActiveChangeFiresOnChangeOnce) {
    TVexlIntegerBounds B;
    int Changes = 0;
    B.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &B);
        ++Changes;
    };
    B.SetActive(false);
    EXPECT_EQ(Changes, 0);
    B.SetActive(true);
    B.SetActive(true);
    EXPECT_EQ(Changes, 1);
}

TEST_F(BoundsTest, OnlyChangedLimitsAreStored) {
    TVexlIntegerBounds B;
    EXPECT_FALSE(B.IsStored("Lower"));
    EXPECT_FALSE(B.IsStored("Upper"));
    B.SetUpper(99);
    EXPECT_TRUE(B.IsStored("Upper"));
    B.SetUpper(100);
    EXPECT_FALSE(B.IsStored("Upper"));
    TVexlDoubleBounds D;
    EXPECT_FALSE(D.IsStored("Precision"));
    D.SetPrecision(1e-9);
    EXPECT_TRUE(D.IsStored("Precision"));
    EXPECT_FALSE(D.IsStored("Bogus"));
}

} // namespace
