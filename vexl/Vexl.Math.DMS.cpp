#include "Vexl.Math.DMS.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <vector>

namespace vexl {

namespace {

// Whole degrees are 32-bit: a magnitude from here on has no representable part (the
// margin of one degree keeps the carries of normalisation inside the range).
constexpr Extended DegreesLimit = 2147483647.0L;

// The marks the text reader rewrites every unit name and symbol to.
const std::string DegreeMark = "\u00B0";
const std::string MinuteMark = "'";
const std::string SecondMark = "\"";

[[noreturn]] void AngleTooLarge() {
    throw EMathError(MathText(emtAngleTooLarge));
}

// Raises EInvalidOp for NaN and "Angle Magnitude Too Large" when Value / UnitsPerDegree
// reaches the degrees limit (also for infinities).
void CheckMagnitude(Extended Value, Extended UnitsPerDegree) {
    if (std::isnan(Value)) CheckFinite(Value);
    if (!(std::fabs(Value) / UnitsPerDegree < DegreesLimit)) AngleTooLarge();
}

// Every occurrence of From (ASCII letters compared without regard to case) replaced.
std::string ReplaceAllNoCase(const std::string& Text, const std::string& From,
                             const std::string& To) {
    if (From.empty()) return Text;
    const std::string Lower = AsciiLower(Text), LowerFrom = AsciiLower(From);
    std::string Result;
    size_t Start = 0;
    for (size_t Pos = Lower.find(LowerFrom); Pos != std::string::npos;
         Pos = Lower.find(LowerFrom, Start)) {
        Result.append(Text, Start, Pos - Start);
        Result += To;
        Start = Pos + From.size();
    }
    Result.append(Text, Start, std::string::npos);
    return Result;
}

// Runs of blanks shortened to one blank.
std::string CollapseBlanks(const std::string& Text) {
    std::string Result;
    for (char Ch : Text)
        if (Ch != ' ' || Result.empty() || Result.back() != ' ') Result += Ch;
    return Result;
}

} // namespace

// ---------------------------------------------------------------------------

TVexlDMSAngle::TVexlDMSAngle(Integer vDegrees) {
    SetFromParts(vDegrees, 0, 0);
}

TVexlDMSAngle TVexlDMSAngle::Create(Integer vDegrees, Integer vMinutes, Double vSeconds) {
    TVexlDMSAngle A;
    A.SetFromParts(vDegrees, vMinutes, vSeconds);
    return A;
}

void TVexlDMSAngle::CheckNotNull() const {
    if (!FHasValue) throw Exception(GlobalText(egtFieldIsNull));
}

Integer TVexlDMSAngle::Degrees() const {
    CheckNotNull();
    return FDegrees;
}

Integer TVexlDMSAngle::Minutes() const {
    CheckNotNull();
    return FMinutes;
}

Double TVexlDMSAngle::Seconds() const {
    CheckNotNull();
    return FSeconds;
}

void TVexlDMSAngle::SetDegrees(Integer Value) {
    if (!FHasValue || Value != FDegrees) SetFromParts(Value, FMinutes, FSeconds);
}

void TVexlDMSAngle::SetMinutes(Integer Value) {
    if (!FHasValue || Value != FMinutes) SetFromParts(FDegrees, Value, FSeconds);
}

void TVexlDMSAngle::SetSeconds(Double Value) {
    if (!FHasValue || DoubleDiffers(Value, FSeconds, DoubleTolerance, true))
        SetFromParts(FDegrees, FMinutes, Value);
}

// ---------------------------------------------------------------------------

Extended TVexlDMSAngle::AsSeconds() const {
    CheckNotNull();
    return Sign() * (std::fabs(Extended(FDegrees)) * 3600 + std::fabs(Extended(FMinutes)) * 60 +
                     std::fabs(Extended(FSeconds)));
}

Extended TVexlDMSAngle::AsMinutes() const {
    CheckNotNull();
    return Sign() * (std::fabs(Extended(FDegrees)) * 60 + std::fabs(Extended(FMinutes)) +
                     std::fabs(Extended(FSeconds)) / 60);
}

Extended TVexlDMSAngle::AsFloat() const {
    CheckNotNull();
    return Sign() * (std::fabs(Extended(FDegrees)) + std::fabs(Extended(FMinutes)) / 60 +
                     std::fabs(Extended(FSeconds)) / 3600);
}

Extended TVexlDMSAngle::AsRadians() const {
    return DegToRad(static_cast<Double>(AsFloat()));
}

void TVexlDMSAngle::StoreParts(Extended Degrees, Extended Minutes, Extended Seconds,
                               bool Negative) {
    Double Secs = static_cast<Double>(Seconds);
    if (Secs >= 60) {
        Secs -= 60;
        Minutes += 1;
    }
    if (Minutes >= 60) {
        Minutes -= 60;
        Degrees += 1;
    }
    Integer D = static_cast<Integer>(Degrees);
    Integer M = static_cast<Integer>(Minutes);
    if (Negative) {
        if (D > 0)
            D = -D;
        else if (M > 0)
            M = -M;
        else if (Secs != 0)
            Secs = -Secs;
    }
    FHasValue = true;
    FDegrees = D;
    FMinutes = M;
    FSeconds = Secs;
}

void TVexlDMSAngle::SetAsSeconds(Extended Value) {
    if (FHasValue && FloatSame(Value, AsSeconds(), ExtendedTolerance)) return;
    CheckMagnitude(Value, 3600);
    const Extended A = std::fabs(Value);
    const Extended D = std::trunc(A / 3600);
    const Extended R = std::fabs(A - D * 3600);
    const Extended M = std::trunc(R / 60);
    StoreParts(D, M, R - M * 60, Value < 0);
}

void TVexlDMSAngle::SetAsMinutes(Extended Value) {
    if (FHasValue && FloatSame(Value, AsMinutes(), ExtendedTolerance)) return;
    CheckMagnitude(Value, 60);
    const Extended A = std::fabs(Value);
    const Extended D = std::trunc(A / 60);
    const Extended B = A - D * 60;
    const Extended M = std::trunc(B);
    StoreParts(D, M, (B - M) * 60, Value < 0);
}

void TVexlDMSAngle::SetAsFloat(Extended Value) {
    if (FHasValue && FloatSame(Value, AsFloat(), ExtendedTolerance)) return;
    CheckMagnitude(Value, 1);
    const Extended A = std::fabs(Value);
    const Extended D = std::trunc(A);
    const Extended B = (A - D) * 60;
    const Extended M = std::trunc(B);
    StoreParts(D, M, (B - M) * 60, Value < 0);
}

void TVexlDMSAngle::SetAsRadians(Extended Value) {
    // 1e10 radians is far beyond the degrees limit; checking first keeps the value in
    // the double range the conversion works in.
    CheckMagnitude(Value, 1e10L / DegreesLimit);
    SetAsFloat(RadToDeg(static_cast<Double>(Value)));
}

void TVexlDMSAngle::SetFromParts(Extended D, Extended M, Extended S) {
    Extended Total;
    if (D < 0)
        Total = D * 3600 - (M * 60 + S);
    else if (D == 0 && M < 0)
        Total = M * 60 - S;
    else if (D == 0 && M == 0)
        Total = S;
    else
        Total = D * 3600 + M * 60 + S;
    SetAsSeconds(Total);
}

Integer TVexlDMSAngle::Sign() const {
    if (!FHasValue) return 0;
    if (FDegrees != 0) return FDegrees > 0 ? 1 : -1;
    if (FMinutes != 0) return FMinutes > 0 ? 1 : -1;
    if (FSeconds > 0) return 1;
    return FSeconds < 0 ? -1 : 0;
}

bool TVexlDMSAngle::IsZero() const {
    return FHasValue && FDegrees == 0 && FMinutes == 0 && FSeconds == 0;
}

bool TVexlDMSAngle::operator<(const TVexlDMSAngle& Other) const {
    CheckNotNull();
    Other.CheckNotNull();
    return AsFloat() < Other.AsFloat();
}

// ---------------------------------------------------------------------------

namespace {
void SetSymbol(std::string& Symbol, const std::string& Value, const char* Default) {
    if (Value.empty())
        Symbol = Default;
    else if (AsciiLower(Value) != AsciiLower(Symbol))
        Symbol = Value;
}
} // namespace

void TVexlDMSAngle::SetDegreeSymbol(const std::string& Value) {
    SetSymbol(FDegreeSymbol, Value, DefaultDegreeSymbol);
}

void TVexlDMSAngle::SetMinuteSymbol(const std::string& Value) {
    SetSymbol(FMinuteSymbol, Value, DefaultMinuteSymbol);
}

void TVexlDMSAngle::SetSecondSymbol(const std::string& Value) {
    SetSymbol(FSecondSymbol, Value, DefaultSecondSymbol);
}

// ---------------------------------------------------------------------------

std::string TVexlDMSAngle::ToString(TVexlDMSAngleType DMSAngleType,
                                    TVexlWhenZero BlankWhenZero) const {
    if (!FHasValue) return GlobalText(egtEmpty);
    if (BlankWhenZero == wzDisplayBlank && IsZero()) return std::string();
    const TFormatSettings& Settings = DefaultFormatSettings();
    const std::string Minus = Sign() < 0 ? "-" : "";
    const Double Magnitude = std::fabs(static_cast<Double>(AsFloat()));
    std::string Whole, Part1, Part2;
    switch (DMSAngleType) {
    case atDMS:
        SplitFloatToTexts(Magnitude, 60, 60, 4, Settings, false, false, Whole, Part1, Part2);
        return Minus + Whole + FDegreeSymbol + " " + Part1 + FMinuteSymbol + " " + Part2 +
               FSecondSymbol;
    case atDM:
        SplitFloatToTexts(Magnitude, 60, 4, Settings, false, false, Whole, Part1);
        return Minus + Whole + FDegreeSymbol + " " + Part1 + FMinuteSymbol;
    case atDegrees:
        return DoubleToFixedText(static_cast<Double>(AsFloat()), 4, Settings) + FDegreeSymbol;
    case atRadians: return DoubleToFixedText(static_cast<Double>(AsRadians()), 4, Settings);
    }
    return std::string();
}

std::string TVexlDMSAngle::ToString(const TVexlFloatFormatter* Formatter,
                                    TVexlDMSAngleType DMSAngleType) const {
    if (!Formatter) return ToString(DMSAngleType, wzDisplayZero);
    if (!FHasValue) return GlobalText(egtEmpty);
    if (Formatter->BlankWhenZero() && IsZero()) return std::string();
    const std::string Minus = Sign() < 0 ? "-" : "";
    const Double Magnitude = std::fabs(static_cast<Double>(AsFloat()));
    std::string Whole, Part1, Part2;
    switch (DMSAngleType) {
    case atDMS:
        Formatter->DoubleToStrings(Magnitude, 60, 60, Whole, Part1, Part2);
        return Minus + Whole + FDegreeSymbol + " " + Part1 + FMinuteSymbol + " " + Part2 +
               FSecondSymbol;
    case atDM:
        Formatter->DoubleToStrings(Magnitude, 60, Whole, Part1);
        return Minus + Whole + FDegreeSymbol + " " + Part1 + FMinuteSymbol;
    case atDegrees: return Formatter->ExtendedToStr(AsFloat()) + FDegreeSymbol;
    case atRadians: return Formatter->ExtendedToStr(AsRadians());
    }
    return std::string();
}

// ---------------------------------------------------------------------------

// The setters at the end raise only math errors, for an angle beyond the range (EInvalidOp
// for the NaN of infinite parts of opposite signs), and only before they change the record.
template <typename TReader>
bool TVexlDMSAngle::ParseText(const std::string& S, const TFormatSettings& Settings, TReader Read,
                              TVexlDMSAngleType DMSAngleType) {
    try {
        if (DMSAngleType == atRadians)
            SetAsRadians(Read(S));
        else
            SetFromText(S, Settings, Read);
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

template <typename TReader>
void TVexlDMSAngle::SetFromText(const std::string& S, const TFormatSettings& Settings,
                                TReader Read) {
    // Unit names and symbols become the three marks. Blanks are collapsed first, so
    // that a doubled blank separates parts like a single one.
    std::string Text = CollapseBlanks(RemoveThousandSeparators(S, Settings));
    for (const std::string* Symbol : {&FSecondSymbol, &FMinuteSymbol, &FDegreeSymbol}) {
        const std::string& Mark = Symbol == &FSecondSymbol   ? SecondMark
                                  : Symbol == &FMinuteSymbol ? MinuteMark
                                                             : DegreeMark;
        Text = ReplaceAllNoCase(Text, " " + *Symbol, Mark);
    }
    Text = ReplaceAllNoCase(Text, FSecondSymbol, SecondMark);
    Text = ReplaceAllNoCase(Text, FMinuteSymbol, MinuteMark);
    Text = ReplaceAllNoCase(Text, FDegreeSymbol, DegreeMark);
    const struct {
        const char* Name;
        const std::string& Mark;
    } Names[] = {
        {" degs", DegreeMark}, {"degs", DegreeMark}, {" deg", DegreeMark}, {"deg", DegreeMark},
        {" mins", MinuteMark}, {"mins", MinuteMark}, {" min", MinuteMark}, {"min", MinuteMark},
        {" secs", SecondMark}, {"secs", SecondMark}, {" sec", SecondMark}, {"sec", SecondMark},
        {" d", DegreeMark},    {"d", DegreeMark},    {" m", MinuteMark},   {"m", MinuteMark},
        {" s", SecondMark},    {"s", SecondMark},
    };
    for (const auto& N : Names) Text = ReplaceAllNoCase(Text, N.Name, N.Mark);

    const size_t DegreePos = Text.find(DegreeMark);
    const size_t MinutePos = Text.find(MinuteMark);
    const size_t SecondPos = Text.find(SecondMark);
    Extended D = 0, M = 0, Sec = 0;
    if (DegreePos == std::string::npos && MinutePos == std::string::npos &&
        SecondPos == std::string::npos) {
        // Plain numbers separated by blanks: degrees, minutes, and the rest as seconds.
        const size_t First = Text.find(' ');
        if (First == std::string::npos) {
            D = Read(Text);
        } else {
            D = Read(Text.substr(0, First));
            const size_t Second = Text.find(' ', First + 1);
            if (Second == std::string::npos) {
                M = Read(Text.substr(First + 1));
            } else {
                M = Read(Text.substr(First + 1, Second - First - 1));
                Sec = Read(Text.substr(Second + 1));
            }
        }
    } else {
        // The number written immediately before a mark.
        const std::string& Decimal = Settings.DecimalSeparator;
        auto NumberBefore = [&](size_t Pos) -> Extended {
            if (Pos == std::string::npos) return 0;
            size_t Start = Pos;
            while (Start > 0) {
                const char Ch = Text[Start - 1];
                if ((Ch >= '0' && Ch <= '9') || Ch == '-' || Ch == '+' || Ch == 'E' || Ch == 'e')
                    --Start;
                else if (!Decimal.empty() && Start >= Decimal.size() &&
                         Text.compare(Start - Decimal.size(), Decimal.size(), Decimal) == 0)
                    Start -= Decimal.size();
                else
                    break;
            }
            return Start == Pos ? 0 : Read(Text.substr(Start, Pos - Start));
        };
        D = NumberBefore(DegreePos);
        M = NumberBefore(MinutePos);
        if (SecondPos != std::string::npos)
            Sec = NumberBefore(SecondPos);
        else if (DegreePos != std::string::npos && DegreePos + DegreeMark.size() < Text.size())
            Sec = Read(Text.substr(DegreePos + DegreeMark.size()));
    }
    SetFromParts(D, M, Sec);
}

bool TVexlDMSAngle::Parse(const std::string& S, TVexlDMSAngleType DMSAngleType) {
    const TFormatSettings& Settings = DefaultFormatSettings();
    return ParseText(
        S, Settings, [&Settings](const std::string& T) { return FloatFromText(T, Settings); },
        DMSAngleType);
}

bool TVexlDMSAngle::Parse(const std::string& S, const TVexlFloatFormatter* Formatter,
                          TVexlDMSAngleType DMSAngleType) {
    if (!Formatter) return Parse(S, atDMS);
    return ParseText(
        S, Formatter->CustomSettings(),
        [Formatter](const std::string& T) { return Formatter->StrToExtended(T); }, DMSAngleType);
}

} // namespace vexl
