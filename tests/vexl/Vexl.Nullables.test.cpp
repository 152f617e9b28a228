#include "Vexl.Nullables.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace vexl;
using namespace vexl::test;

namespace {

TEST(Nullable, FreshValueIsAbsentAndReadingItRaises) {
    Nullable<Extended> N;
    EXPECT_FALSE(N.IsNotNull());
    EXPECT_TRUE(N.IsNull());
    EXPECT_EQ(N.FNull, "");
    ExpectError<Exception>([&] { (void)N.Value(); }, "Field is Null");
    ExpectError<Exception>(
        [&] {
            Extended X = N;
            (void)X;
        },
        "Field is Null");
    ExpectError<Exception>([&] { (void)static_cast<Extended>(N); }, "Field is Null");
}

TEST(Nullable, MarkingPresentMakesTheZeroValueReadable) {
    Nullable<Extended> N;
    N.SetIsNull(false);
    EXPECT_TRUE(N.IsNotNull());
    EXPECT_EQ(N.FNull, "N");
    EXPECT_EQ(N.Value(), 0.0L);
}

TEST(Nullable, MarkingAbsentKeepsTheStoredValue) {
    Nullable<int32_t> N = 42;
    N.SetIsNull(true);
    EXPECT_TRUE(N.IsNull());
    EXPECT_EQ(N.FValue, 42);
    N.SetIsNull(false);
    EXPECT_EQ(N.Value(), 42);
}

TEST(Nullable, OnlyTheMarkerNMeansPresent) {
    Nullable<int64_t> N = int64_t{7};
    N.FNull = "n";
    EXPECT_TRUE(N.IsNull());
    N.FNull = "NN";
    EXPECT_TRUE(N.IsNull());
}

TEST(Nullable, CreationAndConversionsOfTheInstantiatedTypes) {
    Nullable<std::string> Text = "abc";
    EXPECT_EQ(Text.Value(), "abc");
    std::string Plain = Text;
    EXPECT_EQ(Plain, "abc");
    EXPECT_EQ(Nullable<std::string>::Create("x").Value(), "x");
    Nullable<uint32_t> U = 4000000000u;
    EXPECT_EQ(static_cast<uint32_t>(U), 4000000000u);
    Nullable<uint64_t> U64 = UINT64_MAX;
    EXPECT_EQ(U64.Value(), UINT64_MAX);
    Nullable<Double> D = 2.5;
    EXPECT_EQ(D.Value(), 2.5);
    Nullable<bool> B = false;
    EXPECT_TRUE(B.IsNotNull());
    EXPECT_FALSE(B.Value());
    Nullable<Extended> Zero = 0; // the literal 0 is a value, not a null pointer
    EXPECT_TRUE(Zero.IsNotNull());
}

TEST(Nullable, PointerConversionAcceptsOnlyNil) {
    Nullable<Extended> FromNullptr = nullptr;
    EXPECT_TRUE(FromNullptr.IsNull());
    int* NilPointer = nullptr;
    Nullable<int32_t> FromNil = NilPointer;
    EXPECT_TRUE(FromNil.IsNull());
    const char* NilText = nullptr;
    EXPECT_TRUE(Nullable<std::string>(NilText).IsNull());
    int Target = 1;
    ExpectError<Exception>(
        [&] {
            Nullable<int32_t> N = &Target;
            (void)N;
        },
        "Pointer must be nil");
    // A pointer is not a Boolean value either.
    ExpectError<Exception>(
        [&] {
            Nullable<bool> N = &Target;
            (void)N;
        },
        "Pointer must be nil");
    bool* NilFlag = nullptr;
    EXPECT_TRUE(Nullable<bool>(NilFlag).IsNull());
}

TEST(CompareNullableExtended, OrdersAbsentFirstAndComparesWithinStrictTolerance) {
    const Nullable<Extended> Absent;
    struct Case {
        Nullable<Extended> A, B;
        int Expected;
    } Cases[] = {
        {Absent, Absent, 0},
        {Absent, Nullable<Extended>(-5.0L), -1},
        {Nullable<Extended>(-5.0L), Absent, 1},
        {Nullable<Extended>(1.0L), Nullable<Extended>(2.0L), -1},
        {Nullable<Extended>(2.0L), Nullable<Extended>(1.0L), 1},
        {Nullable<Extended>(3.0L), Nullable<Extended>(3.0L), 0},
        // within the relative tolerance 1e-17
        {Nullable<Extended>(1.0L), Nullable<Extended>(1.0L + 1e-18L), 0},
        {Nullable<Extended>(1e20L), Nullable<Extended>(1e20L + 1e4L), -1},
        // strict: a present 0 and a present 1e-20 are not equal
        {Nullable<Extended>(0.0L), Nullable<Extended>(1e-20L), -1},
        {Nullable<Extended>(1e-20L), Nullable<Extended>(0.0L), 1},
        {Nullable<Extended>(0.0L), Nullable<Extended>(0.0L), 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(CompareNullableExtended(C.A, C.B), C.Expected)
            << (C.A.IsNull() ? std::string("null") : std::to_string(double(C.A.FValue))) << " vs "
            << (C.B.IsNull() ? std::string("null") : std::to_string(double(C.B.FValue)));
}

TEST(CopyPresentValues, AppendsPresentValuesInOrderWithoutClearing) {
    std::vector<Nullable<Extended>> Source = {1.5L, Nullable<Extended>(), -2.0L,
                                              Nullable<Extended>(), 0.0L};
    std::vector<Extended> Target = {9.0L};
    CopyPresentValues(Source, Target);
    EXPECT_EQ(Target, (std::vector<Extended>{9.0L, 1.5L, -2.0L, 0.0L}));
}

TEST(CopyPresentValues, CreatesAMissingTarget) {
    std::vector<Nullable<Extended>> Source = {Nullable<Extended>(), 4.0L};
    std::unique_ptr<std::vector<Extended>> Target;
    CopyPresentValues(Source, Target);
    ASSERT_TRUE(Target);
    EXPECT_EQ(*Target, (std::vector<Extended>{4.0L}));
    CopyPresentValues(Source, Target);
    EXPECT_EQ(*Target, (std::vector<Extended>{4.0L, 4.0L}));
}

} // namespace
