#include "Vexl.Formatters.Date.h"

#include "Vexl.Calendar.Convert.h"
#include "Vexl.Calendar.Tools.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Calendar.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <vector>

namespace vexl {

namespace {

// ---------------------------------------------------------------------------
// Text helpers (ASCII case folding keeps byte offsets, so positions found in a folded copy
// hold in the original)

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool IsLetter(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool AllDigits(const std::string& Text) {
    if (Text.empty()) return false;
    for (char C : Text)
        if (!IsDigit(C)) return false;
    return true;
}

bool SameText(const std::string& A, const std::string& B) {
    return AsciiLower(A) == AsciiLower(B);
}

// Position of the first occurrence of Needle in Haystack without regard to (ASCII) case.
size_t FindNoCase(const std::string& Haystack, const std::string& Needle) {
    if (Needle.empty()) return std::string::npos;
    return AsciiLower(Haystack).find(AsciiLower(Needle));
}

void ReplaceAll(std::string& Text, const std::string& From, const std::string& To) {
    if (From.empty() || From == To) return;
    size_t Pos = 0;
    while ((Pos = Text.find(From, Pos)) != std::string::npos) {
        Text.replace(Pos, From.size(), To);
        Pos += To.size();
    }
}

// Text split at Sep, empty pieces dropped (so runs of Sep count as one and Sep at either end
// is ignored).
std::vector<std::string> SplitCollapsed(const std::string& Text, const std::string& Sep) {
    std::vector<std::string> Parts;
    size_t Start = 0;
    while (Start <= Text.size()) {
        size_t Pos = Text.find(Sep, Start);
        if (Pos == std::string::npos) Pos = Text.size();
        if (Pos > Start) Parts.push_back(Text.substr(Start, Pos - Start));
        Start = Pos + Sep.size();
    }
    return Parts;
}

// The decimal number of a run of digits, or -1 when it does not fit in 9 digits.
Integer DigitsValue(const std::string& Digits) {
    if (Digits.empty() || Digits.size() > 9) return -1;
    Integer Value = 0;
    for (char C : Digits) Value = Value * 10 + (C - '0');
    return Value;
}

Integer ClampToInteger(Double Value) {
    if (!(Value >= static_cast<Double>(INT_MIN))) return INT_MIN;
    if (Value > static_cast<Double>(INT_MAX)) return INT_MAX;
    return static_cast<Integer>(Value);
}

TVexlYMD FailedDate() {
    return TVexlYMD(0, 0, -1);
}

// The day of the week of a Gregorian date, 1 (Sunday) to 7.
Integer DayOfWeekOf(const TVexlYMD& Date) {
    if (Date.DayOfWeek() >= 1 && Date.DayOfWeek() <= 7) return Date.DayOfWeek();
    if (Date.Month() < 1 || Date.Month() > 12)
        return DayOfWeekFromFixed(FixedFromGregorian(Date.Year(), Date.Month(), Date.Day()));
    // Counted in 64 bits, so a year far beyond the day count's range still has its day:
    // the proleptic Gregorian week, by the month offsets of a year that starts in March.
    static constexpr Int64 MonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const auto FloorDiv = [](Int64 A, Int64 B) { return A / B - ((A % B != 0) && (A < 0)); };
    Int64 Year = Date.Year();
    if (Date.Month() < 3) --Year;
    Int64 Week = Year + FloorDiv(Year, 4) - FloorDiv(Year, 100) + FloorDiv(Year, 400) +
                 MonthOffset[Date.Month() - 1] + Date.Day();
    Week %= 7;
    if (Week < 0) Week += 7;
    return static_cast<Integer>(Week) + 1;
}

// The implied year of a date given without one, by YearImplied: with yiHistoric one less when
// the date would lie after today, with yiFuture one more when it would lie before today.
Integer ImpliedYear(Integer Month, Integer Day, bool DayOnly, TVexlYearImplied YearImplied) {
    const TVexlYMD Today = TodayYMD();
    Integer Year = Today.Year();
    const int Order = DayOnly ? (Day > Today.Day()   ? 1
                                 : Day < Today.Day() ? -1
                                                     : 0)
                              : (Month != Today.Month() ? (Month > Today.Month() ? 1 : -1)
                                 : Day > Today.Day()    ? 1
                                 : Day < Today.Day()    ? -1
                                                        : 0);
    if (YearImplied == yiHistoric && Order > 0) --Year;
    if (YearImplied == yiFuture && Order < 0) ++Year;
    return Year;
}

TVexlYMD TodayAs(Integer Offset, bool Julian) {
    TVexlYMD Date = DateTimeToYMD(TodayDate() + Offset);
    return Julian ? GregorianToJulian(Date) : Date;
}

bool ValidReaderDate(const TVexlYMD& Date) {
    return Date.Year() >= 1 && Date.Year() <= 9999 && IsValidDate(Date);
}

// Removes the first occurrence (in list order) of a candidate that stands as a word of its own
// (no letter touching it); Candidates are upper case. True when one was removed.
bool RemoveEraWord(std::string& Text, const std::vector<std::string>& Candidates) {
    const std::string Upper = AsciiUpper(Text);
    for (const std::string& Candidate : Candidates) {
        if (Candidate.empty()) continue;
        size_t Pos = Upper.find(Candidate);
        while (Pos != std::string::npos) {
            const size_t End = Pos + Candidate.size();
            const bool LetterBefore = Pos > 0 && IsLetter(Upper[Pos - 1]);
            const bool LetterAfter = End < Upper.size() && IsLetter(Upper[End]);
            if (!LetterBefore && !LetterAfter) {
                Text.erase(Pos, Candidate.size());
                return true;
            }
            Pos = Upper.find(Candidate, Pos + 1);
        }
    }
    return false;
}

// Replaces the first of Names found in Text by its month number. True when one was.
bool ReplaceFirstName(std::string& Text, const std::array<std::string, 12>& Names) {
    for (int Index = 0; Index < 12; ++Index) {
        const size_t Pos = FindNoCase(Text, Names[static_cast<size_t>(Index)]);
        if (Pos == std::string::npos) continue;
        const size_t End = Pos + Names[static_cast<size_t>(Index)].size();
        std::string Number = std::to_string(Index + 1);
        if (Pos > 0 && IsDigit(Text[Pos - 1])) Number = " " + Number;
        if (End < Text.size() && IsDigit(Text[End])) Number += " ";
        Text.replace(Pos, End - Pos, Number);
        return true;
    }
    return false;
}

std::string TwoDigits(Integer Value) {
    return IntToZeroText(Value, 2, true, false);
}

} // namespace

// ---------------------------------------------------------------------------
// Markers

TVexlEraMarker ExtractEra(std::string& Text, const TVexlDateStrings& DateWords) {
    TVexlEraMarker Era = emkNone;
    if (RemoveEraWord(Text, {"BCE", "BC", AsciiUpper(DateWords.StrBCE)}))
        Era = emkBCE;
    else if (RemoveEraWord(Text, {"CE", "AD", AsciiUpper(DateWords.StrCE)}))
        Era = emkCE;
    Text = Trim(Text);
    return Era;
}

bool ExtractDayName(std::string& Text, const TFormatSettings& Settings) {
    for (const auto* Names : {&Settings.LongDayNames, &Settings.ShortDayNames})
        for (const std::string& Name : *Names) {
            const size_t Pos = FindNoCase(Text, Name);
            if (Pos == std::string::npos) continue;
            Text.erase(Pos, Name.size());
            return true;
        }
    return false;
}

bool ReplaceMonthName(std::string& Text, const TFormatSettings& Settings) {
    return ReplaceFirstName(Text, Settings.LongMonthNames) ||
           ReplaceFirstName(Text, Settings.ShortMonthNames);
}

TVexlHalfDay ExtractAMPM(std::string& Text, const TFormatSettings& Settings, bool AllowFirst) {
    Text = Trim(Text);
    const std::string Lower = AsciiLower(Text);
    auto TryHalf = [&](const char* Plain, const char* Dotted, const char* Dotted2,
                       const std::string& Marker) {
        std::vector<std::string> Candidates = {Plain, Dotted, Dotted2, AsciiLower(Marker)};
        if (AllowFirst) Candidates.push_back(CharAt(AsciiLower(Marker), 0));
        for (const std::string& Candidate : Candidates) {
            if (Candidate.empty()) continue;
            const size_t Pos = Lower.find(Candidate);
            if (Pos == std::string::npos) continue;
            Text.erase(Pos, Candidate.size());
            return true;
        }
        return false;
    };
    if (TryHalf("am", "a.m.", "a.m", Settings.TimeAMString)) return hdMorning;
    if (TryHalf("pm", "p.m.", "p.m", Settings.TimePMString)) return hdAfternoon;
    return hdNone;
}

int DateOrderOf(const std::string& Pattern) {
    for (char C : Pattern) {
        switch (C) {
        case 'd':
        case 'D': return 1;
        case 'm':
        case 'M': return 2;
        case 'y':
        case 'Y':
        case 'e':
        case 'E': return 3;
        default: break;
        }
    }
    return 4;
}

// ---------------------------------------------------------------------------
// Lenient date reader

TVexlYMD ParseCompactDate(const std::string& Digits, const TFormatSettings& Settings,
                          TVexlYearImplied YearImplied) {
    try {
        std::string Text = Digits;
        bool Negative = false;
        if (!Text.empty() && Text[0] == '-') {
            Negative = true;
            Text.erase(0, 1);
        }
        if (!AllDigits(Text)) return FailedDate();
        const size_t L = Text.size();
        const int Order = DateOrderOf(Settings.ShortDateFormat);
        if (L >= 5) {
            std::string DayText, MonthText, YearText;
            if (Order == 1) {
                DayText = Text.substr(0, 2);
                MonthText = Text.substr(2, 2);
                YearText = Text.substr(4);
            } else if (Order == 2) {
                MonthText = Text.substr(0, 2);
                DayText = Text.substr(2, 2);
                YearText = Text.substr(4);
            } else {
                DayText = Text.substr(L - 2);
                MonthText = Text.substr(L - 4, 2);
                YearText = Text.substr(0, L - 4);
            }
            Integer Year = DigitsValue(YearText);
            if (Year < 0) return FailedDate();
            if (Negative) Year = -Year;
            if (YearText.size() < 3) Year = ExpandTwoDigitYear(Year, Settings, YearImplied);
            return TVexlYMD(Year, DigitsValue(MonthText), DigitsValue(DayText));
        }
        if (L >= 3) {
            const Integer First = DigitsValue(Text.substr(0, L - 2));
            const Integer Second = DigitsValue(Text.substr(L - 2));
            const bool DayFirst = Order == 1 || Order == 4;
            const Integer Day = DayFirst ? First : Second;
            const Integer Month = DayFirst ? Second : First;
            return TVexlYMD(ImpliedYear(Month, Day, false, YearImplied), Month, Day);
        }
        if (L >= 1) {
            const Integer Day = DigitsValue(Text);
            return TVexlYMD(ImpliedYear(ThisMonth(), Day, true, YearImplied), ThisMonth(), Day);
        }
    } catch (const Exception&) {
    }
    return FailedDate();
}

TVexlYMD ParseDateText(const std::string& Text, const TFormatSettings& Settings,
                       const TVexlDateStrings& DateWords, TVexlYearImplied YearImplied,
                       bool Julian) {
    try {
        std::string S = Trim(Text);
        if (S.empty()) return FailedDate();

        if (!DateWords.StrToday.empty() && SameText(S, DateWords.StrToday))
            return TodayAs(0, Julian);
        if (!DateWords.StrYesterday.empty() && SameText(S, DateWords.StrYesterday))
            return TodayAs(-1, Julian);
        if (!DateWords.StrTomorrow.empty() && SameText(S, DateWords.StrTomorrow))
            return TodayAs(1, Julian);

        if (S[0] == '+' || S[0] == '-') {
            Double Offset = 0;
            if (!ParseDoubleText(S.substr(1), Settings, Offset)) return FailedDate();
            // Far beyond the readers' year range: no date. Checked before the rounding so
            // that no day count overflows (the ceiling of -2^63 has no 64-bit negation).
            if (!(std::fabs(Offset) <= 4000000)) return FailedDate();
            const Int64 Days = S[0] == '+' ? DoubleFloor(Offset) : -DoubleCeiling(Offset);
            return DateTimeToYMD(TodayDate() + static_cast<Double>(Days));
        }

        const TVexlEraMarker Era = ExtractEra(S, DateWords);
        ExtractDayName(S, Settings);
        S = Trim(S);
        if (S.empty()) return FailedDate();

        TVexlYMD Result;
        if (AllDigits(S)) {
            Result = ParseCompactDate(S, Settings, YearImplied);
        } else {
            ReplaceMonthName(S, Settings);
            S = Trim(S);
            const std::string& Sep = Settings.DateSeparator;
            if (Sep.empty()) return FailedDate();
            for (const char* Mark : {"-", " ", "/", "\\", ".", ","}) ReplaceAll(S, Mark, Sep);
            std::vector<std::string> Pieces = SplitCollapsed(S, Sep);
            if (Pieces.empty()) return FailedDate();
            // At most three parts: the third keeps whatever follows it.
            while (Pieces.size() > 3) {
                Pieces[2] += Sep + Pieces[3];
                Pieces.erase(Pieces.begin() + 3);
            }
            std::vector<Integer> Numbers;
            for (const std::string& Piece : Pieces) {
                Integer Value = 0;
                if (!ParseIntText(Piece, Settings, Value)) return FailedDate();
                Numbers.push_back(Value);
            }
            const int Order = DateOrderOf(Settings.ShortDateFormat);
            if (Numbers.size() == 1) {
                const Integer Day = Numbers[0];
                Result =
                    TVexlYMD(ImpliedYear(ThisMonth(), Day, true, YearImplied), ThisMonth(), Day);
            } else if (Numbers.size() == 2) {
                const bool MonthFirst = Order == 2 || Order == 3;
                const Integer Month = MonthFirst ? Numbers[0] : Numbers[1];
                const Integer Day = MonthFirst ? Numbers[1] : Numbers[0];
                Result = TVexlYMD(ImpliedYear(Month, Day, false, YearImplied), Month, Day);
            } else {
                Integer Year = 0, Month = 0, Day = 0;
                size_t YearPart = 0;
                if (Order == 1) {
                    Day = Numbers[0], Month = Numbers[1], Year = Numbers[2], YearPart = 2;
                } else if (Order == 2) {
                    Month = Numbers[0], Day = Numbers[1], Year = Numbers[2], YearPart = 2;
                } else {
                    Year = Numbers[0], Month = Numbers[1], Day = Numbers[2], YearPart = 0;
                }
                if (Era == emkNone && CharLength(Trim(Pieces[YearPart])) < 3)
                    Year = ExpandTwoDigitYear(Year, Settings, YearImplied);
                Result = TVexlYMD(Year, Month, Day);
            }
        }
        if (Result.Day() == -1) return Result;
        if (Era == emkBCE && Result.Year() > 0) Result.SetYear(1 - Result.Year());
        return Result;
    } catch (const Exception&) {
        return FailedDate();
    }
}

bool TextToDate(const std::string& Text, const TFormatSettings& Settings,
                const TVexlDateStrings& DateWords, TVexlYearImplied YearImplied, TDateTime& Value) {
    const TVexlYMD Date = ParseDateText(Text, Settings, DateWords, YearImplied, false);
    Value = 0;
    if (!ValidReaderDate(Date)) return false;
    return TryEncodeDate(Date.Year(), Date.Month(), Date.Day(), Value);
}

bool TextToDate(const std::string& Text, TVexlYearImplied YearImplied, TDateTime& Value) {
    return TextToDate(Text, DefaultFormatSettings(), GlobalDateStrings(), YearImplied, Value);
}

TDateTime CompactTextToDate(const std::string& Text, const TFormatSettings& Settings,
                            TVexlYearImplied YearImplied) {
    const TVexlYMD Date = ParseCompactDate(Trim(Text), Settings, YearImplied);
    TDateTime Value = 0;
    if (!ValidReaderDate(Date) || !TryEncodeDate(Date.Year(), Date.Month(), Date.Day(), Value))
        return 0;
    return Value;
}

// ---------------------------------------------------------------------------
// Lenient time reader

TVexlHMS ParseTimeText(const std::string& Text, const TFormatSettings& Settings,
                       const TVexlTimeStrings& TimeWords, bool AllowFirst) {
    try {
        std::string S = Trim(Text);
        if (S.empty()) return TVexlHMS();

        if (!TimeWords.StrNoon.empty() && SameText(S, TimeWords.StrNoon)) return TVexlHMS(12, 0, 0);
        if (!TimeWords.StrMidnight.empty() && SameText(S, TimeWords.StrMidnight)) return TVexlHMS();
        if (!TimeWords.StrNow.empty() && SameText(S, TimeWords.StrNow)) return NowHMS();

        if (S[0] == '+' || S[0] == '-') {
            Double Hours = 0;
            if (!ParseDoubleText(S.substr(1), Settings, Hours)) return TVexlHMS();
            const Double Moment = Now() + (S[0] == '+' ? Hours : -Hours) / HoursPerDay;
            if (!std::isfinite(Moment)) return TVexlHMS();
            return TimeToHMS(Moment - std::floor(Moment));
        }

        const TVexlHalfDay Half = ExtractAMPM(S, Settings, AllowFirst);
        S = Trim(S);
        if (S.empty()) return TVexlHMS();

        Integer Hour = 0, Minute = 0, Second = 0, MSec = 0;
        if (AllDigits(S)) {
            const size_t L = S.size();
            auto Digits = [&S](size_t From, size_t Count) {
                return DigitsValue(S.substr(From, Count));
            };
            if (L <= 2) {
                Hour = Digits(0, L);
            } else if (L <= 4) {
                Hour = Digits(0, 2);
                Minute = Digits(2, L - 2);
            } else {
                Hour = Digits(0, 2);
                Minute = Digits(2, 2);
                Second = Digits(4, 2);
                if (L >= 7) MSec = Digits(6, 3);
            }
        } else {
            const std::string& Sep = Settings.TimeSeparator;
            if (Sep.empty()) return TVexlHMS();
            ReplaceAll(S, ":", Sep);
            ReplaceAll(S, " ", Sep);
            const std::vector<std::string> Parts = SplitCollapsed(S, Sep);
            if (Parts.empty()) return TVexlHMS();
            if (!ParseIntText(Parts[0], Settings, Hour)) return TVexlHMS();
            if (Parts.size() > 1) {
                Integer Value = 0;
                if (!ParseIntText(Parts[1], Settings, Value)) return TVexlHMS();
                Minute = Value < 0 ? (Value == INT_MIN ? INT_MAX : -Value) : Value;
            }
            if (Parts.size() > 2) {
                Double Seconds = 0;
                if (!ParseDoubleText(Parts[2], Settings, Seconds)) return TVexlHMS();
                Seconds = std::fabs(Seconds);
                const Double Whole = std::floor(Seconds);
                Second = ClampToInteger(Whole);
                MSec = ClampToInteger(std::rint((Seconds - Whole) * 1000.0));
                if (MSec >= 1000) {
                    MSec -= 1000;
                    if (Second < INT_MAX) ++Second;
                }
            }
        }
        if (Half == hdAfternoon && Hour < 12) Hour += 12;
        if (Half == hdMorning && Hour == 12) Hour = 0;
        if (Hour == 24 && Minute == 0 && Second == 0 && MSec == 0) Hour = 0;
        return TVexlHMS(Hour, Minute, Second, MSec);
    } catch (const Exception&) {
        return TVexlHMS();
    }
}

bool TextToTime(const std::string& Text, const TFormatSettings& Settings,
                const TVexlTimeStrings& TimeWords, bool AllowFirst, TDateTime& Value) {
    const TVexlHMS Time = ParseTimeText(Text, Settings, TimeWords, AllowFirst);
    Value = 0;
    return TryEncodeTime(Time.Hour(), Time.Minute(), Time.Second(), Time.Millisecond(), Value);
}

bool TextToTime(const std::string& Text, bool AllowFirst, TDateTime& Value) {
    return TextToTime(Text, DefaultFormatSettings(), GlobalTimeStrings(), AllowFirst, Value);
}

// ---------------------------------------------------------------------------
// Strict readers

namespace {

// A pattern element: a run of one letter (Letter, Count) or literal text (Letter 0).
struct TPatternToken {
    char Letter = 0;
    size_t Count = 0;
    std::string Literal;
};

// Splits a pattern into runs of the letters in Letters (lower-cased) and literal text;
// "/" and ":" stand for the date and time separators, quoted text is literal.
std::vector<TPatternToken> Tokenize(const std::string& Pattern, const std::string& Letters,
                                    const TFormatSettings& Settings) {
    std::vector<TPatternToken> Tokens;
    auto AddLiteral = [&Tokens](const std::string& Text) {
        if (Text.empty()) return;
        if (!Tokens.empty() && Tokens.back().Letter == 0)
            Tokens.back().Literal += Text;
        else
            Tokens.push_back({0, 0, Text});
    };
    size_t I = 0;
    while (I < Pattern.size()) {
        const char C = Pattern[I];
        const char Lower = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        if (C == '"' || C == '\'') {
            const size_t Close = Pattern.find(C, I + 1);
            const size_t End = Close == std::string::npos ? Pattern.size() : Close;
            AddLiteral(Pattern.substr(I + 1, End - I - 1));
            I = End == Pattern.size() ? End : End + 1;
        } else if (C == '/') {
            AddLiteral(Settings.DateSeparator);
            ++I;
        } else if (C == ':') {
            AddLiteral(Settings.TimeSeparator);
            ++I;
        } else if (IsLetter(C) && Letters.find(Lower) != std::string::npos) {
            size_t Count = 0;
            while (I < Pattern.size() &&
                   std::tolower(static_cast<unsigned char>(Pattern[I])) == Lower) {
                ++Count;
                ++I;
            }
            Tokens.push_back({Lower, Count, {}});
        } else {
            AddLiteral(std::string(1, C));
            ++I;
        }
    }
    return Tokens;
}

// Reads Min..Max digits at Pos; -1 when fewer than Min are there.
Integer ReadDigits(const std::string& Text, size_t& Pos, size_t Min, size_t Max) {
    size_t End = Pos;
    while (End < Text.size() && End - Pos < Max && IsDigit(Text[End])) ++End;
    if (End - Pos < Min) return -1;
    const Integer Value = DigitsValue(Text.substr(Pos, End - Pos));
    Pos = End;
    return Value;
}

// Matches literal text at Pos: blanks match any run of at least one blank, letters without
// regard to case.
bool MatchLiteral(const std::string& Text, size_t& Pos, const std::string& Literal) {
    size_t I = 0;
    while (I < Literal.size()) {
        if (Literal[I] == ' ') {
            if (Pos >= Text.size() || Text[Pos] != ' ') return false;
            while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
            while (I < Literal.size() && Literal[I] == ' ') ++I;
            continue;
        }
        if (Pos >= Text.size()) return false;
        const unsigned char A = static_cast<unsigned char>(Text[Pos]);
        const unsigned char B = static_cast<unsigned char>(Literal[I]);
        if (std::tolower(A) != std::tolower(B)) return false;
        ++Pos;
        ++I;
    }
    return true;
}

// Matches the longest of Names at Pos (without regard to case); its index or -1.
int MatchName(const std::string& Text, size_t& Pos, const std::string* Names, size_t Count) {
    int Best = -1;
    size_t BestLength = 0;
    for (size_t Index = 0; Index < Count; ++Index) {
        const std::string& Name = Names[Index];
        if (Name.empty() || Name.size() <= BestLength) continue;
        if (SameText(Text.substr(Pos, Name.size()), Name)) {
            Best = static_cast<int>(Index);
            BestLength = Name.size();
        }
    }
    if (Best >= 0) Pos += BestLength;
    return Best;
}

[[noreturn]] void RaiseNotValid(const std::string& Text, const char* What,
                                const std::string& Pattern) {
    throw EConvertError("'" + Text + "' is not a valid " + What + " (expected format " + Pattern +
                        ")");
}

} // namespace

TDateTime StrictTextToDate(const std::string& Text, const TFormatSettings& Settings) {
    const std::string S = Trim(Text);
    const std::string& Pattern = Settings.ShortDateFormat;
    Integer Year = -1, Month = -1, Day = -1, DayName = -1;
    bool TwoDigitYear = false;
    size_t Pos = 0;
    bool Ok = !S.empty();
    for (const TPatternToken& Token : Tokenize(Pattern, "dmy", Settings)) {
        if (!Ok) break;
        switch (Token.Letter) {
        case 0: Ok = MatchLiteral(S, Pos, Token.Literal); break;
        case 'd':
            if (Token.Count <= 2)
                Ok = (Day = ReadDigits(S, Pos, Token.Count, 2)) >= 0;
            else if (Token.Count == 3)
                Ok = (DayName = MatchName(S, Pos, Settings.ShortDayNames.data(), 7)) >= 0;
            else
                Ok = (DayName = MatchName(S, Pos, Settings.LongDayNames.data(), 7)) >= 0;
            break;
        case 'm':
            if (Token.Count <= 2) {
                Ok = (Month = ReadDigits(S, Pos, Token.Count, 2)) >= 0;
            } else {
                const auto& Names =
                    Token.Count == 3 ? Settings.ShortMonthNames : Settings.LongMonthNames;
                const int Index = MatchName(S, Pos, Names.data(), 12);
                Ok = Index >= 0;
                Month = Index + 1;
            }
            break;
        case 'y':
            TwoDigitYear = Token.Count <= 2;
            Ok = (Year = ReadDigits(S, Pos, TwoDigitYear ? 2 : 4, TwoDigitYear ? 2 : 4)) >= 0;
            break;
        default: Ok = false; break;
        }
    }
    if (Ok && Pos != S.size()) Ok = false;
    if (Ok && (Day < 0 || Month < 0)) Ok = false;
    if (Ok && Year < 0) {
        Year = ThisYear();
        TwoDigitYear = false;
    }
    if (Ok && TwoDigitYear) Year = ExpandTwoDigitYear(Year, Settings, yiCutOff);
    TDateTime Value = 0;
    if (Ok) Ok = Year >= 1 && Year <= 9999 && TryEncodeDate(Year, Month, Day, Value);
    if (Ok && DayName >= 0) Ok = DayOfWeekOf(TVexlYMD(Year, Month, Day)) == DayName + 1;
    if (!Ok) RaiseNotValid(Text, "date", Pattern);
    return Value;
}

TDateTime StrictTextToTime(const std::string& Text, const TFormatSettings& Settings) {
    const std::string S = Trim(Text);
    const std::string& Pattern = Settings.ShortTimeFormat;
    Integer Hour = -1, Minute = 0, Second = 0, MSec = 0;
    TVexlHalfDay Half = hdNone;
    bool HasMarker = false;
    size_t Pos = 0;
    bool Ok = !S.empty();
    // "ampm" (the settings' markers) and "am/pm", "a/p" (literal markers) come first.
    std::string Work = Pattern;
    std::vector<TPatternToken> Tokens;
    {
        std::string Plain;
        size_t I = 0;
        auto Flush = [&]() {
            for (TPatternToken& Token : Tokenize(Plain, "hnmsz", Settings))
                Tokens.push_back(std::move(Token));
            Plain.clear();
        };
        while (I < Work.size()) {
            const std::string Rest = AsciiLower(Work.substr(I));
            if (Rest.rfind("ampm", 0) == 0) {
                Flush();
                Tokens.push_back({'A', 4, {}});
                I += 4;
            } else if (Rest.rfind("am/pm", 0) == 0) {
                Flush();
                Tokens.push_back({'P', 5, {}});
                I += 5;
            } else if (Rest.rfind("a/p", 0) == 0) {
                Flush();
                Tokens.push_back({'P', 3, {}});
                I += 3;
            } else {
                Plain += Work[I];
                ++I;
            }
        }
        Flush();
    }
    for (const TPatternToken& Token : Tokens) {
        if (!Ok) break;
        switch (Token.Letter) {
        case 0: Ok = MatchLiteral(S, Pos, Token.Literal); break;
        case 'h': Ok = (Hour = ReadDigits(S, Pos, Token.Count >= 2 ? 2 : 1, 2)) >= 0; break;
        case 'n':
        case 'm': Ok = (Minute = ReadDigits(S, Pos, Token.Count >= 2 ? 2 : 1, 2)) >= 0; break;
        case 's': Ok = (Second = ReadDigits(S, Pos, Token.Count >= 2 ? 2 : 1, 2)) >= 0; break;
        case 'z': Ok = (MSec = ReadDigits(S, Pos, Token.Count >= 3 ? 3 : 1, 3)) >= 0; break;
        case 'A':
        case 'P': {
            HasMarker = true;
            std::string Markers[2] = {Settings.TimeAMString, Settings.TimePMString};
            if (Token.Letter == 'P') {
                Markers[0] = Token.Count == 5 ? "am" : "a";
                Markers[1] = Token.Count == 5 ? "pm" : "p";
            }
            const int Index = MatchName(S, Pos, Markers, 2);
            Ok = Index >= 0;
            Half = Index == 0 ? hdMorning : hdAfternoon;
            break;
        }
        default: Ok = false; break;
        }
    }
    if (Ok && (Pos != S.size() || Hour < 0)) Ok = false;
    if (Ok && HasMarker) {
        if (Hour > 12)
            Ok = false;
        else if (Half == hdAfternoon && Hour < 12)
            Hour += 12;
        else if (Half == hdMorning && Hour == 12)
            Hour = 0;
    }
    TDateTime Value = 0;
    if (Ok) Ok = TryEncodeTime(Hour, Minute, Second, MSec, Value);
    if (!Ok) RaiseNotValid(Text, "time", Pattern);
    return Value;
}

// ---------------------------------------------------------------------------
// Writers

std::string FormatDatePattern(const std::string& Pattern, const TVexlYMD& Date,
                              const TFormatSettings& Settings) {
    std::string Result;
    for (const TPatternToken& Token : Tokenize(Pattern, "dmy", Settings)) {
        if (Token.Letter == 0) {
            Result += Token.Literal;
            continue;
        }
        // Runs longer than four letters repeat the four-letter element.
        for (size_t Left = Token.Count; Left > 0;) {
            const size_t Count = Left > 4 ? 4 : Left;
            Left -= Count;
            switch (Token.Letter) {
            case 'd':
                if (Count == 1)
                    Result += std::to_string(Date.Day());
                else if (Count == 2)
                    Result += TwoDigits(Date.Day());
                else {
                    const size_t Index = static_cast<size_t>(DayOfWeekOf(Date) - 1);
                    Result +=
                        Count == 3 ? Settings.ShortDayNames[Index] : Settings.LongDayNames[Index];
                }
                break;
            case 'm':
                if (Count == 1)
                    Result += std::to_string(Date.Month());
                else if (Count == 2)
                    Result += TwoDigits(Date.Month());
                else if (Date.Month() >= 1 && Date.Month() <= 12) {
                    const size_t Index = static_cast<size_t>(Date.Month() - 1);
                    Result += Count == 3 ? Settings.ShortMonthNames[Index]
                                         : Settings.LongMonthNames[Index];
                }
                break;
            default: // 'y'
                if (Count <= 2)
                    Result += TwoDigits(((Date.Year() % 100) + 100) % 100);
                else
                    Result += IntToZeroText(Date.Year(), 4, true, false);
                break;
            }
        }
    }
    return Result;
}

namespace {

std::string DateOfDayToText(Int64 Day, const TFormatSettings& Settings,
                            const TVexlDateStrings& DateWords, bool UseCommonNames) {
    if (UseCommonNames) {
        const Int64 Today = static_cast<Int64>(TodayDate());
        if (Day == Today && !DateWords.StrToday.empty()) return DateWords.StrToday;
        if (Day == Today - 1 && !DateWords.StrYesterday.empty()) return DateWords.StrYesterday;
        if (Day == Today + 1 && !DateWords.StrTomorrow.empty()) return DateWords.StrTomorrow;
    }
    return FormatDatePattern(Settings.ShortDateFormat, DateTimeToYMD(static_cast<TDateTime>(Day)),
                             Settings);
}

} // namespace

std::string DateToText(TDateTime DT, const TFormatSettings& Settings,
                       const TVexlDateStrings& DateWords, bool UseCommonNames) {
    try {
        return DateOfDayToText(DoubleFloor(DT), Settings, DateWords, UseCommonNames);
    } catch (const Exception&) {
        return std::string();
    }
}

std::string DateToText(TDateTime DT, bool BlankWhenZero, bool UseCommonNames) {
    try {
        if (!std::isfinite(DT)) return std::string();
        const Double Part = std::trunc(DT);
        if (BlankWhenZero && std::fabs(Part) < 1) return std::string();
        if (std::fabs(Part) > 1e9) return std::string();
        return DateOfDayToText(static_cast<Int64>(Part), DefaultFormatSettings(),
                               GlobalDateStrings(), UseCommonNames);
    } catch (const Exception&) {
        return std::string();
    }
}

std::string DateToCompactText(TDateTime DT, bool BlankWhenZero) {
    try {
        const Int64 Day = DoubleFloor(DT);
        if (BlankWhenZero && (Day > -1 && Day < 1)) return std::string();
        const TVexlYMD Date = DateTimeToYMD(static_cast<TDateTime>(Day));
        return IntToZeroText(Date.Year(), 4, true, false) + TwoDigits(Date.Month()) +
               TwoDigits(Date.Day());
    } catch (const Exception&) {
        return std::string();
    }
}

std::string TimeToText(TDateTime DT, const TFormatSettings& Settings,
                       const TVexlTimeStrings& TimeWords, bool UseCommonNames,
                       TVexlTimeLayout Layout, TVexlTimeDisplay Display) {
    try {
        const TVexlHMS Time = TimeToHMS(DT);
        const Integer H = Time.Hour(), M = Time.Minute(), S = Time.Second();
        if (UseCommonNames && M == 0 && S == 0) {
            if (H == 0 && !TimeWords.StrMidnight.empty()) return TimeWords.StrMidnight;
            if (H == 12 && !TimeWords.StrNoon.empty()) return TimeWords.StrNoon;
        }
        std::string HourText, Marker;
        if (Display == td24Hour) {
            HourText = std::to_string(H);
        } else {
            HourText = std::to_string(H > 12 ? H - 12 : H);
            Marker = H >= 12 ? Settings.TimePMString : Settings.TimeAMString;
            if (Display == tdSpaceAMPM) Marker = " " + Marker;
        }
        const std::string& Sep = Settings.TimeSeparator;
        std::string Result = HourText + Sep + TwoDigits(M);
        if (Layout == tlHourMinSec) {
            Result += Sep + TwoDigits(S);
        } else if (Layout == tlHourMinSecMSec) {
            Result += Sep + DoubleToWidthText(6, S + Time.Millisecond() / 1000.0, 3, Settings,
                                              false, false, false, false);
        }
        return Result + Marker;
    } catch (const Exception&) {
        return std::string();
    }
}

std::string TimeToText(TDateTime DT, bool UseCommonNames, TVexlTimeLayout Layout,
                       TVexlTimeDisplay Display) {
    return TimeToText(DT, DefaultFormatSettings(), GlobalTimeStrings(), UseCommonNames, Layout,
                      Display);
}

// ---------------------------------------------------------------------------
// Month-name sets

TVexlMonthNames JewishMonthSet(TVexlJewishMonthType DesiredMonths) {
    static constexpr TVexlResCalendar Default[12] = {
        ectJewishMonth1_1, ectJewishMonth1_2,  ectJewishMonth1_3,  ectJewishMonth1_4,
        ectJewishMonth1_5, ectJewishMonth1_6,  ectJewishMonth1_7,  ectJewishMonth1_8,
        ectJewishMonth1_9, ectJewishMonth1_10, ectJewishMonth1_11, ectJewishMonth1_12};
    static constexpr TVexlResCalendar Alternate[12] = {
        ectJewishMonth2_1, ectJewishMonth2_2,  ectJewishMonth2_3,  ectJewishMonth2_4,
        ectJewishMonth2_5, ectJewishMonth2_6,  ectJewishMonth2_7,  ectJewishMonth2_8,
        ectJewishMonth2_9, ectJewishMonth2_10, ectJewishMonth2_11, ectJewishMonth2_12};
    const TVexlResCalendar* Keys = DesiredMonths == jmAlternate1 ? Alternate : Default;
    TVexlMonthNames Names;
    for (size_t Index = 0; Index < 12; ++Index) Names[Index] = CalendarText(Keys[Index]);
    return Names;
}

TVexlMonthNames MuslimMonthSet(TVexlMuslimMonthType DesiredMonths) {
    static constexpr TVexlResCalendar Default[12] = {
        ectMuslimMonth1_1, ectMuslimMonth1_2,  ectMuslimMonth1_3,  ectMuslimMonth1_4,
        ectMuslimMonth1_5, ectMuslimMonth1_6,  ectMuslimMonth1_7,  ectMuslimMonth1_8,
        ectMuslimMonth1_9, ectMuslimMonth1_10, ectMuslimMonth1_11, ectMuslimMonth1_12};
    static constexpr TVexlResCalendar Alternate[12] = {
        ectMuslimMonth2_1, ectMuslimMonth2_2,  ectMuslimMonth2_3,  ectMuslimMonth2_4,
        ectMuslimMonth2_5, ectMuslimMonth2_6,  ectMuslimMonth2_7,  ectMuslimMonth2_8,
        ectMuslimMonth2_9, ectMuslimMonth2_10, ectMuslimMonth2_11, ectMuslimMonth2_12};
    const TVexlResCalendar* Keys = DesiredMonths == mmAlternate1 ? Alternate : Default;
    TVexlMonthNames Names;
    for (size_t Index = 0; Index < 12; ++Index) Names[Index] = CalendarText(Keys[Index]);
    return Names;
}

// ---------------------------------------------------------------------------
// TVexlDateFormatter

TVexlDateFormatter::TVexlDateFormatter() {
    TVexlDateFormatter::Reset();
}

void TVexlDateFormatter::Reset() {
    TVexlBaseDataFormatter::Reset();
    FTimeStrings.SetDefaults();
    FDateStrings.SetDefaults();
    FEraAbbrev = eaSpaceBCOnly;
    FEraLayout = elMonthNames;
    FLongMonthName = false;
    FLongDayName = false;
    FInclDOW = false;
    FDateOrder = DefaultDateOrder;
    FJewishMonths = JewishMonthSet(jmDefault);
    FMuslimMonths = MuslimMonthSet(mmDefault);
    FAMPMAllowFirst = false;
    FUseStrictConvert = false;
    FUseCommonNames = false;
    FTimeDisplayType = td24Hour;
    FTimeLayoutType = tlHourMinSec;
    FCalendarType = vexlGregorian;
}

bool TVexlDateFormatter::UsingDefaults() const {
    return TVexlBaseDataFormatter::UsingDefaults() && FTimeStrings.UsingDefaults() &&
           FDateStrings.UsingDefaults() && FEraAbbrev == eaSpaceBCOnly &&
           FEraLayout == elMonthNames && !FLongMonthName && !FLongDayName && !FInclDOW &&
           FDateOrder == DefaultDateOrder && AreDefaultJewishMonthsSet() &&
           AreDefaultMuslimMonthsSet() && !FAMPMAllowFirst && !FUseStrictConvert &&
           !FUseCommonNames && FTimeDisplayType == td24Hour && FTimeLayoutType == tlHourMinSec &&
           FCalendarType == vexlGregorian;
}

template <typename T>
void TVexlDateFormatter::SetValue(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
}

void TVexlDateFormatter::SetEraAbbrev(TVexlEraAbbrev Value) {
    SetValue(FEraAbbrev, Value);
}
void TVexlDateFormatter::SetEraLayout(TVexlEraLayout Value) {
    SetValue(FEraLayout, Value);
}
void TVexlDateFormatter::SetCustomBCE(const std::string& Value) {
    SetValue(FDateStrings.StrBCE, Value);
}
void TVexlDateFormatter::SetCustomCE(const std::string& Value) {
    SetValue(FDateStrings.StrCE, Value);
}
void TVexlDateFormatter::SetLongMonthName(bool Value) {
    SetValue(FLongMonthName, Value);
}
void TVexlDateFormatter::SetLongDayName(bool Value) {
    SetValue(FLongDayName, Value);
}
void TVexlDateFormatter::SetInclDOW(bool Value) {
    SetValue(FInclDOW, Value);
}
void TVexlDateFormatter::SetAMPMAllowFirst(bool Value) {
    SetValue(FAMPMAllowFirst, Value);
}
void TVexlDateFormatter::SetUseStrictConvert(bool Value) {
    SetValue(FUseStrictConvert, Value);
}
void TVexlDateFormatter::SetUseCommonNames(bool Value) {
    SetValue(FUseCommonNames, Value);
}
void TVexlDateFormatter::SetTimeDisplayType(TVexlTimeDisplay Value) {
    SetValue(FTimeDisplayType, Value);
}
void TVexlDateFormatter::SetTimeLayoutType(TVexlTimeLayout Value) {
    SetValue(FTimeLayoutType, Value);
}
void TVexlDateFormatter::SetCalendarType(TVexlCalendarType Value) {
    SetValue(FCalendarType, Value);
}
void TVexlDateFormatter::SetStrNoon(const std::string& Value) {
    SetValue(FTimeStrings.StrNoon, Value);
}
void TVexlDateFormatter::SetStrNow(const std::string& Value) {
    SetValue(FTimeStrings.StrNow, Value);
}
void TVexlDateFormatter::SetStrMidnight(const std::string& Value) {
    SetValue(FTimeStrings.StrMidnight, Value);
}
void TVexlDateFormatter::SetStrToday(const std::string& Value) {
    SetValue(FDateStrings.StrToday, Value);
}
void TVexlDateFormatter::SetStrYesterday(const std::string& Value) {
    SetValue(FDateStrings.StrYesterday, Value);
}
void TVexlDateFormatter::SetStrTomorrow(const std::string& Value) {
    SetValue(FDateStrings.StrTomorrow, Value);
}
void TVexlDateFormatter::SetDateOrder(TVexlDateOrder Value) {
    SetValue(FDateOrder, Value);
}

std::string TVexlDateFormatter::JewishMonthNames(int Index) const {
    return Index >= 1 && Index <= 12 ? FJewishMonths[static_cast<size_t>(Index - 1)]
                                     : std::string();
}

void TVexlDateFormatter::SetJewishMonthNames(int Index, const std::string& Value) {
    if (Index < 1 || Index > 12) return;
    SetValue(FJewishMonths[static_cast<size_t>(Index - 1)], Value);
}

std::string TVexlDateFormatter::MuslimMonthNames(int Index) const {
    return Index >= 1 && Index <= 12 ? FMuslimMonths[static_cast<size_t>(Index - 1)]
                                     : std::string();
}

void TVexlDateFormatter::SetMuslimMonthNames(int Index, const std::string& Value) {
    if (Index < 1 || Index > 12) return;
    SetValue(FMuslimMonths[static_cast<size_t>(Index - 1)], Value);
}

void TVexlDateFormatter::SetJewishMonths(TVexlJewishMonthType DesiredMonths) {
    SetValue(FJewishMonths, JewishMonthSet(DesiredMonths));
}

void TVexlDateFormatter::SetMuslimMonths(TVexlMuslimMonthType DesiredMonths) {
    SetValue(FMuslimMonths, MuslimMonthSet(DesiredMonths));
}

bool TVexlDateFormatter::AreDefaultJewishMonthsSet() const {
    return FJewishMonths == JewishMonthSet(jmDefault);
}

bool TVexlDateFormatter::AreDefaultMuslimMonthsSet() const {
    return FMuslimMonths == MuslimMonthSet(mmDefault);
}

std::string TVexlDateFormatter::DateToStr(TDateTime DT) const {
    if (BlankWhenZero() && (std::isnan(DT) || std::fabs(DT) < 1)) return std::string();
    return DateToText(DT, CustomSettings(), FDateStrings, UseCommonNames());
}

std::string TVexlDateFormatter::TimeToStr(TDateTime DT) const {
    if (BlankWhenZero() && (std::isnan(DT) || std::fabs(DT - std::trunc(DT)) < 1.0 / MSecsPerDay))
        return std::string();
    return TimeToText(DT, CustomSettings(), FTimeStrings, UseCommonNames(), TimeLayoutType(),
                      TimeDisplayType());
}

TDateTime TVexlDateFormatter::StrToDate(const std::string& DateStr,
                                        TVexlYearImplied YearImplied) const {
    const TFormatSettings S = CustomSettings();
    if (UseStrictConvert()) return StrictTextToDate(DateStr, S);
    TDateTime Value = 0;
    return TextToDate(DateStr, S, FDateStrings, YearImplied, Value) ? Value : 0;
}

TDateTime TVexlDateFormatter::StrToTime(const std::string& TimeStr) const {
    const TFormatSettings S = CustomSettings();
    if (UseStrictConvert()) return StrictTextToTime(TimeStr, S);
    TDateTime Value = 0;
    return TextToTime(TimeStr, S, FTimeStrings, AMPMAllowFirst(), Value) ? Value : 0;
}

// ---------------------------------------------------------------------------
// TVexlDateSection

TVexlDateSection::TVexlDateSection() : FDateFormatter(std::make_unique<TVexlDateFormatter>()) {}

TVexlDateSection::~TVexlDateSection() = default;

void TVexlDateSection::Changed() {
    if (Active()) DoChange();
}

template <typename T, typename G, typename S>
void TVexlDateSection::Write(const T& Value, G Getter, S Setter) {
    TVexlDateFormatter* Formatter = FDateFormatter.get();
    if ((Formatter->*Getter)() == Value) return;
    (Formatter->*Setter)(Value);
    Changed();
}

void TVexlDateSection::SetBlankWhenZero(bool Value) {
    Write(Value, &TVexlDateFormatter::BlankWhenZero, &TVexlDateFormatter::SetBlankWhenZero);
}
void TVexlDateSection::SetStrToday(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrToday, &TVexlDateFormatter::SetStrToday);
}
void TVexlDateSection::SetStrYesterday(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrYesterday, &TVexlDateFormatter::SetStrYesterday);
}
void TVexlDateSection::SetStrTomorrow(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrTomorrow, &TVexlDateFormatter::SetStrTomorrow);
}
void TVexlDateSection::SetStrNoon(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrNoon, &TVexlDateFormatter::SetStrNoon);
}
void TVexlDateSection::SetStrNow(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrNow, &TVexlDateFormatter::SetStrNow);
}
void TVexlDateSection::SetStrMidnight(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::StrMidnight, &TVexlDateFormatter::SetStrMidnight);
}
void TVexlDateSection::SetEraAbbrev(TVexlEraAbbrev Value) {
    Write(Value, &TVexlDateFormatter::EraAbbrev, &TVexlDateFormatter::SetEraAbbrev);
}
void TVexlDateSection::SetEraLayout(TVexlEraLayout Value) {
    Write(Value, &TVexlDateFormatter::EraLayout, &TVexlDateFormatter::SetEraLayout);
}
void TVexlDateSection::SetCustomBCE(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::CustomBCE, &TVexlDateFormatter::SetCustomBCE);
}
void TVexlDateSection::SetCustomCE(const std::string& Value) {
    Write(Value, &TVexlDateFormatter::CustomCE, &TVexlDateFormatter::SetCustomCE);
}
void TVexlDateSection::SetDateOrder(TVexlDateOrder Value) {
    Write(Value, &TVexlDateFormatter::DateOrder, &TVexlDateFormatter::SetDateOrder);
}
void TVexlDateSection::SetLongMonthName(bool Value) {
    Write(Value, &TVexlDateFormatter::LongMonthName, &TVexlDateFormatter::SetLongMonthName);
}
void TVexlDateSection::SetLongDayName(bool Value) {
    Write(Value, &TVexlDateFormatter::LongDayName, &TVexlDateFormatter::SetLongDayName);
}
void TVexlDateSection::SetInclDOW(bool Value) {
    Write(Value, &TVexlDateFormatter::InclDOW, &TVexlDateFormatter::SetInclDOW);
}
void TVexlDateSection::SetAMPMAllowFirst(bool Value) {
    Write(Value, &TVexlDateFormatter::AMPMAllowFirst, &TVexlDateFormatter::SetAMPMAllowFirst);
}
void TVexlDateSection::SetUseStrictConvert(bool Value) {
    Write(Value, &TVexlDateFormatter::UseStrictConvert, &TVexlDateFormatter::SetUseStrictConvert);
}
void TVexlDateSection::SetUseCommonNames(bool Value) {
    Write(Value, &TVexlDateFormatter::UseCommonNames, &TVexlDateFormatter::SetUseCommonNames);
}
void TVexlDateSection::SetTimeDisplayType(TVexlTimeDisplay Value) {
    Write(Value, &TVexlDateFormatter::TimeDisplayType, &TVexlDateFormatter::SetTimeDisplayType);
}
void TVexlDateSection::SetTimeLayoutType(TVexlTimeLayout Value) {
    Write(Value, &TVexlDateFormatter::TimeLayoutType, &TVexlDateFormatter::SetTimeLayoutType);
}
void TVexlDateSection::SetCalendarType(TVexlCalendarType Value) {
    Write(Value, &TVexlDateFormatter::CalendarType, &TVexlDateFormatter::SetCalendarType);
}

void TVexlDateSection::SetJewishMonthNames(int Index, const std::string& Value) {
    if (Index < 1 || Index > 12 || FDateFormatter->JewishMonthNames(Index) == Value) return;
    FDateFormatter->SetJewishMonthNames(Index, Value);
    Changed();
}

void TVexlDateSection::SetMuslimMonthNames(int Index, const std::string& Value) {
    if (Index < 1 || Index > 12 || FDateFormatter->MuslimMonthNames(Index) == Value) return;
    FDateFormatter->SetMuslimMonthNames(Index, Value);
    Changed();
}

const TFormatSettings& TVexlDateSection::CustomSettings() const {
    return FDateFormatter->Settings()->FormatSettings();
}

void TVexlDateSection::SetCustomSettings(const TFormatSettings& Value) {
    if (FormatSettingsEqual(Value, CustomSettings())) return;
    FDateFormatter->Settings()->SetFormatSettings(Value);
    Changed();
}

const TVexlFormatSettingsEvent& TVexlDateSection::OnCustomFormatting() const {
    return FDateFormatter->OnCustomFormatting;
}

void TVexlDateSection::SetOnCustomFormatting(TVexlFormatSettingsEvent Value) {
    FDateFormatter->OnCustomFormatting = std::move(Value);
}

void TVexlDateSection::Reset() {
    TVexlBaseSection::Reset();
    FDateFormatter->Reset();
    Changed();
}

bool TVexlDateSection::AllDefaults() const {
    return FDateFormatter->UsingDefaults();
}

bool TVexlDateSection::IsStored(std::string_view PropertyName) const {
    const TVexlDateFormatter& F = *FDateFormatter;
    const TVexlTimeStrings TimeDefaults = DefaultTimeWords();
    const TVexlDateStrings DateDefaults = DefaultDateWords();
    if (PropertyName == "Active") return !Active();
    if (PropertyName == "BlankWhenZero") return F.BlankWhenZero();
    if (PropertyName == "StrToday") return F.StrToday() != DateDefaults.StrToday;
    if (PropertyName == "StrYesterday") return F.StrYesterday() != DateDefaults.StrYesterday;
    if (PropertyName == "StrTomorrow") return F.StrTomorrow() != DateDefaults.StrTomorrow;
    if (PropertyName == "StrNoon") return F.StrNoon() != TimeDefaults.StrNoon;
    if (PropertyName == "StrNow") return F.StrNow() != TimeDefaults.StrNow;
    if (PropertyName == "StrMidnight") return F.StrMidnight() != TimeDefaults.StrMidnight;
    if (PropertyName == "EraAbbrev") return F.EraAbbrev() != eaSpaceBCOnly;
    if (PropertyName == "EraLayout") return F.EraLayout() != elMonthNames;
    if (PropertyName == "CustomBCE") return F.CustomBCE() != "BC";
    if (PropertyName == "CustomCE") return F.CustomCE() != "AD";
    if (PropertyName == "DateOrder") return F.DateOrder() != edoSystem;
    if (PropertyName == "LongMonthName") return F.LongMonthName();
    if (PropertyName == "LongDayName") return F.LongDayName();
    if (PropertyName == "InclDOW") return F.InclDOW();
    if (PropertyName == "AMPMAllowFirst") return F.AMPMAllowFirst();
    if (PropertyName == "UseStrictConvert") return F.UseStrictConvert();
    if (PropertyName == "UseCommonNames") return F.UseCommonNames();
    if (PropertyName == "TimeDisplayType") return F.TimeDisplayType() != td24Hour;
    if (PropertyName == "TimeLayoutType") return F.TimeLayoutType() != tlHourMinSec;
    if (PropertyName == "CalendarType") return F.CalendarType() != vexlGregorian;
    if (PropertyName == "JewishMonthNames") return !F.AreDefaultJewishMonthsSet();
    if (PropertyName == "MuslimMonthNames") return !F.AreDefaultMuslimMonthsSet();
    return false;
}

} // namespace vexl
