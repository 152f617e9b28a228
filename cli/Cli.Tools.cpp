#include "Cli.Tools.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.Calendar.Tools.h"
#include "Vexl.Formatters.Date.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.DMS.h"
#include "Vexl.Math.DescStats.h"
#include "Vexl.Math.Fractions.h"
#include "Vexl.Math.Hexadecimal.h"
#include "Vexl.Resources.Math.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace quillon::cli {

namespace {

vexl::Extended NumberOperand(const std::string& Text) {
    vexl::Extended Value = 0;
    if (!ParseCNumber(Text, Value))
        throw EUsage("'" + Text + "' is not a finite number in C notation (for example -12.5)");
    return Value;
}

std::string ZeroPadded(long Value, int Width) {
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%0*ld", Width, Value);
    return Buffer;
}

// ---------------------------------------------------------------------------
// date and time: the lenient readers with the settings in force, the short date pattern
// of --date-order and the century window of --century-window.

vexl::TFormatSettings DateSettings(const TCliOptions& Options) {
    vexl::TFormatSettings Settings = vexl::DefaultFormatSettings();
    switch (Options.DateOrder) {
    case TCliDateOrder::Locale: break;
    case TCliDateOrder::DMY: Settings.ShortDateFormat = "dd/mm/yyyy"; break;
    case TCliDateOrder::MDY: Settings.ShortDateFormat = "mm/dd/yyyy"; break;
    case TCliDateOrder::YMD: Settings.ShortDateFormat = "yyyy/mm/dd"; break;
    }
    if (Options.DateOrder != TCliDateOrder::Locale) Settings.DateSeparator = "/";
    Settings.TwoDigitYearCenturyWindow = static_cast<uint16_t>(Options.CenturyWindow);
    return Settings;
}

void RunDate(const TCliOptions& Options, std::ostream& Out) {
    vexl::TFormatSettings Settings = DateSettings(Options);
    for (const auto& Text : Options.Operands) {
        vexl::TDateTime Value = 0;
        if (!vexl::TextToDate(Text, Settings, vexl::GlobalDateStrings(), Options.YearImplied,
                              Value)) {
            Out << "date=invalid\n";
            continue;
        }
        vexl::TVexlYMD Date = vexl::DateTimeToYMD(Value);
        std::string Year = Date.Year() < 0 ? "-" + ZeroPadded(-static_cast<long>(Date.Year()), 4)
                                           : ZeroPadded(Date.Year(), 4);
        Out << "date=" << Year << '-' << ZeroPadded(Date.Month(), 2) << '-'
            << ZeroPadded(Date.Day(), 2) << '\n';
    }
}

void RunTime(const TCliOptions& Options, std::ostream& Out) {
    vexl::TFormatSettings Settings = DateSettings(Options);
    for (const auto& Text : Options.Operands) {
        vexl::TDateTime Value = 0;
        if (!vexl::TextToTime(Text, Settings, vexl::GlobalTimeStrings(), false, Value)) {
            Out << "time=invalid\n";
            continue;
        }
        vexl::TVexlHMS Time = vexl::TimeToHMS(Value);
        Out << "time=" << ZeroPadded(Time.Hour(), 2) << ':' << ZeroPadded(Time.Minute(), 2) << ':'
            << ZeroPadded(Time.Second(), 2) << '.' << ZeroPadded(Time.Millisecond(), 3) << '\n';
    }
}

// ---------------------------------------------------------------------------
// frac: the fractions dialog opened with X (decimal to fraction, eight places).

void RunFrac(const TCliOptions& Options, std::ostream& Out) {
    vexl::Extended X = NumberOperand(Options.Operands[0]);
    std::string Improper, Mixed, Value, Error;
    try {
        vexl::TVexlFraction Fraction;
        Fraction.SetAsFloat(X);
        Improper = Fraction.ToString(vexl::ftImproperFraction, vexl::wzDisplayZero);
        Mixed = Fraction.ToString(vexl::ftMixedFraction, vexl::wzDisplayZero);
        Value = FormatCNumber(Fraction.AsFloat());
    } catch (const vexl::Exception& E) {
        // No fraction with a 32-bit numerator stands for X: the results stay empty and
        // the library's message says why.
        Improper.clear();
        Mixed.clear();
        Value.clear();
        Error = E.Message();
    }
    Out << "improper=" << Improper << '\n';
    Out << "mixed=" << Mixed << '\n';
    Out << "value=" << Value << '\n';
    if (!Error.empty()) Out << "error=" << Error << '\n';
}

// ---------------------------------------------------------------------------
// dms: the angle in the four styles written without a formatter.

void RunDms(const TCliOptions& Options, std::ostream& Out) {
    vexl::Extended X = Options.DmsParse ? 0 : NumberOperand(Options.Operands[0]);
    static const vexl::TVexlDMSAngleType Styles[] = {vexl::atDMS, vexl::atDM, vexl::atDegrees,
                                                     vexl::atRadians};
    static const char* const Names[] = {"dms", "dm", "degrees", "radians"};
    std::string Texts[4], Error;
    try {
        vexl::TVexlDMSAngle Angle;
        if (Options.DmsParse) {
            if (!Angle.Parse(Options.Operands[0], vexl::atDMS))
                throw vexl::EMathError(vexl::MathText(vexl::emtAngleTooLarge));
        } else
            Angle.SetAsFloat(X);
        for (int I = 0; I < 4; ++I) Texts[I] = Angle.ToString(Styles[I], vexl::wzDisplayZero);
    } catch (const vexl::Exception& E) {
        // The angle does not fit the record (whole degrees beyond the 32-bit range).
        for (auto& Text : Texts) Text.clear();
        Error = E.Message();
    }
    for (int I = 0; I < 4; ++I) Out << Names[I] << '=' << Texts[I] << '\n';
    if (!Error.empty()) Out << "error=" << Error << '\n';
}

// ---------------------------------------------------------------------------
// hex: the hexadecimal dialog opened with X. A value from -2147483648 to 4294967295 is
// truncated toward zero and kept to its low 32 bits; anything else opens as 0. The
// long word is that pattern unsigned, the integer the same bits as a signed number.

void RunHex(const TCliOptions& Options, std::ostream& Out) {
    const vexl::TVexlHexValues Hex = vexl::HexValuesFromFloat(NumberOperand(Options.Operands[0]));
    Out << "hex=" << Hex.HexText << '\n';
    Out << "longword=" << Hex.LongWord << '\n';
    Out << "integer=" << Hex.IntegerValue << '\n';
}

// ---------------------------------------------------------------------------
// stats: descriptive statistics of the values, sorted first as the dialog does. A result
// the library cannot give (a sum beyond the Extended range) is printed empty, and the
// first such message follows as an error= line.

void RunStats(const TCliOptions& Options, std::ostream& Out) {
    std::vector<vexl::Extended> Values;
    for (const auto& Text : Options.Operands) Values.push_back(NumberOperand(Text));
    vexl::TVexlDescStats Stats;
    Stats.SetStatsType(Options.StatsType);
    Stats.SetQuartileType(Options.QuartileType);
    for (vexl::Extended V : Values) Stats.Add(vexl::Nullable<vexl::Extended>(V));
    Stats.Sort();

    std::string Error;
    auto Plain = [&](vexl::Extended (vexl::TVexlDescStats::*Getter)() const) -> std::string {
        try {
            return FormatCNumber((Stats.*Getter)());
        } catch (const vexl::Exception& E) {
            if (Error.empty()) Error = E.Message();
            return "";
        }
    };
    auto Optional = [&](vexl::Nullable<vexl::Extended> (vexl::TVexlDescStats::*Getter)()
                            const) -> std::string {
        try {
            vexl::Nullable<vexl::Extended> Value = (Stats.*Getter)();
            return Value.IsNull() ? std::string() : FormatCNumber(Value.Value());
        } catch (const vexl::Exception& E) {
            if (Error.empty()) Error = E.Message();
            return "";
        }
    };
    using S = vexl::TVexlDescStats;
    Out << "count=" << Stats.Count() << '\n';
    Out << "mean=" << Plain(&S::Mean) << '\n';
    Out << "median=" << Plain(&S::Median) << '\n';
    Out << "mode=" << Optional(&S::Mode) << '\n';
    Out << "variance=" << Optional(&S::Variance) << '\n';
    Out << "stddev=" << Optional(&S::StdDev) << '\n';
    Out << "skew=" << Optional(&S::Skew) << '\n';
    Out << "kurtosis=" << Optional(&S::Kurtosis) << '\n';
    Out << "q1=" << Plain(&S::Quartile1) << '\n';
    Out << "q3=" << Plain(&S::Quartile3) << '\n';
    Out << "iqr=" << Plain(&S::IQR) << '\n';
    Out << "fence-lower=" << Plain(&S::FenceLower) << '\n';
    Out << "fence-upper=" << Plain(&S::FenceUpper) << '\n';
    Out << "min=" << Plain(&S::Minimum) << '\n';
    Out << "max=" << Plain(&S::Maximum) << '\n';
    Out << "range=" << Plain(&S::Range) << '\n';
    if (!Error.empty()) Out << "error=" << Error << '\n';
}

// ---------------------------------------------------------------------------
// between: START and END as YYYY-MM-DDTHH:MM[:SS].

bool ReadDigits(const std::string& Text, size_t& Pos, size_t Count, int& Value) {
    if (Pos + Count > Text.size()) return false;
    Value = 0;
    for (size_t I = 0; I < Count; ++I) {
        char Ch = Text[Pos + I];
        if (Ch < '0' || Ch > '9') return false;
        Value = Value * 10 + (Ch - '0');
    }
    Pos += Count;
    return true;
}

bool ReadChar(const std::string& Text, size_t& Pos, char Expected) {
    if (Pos >= Text.size() || Text[Pos] != Expected) return false;
    ++Pos;
    return true;
}

void ReadMoment(const std::string& Text, vexl::TDateTime& Date, vexl::TDateTime& Time) {
    size_t Pos = 0;
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    bool Ok = ReadDigits(Text, Pos, 4, Year) && ReadChar(Text, Pos, '-') &&
              ReadDigits(Text, Pos, 2, Month) && ReadChar(Text, Pos, '-') &&
              ReadDigits(Text, Pos, 2, Day) && ReadChar(Text, Pos, 'T') &&
              ReadDigits(Text, Pos, 2, Hour) && ReadChar(Text, Pos, ':') &&
              ReadDigits(Text, Pos, 2, Minute);
    if (Ok && Pos < Text.size()) Ok = ReadChar(Text, Pos, ':') && ReadDigits(Text, Pos, 2, Second);
    Ok = Ok && Pos == Text.size() && Year >= 1 && vexl::TryEncodeDate(Year, Month, Day, Date) &&
         vexl::TryEncodeTime(Hour, Minute, Second, 0, Time);
    if (!Ok) throw EUsage("'" + Text + "' is not a date and time YYYY-MM-DDTHH:MM[:SS]");
}

void RunBetween(const TCliOptions& Options, std::ostream& Out) {
    vexl::TDateTime StartDate = 0, StartTime = 0, EndDate = 0, EndTime = 0;
    ReadMoment(Options.Operands[0], StartDate, StartTime);
    ReadMoment(Options.Operands[1], EndDate, EndTime);
    vexl::Extended Difference =
        vexl::TimeBetween(StartDate, StartTime, EndDate, EndTime, Options.Compare, Options.Unit);
    Out << "difference=" << FormatCNumber(Difference) << '\n';
}

} // namespace

int RunTool(const TCliOptions& Options, std::ostream& Out) {
    switch (Options.Command) {
    case TCliCommand::Date: RunDate(Options, Out); break;
    case TCliCommand::Time: RunTime(Options, Out); break;
    case TCliCommand::Frac: RunFrac(Options, Out); break;
    case TCliCommand::Dms: RunDms(Options, Out); break;
    case TCliCommand::Hex: RunHex(Options, Out); break;
    case TCliCommand::Stats: RunStats(Options, Out); break;
    case TCliCommand::Between: RunBetween(Options, Out); break;
    case TCliCommand::Calculator: break;
    }
    return 0;
}

} // namespace quillon::cli
