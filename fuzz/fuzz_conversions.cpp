// libFuzzer target for the number <-> text conversions. The first byte picks the mode and
// the writers' options, the second the decimal places.
//
// Value mode (first byte's top bit set): the next ten bytes are an arbitrary 80-bit pattern
// (normal, denormal, zero, infinite, NaN, and the patterns the FPU does not make: pseudo-
// denormals, unnormals, pseudo-infinities and pseudo-NaNs), the eight after them a Double
// pattern. Checked:
//  * the fixed, grouped and scientific texts of the Extended and the Double equal an
//    independent rendering: the 18 correctly rounded digits from the C library's printf,
//    rounded half up on the digit string to the places, as the writers define it (an
//    unnormal, a pseudo-infinity or a pseudo-NaN is no number and writes as NaN does; a
//    pseudo-denormal writes as the value it stands for);
//  * the grouped text is the fixed text with thousands separators every three digits (two
//    with lakh grouping) before the decimal separator;
//  * with multi-byte separators every text is the plain text with the separators changed;
//  * the 18-digit scientific text reads back as the value the C library reads from the same
//    digits (the largest value where those digits round beyond the range).
//
// Text mode: the rest is a text for every reader and the separator helpers, under the plain
// settings and under multi-byte separators. Checked:
//  * nothing raises, a failed float read leaves 0, the writers give text;
//  * a text in plain C notation reads as the C library's strtold/strtod reads it: the same
//    nearest value, refused where it overflows (except up to the largest value's own
//    18-digit text, which reads as the largest value);
//  * a value read writes as fixed, scientific and grouped text that reads back.
#include "FuzzSupport.h"
#include "Vexl.Math.Conversions.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace vexl;
using fuzz::Check;

namespace {

const TFormatSettings& Plain() {
    static const TFormatSettings S = [] {
        TFormatSettings R = InvariantFormatSettings();
        R.DecimalSeparator = ".";
        R.ThousandSeparator = ",";
        return R;
    }();
    return S;
}

// Decimal "," with U+202F NARROW NO-BREAK SPACE between thousands.
const TFormatSettings& MultiByte() {
    static const TFormatSettings S = [] {
        TFormatSettings R = InvariantFormatSettings();
        R.DecimalSeparator = ",";
        R.ThousandSeparator = "\xE2\x80\xAF";
        return R;
    }();
    return S;
}

// The plain text with the multi-byte record's separators in place of "." and ",".
std::string WithMultiByteSeparators(const std::string& Text) {
    std::string Out;
    for (char Ch : Text) {
        if (Ch == '.')
            Out += ",";
        else if (Ch == ',')
            Out += "\xE2\x80\xAF";
        else
            Out += Ch;
    }
    return Out;
}

std::string ExactText(Extended X) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.20Le", X);
    return Buffer;
}

// ---------------------------------------------------------------------------
// The independent rendering

// The value an 80-bit pattern stands for: the sign, a 15-bit exponent and a 64-bit
// significand whose top bit is the explicit integer bit. A pattern with a non-zero exponent
// and no integer bit (an unnormal, a pseudo-infinity, a pseudo-NaN) is no number: NaN. A
// pattern with a zero exponent is significand x 2^-16445 whatever its integer bit (a
// pseudo-denormal is the normal value it spells).
Extended PatternValue(const uint8_t* Bytes) {
    uint64_t Significand = 0;
    std::memcpy(&Significand, Bytes, 8);
    const unsigned SignExp = Bytes[8] | (Bytes[9] << 8);
    const bool Negative = (SignExp & 0x8000) != 0;
    const int Exp = static_cast<int>(SignExp & 0x7FFF);
    const bool IntegerBit = (Significand >> 63) != 0;
    Extended Value;
    if (Exp == 0x7FFF) {
        if (!IntegerBit || (Significand << 1) != 0)
            Value = std::numeric_limits<Extended>::quiet_NaN();
        else
            Value = std::numeric_limits<Extended>::infinity();
    } else if (Exp == 0) {
        Value = std::ldexp(static_cast<Extended>(Significand), -16445);
    } else if (!IntegerBit) {
        Value = std::numeric_limits<Extended>::quiet_NaN();
    } else {
        Value = std::ldexp(static_cast<Extended>(Significand), Exp - 16383 - 63);
    }
    return Negative ? -Value : Value;
}

struct TDigits {
    std::string Digits; // significant digits, no trailing zeros; empty is zero
    int Exponent = 0;   // value = 0.Digits x 10^Exponent
};

// The 18 correctly rounded digits of a finite, non-zero magnitude from printf, rounded half
// up on the digit string to N digits.
TDigits RoundedDigits(Extended M, int N) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.17Le", M);
    std::string Digits;
    const char* P = Buffer;
    for (; *P != 'e'; ++P)
        if (*P >= '0' && *P <= '9') Digits += *P;
    TDigits R;
    R.Exponent = std::atoi(P + 1) + 1;
    if (N < 0) return {};
    if (N < 18) {
        const bool Up = Digits[static_cast<size_t>(N)] >= '5';
        Digits.resize(static_cast<size_t>(N));
        if (Up) {
            int I = N - 1;
            while (I >= 0 && Digits[static_cast<size_t>(I)] == '9')
                Digits[static_cast<size_t>(I--)] = '0';
            if (I < 0) {
                Digits = "1";
                ++R.Exponent;
            } else {
                ++Digits[static_cast<size_t>(I)];
            }
        }
    }
    while (!Digits.empty() && Digits.back() == '0') Digits.pop_back();
    if (Digits.empty()) return {};
    R.Digits = Digits;
    return R;
}

void TrimZeroes(std::string& Text) {
    while (!Text.empty() && Text.back() == '0') Text.pop_back();
    if (!Text.empty() && Text.back() == '.') Text.pop_back();
}

// The scientific text (plain separators) of a value with the given zero threshold.
std::string RefSci(Extended X, int Places, bool Plus, bool Trim, Extended Threshold) {
    std::string Text;
    if (std::isnan(X)) {
        Text = "NAN";
    } else if (std::isinf(X)) {
        Text = X < 0 ? "-INF" : "INF";
    } else {
        const int P = std::clamp(Places, 1, 17) + 1;
        const bool Zero = std::fabs(X) < Threshold;
        TDigits D;
        if (!Zero) D = RoundedDigits(std::fabs(X), P);
        std::string Digits = D.Digits.empty() ? "0" : D.Digits;
        const int Exp = D.Digits.empty() ? 0 : D.Exponent - 1;
        Digits.append(static_cast<size_t>(P) - Digits.size(), '0');
        if (X < 0 && !Zero) Text = "-";
        Text += Digits.substr(0, 1) + "." + Digits.substr(1);
        if (Trim && Places > 0) TrimZeroes(Text);
        Text += (Exp < 0 ? "E-" : "E+") + std::to_string(Exp < 0 ? -Exp : Exp);
    }
    if (Plus && (std::isnan(X) || X > 0)) Text = "+" + Text;
    return Text;
}

// The fixed text (plain separators, no grouping) with the given precision and threshold.
std::string RefFixed(Extended X, int Places, bool Trim, bool Plus, bool Brackets, int Precision,
                     Extended Threshold) {
    const int Decimals = std::clamp(Places, 0, 18);
    const Extended M = std::fabs(X);
    if (std::isnan(X) || M < Threshold) {
        if (!Trim && Decimals > 0) return "0." + std::string(static_cast<size_t>(Decimals), '0');
        return "0";
    }
    if (std::isinf(X)) return RefSci(X, Places, Plus, Trim, Threshold);
    // The digits up to the last decimal, never more than the precision.
    const int E = RoundedDigits(M, 18).Exponent;
    const TDigits D = RoundedDigits(M, std::min(E + Decimals, Precision));
    if (!D.Digits.empty() && D.Exponent > Precision)
        return RefSci(X, Places, Plus, Trim, Threshold);
    // All digits placed: Int has the integer part, Frac at least the decimals.
    std::string Int = "0";
    std::string Frac(static_cast<size_t>(Decimals), '0');
    if (!D.Digits.empty()) {
        std::string All = D.Digits;
        if (D.Exponent > 0) {
            const size_t Ex = static_cast<size_t>(D.Exponent);
            const size_t Needed = Ex + static_cast<size_t>(Decimals);
            if (All.size() < Needed) All.append(Needed - All.size(), '0');
            Int = All.substr(0, Ex);
            Frac = All.substr(Ex, static_cast<size_t>(Decimals));
        } else {
            std::string F = std::string(static_cast<size_t>(-D.Exponent), '0') + All;
            F.append(static_cast<size_t>(Decimals), '0');
            Frac = F.substr(0, static_cast<size_t>(Decimals));
        }
    }
    std::string Text = Decimals > 0 ? Int + "." + Frac : Int;
    if (Trim && Decimals > 0) TrimZeroes(Text);
    if (X < 0) return Brackets ? "(" + Text + ")" : "-" + Text;
    return Plus ? "+" + Text : Text;
}

// The fixed text's integer digits grouped by three (the first group by three, the rest by two
// with lakh grouping).
std::string RefGrouped(const std::string& Fixed, bool Lakh) {
    size_t Start = 0;
    while (Start < Fixed.size() && (Fixed[Start] < '0' || Fixed[Start] > '9')) ++Start;
    size_t End = Start;
    while (End < Fixed.size() && Fixed[End] >= '0' && Fixed[End] <= '9') ++End;
    std::string Digits = Fixed.substr(Start, End - Start);
    std::string Grouped;
    int Count = 0;
    int Size = 3;
    for (size_t I = Digits.size(); I-- > 0;) {
        if (Count == Size) {
            Grouped.insert(Grouped.begin(), ',');
            Count = 0;
            if (Lakh) Size = 2;
        }
        Grouped.insert(Grouped.begin(), Digits[I]);
        ++Count;
    }
    return Fixed.substr(0, Start) + Grouped + Fixed.substr(End);
}

// The value the C library reads from a text, held as the library holds the top of the range.
bool CRead(const std::string& Text, Extended& Value) {
    errno = 0;
    char* End = nullptr;
    Value = std::strtold(Text.c_str(), &End);
    if (std::isinf(Value)) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Value mode

void CheckWriters(Extended Raw, Extended Ref, Double RawD, Double RefD, int Places, uint8_t Flags) {
    const bool Trim = Flags & 1, Plus = Flags & 2, Brackets = Flags & 4, Lakh = Flags & 8;
    const std::string Context = ExactText(Ref) + " places " + std::to_string(Places);

    const std::string Fixed = FloatToFixedText(Raw, Places, Plain(), false, Trim, Plus, Brackets);
    const std::string ExpectedFixed =
        RefFixed(Ref, Places, Trim, Plus, Brackets, 18, ExtendedZeroThreshold);
    Check(Fixed == ExpectedFixed, "FloatToFixedText",
          Context + ": " + Fixed + " / " + ExpectedFixed);

    const std::string Sci = FloatToSciText(Raw, Places, Plain(), false, Plus, Trim);
    const std::string ExpectedSci = RefSci(Ref, Places, Plus, Trim, ExtendedZeroThreshold);
    Check(Sci == ExpectedSci, "FloatToSciText", Context + ": " + Sci + " / " + ExpectedSci);

    const std::string Grouped =
        FloatToGroupedText(Raw, Places, Plain(), false, Lakh, Brackets, Plus, Trim);
    const bool Scientific = ExpectedFixed.find('E') != std::string::npos ||
                            ExpectedFixed.find('N') != std::string::npos;
    const std::string ExpectedGrouped =
        Scientific ? ExpectedFixed : RefGrouped(ExpectedFixed, Lakh);
    Check(Grouped == ExpectedGrouped, "FloatToGroupedText",
          Context + ": " + Grouped + " / " + ExpectedGrouped);

    Check(FloatToFixedText(Raw, Places, MultiByte(), false, Trim, Plus, Brackets) ==
              WithMultiByteSeparators(Fixed),
          "fixed text with multi-byte separators", Context);
    Check(FloatToSciText(Raw, Places, MultiByte(), false, Plus, Trim) ==
              WithMultiByteSeparators(Sci),
          "scientific text with multi-byte separators", Context);
    Check(FloatToGroupedText(Raw, Places, MultiByte(), false, Lakh, Brackets, Plus, Trim) ==
              WithMultiByteSeparators(Grouped),
          "grouped text with multi-byte separators", Context);

    const std::string DoubleContext = ExactText(RefD) + " places " + std::to_string(Places);
    const std::string DFixed =
        DoubleToFixedText(RawD, Places, Plain(), false, Trim, Plus, Brackets);
    const std::string ExpectedDFixed =
        RefFixed(RefD, Places, Trim, Plus, Brackets, 15, DoubleZeroThreshold);
    Check(DFixed == ExpectedDFixed, "DoubleToFixedText",
          DoubleContext + ": " + DFixed + " / " + ExpectedDFixed);
    const std::string DSci = DoubleToSciText(RawD, Places, Plain(), false, Plus, Trim);
    const std::string ExpectedDSci = RefSci(RefD, Places, Plus, Trim, DoubleZeroThreshold);
    Check(DSci == ExpectedDSci, "DoubleToSciText",
          DoubleContext + ": " + DSci + " / " + ExpectedDSci);

    // The 18 digits read back as the C library reads them.
    if (std::isfinite(Ref) && std::fabs(Ref) >= ExtendedZeroThreshold) {
        const std::string Digits = FloatToSciText(Raw, 17, Plain(), false, false, false);
        Extended Back = 0;
        Check(ParseFloatText(Digits, Plain(), Back), "the 18-digit text reads back", Digits);
        Extended Expected = 0;
        if (!CRead(Digits, Expected))
            Expected = std::copysign(std::numeric_limits<Extended>::max(), Ref);
        Check(Back == Expected, "the 18-digit text reads as the C library reads it",
              Digits + " -> " + ExactText(Back));
    }
}

void ValueMode(const uint8_t* Data, size_t Size) {
    uint8_t Bytes[18] = {};
    std::memcpy(Bytes, Data + 2, std::min<size_t>(Size - 2, sizeof Bytes));
    Extended Raw = 0;
    std::memcpy(&Raw, Bytes, 10);
    const Extended Ref = PatternValue(Bytes);
    Double RawD = 0;
    std::memcpy(&RawD, Bytes + 10, 8);
    const Double RefD = RawD;
    const int Places = Data[1] % 24;
    CheckWriters(Raw, Ref, RawD, RefD, Places, Data[0]);
    // The places every caller that keeps a value uses.
    if (Places != 18) CheckWriters(Raw, Ref, RawD, RefD, 18, Data[0]);
}

// ---------------------------------------------------------------------------
// Text mode

// A plain decimal text in C notation: blanks, an optional sign, digits with at most one
// ".", an optional exponent, blanks.
bool IsPlainCNumber(const std::string& T) {
    size_t I = 0;
    while (I < T.size() && T[I] == ' ') ++I;
    if (I < T.size() && (T[I] == '+' || T[I] == '-')) ++I;
    size_t Digits = 0;
    while (I < T.size() && T[I] >= '0' && T[I] <= '9') ++I, ++Digits;
    if (I < T.size() && T[I] == '.') ++I;
    while (I < T.size() && T[I] >= '0' && T[I] <= '9') ++I, ++Digits;
    if (Digits == 0) return false;
    if (I < T.size() && (T[I] == 'e' || T[I] == 'E')) {
        ++I;
        if (I < T.size() && (T[I] == '+' || T[I] == '-')) ++I;
        size_t ExpDigits = 0;
        while (I < T.size() && T[I] >= '0' && T[I] <= '9') ++I, ++ExpDigits;
        if (ExpDigits == 0) return false;
    }
    while (I < T.size() && T[I] == ' ') ++I;
    return I == T.size();
}

void AgreesWithC(const std::string& Text) {
    if (!IsPlainCNumber(Text)) return;
    Extended E = 0;
    const bool Ok = ParseFloatText(Text, Plain(), E);
    Extended C = 0;
    if (CRead(Text, C)) {
        Check(Ok && E == C, "ParseFloatText reads otherwise than strtold",
              Text + " -> " + ExactText(E) + " / " + ExactText(C));
    } else if (Ok) {
        Check(std::fabs(E) == std::numeric_limits<Extended>::max(),
              "ParseFloatText read an overflow as a number other than the largest", Text);
    }

    Double D = 0;
    const bool DOk = ParseDoubleText(Text, Plain(), D);
    errno = 0;
    const Double CD = std::strtod(Text.c_str(), nullptr);
    if (std::isfinite(CD)) {
        Check(DOk && D == CD, "ParseDoubleText reads otherwise than strtod",
              Text + " -> " + ExactText(D) + " / " + ExactText(CD));
    } else if (DOk) {
        Check(std::fabs(D) == DBL_MAX, "ParseDoubleText read an overflow as a number", Text);
    }
}

void Exercise(const std::string& Text, const TFormatSettings& S, int Places, bool Flag) {
    Extended E = 0;
    Double D = 0;
    Integer I = 0;
    Int64 L = 0;
    Cardinal C = 0;
    const bool FloatOk = ParseFloatText(Text, S, E);
    if (!FloatOk) Check(E == 0, "ParseFloatText failure leaves 0");
    if (FloatOk) Check(std::isfinite(E), "ParseFloatText read a value that is not finite", Text);
    if (!ParseDoubleText(Text, S, D)) Check(D == 0, "ParseDoubleText failure leaves 0");
    ParseIntText(Text, S, I);
    ParseInt64Text(Text, S, L);
    ParseHexText(Text, S, C);
    ParseBinaryText(Text, C);
    (void)InsertThousandSeparators(Text, S, Flag);
    (void)RemoveThousandSeparators(Text, S);
    (void)HexToBinaryText(Text);
    (void)BinaryToHexText(Text);

    const std::string Fixed = FloatToFixedText(E, Places, S, false, Flag, Flag, !Flag);
    const std::string Sci = FloatToSciText(E, Places, S, false, Flag, !Flag);
    const std::string Grouped = FloatToGroupedText(E, Places, S, false, Flag, !Flag, Flag, Flag);
    Check(!Fixed.empty() && !Sci.empty() && !Grouped.empty(), "writers give text");
    (void)DoubleToFixedText(D, Places, S, false, Flag);
    (void)DoubleToWidthText(Places, D, Places / 2, S, Flag, !Flag, Flag, !Flag);

    // A value that was read is written and read back (away from the top of the range,
    // where rounding the digits up to fewer places may go beyond it).
    if (FloatOk && E > -1e4000L && E < 1e4000L) {
        Extended Again = 0;
        Check(ParseFloatText(Fixed, S, Again), "fixed text reads back", Fixed);
        Check(ParseFloatText(Sci, S, Again), "scientific text reads back", Sci);
        Check(ParseFloatText(Grouped, S, Again), "grouped text reads back", Grouped);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    fuzz::NoEscape([&] {
        if ((Data[0] & 0x80) != 0) {
            ValueMode(Data, Size);
            return;
        }
        const int Places = Data[1] % 24;
        const bool Flag = (Data[0] & 1) != 0;
        const std::string Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
        AgreesWithC(Text);
        Exercise(Text, Plain(), Places, Flag);
        Exercise(Text, MultiByte(), Places, Flag);
    });
    return 0;
}
