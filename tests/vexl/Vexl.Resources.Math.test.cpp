#include "Vexl.Resources.Math.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;

namespace {

class MathTable : public ::testing::Test {
protected:
    void TearDown() override { MathStrings().OnGetName = nullptr; }
};

TEST_F(MathTable, KeysKeepTheirOrdinals) {
    EXPECT_EQ(VexlResMathCount, 92);
    EXPECT_EQ(emtAngleTooLarge, 0);
    EXPECT_EQ(emtDivideByZero, 14);
    EXPECT_EQ(emtInvalidValue, 23);
    EXPECT_EQ(emtZeroToNegPower, 50);
    EXPECT_EQ(emtMatrixMult, 59);
    EXPECT_EQ(emtEast, 74);
    EXPECT_EQ(emtVectorTooSmall, 91);
}

TEST_F(MathTable, EnglishTexts) {
    struct Case {
        TVexlResMath Key;
        const char* Text;
    } Cases[] = {
        {emtAngleTooLarge, "Angle Magnitude Too Large"},
        {emtAtLeastFour, "Must have at Least 4 Values"},
        {emtBaseRange, "Base must be in the range of 2 to 36"},
        {emtCannot, "Cannot have more than "},
        {emtDecimalPlaces, " Decimal Places"},
        {emtDivideByZero, "Division by Zero"},
        {emtFactOverflow, "Factorial Calculation cannot exceed 1754"},
        {emtInt64Overflow, "Operation would cause an Int64 overflow"},
        {emtInvalidXtoY, "Invalid XtoY"},
        {emtLowerBound, "Your entered Value is below the acceptable limit of "},
        {emtSSError, "Error with Social Security No"},
        {emtUpperBound, "Your entered Value is above the acceptable limit of "},
        {emtValue2, "Value must be strictly between 0.000002 and 0.999998"},
        {emtValueGEZero, "Value must be >= 0"},
        {emtZeroToNegPower, "Cannot Raise 0 to a Negative Power"},
        {emtMatrixMult, "Number of Columns in X does not equal\nthe Number of Rows in Y"},
        {emtMatrixNotPos, "Matrix contains values <= 0"},
        {emtEastAbbr, "E"},
        {emtWestAbbr, "W"},
        {emtInvalidMean, "Mean must be Positive"},
        {emtVectorTooSmall, "Vector Too Small"},
    };
    for (const Case& C : Cases) EXPECT_EQ(MathText(elEnglishInt, C.Key), C.Text) << int(C.Key);
}

TEST_F(MathTable, EveryKeyHasAnEnglishTextAndUSEnglishFallsBack) {
    EXPECT_EQ(MathStrings().TextCount(elEnglishInt), VexlResMathCount);
    EXPECT_EQ(MathStrings().TextCount(elEnglishUS), 0);
    for (int Key = 0; Key < VexlResMathCount; ++Key) {
        auto K = static_cast<TVexlResMath>(Key);
        EXPECT_FALSE(MathText(elEnglishInt, K).empty()) << Key;
        EXPECT_EQ(MathText(elEnglishUS, K), MathText(elEnglishInt, K)) << Key;
    }
}

TEST_F(MathTable, TranslationsDefaultLanguageAndNameEvent) {
    EXPECT_EQ(MathText(elGerman, emtDivideByZero), "Division durch Null");
    EXPECT_EQ(MathText(elFrench, emtWest), "Ouest");
    EXPECT_EQ(MathText(elFrench, emtBaseRange), "Base must be in the range of 2 to 36");
    EXPECT_EQ(MathText(emtInvalidValue), "Invalid Value");
    MathStrings().OnGetName = [](TObject*, TVexlLanguage, TVexlResMath Key, std::string& Text) {
        if (Key == emtInvalidValue) Text = "[" + Text + "]";
    };
    EXPECT_EQ(MathText(emtInvalidValue), "[Invalid Value]");
    EXPECT_EQ(MathText(elUSER, emtInvalidAngle), "Invalid Angle");
}

} // namespace
