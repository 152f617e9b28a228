#include "Vexl.Resources.Math.h"

#include <gtest/gtest.h>

#include <iterator>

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

// Every key with its number and its international English text, exactly as the table
// is specified, in key order.
TEST_F(MathTable, EveryKeyNumberAndEnglishTextAsWritten) {
    struct Case {
        TVexlResMath Key;
        int Number;
        const char* Text;
    };
    const Case Cases[] = {
        {emtAngleTooLarge, 0, "Angle Magnitude Too Large"},
        {emtAtLeastFour, 1, "Must have at Least 4 Values"},
        {emtAtLeastOne, 2, "Must have at Least 1 Value"},
        {emtAtLeastThree, 3, "Must have at Least 3 Values"},
        {emtAtLeastTwo, 4, "Must have at Least 2 Values"},
        {emtBaseInvalid, 5, "Invalid character found during Base Conversion"},
        {emtBaseRange, 6, "Base must be in the range of 2 to 36"},
        {emtBinomDistInvalid, 7, "Invalid Binomial Distribution"},
        {emtBinomInvalid, 8, "Invalid Binomial Coefficient"},
        {emtBinomOverflowed, 9, "Binomial Coefficient Overflowed"},
        {emtCannot, 10, "Cannot have more than "},
        {emtCDivideByZero, 11, "Complex Division by Zero"},
        {emtDecimalPlaces, 12, " Decimal Places"},
        {emtDF, 13, "Degrees of Freedom must be > 0"},
        {emtDivideByZero, 14, "Division by Zero"},
        {emtDoesNotConverge, 15, "Does Not Converge"},
        {emtExpDistInvalid, 16, "Invalid Exponential Distribution"},
        {emtFactOverflow, 17, "Factorial Calculation cannot exceed 1754"},
        {emtHyperGeometricInvalid, 18, "Invalid HyperGeometric Distribution"},
        {emtInt64Overflow, 19, "Operation would cause an Int64 overflow"},
        {emtIntegerOverflow, 20, "Operation would cause an Integer overflow"},
        {emtInvalidAngle, 21, "Invalid Angle"},
        {emtInvalidEquation, 22, "Invalid Equation"},
        {emtInvalidValue, 23, "Invalid Value"},
        {emtInvalidXtoY, 24, "Invalid XtoY"},
        {emtIPAddrComp, 25, "IP Address Components must be between 0 and 255"},
        {emtLowerBound, 26, "Your entered Value is below the acceptable limit of "},
        {emtMedianNotFound, 27, "Median Not Found"},
        {emtNotDefinedForOne, 28, "Not Defined for 1"},
        {emtNotDefinedForValue, 29, "Not Defined for that Value"},
        {emtPermInvalid, 30, "Invalid Permutation"},
        {emtPermOverflowed, 31, "Permutation Overflowed"},
        {emtPoissonInvalid, 32, "Invalid Poisson Distribution"},
        {emtPowerInt64, 33, "Power would cause Int64 overflow"},
        {emtQuartilesNotFound, 34, "Quartiles Not Found"},
        {emtSameValue, 35, "Cannot have Same Value"},
        {emtSqRootNeg, 36, "Square Root of Negative"},
        {emtSSError, 37, "Error with Social Security No"},
        {emtStdDev, 38, "Standard Deviation must be > 0"},
        {emtUInt64Overflow, 39, "Operation would cause an UInt64 overflow"},
        {emtUpperBound, 40, "Your entered Value is above the acceptable limit of "},
        {emtValue01, 41, "Value must be strictly between 0 and 1"},
        {emtValue01Inc, 42, "Value must be between 0 and 1 inclusive"},
        {emtValue2, 43, "Value must be strictly between 0.000002 and 0.999998"},
        {emtValueGEZero, 44, "Value must be >= 0"},
        {emtValueGZero, 45, "Value must be > 0"},
        {emtValueLEOne, 46, "Value must be <= 1"},
        {emtValueLEZero, 47, "Value must be <= 0"},
        {emtValueLZero, 48, "Value must be < 0"},
        {emtValueNotZero, 49, "Value must not be 0"},
        {emtZeroToNegPower, 50, "Cannot Raise 0 to a Negative Power"},
        {emtDenomNotZero, 51, "Denominator cannot be 0"},
        {emtAngleNotLEPi, 52, "Angle must be less than or equal to Pi"},
        {emtInvalidSides, 53, "Invalid Sides"},
        {emtLengthNotNeg, 54, "Length must not be Negative"},
        {emtInvalidCol, 55, "Invalid Column Number"},
        {emtInvalidRow, 56, "Invalid Row Number"},
        {emtMagZero, 57, "Cannot find Angle when Magnitude is Zero"},
        {emtMatrixIsEmpty, 58, "Matrix is Empty"},
        {emtMatrixMult, 59, "Number of Columns in X does not equal\nthe Number of Rows in Y"},
        {emtMatrixNeg, 60, "Matrix contains Negatives"},
        {emtMatrixNotPos, 61, "Matrix contains values <= 0"},
        {emtMatrixRect, 62, "Rectangular Matrix Required"},
        {emtMatrixSqr, 63, "Square Matrix Required"},
        {emtMatrixZero, 64, "Matrix contains Zeroes"},
        {emtNoInvert, 65, "Unable to Invert the Matrix"},
        {emtSameDimensions, 66, "Must have the Same Dimensions"},
        {emtVectorG1, 67, "Vector must have more than 1 Element"},
        {emtVectorG2, 68, "Vector must have more than 2 Elements"},
        {emtVectorG3, 69, "Vector must have more than 3 Elements"},
        {emtVectorIsEmpty, 70, "Vector is Empty"},
        {emtVectorNeg, 71, "Vector contains Negatives"},
        {emtVectorNotPos, 72, "Vector contains values <= 0"},
        {emtVectorZero, 73, "Vector contains Zeroes"},
        {emtEast, 74, "East"},
        {emtEastAbbr, 75, "E"},
        {emtInvalidLatitude, 76, "Invalid Latitude"},
        {emtInvalidLongitude, 77, "Invalid Longitude"},
        {emtLatitude, 78, "Latitude"},
        {emtLongitude, 79, "Longitude"},
        {emtNorth, 80, "North"},
        {emtNorthAbbr, 81, "N"},
        {emtSouth, 82, "South"},
        {emtSouthAbbr, 83, "S"},
        {emtWest, 84, "West"},
        {emtWestAbbr, 85, "W"},
        {emtInvalidMean, 86, "Mean must be Positive"},
        {emtInvalidShape, 87, "Invalid Shape"},
        {emtInvalidStdDev, 88, "Standard Deviation must be Positive"},
        {emtShapeTooSmall, 89, "Shape Too Small"},
        {emtVectorEmpty, 90, "Vector Empty"},
        {emtVectorTooSmall, 91, "Vector Too Small"},
    };
    ASSERT_EQ(static_cast<int>(std::size(Cases)), VexlResMathCount);
    for (int i = 0; i < VexlResMathCount; ++i) {
        const Case& C = Cases[i];
        EXPECT_EQ(static_cast<int>(C.Key), C.Number) << C.Text;
        EXPECT_EQ(C.Number, i) << C.Text;
        EXPECT_EQ(MathText(elEnglishInt, C.Key), C.Text) << C.Number;
    }
}

} // namespace
