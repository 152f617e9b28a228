#include "Vexl.Math.Conversions.h"

#include "Vexl.Math.DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h>
#include <new>
#include <stdlib.h>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace vexl {

namespace {

// ---------------------------------------------------------------------------
// Code-point helpers. A piece starts at every byte that is not a UTF-8
// continuation byte; stray continuation bytes at the start of a text form a
// piece of their own so that no byte is ever lost.

std::vector<std::string> SplitChars(const std::string& S) {
    std::vector<std::string> Result;
    size_t Start = 0;
    for (size_t i = 1; i <= S.size(); ++i) {
        if (i == S.size() || !IsUtf8Continuation(static_cast<unsigned char>(S[i]))) {
            Result.push_back(S.substr(Start, i - Start));
            Start = i;
        }
    }
    return Result;
}

size_t CountChars(const std::string& S) {
    size_t N = 0;
    for (size_t i = 0; i < S.size(); ++i)
        if (i == 0 || !IsUtf8Continuation(static_cast<unsigned char>(S[i]))) ++N;
    return N;
}

// Byte offset where character Index (0-based) starts; S.size() past the end.
size_t ByteOffset(const std::string& S, size_t Index) {
    size_t N = 0;
    for (size_t i = 0; i < S.size(); ++i) {
        if (i != 0 && IsUtf8Continuation(static_cast<unsigned char>(S[i]))) continue;
        if (N == Index) return i;
        ++N;
    }
    return S.size();
}

std::string JoinChars(const std::vector<std::string>& Chars, size_t From, size_t To) {
    std::string Result;
    for (size_t i = From; i < To && i < Chars.size(); ++i) Result += Chars[i];
    return Result;
}

// Decodes one UTF-8 sequence; an invalid one stands for its first byte.
uint32_t DecodeChar(const std::string& Ch) {
    if (Ch.empty()) return 0;
    char32_t Cp = 0;
    size_t Length = 0;
    if (Utf8Decode(Ch, 0, Cp, Length) && Length == Ch.size()) return Cp;
    return static_cast<unsigned char>(Ch[0]);
}

bool StartsWith(const std::string& S, const std::string& Prefix) {
    return !Prefix.empty() && S.size() >= Prefix.size() && S.compare(0, Prefix.size(), Prefix) == 0;
}

bool EndsWith(const std::string& S, const std::string& Suffix) {
    return !Suffix.empty() && S.size() >= Suffix.size() &&
           S.compare(S.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---------------------------------------------------------------------------
// Decimal digits of a finite, non-zero magnitude.

constexpr int ExtendedDigitCount = 18;

struct TDecimalDigits {
    char Buffer[ExtendedDigitCount] = {};
    size_t Count = 0; // significant digits, no trailing zeros; none means zero
    int Exponent = 0; // digits before the decimal point: M = 0.d1d2... x 10^Exponent
    std::string_view Digits() const { return {Buffer, Count}; }
};

// The 18 correctly rounded significant digits of M, then half-up rounding on those
// digits to n: n = Exponent + Decimals for a fixed text (Fixed), else Precision; never
// more than Precision.
TDecimalDigits DecimalDigits(Extended M, int Precision, int Decimals, bool Fixed) {
    TDecimalDigits Result;
    TDecimalDigits18 Exact;
    if (!ExtendedDecimalDigits(M, Exact)) return Result;
    // Two halves of nine digits each, written with 32-bit arithmetic.
    char Digits[ExtendedDigitCount];
    uint32_t High = static_cast<uint32_t>(Exact.Digits / 1000000000u);
    uint32_t Low = static_cast<uint32_t>(Exact.Digits % 1000000000u);
    for (int i = 8; i >= 0; --i) {
        Digits[i + 9] = static_cast<char>('0' + Low % 10);
        Low /= 10;
        Digits[i] = static_cast<char>('0' + High % 10);
        High /= 10;
    }
    int E = Exact.Exponent + 1;

    int n = Fixed ? E + Decimals : Precision;
    if (n > Precision) n = Precision;
    if (n < 0) return Result;

    size_t Kept = static_cast<size_t>(std::min(n, ExtendedDigitCount));
    std::memcpy(Result.Buffer, Digits, Kept);
    if (n < ExtendedDigitCount && Digits[n] >= '5') {
        size_t i = Kept;
        while (i > 0 && Result.Buffer[i - 1] == '9') Result.Buffer[--i] = '0';
        if (i == 0) {
            Result.Buffer[0] = '1';
            Kept = 1;
            ++E;
        } else {
            ++Result.Buffer[i - 1];
        }
    }
    while (Kept > 0 && Result.Buffer[Kept - 1] == '0') --Kept;
    Result.Count = Kept;
    Result.Exponent = E;
    return Result;
}

constexpr int ExtendedPrecision = 18;
constexpr int DoublePrecision = 15;
constexpr int MaxDecimals = 18;

int ClampDecimals(int Places) {
    return std::clamp(Places, 0, MaxDecimals);
}

// Exact powers of ten in an Extended: 10^27 = 5^27 * 2^27 and 5^27 < 2^64.
constexpr Extended ExactPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                         1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                         1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                         1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr uint64_t DigitLimit = 1000000000000000000u; // 10^18

// The fixed text of a magnitude that is Q / 10^Decimals to the nearest Extended for an
// integer Q below 10^18 (the values people type and most results: 2, 3.5, 0.1, 125.25),
// written from Q without the general digit generation; false for any other magnitude.
// It gives the general path's text: |M - Q/10^Decimals| is at most half an ulp of M
// (M * 2^-64), less than half a unit in M's 18th significant digit (M * 5E-19), so Q's
// digits are M's 18 correctly rounded digits, and they end within Decimals, so rounding
// to Decimals changes nothing.
bool ShortFixedMagnitudeText(Extended M, int Decimals, const TFormatSettings& Settings,
                             std::string& Out) {
    const Extended Scale = ExactPowersOfTen[Decimals];
    const Extended Scaled = M * Scale;
    if (!(Scaled < static_cast<Extended>(DigitLimit))) return false;
    const auto Q = static_cast<uint64_t>(Scaled + 0.5L);
    if (static_cast<Extended>(Q) / Scale != M) return false;
    const auto Unit = static_cast<uint64_t>(Scale);
    uint64_t Whole = Q / Unit;
    uint64_t Fraction = Q % Unit;
    char Buffer[24];
    char* End = Buffer + sizeof Buffer;
    char* P = End;
    do {
        *--P = static_cast<char>('0' + Whole % 10);
        Whole /= 10;
    } while (Whole != 0);
    Out.reserve(static_cast<size_t>(End - P) + Settings.DecimalSeparator.size() +
                static_cast<size_t>(Decimals));
    Out.assign(P, End);
    if (Decimals > 0) {
        Out += Settings.DecimalSeparator;
        P = End;
        for (int I = 0; I < Decimals; ++I) {
            *--P = static_cast<char>('0' + Fraction % 10);
            Fraction /= 10;
        }
        Out.append(P, End);
    }
    return true;
}

// The fixed text of a magnitude without sign, grouping or trimming. Returns false
// when it has more integer digits than Precision (the fixed form does not exist).
bool FixedMagnitudeText(Extended M, int Places, int Precision, const TFormatSettings& Settings,
                        std::string& Out) {
    if (!std::isfinite(M)) return false;
    const int Decimals = ClampDecimals(Places);
    if (Precision == ExtendedPrecision && ShortFixedMagnitudeText(M, Decimals, Settings, Out))
        return true;
    const TDecimalDigits D = DecimalDigits(M, Precision, Decimals, true);
    const bool Zero = D.Count == 0;
    if (!Zero && D.Exponent > Precision) return false;

    std::string Text;
    Text.reserve(static_cast<size_t>(std::max(D.Exponent, 1) + Decimals) +
                 Settings.DecimalSeparator.size() + 2);
    if (Zero || D.Exponent <= 0) {
        Text = "0";
    } else {
        const auto E = static_cast<size_t>(D.Exponent);
        Text.assign(D.Digits().substr(0, E));
        if (Text.size() < E) Text.append(E - Text.size(), '0');
    }
    if (Decimals > 0) {
        Text += Settings.DecimalSeparator;
        const size_t FracStart = Text.size();
        if (!Zero) {
            if (D.Exponent < 0) {
                Text.append(static_cast<size_t>(-D.Exponent), '0');
                Text += D.Digits();
            } else if (static_cast<size_t>(D.Exponent) < D.Count) {
                Text += D.Digits().substr(static_cast<size_t>(D.Exponent));
            }
        }
        const size_t FracEnd = FracStart + static_cast<size_t>(Decimals);
        if (Text.size() > FracEnd) Text.resize(FracEnd);
        Text.append(FracEnd - Text.size(), '0');
    }
    Out = std::move(Text);
    return true;
}

// Trailing zeros removed, then a decimal separator left at the end.
void TrimFixedZeroes(std::string& Text, const TFormatSettings& Settings) {
    while (!Text.empty() && Text.back() == '0') Text.pop_back();
    if (EndsWith(Text, Settings.DecimalSeparator))
        Text.resize(Text.size() - Settings.DecimalSeparator.size());
}

std::string ApplySign(std::string Text, bool Negative, bool ShowPlusSign,
                      bool BracketsForNegative) {
    if (!Negative) {
        if (ShowPlusSign) Text.insert(Text.begin(), '+');
    } else if (BracketsForNegative) {
        Text.insert(Text.begin(), '(');
        Text += ')';
    } else {
        Text.insert(Text.begin(), '-');
    }
    return Text;
}

std::string ZeroFixedText(int Places, const TFormatSettings& Settings, bool BlankWhenZero,
                          bool TrimTrailingZeroes) {
    if (BlankWhenZero) return {};
    const int Decimals = ClampDecimals(Places);
    if (!TrimTrailingZeroes && Decimals > 0)
        return "0" + Settings.DecimalSeparator + std::string(static_cast<size_t>(Decimals), '0');
    return "0";
}

std::string SciTextCore(Extended Value, int Places, const TFormatSettings& Settings,
                        bool BlankWhenZero, bool ShowPlusSign, bool TrimTrailingZeroes,
                        Extended Threshold) {
    const bool IsNaN = std::isnan(Value);
    const Extended M = std::fabs(Value);
    const bool Zero = IsNaN || M < Threshold;
    if (Zero && BlankWhenZero) return {};

    std::string Text;
    if (IsNaN) {
        Text = "NAN";
    } else if (std::isinf(Value)) {
        Text = Value < 0 ? "-INF" : "INF";
    } else {
        // Places + 1 within 2..18, clamped first so that no Places can overflow.
        const int P = std::clamp(Places, 1, ExtendedPrecision - 1) + 1;
        std::string Digits;
        int E = 1;
        if (!Zero) {
            const TDecimalDigits D = DecimalDigits(M, P, 0, false);
            Digits.assign(D.Digits());
            E = D.Exponent;
        }
        if (Digits.empty()) {
            Digits = "0";
            E = 1;
        }
        if (Digits.size() < static_cast<size_t>(P)) Digits.append(P - Digits.size(), '0');
        if (Value < 0 && !Zero) Text = "-";
        Text += Digits[0];
        Text += Settings.DecimalSeparator;
        Text += Digits.substr(1);
        const int Exp = Zero ? 0 : E - 1;
        Text += Exp < 0 ? "E-" : "E+";
        Text += std::to_string(Exp < 0 ? -Exp : Exp);

        if (TrimTrailingZeroes && Places > 0) {
            const size_t EPos = Text.find('E');
            std::string Mantissa = Text.substr(0, EPos);
            TrimFixedZeroes(Mantissa, Settings);
            Text = Mantissa + Text.substr(EPos);
        }
    }
    if (ShowPlusSign && (IsNaN || Value > 0)) Text = "+" + Text;
    return Text;
}

std::string FixedTextCore(Extended Value, int Places, const TFormatSettings& Settings,
                          bool BlankWhenZero, bool TrimTrailingZeroes, bool ShowPlusSign,
                          bool BracketsForNegative, bool Grouped, bool LakhFormatting,
                          bool IsDouble) {
    const Extended Threshold = IsDouble ? DoubleZeroThreshold : ExtendedZeroThreshold;
    const int Precision = IsDouble ? DoublePrecision : ExtendedPrecision;
    const Extended M = std::fabs(Value);
    if (std::isnan(Value) || M < Threshold)
        return ZeroFixedText(Places, Settings, BlankWhenZero, TrimTrailingZeroes);

    std::string Text;
    if (!FixedMagnitudeText(M, Places, Precision, Settings, Text))
        return SciTextCore(Value, Places, Settings, BlankWhenZero, ShowPlusSign, TrimTrailingZeroes,
                           Threshold);
    if (TrimTrailingZeroes && Places > 0) TrimFixedZeroes(Text, Settings);
    if (Grouped) {
        const size_t Sep = Settings.DecimalSeparator.empty() ? std::string::npos
                                                             : Text.find(Settings.DecimalSeparator);
        std::string IntPart = Text.substr(0, Sep);
        const std::string Rest = Sep == std::string::npos ? std::string() : Text.substr(Sep);
        GroupIntegerDigits(IntPart, Settings, LakhFormatting);
        Text = IntPart + Rest;
    }
    return ApplySign(std::move(Text), Value < 0, ShowPlusSign, BracketsForNegative);
}

// ---------------------------------------------------------------------------
// The platform's integer reader: leading blanks, an optional sign, then decimal
// digits or hexadecimal digits after "$", "x", "X", "0x" or "0X". Hexadecimal
// digits fill 64 bits as two's complement; decimal values must fit Int64.

enum TReadStatus { rsOk, rsTrailing, rsNoDigits, rsOverflow };

struct TIntRead {
    TReadStatus Status = rsNoDigits;
    Int64 Value = 0;
    bool Negative = false;
};

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

TIntRead ReadInt64(const std::string& S) {
    TIntRead Result;
    size_t i = 0;
    while (i < S.size() && S[i] == ' ') ++i;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        Result.Negative = S[i] == '-';
        ++i;
    }
    bool Hex = false;
    if (i < S.size() && (S[i] == '$' || S[i] == 'x' || S[i] == 'X')) {
        Hex = true;
        ++i;
    } else if (i + 1 < S.size() && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
        Hex = true;
        i += 2;
    }
    const uint64_t Limit = Hex ? std::numeric_limits<uint64_t>::max()
                           : Result.Negative
                               ? static_cast<uint64_t>(std::numeric_limits<Int64>::max()) + 1
                               : static_cast<uint64_t>(std::numeric_limits<Int64>::max());
    const uint64_t Base = Hex ? 16 : 10;
    uint64_t Acc = 0;
    size_t DigitCount = 0;
    while (i < S.size()) {
        const int D = Hex ? HexDigitValue(S[i]) : (IsDigit(S[i]) ? S[i] - '0' : -1);
        if (D < 0) break;
        if (Acc > (Limit - static_cast<uint64_t>(D)) / Base) {
            Result.Status = rsOverflow;
            Result.Value = Result.Negative ? std::numeric_limits<Int64>::min()
                                           : std::numeric_limits<Int64>::max();
            return Result;
        }
        Acc = Acc * Base + static_cast<uint64_t>(D);
        ++DigitCount;
        ++i;
    }
    if (DigitCount == 0) return Result;
    // Conversion to Int64 is modular (two's complement) in C++20.
    const uint64_t Signed = Result.Negative ? 0 - Acc : Acc;
    Result.Value = static_cast<Int64>(Signed);
    Result.Status = i < S.size() ? rsTrailing : rsOk;
    return Result;
}

// ---------------------------------------------------------------------------
// Text to floating value.

// Checks the decimal-number grammar (optional spaces, sign, digits with an optional
// decimal separator and fraction, optional exponent, optional spaces) and builds
// the ASCII copy that std::from_chars reads.
bool NormaliseNumber(const std::string& S, const TFormatSettings& Settings, std::string& Ascii) {
    size_t i = 0;
    Ascii.clear();
    while (i < S.size() && S[i] == ' ') ++i;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        if (S[i] == '-') Ascii += '-';
        ++i;
    }
    size_t MantissaDigits = 0;
    while (i < S.size() && IsDigit(S[i])) {
        Ascii += S[i++];
        ++MantissaDigits;
    }
    const std::string& Sep = Settings.DecimalSeparator;
    if (!Sep.empty() && S.compare(i, Sep.size(), Sep) == 0) {
        Ascii += '.';
        i += Sep.size();
        while (i < S.size() && IsDigit(S[i])) {
            Ascii += S[i++];
            ++MantissaDigits;
        }
    }
    if (MantissaDigits == 0) return false;
    if (i < S.size() && (S[i] == 'e' || S[i] == 'E')) {
        Ascii += 'e';
        ++i;
        if (i < S.size() && (S[i] == '+' || S[i] == '-')) Ascii += S[i++];
        size_t ExpDigits = 0;
        while (i < S.size() && IsDigit(S[i])) {
            Ascii += S[i++];
            ++ExpDigits;
        }
        if (ExpDigits == 0) return false;
    }
    while (i < S.size() && S[i] == ' ') ++i;
    return i == S.size();
}

// The number of significant digits the library writes for a type.
template <typename T>
constexpr int WrittenDigits = std::is_same_v<T, Double> ? 15 : 18;

long double CText(const char* Text, long double*) {
    static const locale_t C = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(Text, nullptr, C);
}
double CText(const char* Text, double*) {
    static const locale_t C = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(Text, nullptr, C);
}

// Ascii ([-]digits[.digits][e[+-]digits]) with its exponent one less: a tenth of its value.
std::string TenthOf(const std::string& Ascii) {
    const size_t EPos = Ascii.find_first_of("eE");
    long long Exp = 0;
    if (EPos != std::string::npos) {
        const char* First = Ascii.data() + EPos + 1;
        if (*First == '+') ++First;
        const auto Conv = std::from_chars(First, Ascii.data() + Ascii.size(), Exp);
        if (Conv.ec == std::errc::result_out_of_range)
            Exp = *First == '-' ? LLONG_MIN / 2 : LLONG_MAX / 2;
    }
    return Ascii.substr(0, EPos) + "e" + std::to_string(Exp - 1);
}

// Whether an ASCII number text beyond the range of T is no larger than the largest finite
// value rounded to the digits the library writes, compared at a tenth of both values so
// that neither overflows.
template <typename T>
bool WithinWrittenMaximum(const std::string& Ascii) {
    static const T BoundTenth = [] {
        char Buf[64];
        const auto Conv = std::to_chars(Buf, Buf + sizeof Buf, std::numeric_limits<T>::max(),
                                        std::chars_format::scientific, WrittenDigits<T> - 1);
        T Bound = 0;
        const std::string Tenth = TenthOf(std::string(Buf, Conv.ptr));
        std::from_chars(Tenth.data(), Tenth.data() + Tenth.size(), Bound);
        return std::max(Bound, std::numeric_limits<T>::max() / 10);
    }();
    const std::string Tenth = TenthOf(Ascii);
    T Scaled = 0;
    const auto Conv = std::from_chars(Tenth.data(), Tenth.data() + Tenth.size(), Scaled);
    return Conv.ec == std::errc() && std::fabs(Scaled) <= BoundTenth;
}

// Reads an ASCII number text that NormaliseNumber built (or one of the same grammar).
template <typename T>
bool ReadAsciiNumber(const std::string& Ascii, T& Value) {
    T Result = 0;
    const char* End = Ascii.data() + Ascii.size();
    const auto Conv = std::from_chars(Ascii.data(), End, Result, std::chars_format::general);
    if (Conv.ptr != End) return false;
    if (Conv.ec == std::errc::result_out_of_range) {
        // The C reader rounds a text below the normal range to the nearest subnormal (or 0)
        // and one beyond the range to infinity.
        Result = CText(Ascii.c_str(), static_cast<T*>(nullptr));
        if (std::isinf(Result)) {
            if (!WithinWrittenMaximum<T>(Ascii)) return false;
            Result = std::copysign(std::numeric_limits<T>::max(), Result);
        }
    } else if (Conv.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(Result)) return false;
    Value = Result;
    return true;
}

// The common plain number ([-]digits[<decimal separator>digits][E[+-]digits], ASCII,
// short, within the range) read without the general reader's passes; false for anything
// else, which the general reader then takes. Reads what the general reader would: up to
// 19 significant digits with a power of ten up to 27 either way make one exactly rounded
// product or quotient of two exact Extended values, as the C reader's result is; the
// others go to the standard reader.
template <typename T>
bool ParsePlainNumber(const std::string& Text, const TFormatSettings& Settings, T& Value) {
    char Ascii[64];
    const size_t Size = Text.size();
    if (Size == 0 || Size >= sizeof Ascii) return false;
    const std::string& Sep = Settings.DecimalSeparator;
    size_t i = 0, Out = 0;
    uint64_t Mantissa = 0;
    int Significant = 0; // digits in Mantissa from the first non-zero one
    int Scale = 0;       // decimal exponent of Mantissa's last digit
    auto TakeDigit = [&](bool Fraction) {
        const char Ch = Text[i++];
        Ascii[Out++] = Ch;
        if (Significant == 0 && Ch == '0') {
            if (Fraction) --Scale;
            return;
        }
        if (Significant < 19) {
            Mantissa = Mantissa * 10 + static_cast<uint64_t>(Ch - '0');
            if (Fraction) --Scale;
        } else if (!Fraction) {
            ++Scale; // a digit beyond the 19th: only the standard reader rounds it right
        }
        ++Significant;
    };
    const bool Negative = Text[0] == '-';
    if (Negative) Ascii[Out++] = Text[i++];
    const size_t FirstDigit = i;
    while (i < Size && IsDigit(Text[i])) TakeDigit(false);
    if (i == FirstDigit) return false;
    if (i < Size && !Sep.empty() && Text.compare(i, Sep.size(), Sep) == 0) {
        Ascii[Out++] = '.';
        i += Sep.size();
        while (i < Size && IsDigit(Text[i])) TakeDigit(true);
    }
    int Exponent = 0;
    if (i < Size && Text[i] == 'E') {
        Ascii[Out++] = 'e';
        ++i;
        const bool NegativeExponent = i < Size && Text[i] == '-';
        if (i < Size && (Text[i] == '-' || Text[i] == '+')) Ascii[Out++] = Text[i++];
        const size_t FirstExpDigit = i;
        while (i < Size && IsDigit(Text[i])) {
            if (Exponent < 100000) Exponent = Exponent * 10 + (Text[i] - '0');
            Ascii[Out++] = Text[i++];
        }
        if (i == FirstExpDigit) return false;
        if (NegativeExponent) Exponent = -Exponent;
    }
    if (i != Size) return false;
    if constexpr (std::is_same_v<T, Extended>) {
        const int Power = Scale + Exponent;
        if (Significant <= 19 && Power >= -27 && Power <= 27) {
            const auto M = static_cast<Extended>(Mantissa); // exact: below 2^64
            Extended Result =
                Power >= 0 ? M * ExactPowersOfTen[Power] : M / ExactPowersOfTen[-Power];
            Value = Negative ? -Result : Result;
            return true;
        }
    }
    T Result = 0;
    const auto Conv = std::from_chars(Ascii, Ascii + Out, Result, std::chars_format::general);
    if (Conv.ec != std::errc() || Conv.ptr != Ascii + Out || !std::isfinite(Result)) return false;
    Value = Result;
    return true;
}

template <typename T>
bool ParseFloating(const std::string& Text, const TFormatSettings& Settings, T& Value) {
    Value = 0;
    if (ParsePlainNumber(Text, Settings, Value)) return true;
    try {
        std::string S = RemoveChar(Text, "%");
        S = RemoveThousandSeparators(S, Settings);
        if (S.empty()) return false;
        std::string Rest;
        bool Negative = false;
        StripNegativeMarks(S, Rest, Negative);
        if (Rest.empty()) return false;
        for (;;) {
            if (Rest.empty()) break;
            const char Last = Rest.back();
            if (Last == 'e' || Last == 'E' || Last == '-' || Last == '+') {
                Rest.pop_back();
            } else if (EndsWith(Rest, Settings.DecimalSeparator)) {
                Rest.resize(Rest.size() - Settings.DecimalSeparator.size());
            } else {
                break;
            }
            Rest = Trim(Rest);
        }
        if (Rest.empty()) return false;

        std::string Ascii;
        if (!NormaliseNumber(Rest, Settings, Ascii)) return false;
        T Result = 0;
        if (!ReadAsciiNumber(Ascii, Result)) return false;
        Value = Negative ? -Result : Result;
        return true;
    } catch (const Exception&) {
        Value = 0;
        return false;
    } catch (const std::bad_alloc&) {
        Value = 0;
        return false;
    }
}

std::string SignedDigits(uint64_t Magnitude) {
    char Buf[32];
    auto Conv = std::to_chars(Buf, Buf + sizeof(Buf), Magnitude);
    return std::string(Buf, Conv.ptr);
}

uint64_t MagnitudeOf(Int64 Value) {
    return Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
}

std::string SignedTextCore(Int64 Value, bool BlankWhenZero, bool ShowPlusSign, bool Grouped,
                           const TFormatSettings& Settings, bool LakhFormatting) {
    try {
        if (BlankWhenZero && Value == 0) return {};
        std::string Digits = SignedDigits(MagnitudeOf(Value));
        if (Grouped) GroupIntegerDigits(Digits, Settings, LakhFormatting);
        if (Value < 0) return "-" + Digits;
        if (ShowPlusSign && Value > 0) return "+" + Digits;
        return Digits;
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string HexDigits(Cardinal Value) {
    char Buf[16];
    auto Conv = std::to_chars(Buf, Buf + sizeof(Buf), Value, 16);
    return AsciiUpper(std::string(Buf, Conv.ptr));
}

std::string GroupHex(const std::string& Digits, TVexlGrouping Grouping) {
    switch (Grouping) {
    case egByte: return InsertEvery(Digits, 2, " ");
    case egWord: return InsertEvery(Digits, 4, " ");
    default: return Digits;
    }
}

// Trimmed, blanks removed, upper-cased.
std::string CleanHex(const std::string& Text) {
    return AsciiUpper(RemoveChar(Trim(Text), " "));
}

} // namespace

// ---------------------------------------------------------------------------
// Number to text

std::string FloatToFixedText(Extended Value, int Places, const TFormatSettings& Settings,
                             bool BlankWhenZero, bool TrimTrailingZeroes, bool ShowPlusSign,
                             bool BracketsForNegative) {
    try {
        return FixedTextCore(Value, Places, Settings, BlankWhenZero, TrimTrailingZeroes,
                             ShowPlusSign, BracketsForNegative, false, false, false);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string FloatToFixedText(Extended Value, int Places, bool BlankWhenZero,
                             bool TrimTrailingZeroes, bool ShowPlusSign, bool BracketsForNegative) {
    return FloatToFixedText(Value, Places, DefaultFormatSettings(), BlankWhenZero,
                            TrimTrailingZeroes, ShowPlusSign, BracketsForNegative);
}

std::string FloatToGroupedText(Extended Value, int Places, const TFormatSettings& Settings,
                               bool BlankWhenZero, bool LakhFormatting, bool BracketsForNegative,
                               bool ShowPlusSign, bool TrimTrailingZeroes) {
    try {
        return FixedTextCore(Value, Places, Settings, BlankWhenZero, TrimTrailingZeroes,
                             ShowPlusSign, BracketsForNegative, true, LakhFormatting, false);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string FloatToGroupedText(Extended Value, int Places, bool BlankWhenZero, bool LakhFormatting,
                               bool BracketsForNegative, bool ShowPlusSign,
                               bool TrimTrailingZeroes) {
    return FloatToGroupedText(Value, Places, DefaultFormatSettings(), BlankWhenZero, LakhFormatting,
                              BracketsForNegative, ShowPlusSign, TrimTrailingZeroes);
}

std::string FloatToSciText(Extended Value, int Places, const TFormatSettings& Settings,
                           bool BlankWhenZero, bool ShowPlusSign, bool TrimTrailingZeroes) {
    try {
        return SciTextCore(Value, Places, Settings, BlankWhenZero, ShowPlusSign, TrimTrailingZeroes,
                           ExtendedZeroThreshold);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string FloatToSciText(Extended Value, int Places, bool BlankWhenZero, bool ShowPlusSign,
                           bool TrimTrailingZeroes) {
    return FloatToSciText(Value, Places, DefaultFormatSettings(), BlankWhenZero, ShowPlusSign,
                          TrimTrailingZeroes);
}

std::string DoubleToFixedText(Double Value, int Places, const TFormatSettings& Settings,
                              bool BlankWhenZero, bool TrimTrailingZeroes, bool ShowPlusSign,
                              bool BracketsForNegative) {
    try {
        return FixedTextCore(Value, Places, Settings, BlankWhenZero, TrimTrailingZeroes,
                             ShowPlusSign, BracketsForNegative, false, false, true);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string DoubleToFixedText(Double Value, int Places, bool BlankWhenZero, bool TrimTrailingZeroes,
                              bool ShowPlusSign, bool BracketsForNegative) {
    return DoubleToFixedText(Value, Places, DefaultFormatSettings(), BlankWhenZero,
                             TrimTrailingZeroes, ShowPlusSign, BracketsForNegative);
}

std::string DoubleToGroupedText(Double Value, int Places, const TFormatSettings& Settings,
                                bool BlankWhenZero, bool LakhFormatting, bool BracketsForNegative,
                                bool ShowPlusSign, bool TrimTrailingZeroes) {
    try {
        return FixedTextCore(Value, Places, Settings, BlankWhenZero, TrimTrailingZeroes,
                             ShowPlusSign, BracketsForNegative, true, LakhFormatting, true);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string DoubleToGroupedText(Double Value, int Places, bool BlankWhenZero, bool LakhFormatting,
                                bool BracketsForNegative, bool ShowPlusSign,
                                bool TrimTrailingZeroes) {
    return DoubleToGroupedText(Value, Places, DefaultFormatSettings(), BlankWhenZero,
                               LakhFormatting, BracketsForNegative, ShowPlusSign,
                               TrimTrailingZeroes);
}

std::string DoubleToSciText(Double Value, int Places, const TFormatSettings& Settings,
                            bool BlankWhenZero, bool ShowPlusSign, bool TrimTrailingZeroes) {
    try {
        return SciTextCore(Value, Places, Settings, BlankWhenZero, ShowPlusSign, TrimTrailingZeroes,
                           DoubleZeroThreshold);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string DoubleToSciText(Double Value, int Places, bool BlankWhenZero, bool ShowPlusSign,
                            bool TrimTrailingZeroes) {
    return DoubleToSciText(Value, Places, DefaultFormatSettings(), BlankWhenZero, ShowPlusSign,
                           TrimTrailingZeroes);
}

std::string DoubleToWidthText(int Width, Double Value, int Places, const TFormatSettings& Settings,
                              bool BracketsForNegative, bool ShowPlusSign, bool TrimTrailingZeroes,
                              bool BlankWhenZero) {
    try {
        if (Width <= 0) return {};
        const auto W = static_cast<size_t>(Width);
        const bool Zero =
            std::isnan(Value) || std::fabs(static_cast<Extended>(Value)) < DoubleZeroThreshold;
        if (!Zero) {
            const std::string Text =
                DoubleToFixedText(Value, Places, Settings, false, TrimTrailingZeroes, ShowPlusSign,
                                  BracketsForNegative);
            const size_t Len = CountChars(Text);
            std::string Sign;
            std::string Rest = Text;
            if (!Text.empty() && (Text[0] == '(' || Text[0] == '+' || Text[0] == '-')) {
                Sign = Text.substr(0, 1);
                Rest = Text.substr(1);
            }
            if (Len > W)
                Rest = LeftChars(Rest, Width);
            else
                Rest = std::string(W - Len, '0') + Rest;
            return Sign + Rest;
        }
        if (BlankWhenZero) return std::string(W, ' ');
        if (!TrimTrailingZeroes && Places > 0) {
            // As many decimals as the fixed text of a non-zero value can have.
            const auto P = static_cast<size_t>(ClampDecimals(Places));
            const size_t Lead = W > P + 1 ? W - P - 1 : 0;
            return std::string(Lead, '0') + Settings.DecimalSeparator + std::string(P, '0');
        }
        return std::string(W, '0');
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string DoubleToWidthText(int Width, Double Value, int Places, bool BracketsForNegative,
                              bool ShowPlusSign, bool TrimTrailingZeroes, bool BlankWhenZero) {
    return DoubleToWidthText(Width, Value, Places, DefaultFormatSettings(), BracketsForNegative,
                             ShowPlusSign, TrimTrailingZeroes, BlankWhenZero);
}

std::string InsertThousandSeparators(const std::string& Text, const TFormatSettings& Settings,
                                     bool LakhFormatting) {
    // One pass over the bytes, so that a long entry costs time in proportion to its length:
    // a digit is an ASCII digit that no continuation byte follows (a code point of its
    // own), the integer part ends at the first decimal separator that is a whole code
    // point.
    try {
        const std::string S = RemoveThousandSeparators(Text, Settings);
        if (S.empty()) return {};
        const std::string& Dec = Settings.DecimalSeparator;
        const auto StartsCodePoint = [&S](size_t Pos) {
            return Pos >= S.size() || !IsUtf8Continuation(static_cast<unsigned char>(S[Pos]));
        };
        size_t Start = S.size();
        for (size_t Pos = Dec.empty() ? std::string::npos : S.find(Dec); Pos != std::string::npos;
             Pos = S.find(Dec, Pos + 1)) {
            if ((Pos == 0 || StartsCodePoint(Pos)) && StartsCodePoint(Pos + Dec.size())) {
                Start = Pos;
                break;
            }
        }
        // The byte positions after which a separator goes, from the right.
        std::vector<size_t> Cuts;
        int Count = 0;
        int GroupSize = 3;
        for (size_t i = Start; i-- > 0;) {
            if (IsDigit(S[i]) && StartsCodePoint(i + 1)) {
                if (++Count > GroupSize) {
                    Cuts.push_back(i + 1);
                    Count = 1;
                    if (LakhFormatting) GroupSize = 2;
                }
            } else {
                Count = 0;
            }
        }
        std::string Result;
        Result.reserve(S.size() + Cuts.size() * Settings.ThousandSeparator.size());
        size_t From = 0;
        for (auto It = Cuts.rbegin(); It != Cuts.rend(); ++It) {
            Result.append(S, From, *It - From);
            Result += Settings.ThousandSeparator;
            From = *It;
        }
        Result.append(S, From, std::string::npos);
        return Result;
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string InsertThousandSeparators(const std::string& Text, bool LakhFormatting) {
    return InsertThousandSeparators(Text, DefaultFormatSettings(), LakhFormatting);
}

void GroupIntegerDigits(std::string& Digits, const TFormatSettings& Settings, bool LakhFormatting) {
    const size_t L = CountChars(Digits);
    if (L <= 3) return;
    const std::string& Sep = Settings.ThousandSeparator;
    if (LakhFormatting) {
        const size_t Split = ByteOffset(Digits, L - 3);
        Digits = InsertEvery(Digits.substr(0, Split), 2, Sep) + Sep + Digits.substr(Split);
    } else {
        Digits = InsertEvery(Digits, 3, Sep);
    }
}

void GroupIntegerDigits(std::string& Digits, bool LakhFormatting) {
    GroupIntegerDigits(Digits, DefaultFormatSettings(), LakhFormatting);
}

void SplitFloatToTexts(Double Value, Double Factor, int Places, const TFormatSettings& Settings,
                       bool LeadingZeroes, bool TrimTrailingZeroes, std::string& Whole,
                       std::string& Part) {
    const int D =
        Factor >= 1 && std::isfinite(Factor) ? static_cast<int>(std::trunc(std::log10(Factor))) : 0;
    const bool Negative = Value < 0;
    const Double V = std::fabs(Value);
    Double W = std::trunc(V);
    auto Fixed = [&](Double X, int P) {
        return DoubleToFixedText(X, P, Settings, false, TrimTrailingZeroes);
    };
    Part = Fixed((V - W) * Factor, Places);
    if (Part == Fixed(Factor, Places)) {
        Part = Fixed(0, Places);
        W += 1;
    }
    Whole = Fixed(W, 0);
    if (LeadingZeroes) PadIntegerDigits(Part, D + 1, Settings);
    if (Negative) Whole = "-" + Whole;
}

void SplitFloatToTexts(Double Value, Double Factor, int Places, bool LeadingZeroes,
                       bool TrimTrailingZeroes, std::string& Whole, std::string& Part) {
    SplitFloatToTexts(Value, Factor, Places, DefaultFormatSettings(), LeadingZeroes,
                      TrimTrailingZeroes, Whole, Part);
}

void SplitFloatToTexts(Double Value, Double Factor1, Double Factor2, int Places,
                       const TFormatSettings& Settings, bool LeadingZeroes, bool TrimTrailingZeroes,
                       std::string& Whole, std::string& Part1, std::string& Part2) {
    auto Digits = [](Double Factor) {
        return Factor >= 1 && std::isfinite(Factor)
                   ? static_cast<int>(std::trunc(std::log10(Factor)))
                   : 0;
    };
    const bool Negative = Value < 0;
    const Double V = std::fabs(Value);
    Double W = std::trunc(V);
    const Double M = (V - W) * Factor1;
    Double MW = std::trunc(M);
    auto Fixed = [&](Double X, int P) {
        return DoubleToFixedText(X, P, Settings, false, TrimTrailingZeroes);
    };
    Part2 = Fixed((M - MW) * Factor2, Places);
    if (Part2 == Fixed(Factor2, Places)) {
        Part2 = Fixed(0, Places);
        MW += 1;
    }
    Part1 = Fixed(MW, 0);
    if (Part1 == Fixed(Factor1, 0)) {
        Part1 = Fixed(0, 0);
        W += 1;
    }
    Whole = Fixed(W, 0);
    if (LeadingZeroes) {
        PadIntegerDigits(Part1, Digits(Factor1) + 1, Settings);
        PadIntegerDigits(Part2, Digits(Factor2) + 1, Settings);
    }
    if (Negative) Whole = "-" + Whole;
}

void SplitFloatToTexts(Double Value, Double Factor1, Double Factor2, int Places, bool LeadingZeroes,
                       bool TrimTrailingZeroes, std::string& Whole, std::string& Part1,
                       std::string& Part2) {
    SplitFloatToTexts(Value, Factor1, Factor2, Places, DefaultFormatSettings(), LeadingZeroes,
                      TrimTrailingZeroes, Whole, Part1, Part2);
}

std::string IntToSignedText(Integer Value, const TFormatSettings& Settings, bool BlankWhenZero,
                            bool ShowPlusSign) {
    return SignedTextCore(Value, BlankWhenZero, ShowPlusSign, false, Settings, false);
}

std::string IntToSignedText(Integer Value, bool BlankWhenZero, bool ShowPlusSign) {
    return IntToSignedText(Value, DefaultFormatSettings(), BlankWhenZero, ShowPlusSign);
}

std::string IntToGroupedText(Integer Value, const TFormatSettings& Settings, bool BlankWhenZero,
                             bool LakhFormatting, bool ShowPlusSign) {
    return SignedTextCore(Value, BlankWhenZero, ShowPlusSign, true, Settings, LakhFormatting);
}

std::string IntToGroupedText(Integer Value, bool BlankWhenZero, bool LakhFormatting,
                             bool ShowPlusSign) {
    return IntToGroupedText(Value, DefaultFormatSettings(), BlankWhenZero, LakhFormatting,
                            ShowPlusSign);
}

std::string Int64ToSignedText(Int64 Value, const TFormatSettings& Settings, bool BlankWhenZero,
                              bool ShowPlusSign) {
    return SignedTextCore(Value, BlankWhenZero, ShowPlusSign, false, Settings, false);
}

std::string Int64ToSignedText(Int64 Value, bool BlankWhenZero, bool ShowPlusSign) {
    return Int64ToSignedText(Value, DefaultFormatSettings(), BlankWhenZero, ShowPlusSign);
}

std::string Int64ToGroupedText(Int64 Value, const TFormatSettings& Settings, bool BlankWhenZero,
                               bool LakhFormatting, bool ShowPlusSign) {
    return SignedTextCore(Value, BlankWhenZero, ShowPlusSign, true, Settings, LakhFormatting);
}

std::string Int64ToGroupedText(Int64 Value, bool BlankWhenZero, bool LakhFormatting,
                               bool ShowPlusSign) {
    return Int64ToGroupedText(Value, DefaultFormatSettings(), BlankWhenZero, LakhFormatting,
                              ShowPlusSign);
}

std::string IntToZeroText(Integer Value, int Width, bool ZeroFill, bool ShowPlusSign) {
    try {
        const size_t W = Width > 0 ? static_cast<size_t>(Width) : 0;
        if (Value == 0 && ZeroFill) return std::string(W, '0');
        std::string Digits = SignedDigits(MagnitudeOf(Value));
        std::string Sign;
        if (Value < 0)
            Sign = "-";
        else if (ShowPlusSign && Value > 0)
            Sign = "+";
        if (Digits.size() > W)
            Digits.resize(W);
        else
            Digits.insert(0, W - Digits.size(), '0');
        return Sign + Digits;
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CardinalToHexText(Cardinal Value, const TFormatSettings&, bool BlankWhenZero,
                              TVexlGrouping Grouping) {
    try {
        if (BlankWhenZero && Value == 0) return {};
        return GroupHex(HexDigits(Value), Grouping);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CardinalToHexText(Cardinal Value, bool BlankWhenZero, TVexlGrouping Grouping) {
    return CardinalToHexText(Value, DefaultFormatSettings(), BlankWhenZero, Grouping);
}

std::string CardinalToZeroHexText(Cardinal Value, int Length, const TFormatSettings&,
                                  TVexlGrouping Grouping, bool BlankWhenZero) {
    try {
        const size_t L = Length > 0 ? static_cast<size_t>(Length) : 0;
        if (BlankWhenZero && Value == 0) return std::string(L, ' ');
        std::string Digits = HexDigits(Value);
        if (Digits.size() > L)
            Digits.resize(L);
        else
            Digits.insert(0, L - Digits.size(), '0');
        return GroupHex(Digits, Grouping);
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CardinalToZeroHexText(Cardinal Value, int Length, TVexlGrouping Grouping,
                                  bool BlankWhenZero) {
    return CardinalToZeroHexText(Value, Length, DefaultFormatSettings(), Grouping, BlankWhenZero);
}

std::string CardinalToBinaryText(Cardinal Value, const TFormatSettings&, bool BlankWhenZero,
                                 TVexlGrouping Grouping) {
    try {
        if (BlankWhenZero && Value == 0) return {};
        const std::string Bits = HexToBinaryText(HexDigits(Value));
        switch (Grouping) {
        case egByte: return InsertEvery(Bits, 4, " ");
        case egWord: return InsertEvery(Bits, 8, " ");
        default: return Bits;
        }
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string CardinalToBinaryText(Cardinal Value, bool BlankWhenZero, TVexlGrouping Grouping) {
    return CardinalToBinaryText(Value, DefaultFormatSettings(), BlankWhenZero, Grouping);
}

std::string HexToBinaryText(const std::string& Text) {
    try {
        std::string S = RemoveChar(CleanHex(Text), "$");
        if (StartsWith(S, "0X")) S.erase(0, 2);
        std::string Result;
        bool First = true;
        for (char c : S) {
            const int D = HexDigitValue(c);
            if (D < 0) continue;
            std::string Bits;
            for (int b = 3; b >= 0; --b) Bits += ((D >> b) & 1) ? '1' : '0';
            if (First) {
                const size_t One = Bits.find('1');
                Bits = One == std::string::npos ? "0" : Bits.substr(One);
                First = false;
            }
            Result += Bits;
        }
        return Result;
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string BinaryToHexText(const std::string& Text) {
    try {
        std::string S = RemoveChar(Trim(Text), " ");
        if (S.empty()) return {};
        for (char c : S)
            if (c != '0' && c != '1') return {};
        if (S.size() % 4 != 0) S.insert(0, 4 - S.size() % 4, '0');
        static const char HexChars[] = "0123456789ABCDEF";
        std::string Result;
        for (size_t i = 0; i < S.size(); i += 4) {
            int D = 0;
            for (size_t b = 0; b < 4; ++b) D = D * 2 + (S[i + b] - '0');
            Result += HexChars[D];
        }
        return Result;
    } catch (const Exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// ---------------------------------------------------------------------------
// Text to number

bool ParseFloatText(const std::string& Text, const TFormatSettings& Settings, Extended& Value) {
    return ParseFloating<Extended>(Text, Settings, Value);
}

bool ParseFloatText(const std::string& Text, Extended& Value) {
    return ParseFloatText(Text, DefaultFormatSettings(), Value);
}

bool ParseDoubleText(const std::string& Text, const TFormatSettings& Settings, Double& Value) {
    return ParseFloating<Double>(Text, Settings, Value);
}

bool ParseDoubleText(const std::string& Text, Double& Value) {
    return ParseDoubleText(Text, DefaultFormatSettings(), Value);
}

Extended FloatFromText(const std::string& Text, const TFormatSettings& Settings) {
    Extended Value = 0;
    return ParseFloatText(Text, Settings, Value) ? Value : 0;
}

Extended FloatFromText(const std::string& Text) {
    return FloatFromText(Text, DefaultFormatSettings());
}

Double DoubleFromText(const std::string& Text, const TFormatSettings& Settings) {
    Double Value = 0;
    return ParseDoubleText(Text, Settings, Value) ? Value : 0;
}

Double DoubleFromText(const std::string& Text) {
    return DoubleFromText(Text, DefaultFormatSettings());
}

Extended FloatFromTextDef(const std::string& Text, Extended Default) {
    Extended Value = 0;
    return ParseFloatText(Text, DefaultFormatSettings(), Value) ? Value : Default;
}

bool ParseCFloatText(const std::string& Text, Extended& Value) {
    // The grammar of NormaliseNumber's output: [-] digits [. digits] [(e|E) [+-] digits].
    size_t Pos = 0;
    const auto Digits = [&] {
        const size_t Start = Pos;
        while (Pos < Text.size() && IsDigit(Text[Pos])) ++Pos;
        return Pos - Start;
    };
    if (Pos < Text.size() && Text[Pos] == '-') ++Pos;
    size_t Mantissa = Digits();
    if (Pos < Text.size() && Text[Pos] == '.') {
        ++Pos;
        Mantissa += Digits();
    }
    if (Mantissa == 0) return false;
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        ++Pos;
        if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
        if (Digits() == 0) return false;
    }
    if (Pos != Text.size()) return false;
    try {
        return ReadAsciiNumber(Text, Value);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ParseIntText(const std::string& Text, const TFormatSettings& Settings, Integer& Value) {
    Value = 0;
    try {
        const std::string S = RemoveThousandSeparators(Text, Settings);
        if (S.empty()) return false;
        const TIntRead R = ReadInt64(S);
        constexpr Int64 Max = std::numeric_limits<Integer>::max();
        constexpr Int64 Min = std::numeric_limits<Integer>::min();
        if (R.Status == rsOverflow) {
            Value = static_cast<Integer>(R.Negative ? Min : Max);
            return false;
        }
        if (R.Value > Max) {
            Value = static_cast<Integer>(Max);
            return false;
        }
        if (R.Value < Min) {
            Value = static_cast<Integer>(Min);
            return false;
        }
        Value = static_cast<Integer>(R.Value);
        return R.Status == rsOk;
    } catch (const Exception&) {
        Value = 0;
        return false;
    } catch (const std::bad_alloc&) {
        Value = 0;
        return false;
    }
}

bool ParseIntText(const std::string& Text, Integer& Value) {
    return ParseIntText(Text, DefaultFormatSettings(), Value);
}

Integer IntFromText(const std::string& Text, const TFormatSettings& Settings) {
    Integer Value = 0;
    ParseIntText(Text, Settings, Value);
    return Value;
}

Integer IntFromText(const std::string& Text) {
    return IntFromText(Text, DefaultFormatSettings());
}

bool ParseInt64Text(const std::string& Text, const TFormatSettings& Settings, Int64& Value) {
    Value = 0;
    try {
        const std::string S = RemoveThousandSeparators(Text, Settings);
        if (S.empty()) return false;
        const TIntRead R = ReadInt64(S);
        if (R.Status == rsOverflow) return false;
        Value = R.Value;
        return R.Status == rsOk;
    } catch (const Exception&) {
        Value = 0;
        return false;
    } catch (const std::bad_alloc&) {
        Value = 0;
        return false;
    }
}

bool ParseInt64Text(const std::string& Text, Int64& Value) {
    return ParseInt64Text(Text, DefaultFormatSettings(), Value);
}

Int64 Int64FromText(const std::string& Text, const TFormatSettings& Settings) {
    Int64 Value = 0;
    ParseInt64Text(Text, Settings, Value);
    return Value;
}

Int64 Int64FromText(const std::string& Text) {
    return Int64FromText(Text, DefaultFormatSettings());
}

bool ParseHexText(const std::string& Text, const TFormatSettings& Settings, Cardinal& Value) {
    Value = 0;
    try {
        std::string S = CleanHex(Text);
        if (S.empty()) return false;
        if (StartsWith(S, "0X")) S.erase(0, 2);
        if (!StartsWith(S, "$")) S.insert(0, "$");
        S = RemoveThousandSeparators(S, Settings);
        if (S.empty()) return false;
        const TIntRead R = ReadInt64(S);
        constexpr Int64 Max = std::numeric_limits<Cardinal>::max();
        if (R.Status == rsOverflow) {
            Value = static_cast<Cardinal>(Max);
            return false;
        }
        if (R.Value < 0) return false;
        if (R.Value > Max) {
            Value = static_cast<Cardinal>(Max);
            return false;
        }
        Value = static_cast<Cardinal>(R.Value);
        return R.Status == rsOk;
    } catch (const Exception&) {
        Value = 0;
        return false;
    } catch (const std::bad_alloc&) {
        Value = 0;
        return false;
    }
}

bool ParseHexText(const std::string& Text, Cardinal& Value) {
    return ParseHexText(Text, DefaultFormatSettings(), Value);
}

Cardinal HexFromText(const std::string& Text, const TFormatSettings& Settings) {
    Cardinal Value = 0;
    ParseHexText(Text, Settings, Value);
    return Value;
}

Cardinal HexFromText(const std::string& Text) {
    return HexFromText(Text, DefaultFormatSettings());
}

bool ParseBinaryText(const std::string& Text, Cardinal& Value) {
    Value = 0;
    try {
        return ParseHexText(BinaryToHexText(Text), DefaultFormatSettings(), Value);
    } catch (const Exception&) {
        Value = 0;
        return false;
    } catch (const std::bad_alloc&) {
        Value = 0;
        return false;
    }
}

Cardinal BinaryFromText(const std::string& Text) {
    Cardinal Value = 0;
    ParseBinaryText(Text, Value);
    return Value;
}

// ---------------------------------------------------------------------------
// String utilities

std::string LeftChars(const std::string& S, int N) {
    if (N <= 0) return {};
    return S.substr(0, ByteOffset(S, static_cast<size_t>(N)));
}

std::string CharsAfter(const std::string& S, int N) {
    if (N <= 0) return S;
    return S.substr(ByteOffset(S, static_cast<size_t>(N)));
}

std::string RightChars(const std::string& S, int N) {
    if (N <= 0) return {};
    const size_t L = CountChars(S);
    if (static_cast<size_t>(N) >= L) return S;
    return S.substr(ByteOffset(S, L - static_cast<size_t>(N)));
}

std::string PadLeft(const std::string& S, int Len, const std::string& Ch) {
    if (Ch.empty() || Len <= 0) return S;
    const size_t L = CountChars(S);
    if (L >= static_cast<size_t>(Len)) return S;
    std::string Result;
    for (size_t i = L; i < static_cast<size_t>(Len); ++i) Result += Ch;
    return Result + S;
}

std::string RemoveChar(const std::string& S, const std::string& Ch) {
    if (Ch.empty()) return S;
    std::string Result;
    Result.reserve(S.size());
    size_t Pos = 0;
    for (;;) {
        const size_t Hit = S.find(Ch, Pos);
        if (Hit == std::string::npos) break;
        Result.append(S, Pos, Hit - Pos);
        Pos = Hit + Ch.size();
    }
    Result.append(S, Pos, std::string::npos);
    return Result;
}

std::string RemoveThousandSeparators(const std::string& S, const TFormatSettings& Settings) {
    return Trim(RemoveChar(S, Settings.ThousandSeparator));
}

std::string RemoveThousandSeparators(const std::string& S) {
    return RemoveThousandSeparators(S, DefaultFormatSettings());
}

void StripNegativeMarks(const std::string& S, std::string& Rest, bool& Negative) {
    Negative = false;
    std::string T = Trim(S);
    if (T.find('(') != std::string::npos) {
        T = RemoveChar(T, "(");
        Negative = true;
    }
    if (T.find(')') != std::string::npos) {
        T = RemoveChar(T, ")");
        Negative = true;
    }
    T = Trim(T);
    size_t Lead = 0;
    while (Lead < T.size() && T[Lead] == '-') ++Lead;
    if (Lead > 0) {
        T.erase(0, Lead);
        Negative = true;
    }
    size_t End = T.size();
    while (End > 0 && T[End - 1] == '-') --End;
    if (End < T.size()) {
        T.resize(End);
        Negative = true;
    }
    Rest = Trim(T);
}

bool CharInText(const std::string& Ch, const std::string& S) {
    return !Ch.empty() && S.find(Ch) != std::string::npos;
}

std::string InsertEvery(const std::string& S, int N, const std::string& Sep) {
    const size_t L = CountChars(S);
    if (N <= 0 || static_cast<size_t>(N) >= L) return S;
    const std::vector<std::string> Chars = SplitChars(S);
    const size_t Step = static_cast<size_t>(N);
    size_t First = L % Step;
    if (First == 0) First = Step;
    std::string Result = JoinChars(Chars, 0, First);
    for (size_t i = First; i < L; i += Step) {
        Result += Sep;
        Result += JoinChars(Chars, i, i + Step);
    }
    return Result;
}

void PadIntegerDigits(std::string& S, int N, const TFormatSettings& Settings) {
    if (N <= 0) return;
    const size_t Sep =
        Settings.DecimalSeparator.empty() ? std::string::npos : S.find(Settings.DecimalSeparator);
    const size_t IntLen = CountChars(S.substr(0, Sep));
    if (IntLen < static_cast<size_t>(N)) S.insert(0, static_cast<size_t>(N) - IntLen, '0');
}

void PadIntegerDigits(std::string& S, int N) {
    PadIntegerDigits(S, N, DefaultFormatSettings());
}

std::string XorText(const std::string& Text, const std::string& Key) {
    if (Key.empty()) return Text;
    const std::vector<std::string> KeyChars = SplitChars(Key);
    std::string Result;
    size_t k = 0;
    for (const std::string& Ch : SplitChars(Text)) {
        const uint32_t Code = (DecodeChar(Ch) ^ DecodeChar(KeyChars[k])) & 0xFF;
        Utf8Append(Result, Code);
        k = (k + 1) % KeyChars.size();
    }
    return Result;
}

bool ParseCNumber(const std::string& Text, Extended& Value) {
    // The grammar first: ParseCFloatText takes no leading "+".
    size_t Pos = 0;
    auto Digits = [&]() {
        const size_t Start = Pos;
        while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9') ++Pos;
        return Pos - Start;
    };
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
    size_t Mantissa = Digits();
    if (Pos < Text.size() && Text[Pos] == '.') {
        ++Pos;
        Mantissa += Digits();
    }
    if (Mantissa == 0) return false;
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        ++Pos;
        if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
        if (Digits() == 0) return false;
    }
    if (Pos != Text.size()) return false;
    return ParseCFloatText(Text[0] == '+' ? Text.substr(1) : Text, Value);
}

} // namespace vexl
