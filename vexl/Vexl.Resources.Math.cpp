#include "Vexl.Resources.Math.h"

#include <iterator>

namespace vexl {

namespace {

// International English, one text per key in key order.
constexpr const char* EnglishTexts[] = {
    "Angle Magnitude Too Large",                                      // emtAngleTooLarge
    "Must have at Least 4 Values",                                    // emtAtLeastFour
    "Must have at Least 1 Value",                                     // emtAtLeastOne
    "Must have at Least 3 Values",                                    // emtAtLeastThree
    "Must have at Least 2 Values",                                    // emtAtLeastTwo
    "Invalid character found during Base Conversion",                 // emtBaseInvalid
    "Base must be in the range of 2 to 36",                           // emtBaseRange
    "Invalid Binomial Distribution",                                  // emtBinomDistInvalid
    "Invalid Binomial Coefficient",                                   // emtBinomInvalid
    "Binomial Coefficient Overflowed",                                // emtBinomOverflowed
    "Cannot have more than ",                                         // emtCannot
    "Complex Division by Zero",                                       // emtCDivideByZero
    " Decimal Places",                                                // emtDecimalPlaces
    "Degrees of Freedom must be > 0",                                 // emtDF
    "Division by Zero",                                               // emtDivideByZero
    "Does Not Converge",                                              // emtDoesNotConverge
    "Invalid Exponential Distribution",                               // emtExpDistInvalid
    "Factorial Calculation cannot exceed 1754",                       // emtFactOverflow
    "Invalid HyperGeometric Distribution",                            // emtHyperGeometricInvalid
    "Operation would cause an Int64 overflow",                        // emtInt64Overflow
    "Operation would cause an Integer overflow",                      // emtIntegerOverflow
    "Invalid Angle",                                                  // emtInvalidAngle
    "Invalid Equation",                                               // emtInvalidEquation
    "Invalid Value",                                                  // emtInvalidValue
    "Invalid XtoY",                                                   // emtInvalidXtoY
    "IP Address Components must be between 0 and 255",                // emtIPAddrComp
    "Your entered Value is below the acceptable limit of ",           // emtLowerBound
    "Median Not Found",                                               // emtMedianNotFound
    "Not Defined for 1",                                              // emtNotDefinedForOne
    "Not Defined for that Value",                                     // emtNotDefinedForValue
    "Invalid Permutation",                                            // emtPermInvalid
    "Permutation Overflowed",                                         // emtPermOverflowed
    "Invalid Poisson Distribution",                                   // emtPoissonInvalid
    "Power would cause Int64 overflow",                               // emtPowerInt64
    "Quartiles Not Found",                                            // emtQuartilesNotFound
    "Cannot have Same Value",                                         // emtSameValue
    "Square Root of Negative",                                        // emtSqRootNeg
    "Error with Social Security No",                                  // emtSSError
    "Standard Deviation must be > 0",                                 // emtStdDev
    "Operation would cause an UInt64 overflow",                       // emtUInt64Overflow
    "Your entered Value is above the acceptable limit of ",           // emtUpperBound
    "Value must be strictly between 0 and 1",                         // emtValue01
    "Value must be between 0 and 1 inclusive",                        // emtValue01Inc
    "Value must be strictly between 0.000002 and 0.999998",           // emtValue2
    "Value must be >= 0",                                             // emtValueGEZero
    "Value must be > 0",                                              // emtValueGZero
    "Value must be <= 1",                                             // emtValueLEOne
    "Value must be <= 0",                                             // emtValueLEZero
    "Value must be < 0",                                              // emtValueLZero
    "Value must not be 0",                                            // emtValueNotZero
    "Cannot Raise 0 to a Negative Power",                             // emtZeroToNegPower
    "Denominator cannot be 0",                                        // emtDenomNotZero
    "Angle must be less than or equal to Pi",                         // emtAngleNotLEPi
    "Invalid Sides",                                                  // emtInvalidSides
    "Length must not be Negative",                                    // emtLengthNotNeg
    "Invalid Column Number",                                          // emtInvalidCol
    "Invalid Row Number",                                             // emtInvalidRow
    "Cannot find Angle when Magnitude is Zero",                       // emtMagZero
    "Matrix is Empty",                                                // emtMatrixIsEmpty
    "Number of Columns in X does not equal\nthe Number of Rows in Y", // emtMatrixMult
    "Matrix contains Negatives",                                      // emtMatrixNeg
    "Matrix contains values <= 0",                                    // emtMatrixNotPos
    "Rectangular Matrix Required",                                    // emtMatrixRect
    "Square Matrix Required",                                         // emtMatrixSqr
    "Matrix contains Zeroes",                                         // emtMatrixZero
    "Unable to Invert the Matrix",                                    // emtNoInvert
    "Must have the Same Dimensions",                                  // emtSameDimensions
    "Vector must have more than 1 Element",                           // emtVectorG1
    "Vector must have more than 2 Elements",                          // emtVectorG2
    "Vector must have more than 3 Elements",                          // emtVectorG3
    "Vector is Empty",                                                // emtVectorIsEmpty
    "Vector contains Negatives",                                      // emtVectorNeg
    "Vector contains values <= 0",                                    // emtVectorNotPos
    "Vector contains Zeroes",                                         // emtVectorZero
    "East",                                                           // emtEast
    "E",                                                              // emtEastAbbr
    "Invalid Latitude",                                               // emtInvalidLatitude
    "Invalid Longitude",                                              // emtInvalidLongitude
    "Latitude",                                                       // emtLatitude
    "Longitude",                                                      // emtLongitude
    "North",                                                          // emtNorth
    "N",                                                              // emtNorthAbbr
    "South",                                                          // emtSouth
    "S",                                                              // emtSouthAbbr
    "West",                                                           // emtWest
    "W",                                                              // emtWestAbbr
    "Mean must be Positive",                                          // emtInvalidMean
    "Invalid Shape",                                                  // emtInvalidShape
    "Standard Deviation must be Positive",                            // emtInvalidStdDev
    "Shape Too Small",                                                // emtShapeTooSmall
    "Vector Empty",                                                   // emtVectorEmpty
    "Vector Too Small",                                               // emtVectorTooSmall
};
static_assert(std::size(EnglishTexts) == VexlResMathCount);

// The entries of the other languages.
constexpr TVexlTranslation<TVexlResMath> Translations[] = {
    {elBrazPort, emtDivideByZero, "Divisão por zero"},
    {elBrazPort, emtInvalidValue, "Valor inválido"},
    {elBrazPort, emtEast, "Leste"},
    {elBrazPort, emtEastAbbr, "L"},
    {elBrazPort, emtLatitude, "Latitude"},
    {elBrazPort, emtLongitude, "Longitude"},
    {elBrazPort, emtNorth, "Norte"},
    {elBrazPort, emtSouth, "Sul"},
    {elBrazPort, emtWest, "Oeste"},
    {elBrazPort, emtWestAbbr, "O"},
    {elChineseSimplified, emtDivideByZero, "除以零"},
    {elChineseSimplified, emtEast, "东"},
    {elChineseSimplified, emtLatitude, "纬度"},
    {elChineseSimplified, emtLongitude, "经度"},
    {elChineseSimplified, emtNorth, "北"},
    {elChineseSimplified, emtSouth, "南"},
    {elChineseSimplified, emtWest, "西"},
    {elCzech, emtDivideByZero, "Dělení nulou"},
    {elCzech, emtEast, "Východ"},
    {elCzech, emtNorth, "Sever"},
    {elCzech, emtSouth, "Jih"},
    {elCzech, emtWest, "Západ"},
    {elDanish, emtDivideByZero, "Division med nul"},
    {elDanish, emtEast, "Øst"},
    {elDanish, emtNorth, "Nord"},
    {elDanish, emtSouth, "Syd"},
    {elDanish, emtWest, "Vest"},
    {elFinnish, emtDivideByZero, "Jako nollalla"},
    {elFinnish, emtEast, "Itä"},
    {elFinnish, emtNorth, "Pohjoinen"},
    {elFinnish, emtSouth, "Etelä"},
    {elFinnish, emtWest, "Länsi"},
    {elFrench, emtDivideByZero, "Division par zéro"},
    {elFrench, emtInvalidAngle, "Angle invalide"},
    {elFrench, emtInvalidValue, "Valeur invalide"},
    {elFrench, emtEast, "Est"},
    {elFrench, emtLatitude, "Latitude"},
    {elFrench, emtLongitude, "Longitude"},
    {elFrench, emtNorth, "Nord"},
    {elFrench, emtSouth, "Sud"},
    {elFrench, emtWest, "Ouest"},
    {elFrench, emtWestAbbr, "O"},
    {elGerman, emtDivideByZero, "Division durch Null"},
    {elGerman, emtInvalidAngle, "Ungültiger Winkel"},
    {elGerman, emtInvalidValue, "Ungültiger Wert"},
    {elGerman, emtEast, "Ost"},
    {elGerman, emtEastAbbr, "O"},
    {elGerman, emtLatitude, "Breitengrad"},
    {elGerman, emtLongitude, "Längengrad"},
    {elGerman, emtNorth, "Nord"},
    {elGerman, emtNorthAbbr, "N"},
    {elGerman, emtSouth, "Süd"},
    {elGerman, emtSouthAbbr, "S"},
    {elGerman, emtWest, "West"},
    {elGerman, emtWestAbbr, "W"},
    {elNorwegian, emtDivideByZero, "Divisjon med null"},
    {elNorwegian, emtEast, "Øst"},
    {elNorwegian, emtNorth, "Nord"},
    {elNorwegian, emtSouth, "Sør"},
    {elNorwegian, emtWest, "Vest"},
    {elPolish, emtDivideByZero, "Dzielenie przez zero"},
    {elPolish, emtEast, "Wschód"},
    {elPolish, emtNorth, "Północ"},
    {elPolish, emtSouth, "Południe"},
    {elPolish, emtWest, "Zachód"},
    {elRussian, emtDivideByZero, "Деление на ноль"},
    {elRussian, emtEast, "Восток"},
    {elRussian, emtLatitude, "Широта"},
    {elRussian, emtLongitude, "Долгота"},
    {elRussian, emtNorth, "Север"},
    {elRussian, emtSouth, "Юг"},
    {elRussian, emtWest, "Запад"},
    {elSpanish, emtDivideByZero, "División por cero"},
    {elSpanish, emtInvalidValue, "Valor no válido"},
    {elSpanish, emtEast, "Este"},
    {elSpanish, emtLatitude, "Latitud"},
    {elSpanish, emtLongitude, "Longitud"},
    {elSpanish, emtNorth, "Norte"},
    {elSpanish, emtSouth, "Sur"},
    {elSpanish, emtWest, "Oeste"},
    {elSpanish, emtWestAbbr, "O"},
    {elSwedish, emtDivideByZero, "Division med noll"},
    {elSwedish, emtEast, "Öster"},
    {elSwedish, emtNorth, "Norr"},
    {elSwedish, emtSouth, "Söder"},
    {elSwedish, emtWest, "Väster"},
};

} // namespace

TVexlMathStrings::TVexlMathStrings() {
    AddTexts(EnglishTexts, Translations);
}

TVexlMathStrings& MathStrings() {
    return SharedTable<TVexlMathStrings>();
}

std::string MathText(TVexlLanguage Language, TVexlResMath Key) {
    return MathStrings().GetName(Language, Key);
}

std::string MathText(TVexlResMath Key) {
    return MathText(DefaultLanguage, Key);
}

} // namespace vexl
