// The mathematical message table: the texts of the library's math errors and the compass words.
#pragma once

#include "Vexl.Resources.Tables.h"

#include <string>

namespace vexl {

// The keys, in table order: a key's ordinal is its number in the table.
enum TVexlResMath {
    emtAngleTooLarge,         // 0
    emtAtLeastFour,           // 1
    emtAtLeastOne,            // 2
    emtAtLeastThree,          // 3
    emtAtLeastTwo,            // 4
    emtBaseInvalid,           // 5
    emtBaseRange,             // 6
    emtBinomDistInvalid,      // 7
    emtBinomInvalid,          // 8
    emtBinomOverflowed,       // 9
    emtCannot,                // 10
    emtCDivideByZero,         // 11
    emtDecimalPlaces,         // 12
    emtDF,                    // 13
    emtDivideByZero,          // 14
    emtDoesNotConverge,       // 15
    emtExpDistInvalid,        // 16
    emtFactOverflow,          // 17
    emtHyperGeometricInvalid, // 18
    emtInt64Overflow,         // 19
    emtIntegerOverflow,       // 20
    emtInvalidAngle,          // 21
    emtInvalidEquation,       // 22
    emtInvalidValue,          // 23
    emtInvalidXtoY,           // 24
    emtIPAddrComp,            // 25
    emtLowerBound,            // 26
    emtMedianNotFound,        // 27
    emtNotDefinedForOne,      // 28
    emtNotDefinedForValue,    // 29
    emtPermInvalid,           // 30
    emtPermOverflowed,        // 31
    emtPoissonInvalid,        // 32
    emtPowerInt64,            // 33
    emtQuartilesNotFound,     // 34
    emtSameValue,             // 35
    emtSqRootNeg,             // 36
    emtSSError,               // 37
    emtStdDev,                // 38
    emtUInt64Overflow,        // 39
    emtUpperBound,            // 40
    emtValue01,               // 41
    emtValue01Inc,            // 42
    emtValue2,                // 43
    emtValueGEZero,           // 44
    emtValueGZero,            // 45
    emtValueLEOne,            // 46
    emtValueLEZero,           // 47
    emtValueLZero,            // 48
    emtValueNotZero,          // 49
    emtZeroToNegPower,        // 50
    emtDenomNotZero,          // 51
    emtAngleNotLEPi,          // 52
    emtInvalidSides,          // 53
    emtLengthNotNeg,          // 54
    emtInvalidCol,            // 55
    emtInvalidRow,            // 56
    emtMagZero,               // 57
    emtMatrixIsEmpty,         // 58
    emtMatrixMult,            // 59
    emtMatrixNeg,             // 60
    emtMatrixNotPos,          // 61
    emtMatrixRect,            // 62
    emtMatrixSqr,             // 63
    emtMatrixZero,            // 64
    emtNoInvert,              // 65
    emtSameDimensions,        // 66
    emtVectorG1,              // 67
    emtVectorG2,              // 68
    emtVectorG3,              // 69
    emtVectorIsEmpty,         // 70
    emtVectorNeg,             // 71
    emtVectorNotPos,          // 72
    emtVectorZero,            // 73
    emtEast,                  // 74
    emtEastAbbr,              // 75
    emtInvalidLatitude,       // 76
    emtInvalidLongitude,      // 77
    emtLatitude,              // 78
    emtLongitude,             // 79
    emtNorth,                 // 80
    emtNorthAbbr,             // 81
    emtSouth,                 // 82
    emtSouthAbbr,             // 83
    emtWest,                  // 84
    emtWestAbbr,              // 85
    emtInvalidMean,           // 86
    emtInvalidShape,          // 87
    emtInvalidStdDev,         // 88
    emtShapeTooSmall,         // 89
    emtVectorEmpty,           // 90
    emtVectorTooSmall,        // 91
};
inline constexpr int VexlResMathCount = 92;

// The mathematical table, filled with every entry when it is created.
class TVexlMathStrings : public TVexlStringTable<TVexlResMath> {
public:
    TVexlMathStrings();
};
using TVexlMathEvent = TVexlMathStrings::TNameEvent;

// The process-wide mathematical table, created on first use and freed when the program ends.
TVexlMathStrings& MathStrings();

// The text of Key in Language (GetName of the process-wide table).
std::string MathText(TVexlLanguage Language, TVexlResMath Key);
// The text of Key in the default language.
std::string MathText(TVexlResMath Key);

} // namespace vexl
