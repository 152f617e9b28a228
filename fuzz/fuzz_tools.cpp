// libFuzzer target for the tool conversions: fractions and degree/minute/second angles
// read from text, hexadecimal text and the hexadecimal tool's values, and descriptive
// statistics over values decoded from the same bytes. The first byte picks the angle
// style, the statistics and quartile types; the rest is the text (and the value stream).
//
// Checked:
//  * the fraction and angle readers and setters raise nothing but EMathError (a value
//    that does not fit); the hexadecimal functions and the statistics' readers raise
//    nothing but EMathError either;
//  * a fraction read with a denominator in 1 to 2^31-1 writes as improper and mixed text
//    that reads back as the same fraction; Reduce keeps the value and leaves lowest terms;
//    a decimal made a fraction stays within the eight places it keeps;
//  * an angle keeps its parts normalised (|minutes| and |seconds| below 60, the sign on
//    the first non-zero part), writes no INF/NAN, and its DMS text reads back;
//  * hexadecimal text read writes back (every grouping, binary too) as the same bits, and
//    the tool's three forms agree;
//  * the statistics are finite and ordered (minimum <= quartiles, median, mean <=
//    maximum), the variance is not negative, and stored, sorted and virtual lists of the
//    same values give the same results.
#include "FuzzSupport.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.DMS.h"
#include "Vexl.Math.DescStats.h"
#include "Vexl.Math.Fractions.h"
#include "Vexl.Math.Hexadecimal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace vexl;
using fuzz::Check;
using fuzz::Fail;
using fuzz::ShowsNonFinite;

namespace {

// Runs Step; EMathError is an allowed outcome (false), any other exception escapes.
template <typename F>
bool AllowMathError(F&& Step) {
    // Only EMathError is caught here; any other exception leaves this function and reaches
    // fuzz::NoEscape in the entry point. Callers use the returned flag to decide whether the
    // step's result may be checked.
    try {
        Step();
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

// Both separators differ from the invariant ones, and the thousands separator takes three UTF-8
// bytes. Readers that step through text one byte at a time are exercised against a separator
// longer than one character.
TFormatSettings MultiByteSettings() {
    TFormatSettings S = InvariantFormatSettings();
    S.DecimalSeparator = ",";
    S.ThousandSeparator = "\xE2\x80\xAF"; // U+202F NARROW NO-BREAK SPACE
    return S;
}

// Values decoded from bytes: a tag byte, then the value's bytes.
std::vector<Nullable<Extended>> DecodeValues(const uint8_t* Data, size_t Size) {
    // The low two bits of each tag pick the record kind. The stream stops at 64 values or at a
    // record cut short by the end of the data, and everything decoded up to that point is kept.
    std::vector<Nullable<Extended>> Values;
    size_t Pos = 0;
    while (Pos < Size && Values.size() < 64) {
        const uint8_t Tag = Data[Pos++];
        switch (Tag % 4) {
        // Tag kind 0 adds an absent (null) entry and consumes no further bytes.
        case 0: Values.emplace_back(); break;
        case 1: { // an 80-bit pattern: normal, denormal, infinite or NaN
            if (Pos + 10 > Size) return Values;
            unsigned char Bytes[sizeof(Extended)] = {};
            // Only the 10 bytes of the 80-bit format are copied; any padding that sizeof(Extended)
            // adds beyond them stays zero from the array's initialiser.
            std::memcpy(Bytes, Data + Pos, 10);
            // Only valid encodings: the explicit integer bit set exactly when the exponent
            // is not zero (unnormals and pseudo-denormals never come from any reader).
            const bool ZeroExponent = Bytes[8] == 0 && (Bytes[9] & 0x7F) == 0;
            // Bit 7 of byte 7 is the explicit integer bit. It is cleared when the exponent bytes
            // are zero (zero or denormal) and set otherwise, so the infinity and NaN encodings are
            // still reachable.
            Bytes[7] = ZeroExponent ? (Bytes[7] & 0x7F) : (Bytes[7] | 0x80);
            Extended X;
            std::memcpy(&X, Bytes, sizeof(Extended));
            Values.emplace_back(X);
            Pos += 10;
            break;
        }
        // The tag itself is the value: tag 6 gives 6/4 = 1.5, and tag 254 (254 % 4 == 2) reads as
        // int8_t -2 and gives -0.5.
        case 2: Values.emplace_back(static_cast<Extended>(static_cast<int8_t>(Tag)) / 4); break;
        default: { // a small mantissa at a scale anywhere in the range
            if (Pos + 2 > Size) return Values;
            // Both bytes are signed. Mantissa bytes 0x03 and exponent byte 0x02 give 3 * 2^256,
            // and the exponent steps of 128 reach from -16384 to 16256, so ldexp can overflow to
            // infinity or underflow to a denormal or to zero.
            const int Mantissa = static_cast<int8_t>(Data[Pos]);
            const int Exponent = static_cast<int8_t>(Data[Pos + 1]) * 128;
            Values.emplace_back(std::ldexp(static_cast<Extended>(Mantissa), Exponent));
            Pos += 2;
            break;
        }
        }
    }
    return Values;
}

// ---------------------------------------------------------------------------
// Fractions

uint32_t Gcd(uint32_t A, uint32_t B) {
    // Euclid's algorithm. For Gcd(12, 18): 12 % 18 = 12 swaps to (18, 12), then 18 % 12 = 6 gives
    // (12, 6), then 12 % 6 = 0 gives 6. Gcd(0, n) is n, and Gcd(0, 0) is 0.
    while (B != 0) {
        const uint32_t T = A % B;
        A = B;
        B = T;
    }
    return A;
}

uint32_t Magnitude(Integer N) {
    // The negation is done in unsigned arithmetic, so the most negative numerator yields its
    // magnitude (2147483648) without signed overflow.
    return N < 0 ? 0u - static_cast<uint32_t>(N) : static_cast<uint32_t>(N);
}

std::string Describe(const TVexlFraction& F) {
    return std::to_string(F.Numerator()) + "/" + std::to_string(F.Denominator());
}

// The fraction's text, plain and through the formatter (multi-byte thousands separator),
// reads back as the same fraction.
void CheckFractionText(const TVexlFraction& F, const TVexlIntegerFormatter& Formatter) {
    // Both text types are tried, with no formatter and with the multi-byte formatter, making four
    // round trips per fraction.
    for (TVexlFractionType Type : {ftImproperFraction, ftMixedFraction})
        for (const TVexlIntegerFormatter* With :
             {static_cast<const TVexlIntegerFormatter*>(nullptr), &Formatter}) {
            const std::string Text = F.ToString(With, Type);
            // The text is produced before this test, so ToString is exercised even for a zero
            // denominator or one beyond 2^31-1. Only denominators in 1 to 2^31-1 are expected to
            // read back.
            if (F.Denominator() == 0 || F.Denominator() > 2147483647u) continue;
            TVexlFraction Back;
            Check(AllowMathError([&] { Back.Parse(Text, With); }), "fraction text reads back",
                  Text);
            // Zero is written "0" whatever its denominator.
            const bool Same = F.Numerator() == 0 ? Back.Numerator() == 0
                                                 : Back.Numerator() == F.Numerator() &&
                                                       Back.Denominator() == F.Denominator();
            Check(Same, "fraction text reads back as the same fraction",
                  Describe(F) + " -> " + Text);
        }
}

void CheckFraction(TVexlFraction F, const TVexlIntegerFormatter& Formatter) {
    // F is a copy, so Reduce and Invert below never change the caller's fraction.
    if (F.IsNull()) return;
    (void)F.ToString(ftImproperFraction, wzDisplayBlank);
    (void)F.ToString(ftMixedFraction, wzDisplayZero);
    (void)F.Sign();
    CheckFractionText(F, Formatter);
    if (F.Denominator() == 0) {
        // A zero denominator must raise EMathError from AsFloat. The function returns before
        // Reduce, which needs a value to compare against.
        Check(!AllowMathError([&] { (void)F.AsFloat(); }), "x/0 has no value", Describe(F));
        return;
    }
    const Extended Before = F.AsFloat();
    F.Reduce();
    // Exact equality is required: 6/4 and 3/2 must give the identical Extended.
    Check(F.AsFloat() == Before, "Reduce keeps the value", Describe(F));
    // After Reduce, zero must become 0/1; any other numerator must share no factor with the
    // denominator, so 6/4 has to end as 3/2.
    Check(F.Numerator() == 0 ? F.Denominator() == 1
                             : Gcd(Magnitude(F.Numerator()), F.Denominator()) == 1,
          "Reduce leaves lowest terms", Describe(F));
    CheckFractionText(F, Formatter);
    // The inverted fraction is only written when Invert succeeded; a refusal through EMathError is
    // allowed.
    if (AllowMathError([&] { F.Invert(); })) (void)F.ToString(ftMixedFraction);
}

void FractionFromValue(Extended X) {
    TVexlFraction F;
    if (!AllowMathError([&] { F.SetAsFloat(X); })) {
        // A refused SetAsFloat must leave the default, null fraction in place.
        Check(F.IsNull(), "a refused value leaves the fraction unchanged");
        return;
    }
    Check(std::isfinite(X), "a non-finite value makes no fraction");
    Check(F.Denominator() >= 1, "a decimal's fraction has a denominator");
    Check(Gcd(Magnitude(F.Numerator()), F.Denominator()) == 1 || F.Numerator() == 0,
          "a decimal's fraction is in lowest terms", Describe(F));
    const Extended Error = std::fabs(F.AsFloat() - X);
    // The bound is the eight places' 1e-8, widened slightly, plus a term proportional to |X| for
    // magnitudes where Extended rounding alone exceeds it.
    Check(Error <= 1.000001e-8L + 1e-18L * std::fabs(X), "a decimal's fraction keeps 8 places",
          Describe(F));
}

void Fractions(const std::string& Text, const TVexlIntegerFormatter& Formatter) {
    TVexlFraction Plain;
    // The text is read three ways: through the default overload, through the multi-byte formatter
    // and through an explicit null formatter. Each successful reading is checked on its own.
    if (AllowMathError([&] { Plain.Parse(Text); })) CheckFraction(Plain, Formatter);
    TVexlFraction Formatted;
    if (AllowMathError([&] { Formatted.Parse(Text, &Formatter); }))
        CheckFraction(Formatted, Formatter);
    TVexlFraction Unformatted;
    if (AllowMathError([&] { Unformatted.Parse(Text, nullptr); }))
        CheckFraction(Unformatted, Formatter);
}

// ---------------------------------------------------------------------------
// Angles

std::string Describe(const TVexlDMSAngle& A) {
    return std::to_string(A.Degrees()) + " " + std::to_string(A.Minutes()) + " " +
           std::to_string(A.Seconds());
}

void CheckAngle(const TVexlDMSAngle& A, const TVexlFloatFormatter& Formatter) {
    if (A.IsNull()) return;
    const Integer D = A.Degrees();
    const Integer M = A.Minutes();
    const Double S = A.Seconds();
    Check(std::isfinite(S), "seconds are finite", Describe(A));
    Check(std::abs(M) < 60 && std::fabs(S) < 60, "parts are normalised", Describe(A));
    // With non-zero degrees, minutes and seconds carry no sign. At zero degrees the minutes carry
    // it, or, when they are zero, the seconds do. For example, -0° 30' 15" is held as 0, -30, 15.
    Check(D != 0 ? (M >= 0 && S >= 0) : (M == 0 || S >= 0),
          "the sign rides on the first non-zero part", Describe(A));
    for (TVexlDMSAngleType Type : {atDMS, atDM, atDegrees, atRadians}) {
        const std::string Plain = A.ToString(Type);
        const std::string Formatted = A.ToString(&Formatter, Type);
        Check(!ShowsNonFinite(Plain) && !ShowsNonFinite(Formatted), "angle text is finite",
              Plain + " | " + Formatted);
    }
    // «-0° 30'» reads as +0° 30' by design, so the text of a negative angle under one
    // degree does not read back.
    if (D == 0 && A.Sign() < 0) return;
    // Plain text has four decimals on the seconds, the formatter's six.
    for (const TVexlFloatFormatter* With :
         {static_cast<const TVexlFloatFormatter*>(nullptr), &Formatter}) {
        const std::string Text = A.ToString(With, atDMS);
        TVexlDMSAngle Back;
        Check(AllowMathError([&] { Back.Parse(Text, With, atDMS); }), "angle text reads back",
              Text);
        // The two angles are compared in total seconds. The 1e-4 allowance matches the four
        // decimals of plain text, and a relative term covers large angles.
        const Extended Difference = std::fabs(Back.AsSeconds() - A.AsSeconds());
        Check(Difference <= 1e-4L + 1e-12L * std::fabs(A.AsSeconds()),
              "angle text reads back as the same angle", Describe(A) + " -> " + Text);
    }
}

void Angles(const std::string& Text, TVexlDMSAngleType Type, const TVexlFloatFormatter& Formatter,
            Extended X) {
    TVexlDMSAngle Plain;
    if (AllowMathError([&] { Plain.Parse(Text, Type); })) CheckAngle(Plain, Formatter);
    TVexlDMSAngle Formatted;
    if (AllowMathError([&] { Formatted.Parse(Text, &Formatter, Type); }))
        CheckAngle(Formatted, Formatter);

    TVexlDMSAngle FromValue;
    if (AllowMathError([&] { FromValue.SetAsFloat(X); })) {
        // A value accepted by SetAsFloat must be finite. Radians and seconds are checked only
        // through the angle they produce.
        Check(std::isfinite(X), "a non-finite value makes no angle");
        CheckAngle(FromValue, Formatter);
    }
    TVexlDMSAngle FromRadians;
    if (AllowMathError([&] { FromRadians.SetAsRadians(X); })) CheckAngle(FromRadians, Formatter);
    TVexlDMSAngle FromSeconds;
    if (AllowMathError([&] { FromSeconds.SetAsSeconds(X); })) CheckAngle(FromSeconds, Formatter);
}

// ---------------------------------------------------------------------------
// Hexadecimal

void CheckBits(Cardinal C, const TFormatSettings& S, const TVexlIntegerFormatter& Formatter) {
    const std::string Hex = CardinalToHexText(C, S);
    // Every grouping, binary included, must write text that reads back as the same 32 bits under
    // settings S.
    for (TVexlGrouping Grouping : {egNone, egByte, egWord, egDWord}) {
        Cardinal Back = 0;
        const std::string Grouped = CardinalToHexText(C, S, false, Grouping);
        Check(ParseHexText(Grouped, S, Back) && Back == C, "hexadecimal text reads back", Grouped);
        const std::string Binary = CardinalToBinaryText(C, S, false, Grouping);
        Check(ParseBinaryText(Binary, Back) && Back == C, "binary text reads back", Binary);
    }
    Check(BinaryToHexText(HexToBinaryText(Hex)) == Hex, "hex -> binary -> hex", Hex);
    Check(Formatter.HexToFixedUInt(Formatter.FixedUIntToHex(C)) == C,
          "the formatter's hexadecimal text reads back", Formatter.FixedUIntToHex(C));
    // LongWord must be the zero-extended value and IntegerValue the same bits read as a signed
    // Integer.
    const TVexlHexValues V = HexValues(C);
    Check(V.Value == C && V.HexText == CardinalToHexText(C) &&
              V.LongWord == static_cast<Int64>(C) && V.IntegerValue == static_cast<Integer>(C),
          "the tool's three forms agree", V.HexText);
}

void Hexadecimal(const std::string& Text, const TVexlIntegerFormatter& Formatter, Extended X) {
    const TFormatSettings Plain = InvariantFormatSettings();
    const TFormatSettings Multi = MultiByteSettings();
    // Hexadecimal text is read under the invariant settings and again under the multi-byte ones.
    // Binary text is read only without settings.
    for (const TFormatSettings* S : {&Plain, &Multi}) {
        Cardinal C = 0;
        if (ParseHexText(Text, *S, C)) CheckBits(C, *S, Formatter);
        (void)HexFromText(Text, *S);
    }
    Cardinal B = 0;
    if (ParseBinaryText(Text, B)) CheckBits(B, Plain, Formatter);
    (void)Formatter.HexToFixedUInt(Text);

    const TVexlHexValues V = HexValuesFromFloat(X);
    // Building the values straight from a float must match building them from the Cardinal that
    // HexValueFromFloat derives.
    Check(V == HexValues(HexValueFromFloat(X)), "opening and refresh agree");
    // Within the signed 32-bit minimum and the unsigned maximum, the whole part is truncated
    // toward zero and its low 32 bits are kept: -1.7 truncates to -1 and gives 0xFFFFFFFF. NaN
    // fails both comparisons and so is checked against 0.
    if (X >= -2147483648.0L && X <= 4294967295.0L) {
        const Int64 Whole = static_cast<Int64>(std::trunc(X));
        Check(V.Value == static_cast<Cardinal>(Whole), "a value in range keeps its low bits");
    } else {
        Check(V.Value == 0, "a value out of range (or NaN) gives 0");
    }
}

// ---------------------------------------------------------------------------
// Descriptive statistics

struct TResults {
    Integer NoValues = 0;
    Extended Sum = 0, Mean = 0, Min = 0, Max = 0, Median = 0, Q1 = 0, Q3 = 0;
};

std::optional<TResults> Results(const TVexlDescStats& Stats, Extended Scale) {
    TResults R;
    // Every statistic is read inside one guarded step. An EMathError from any of them makes the
    // whole result absent, and no ordering is checked.
    const bool Ok = AllowMathError([&] {
        R.NoValues = Stats.NoValues();
        R.Sum = Stats.Sum();
        R.Mean = Stats.Mean();
        R.Min = Stats.Minimum();
        R.Max = Stats.Maximum();
        R.Median = Stats.Median();
        R.Q1 = Stats.Quartile1();
        R.Q3 = Stats.Quartile3();
        const Extended Plain[] = {R.Sum,
                                  R.Mean,
                                  R.Min,
                                  R.Max,
                                  R.Median,
                                  R.Q1,
                                  R.Q3,
                                  Stats.SumSq(),
                                  Stats.Range(),
                                  Stats.IQR(),
                                  Stats.FenceLower(),
                                  Stats.FenceUpper()};
        for (Extended V : Plain) Check(std::isfinite(V), "a statistic is finite");
        for (const Nullable<Extended>& N :
             {Stats.Mode(), Stats.Variance(), Stats.StdDev(), Stats.Skew(), Stats.Kurtosis()})
            Check(N.IsNull() || std::isfinite(N.FValue), "a statistic is finite");
    });
    if (!Ok) return std::nullopt;
    // With no present values the order checks have nothing to compare, so the bare counts are
    // returned.
    if (R.NoValues == 0) return R;

    // Only the mean gets slack, scaled by the largest magnitude, because its summation rounds. The
    // median and quartiles are compared exactly.
    const Extended Slack = 1e-15L * Scale;
    Check(R.Min <= R.Median && R.Median <= R.Max, "minimum <= median <= maximum");
    Check(R.Min - Slack <= R.Mean && R.Mean <= R.Max + Slack, "the mean lies in the range");
    // With qtExcelExc and at most two values, the quartiles are not required to lie between the
    // minimum and maximum.
    const bool QuartilesSkipped = Stats.QuartileType() == qtExcelExc && R.NoValues <= 2;
    if (!QuartilesSkipped)
        Check(R.Min <= R.Q1 && R.Q1 <= R.Q3 && R.Q3 <= R.Max, "minimum <= Q1 <= Q3 <= maximum");
    const Nullable<Extended> Variance = Stats.Variance();
    const Nullable<Extended> StdDev = Stats.StdDev();
    Check(Variance.IsNull() == StdDev.IsNull(), "variance and deviation go together");
    if (Variance.IsNotNull())
        Check(Variance.FValue >= 0 && StdDev.FValue >= 0, "variance is not negative");
    const Nullable<Extended> Mode = Stats.Mode();
    if (Mode.IsNotNull()) {
        // A mode must occur at least twice, unless there is only one value.
        Check(Stats.ModalFreq() >= 2 || R.NoValues == 1, "a mode occurs twice");
        Check(R.Min <= Mode.FValue && Mode.FValue <= R.Max, "the mode is one of the values");
    }
    return R;
}

void SameResults(const TResults& A, const TResults& B, Extended Scale, const char* What) {
    // The tolerance grows with the count. With Scale 8 and three values it is 1e-15 * 8 * 4 =
    // 3.2e-14.
    const Extended Slack = 1e-15L * Scale * (A.NoValues + 1);
    auto Near = [&](Extended X, Extended Y) { return std::fabs(X - Y) <= Slack; };
    Check(A.NoValues == B.NoValues && Near(A.Sum, B.Sum) && Near(A.Mean, B.Mean) &&
              Near(A.Min, B.Min) && Near(A.Max, B.Max) && Near(A.Median, B.Median) &&
              Near(A.Q1, B.Q1) && Near(A.Q3, B.Q3),
          What);
}

void Statistics(const std::vector<Nullable<Extended>>& Values, TVexlStatsType StatsType,
                TVexlQuartileType QuartileType) {
    // Stored keeps insertion order, and Sorted receives the same entries and is sorted afterwards.
    // Both are built with the same stats and quartile types, so their results must agree.
    TVexlDescStats Stored;
    TVexlDescStats Sorted;
    Stored.SetStatsType(StatsType);
    Stored.SetQuartileType(QuartileType);
    Sorted.SetStatsType(StatsType);
    Sorted.SetQuartileType(QuartileType);
    std::vector<Nullable<Extended>> Kept;
    std::vector<Extended> Present;
    Extended Scale = 0;
    for (const Nullable<Extended>& V : Values) {
        // Absent entries count as acceptable, and only present non-finite values should be
        // refused.
        const bool Finite = V.IsNull() || std::isfinite(V.FValue);
        const bool Added = AllowMathError([&] { Stored.Add(V); });
        Check(Added == Finite, "Add refuses exactly the non-finite values");
        if (!Added) continue;
        // Only values Stored accepted reach Sorted, so this Add is not guarded.
        Sorted.Add(V);
        Kept.push_back(V);
        if (V.IsNotNull()) {
            Present.push_back(V.FValue);
            // Scale is the largest magnitude among accepted present values; it stays 0 when there
            // are none.
            Scale = std::max(Scale, std::fabs(V.FValue));
        }
    }
    const auto A = Results(Stored, Scale);
    if (A) Check(A->NoValues == static_cast<Integer>(Present.size()), "NoValues counts values");
    // Count includes absent entries, while NoValues counts only present ones.
    Check(Stored.Count() == static_cast<Integer>(Kept.size()), "Count includes absent entries");
    for (size_t I = 0; I < Kept.size(); ++I)
        Check(Stored.Values()[I].IsNull() == Kept[I].IsNull() &&
                  (Kept[I].IsNull() || Stored.Values()[I].FValue == Kept[I].FValue),
              "the stored order is kept");

    Sorted.Sort();
    const auto B = Results(Sorted, Scale);

    // Present holds only the non-null values, sorted ascending, so the virtual list supplies the
    // same values as Sorted without its absent entries.
    std::sort(Present.begin(), Present.end());
    TVexlDescStats Virtual;
    Virtual.SetStatsType(StatsType);
    Virtual.SetQuartileType(QuartileType);
    // The handler reads Present by reference. Present is declared before Virtual and so outlives
    // it.
    Virtual.OnSetItem = [&Present](TObject*, const Integer Index, Extended& Value) {
        Value = Present[static_cast<size_t>(Index)];
    };
    Virtual.SetCount(static_cast<Integer>(Present.size()));
    const auto C = Results(Virtual, Scale);

    // Results are compared only when both lists produced them without an EMathError.
    if (A && B) SameResults(*A, *B, Scale, "sorted list gives the same results");
    if (A && C) SameResults(*A, *C, Scale, "virtual list gives the same results");
}

// ---------------------------------------------------------------------------

struct TFixture {
    TVexlIntegerFormatter IntFormatter;
    TVexlFloatFormatter FloatFormatter;
    // Runs once, because the fixture is a function-local static. Both formatters use the
    // multi-byte separators; the integer formatter groups in words with thousands shown, and the
    // float formatter keeps six decimals.
    TFixture() {
        DefaultFormatSettings() = InvariantFormatSettings();
        IntFormatter.Settings()->SetFormatSettings(MultiByteSettings());
        IntFormatter.SetShowThousands(true);
        IntFormatter.SetGrouping(egWord);
        FloatFormatter.Settings()->SetFormatSettings(MultiByteSettings());
        FloatFormatter.SetDecimalPlaces(6);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // An empty input has no setup byte, so there is nothing to run.
    if (Size < 1) return 0;
    static TFixture Fixture;
    const uint8_t Setup = Data[0];
    // One setup byte drives three choices. For 29: 29 % 4 = 1 picks the angle type, (29 / 4) % 2 =
    // 1 picks the stats type, and (29 / 8) % 3 = 0 picks the quartile type.
    const auto AngleType = static_cast<TVexlDMSAngleType>(Setup % 4);
    const auto StatsType = static_cast<TVexlStatsType>((Setup / 4) % 2);
    const auto QuartileType = static_cast<TVexlQuartileType>((Setup / 8) % 3);
    // The same bytes after the setup byte serve both as the text and as the encoded value stream.
    const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    fuzz::NoEscape([&] {
        const std::vector<Nullable<Extended>> Values = DecodeValues(Data + 1, Size - 1);
        // The first decoded value feeds the fraction, angle and hexadecimal value checks; an empty
        // stream gives 0.
        const Extended X = Values.empty() ? 0.0L : Values.front().FValue;
        Fractions(Text, Fixture.IntFormatter);
        FractionFromValue(X);
        Angles(Text, AngleType, Fixture.FloatFormatter, X);
        Hexadecimal(Text, Fixture.IntFormatter, X);
        Statistics(Values, StatsType, QuartileType);
    });
    return 0;
}
