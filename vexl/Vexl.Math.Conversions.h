// Number <-> text conversions of the Vexl library: fixed-point, scientific, grouped,
// signed, hexadecimal and binary texts, the lenient text-to-number readers and the
// small string utilities they share. All functions are stateless and never throw:
// a failing number-to-text conversion gives blank, a failing reader reports false.
//
// Every function that takes a TFormatSettings also has an overload without it that
// uses DefaultFormatSettings(). Only the decimal and thousands separators of the
// settings are read; both may be multi-byte (one code point each). Positions and
// lengths count code points.
#pragma once

#include "Vexl.Math.Globals.h"
#include "Vexl.SysUtils.h"

#include <cstdint>
#include <string>

namespace vexl {

// An Extended whose magnitude is below this counts as zero.
constexpr Extended ExtendedZeroThreshold = 5e-3240L;
// A Double whose magnitude (widened to Extended) is below this counts as zero.
constexpr Extended DoubleZeroThreshold = 5e-250L;

// ---------------------------------------------------------------------------
// Number to text

// Fixed-point text with Places decimals (at most 18 are written), 18 significant
// digits; from 1E18 on the scientific text is returned instead.
std::string FloatToFixedText(Extended Value, int Places, const TFormatSettings& Settings,
                             bool BlankWhenZero = false, bool TrimTrailingZeroes = false,
                             bool ShowPlusSign = false, bool BracketsForNegative = false);
std::string FloatToFixedText(Extended Value, int Places, bool BlankWhenZero = false,
                             bool TrimTrailingZeroes = false, bool ShowPlusSign = false,
                             bool BracketsForNegative = false);

// The fixed-point text with the thousands separator (or lakh grouping) in the
// integer digits.
std::string FloatToGroupedText(Extended Value, int Places, const TFormatSettings& Settings,
                               bool BlankWhenZero = false, bool LakhFormatting = false,
                               bool BracketsForNegative = false, bool ShowPlusSign = false,
                               bool TrimTrailingZeroes = false);
std::string FloatToGroupedText(Extended Value, int Places, bool BlankWhenZero = false,
                               bool LakhFormatting = false, bool BracketsForNegative = false,
                               bool ShowPlusSign = false, bool TrimTrailingZeroes = false);

// Scientific text d.ddE+x with Places + 1 significant digits (held within 2..18).
std::string FloatToSciText(Extended Value, int Places, const TFormatSettings& Settings,
                           bool BlankWhenZero = false, bool ShowPlusSign = false,
                           bool TrimTrailingZeroes = false);
std::string FloatToSciText(Extended Value, int Places, bool BlankWhenZero = false,
                           bool ShowPlusSign = false, bool TrimTrailingZeroes = false);

// Double twins: zero test against DoubleZeroThreshold; the fixed and grouped forms
// keep 15 significant digits and switch to scientific text from 1E15.
std::string DoubleToFixedText(Double Value, int Places, const TFormatSettings& Settings,
                              bool BlankWhenZero = false, bool TrimTrailingZeroes = false,
                              bool ShowPlusSign = false, bool BracketsForNegative = false);
std::string DoubleToFixedText(Double Value, int Places, bool BlankWhenZero = false,
                              bool TrimTrailingZeroes = false, bool ShowPlusSign = false,
                              bool BracketsForNegative = false);
std::string DoubleToGroupedText(Double Value, int Places, const TFormatSettings& Settings,
                                bool BlankWhenZero = false, bool LakhFormatting = false,
                                bool BracketsForNegative = false, bool ShowPlusSign = false,
                                bool TrimTrailingZeroes = false);
std::string DoubleToGroupedText(Double Value, int Places, bool BlankWhenZero = false,
                                bool LakhFormatting = false, bool BracketsForNegative = false,
                                bool ShowPlusSign = false, bool TrimTrailingZeroes = false);
std::string DoubleToSciText(Double Value, int Places, const TFormatSettings& Settings,
                            bool BlankWhenZero = false, bool ShowPlusSign = false,
                            bool TrimTrailingZeroes = false);
std::string DoubleToSciText(Double Value, int Places, bool BlankWhenZero = false,
                            bool ShowPlusSign = false, bool TrimTrailingZeroes = false);

// The fixed text of Value fitted to Width characters: zero-padded on the left after
// the sign (or cut to Width characters); zero gives Width blanks or zeros.
std::string DoubleToWidthText(int Width, Double Value, int Places, const TFormatSettings& Settings,
                              bool BracketsForNegative = false, bool ShowPlusSign = false,
                              bool TrimTrailingZeroes = false, bool BlankWhenZero = false);
std::string DoubleToWidthText(int Width, Double Value, int Places, bool BracketsForNegative = false,
                              bool ShowPlusSign = false, bool TrimTrailingZeroes = false,
                              bool BlankWhenZero = false);

// Inserts thousands separators into the digit run left of the first decimal
// separator of a number text (the separators already there are removed first).
std::string InsertThousandSeparators(const std::string& Text, const TFormatSettings& Settings,
                                     bool LakhFormatting = false);
std::string InsertThousandSeparators(const std::string& Text, bool LakhFormatting = false);

// Groups a run of digits in place: 1234567 -> 1,234,567 (lakh: 12,34,567).
void GroupIntegerDigits(std::string& Digits, const TFormatSettings& Settings,
                        bool LakhFormatting = false);
void GroupIntegerDigits(std::string& Digits, bool LakhFormatting = false);

// Splits Value into its whole part and the fraction times Factor (degrees and
// minutes for a factor of 60). A fraction that rounds up to Factor carries into
// the whole part.
void SplitFloatToTexts(Double Value, Double Factor, int Places, const TFormatSettings& Settings,
                       bool LeadingZeroes, bool TrimTrailingZeroes, std::string& Whole,
                       std::string& Part);
void SplitFloatToTexts(Double Value, Double Factor, int Places, bool LeadingZeroes,
                       bool TrimTrailingZeroes, std::string& Whole, std::string& Part);
// Three parts: whole, fraction times Factor1 (whole part only), its fraction times
// Factor2 (degrees, minutes, seconds for 60 and 60).
void SplitFloatToTexts(Double Value, Double Factor1, Double Factor2, int Places,
                       const TFormatSettings& Settings, bool LeadingZeroes, bool TrimTrailingZeroes,
                       std::string& Whole, std::string& Part1, std::string& Part2);
void SplitFloatToTexts(Double Value, Double Factor1, Double Factor2, int Places, bool LeadingZeroes,
                       bool TrimTrailingZeroes, std::string& Whole, std::string& Part1,
                       std::string& Part2);

// Decimal integer texts with "-" (and "+" for positive values with ShowPlusSign).
std::string IntToSignedText(Integer Value, const TFormatSettings& Settings,
                            bool BlankWhenZero = false, bool ShowPlusSign = false);
std::string IntToSignedText(Integer Value, bool BlankWhenZero = false, bool ShowPlusSign = false);
std::string IntToGroupedText(Integer Value, const TFormatSettings& Settings,
                             bool BlankWhenZero = false, bool LakhFormatting = false,
                             bool ShowPlusSign = false);
std::string IntToGroupedText(Integer Value, bool BlankWhenZero = false, bool LakhFormatting = false,
                             bool ShowPlusSign = false);
std::string Int64ToSignedText(Int64 Value, const TFormatSettings& Settings,
                              bool BlankWhenZero = false, bool ShowPlusSign = false);
std::string Int64ToSignedText(Int64 Value, bool BlankWhenZero = false, bool ShowPlusSign = false);
std::string Int64ToGroupedText(Int64 Value, const TFormatSettings& Settings,
                               bool BlankWhenZero = false, bool LakhFormatting = false,
                               bool ShowPlusSign = false);
std::string Int64ToGroupedText(Int64 Value, bool BlankWhenZero = false, bool LakhFormatting = false,
                               bool ShowPlusSign = false);

// The digits of Value fitted to Width (zero-padded on the left or cut), sign in front.
std::string IntToZeroText(Integer Value, int Width, bool ZeroFill = true,
                          bool ShowPlusSign = false);

// Upper-case hexadecimal digits without leading zeros; egByte / egWord put a blank
// every 2 / 4 digits counted from the right.
std::string CardinalToHexText(Cardinal Value, const TFormatSettings& Settings,
                              bool BlankWhenZero = false, TVexlGrouping Grouping = egNone);
std::string CardinalToHexText(Cardinal Value, bool BlankWhenZero = false,
                              TVexlGrouping Grouping = egNone);
// Hexadecimal digits fitted to Length (zero-padded on the left or cut), then grouped.
std::string CardinalToZeroHexText(Cardinal Value, int Length, const TFormatSettings& Settings,
                                  TVexlGrouping Grouping = egNone, bool BlankWhenZero = false);
std::string CardinalToZeroHexText(Cardinal Value, int Length, TVexlGrouping Grouping = egNone,
                                  bool BlankWhenZero = false);
// Binary digits; egByte / egWord put a blank every 4 / 8 bits counted from the right.
std::string CardinalToBinaryText(Cardinal Value, const TFormatSettings& Settings,
                                 bool BlankWhenZero = false, TVexlGrouping Grouping = egNone);
std::string CardinalToBinaryText(Cardinal Value, bool BlankWhenZero = false,
                                 TVexlGrouping Grouping = egNone);

// Hexadecimal text to bits: the first digit without leading zeros, every further
// digit as four bits; blanks, "$" and a "0X" prefix are ignored.
std::string HexToBinaryText(const std::string& Text);
// Bits to hexadecimal digits in groups of four from the right. Blanks are ignored;
// a text with any other character than 0 and 1 gives blank.
std::string BinaryToHexText(const std::string& Text);

// ---------------------------------------------------------------------------
// Text to number. The readers return whether the whole text was a valid number
// and write the value into the reference given last.

//
// A number reads as the nearest value of the type: below the smallest subnormal it is 0,
// between the subnormals it is the nearest subnormal. Above the largest finite value it is
// refused, except that a text no larger than that value rounded to the digits the library
// writes (18 significant digits for Extended, 15 for Double: 1.18973149535723177E+4932 and
// 1.79769313486232E+308) reads as the largest value: every finite value the library writes
// reads back.
bool ParseFloatText(const std::string& Text, const TFormatSettings& Settings, Extended& Value);
bool ParseFloatText(const std::string& Text, Extended& Value);
bool ParseDoubleText(const std::string& Text, const TFormatSettings& Settings, Double& Value);
bool ParseDoubleText(const std::string& Text, Double& Value);
// The value read, or 0 when the text is not a number.
Extended FloatFromText(const std::string& Text, const TFormatSettings& Settings);
Extended FloatFromText(const std::string& Text);
Double DoubleFromText(const std::string& Text, const TFormatSettings& Settings);
Double DoubleFromText(const std::string& Text);
// The value read with the default settings, or Default when the text is not a number.
Extended FloatFromTextDef(const std::string& Text, Extended Default);
// A plain decimal text in C notation ("-" optional, digits with an optional "." and fraction,
// an optional exponent "e" or "E" with an optional sign; nothing else) read to an Extended
// with the rules of ParseFloatText. False for any other text.
bool ParseCFloatText(const std::string& Text, Extended& Value);
// A number in C notation as the command line and the key names write it: [+-] digits
// [. digits] [(e|E) [+-] digits], at least one digit before the exponent; no blanks, no
// hexadecimal, no inf or nan. Read with the rules of ParseCFloatText: a magnitude beyond
// the range is refused, except the largest value as its 18-digit text gives it; one below
// the smallest subnormal becomes 0. Returns false (Value untouched) for anything else.
bool ParseCNumber(const std::string& Text, Extended& Value);

// Integer readers: decimal, or hexadecimal after "$", "x" or "0x". Trailing
// characters give false with the value read so far; out of range gives false with
// the value clamped to the 32-bit range.
bool ParseIntText(const std::string& Text, const TFormatSettings& Settings, Integer& Value);
bool ParseIntText(const std::string& Text, Integer& Value);
Integer IntFromText(const std::string& Text, const TFormatSettings& Settings);
Integer IntFromText(const std::string& Text);
bool ParseInt64Text(const std::string& Text, const TFormatSettings& Settings, Int64& Value);
bool ParseInt64Text(const std::string& Text, Int64& Value);
Int64 Int64FromText(const std::string& Text, const TFormatSettings& Settings);
Int64 Int64FromText(const std::string& Text);
// Hexadecimal text (blanks allowed, "$" or "0x" prefix optional) to 32 bits.
bool ParseHexText(const std::string& Text, const TFormatSettings& Settings, Cardinal& Value);
bool ParseHexText(const std::string& Text, Cardinal& Value);
Cardinal HexFromText(const std::string& Text, const TFormatSettings& Settings);
Cardinal HexFromText(const std::string& Text);
// Binary text (blanks allowed) to 32 bits.
bool ParseBinaryText(const std::string& Text, Cardinal& Value);
Cardinal BinaryFromText(const std::string& Text);

// ---------------------------------------------------------------------------
// String utilities (characters are code points; Ch and Sep hold one each)

// The first N characters.
std::string LeftChars(const std::string& S, int N);
// S without its first N characters.
std::string CharsAfter(const std::string& S, int N);
// The last N characters (all of S when N is at least its length).
std::string RightChars(const std::string& S, int N);
// Ch repeated in front of S until it is Len characters long.
std::string PadLeft(const std::string& S, int Len, const std::string& Ch);
// S with every occurrence of Ch deleted.
std::string RemoveChar(const std::string& S, const std::string& Ch);
// S without the settings' thousands separators, trimmed.
std::string RemoveThousandSeparators(const std::string& S, const TFormatSettings& Settings);
std::string RemoveThousandSeparators(const std::string& S);
// Takes the brackets and leading or trailing "-" off S: Rest is what remains
// (trimmed), Negative whether any mark was found.
void StripNegativeMarks(const std::string& S, std::string& Rest, bool& Negative);
// Whether Ch occurs in S.
bool CharInText(const std::string& Ch, const std::string& S);
// S cut into pieces of N characters from the right, joined with Sep.
std::string InsertEvery(const std::string& S, int N, const std::string& Sep);
// Puts "0" in front of S until the part before the decimal separator has N characters.
void PadIntegerDigits(std::string& S, int N, const TFormatSettings& Settings);
void PadIntegerDigits(std::string& S, int N);
// Character i of the result is the low byte of Text[i] xor Key[i mod length of Key];
// applying it twice with the same key gives back a text of characters up to U+00FF.
std::string XorText(const std::string& Text, const std::string& Key);

} // namespace vexl
