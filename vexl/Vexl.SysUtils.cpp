/*
 * Supplies the platform layer's plain helpers: a check that turns non-finite floating results into
 * the library's math errors, the regional settings record built either from fixed English defaults
 * or from a C locale through newlocale and nl_langinfo_l, a local clock whose source can be
 * replaced, and byte-level UTF-8 decoding, encoding, indexing and lowering.
 * FormatSettingsFromLocale is the consumer of StrftimeToPattern, the two currency-layout mappers
 * and the separator helpers, and it keeps the invariant value of a field wherever the locale
 * leaves it unset. The process-wide record and the clock override are function-local statics, so
 * each is built on first use. The text routines work on std::string bytes and step over ill-formed
 * bytes one at a time instead of rejecting the text.
 */
#include "Vexl.SysUtils.h"

#include "Vexl.Globals.h"

#include <cctype>
#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

namespace vexl {

// NaN is tested first because it is neither finite nor infinite; an infinity is then split by the
// caller's flag, so a division by zero reported with DividedByZero true raises EZeroDivide while
// an overflowed product raises EOverflow.
Extended CheckFinite(Extended Value, bool DividedByZero) {
    if (std::isnan(Value)) throw EInvalidOp();
    if (std::isinf(Value)) {
        if (DividedByZero) throw EZeroDivide();
        throw EOverflow();
    }
    return Value;
}

// ---------------------------------------------------------------------------

TFormatSettings InvariantFormatSettings() {
    // Starts from the struct's member defaults (dd/mm/yyyy, hh:nn, "." and ",") and fills in only
    // what has no useful default: the currency symbol and the English month and day names.
    TFormatSettings S;
    S.CurrencyString = "$";
    S.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    S.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
    S.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    S.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return S;
}

// Walks the strftime text once, turning each conversion into the matching field and passing other
// characters through. Example: "%d.%m.%Y" gives "dd.mm.yyyy", "%-d" gives "d", and "%H:%M:%S %Z"
// gives "hh:nn:ss " before the clean-up at the end strips the trailing blank.
std::string StrftimeToPattern(const std::string& Pattern) {
    std::string Out;
    bool Quoted = false; // inside a quoted run of literal letters
    // Closes any open quoted run first, so the field's letters are read as a field and not as
    // literal text.
    auto Field = [&](const char* Text) {
        if (Quoted) Out += '"';
        Quoted = false;
        Out += Text;
    };
    auto Literal = [&](char c) {
        // Letters would read as pattern fields: they go into quotes.
        const bool Letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // A quote is written only when the character switches between letter and non-letter, so
        // "%Hh%M" becomes hh"h"nn: the literal h opens a run and the next field closes it, while
        // adjacent literal letters share one pair of quotes.
        if (Letter != Quoted) Out += '"';
        Quoted = Letter;
        Out += c;
    };
    for (size_t i = 0; i < Pattern.size(); ++i) {
        char c = Pattern[i];
        // A lone "%" at the very end has no conversion letter and is kept as literal text.
        if (c != '%' || i + 1 >= Pattern.size()) {
            Literal(c);
            continue;
        }
        char f = Pattern[++i];
        // glibc flags such as %-d or %Od: "-" and "_" drop the leading zero, the others
        // change nothing here.
        bool NoPad = false;
        // A flag that is the last character of the pattern stays in f, matches no case below and
        // is dropped.
        while ((f == '-' || f == '_' || f == '0' || f == '^' || f == '#' || f == 'E' || f == 'O') &&
               i + 1 < Pattern.size()) {
            if (f == '-' || f == '_') NoPad = true;
            f = Pattern[++i];
        }
        switch (f) {
        case 'd': Field(NoPad ? "d" : "dd"); break;
        case 'e': Field("d"); break;
        case 'm': Field(NoPad ? "m" : "mm"); break;
        case 'b':
        case 'h': Field("mmm"); break;
        case 'B': Field("mmmm"); break;
        case 'y': Field("yy"); break;
        case 'Y':
        case 'G': Field("yyyy"); break;
        case 'a': Field("ddd"); break;
        case 'A': Field("dddd"); break;
        case 'H':
        case 'I': Field(NoPad ? "h" : "hh"); break;
        case 'k':
        case 'l': Field("h"); break;
        case 'M': Field(NoPad ? "n" : "nn"); break;
        case 'S': Field(NoPad ? "s" : "ss"); break;
        case 'p':
        case 'P': Field("ampm"); break;
        case 'D': Field("mm/dd/yy"); break;
        case 'F': Field("yyyy-mm-dd"); break;
        case 'T': Field("hh:nn:ss"); break;
        case 'R': Field("hh:nn"); break;
        case 'r': Field("hh:nn:ss ampm"); break;
        case 'n':
        case 't': Literal(' '); break;
        case '%': Literal('%'); break;
        default: break; // time zone and other fields have no place in a pattern
        }
    }
    // Closes a quoted run that reaches the end of the text.
    if (Quoted) Out += '"';
    // A dropped field (a time zone, say) leaves its blanks behind: runs of blanks become
    // one, and blanks at either end go.
    std::string Result;
    // A blank is kept only after a non-blank, which also drops leading blanks; the loop below then
    // removes the one blank that can remain at the end.
    for (char c : Out)
        if (c != ' ' || (!Result.empty() && Result.back() != ' ')) Result += c;
    while (!Result.empty() && Result.back() == ' ') Result.pop_back();
    return Result;
}

// Only the value 1 counts as a blank between symbol and amount; 0, 2 and the -1 that
// FormatSettingsFromLocale passes for a missing item all give the layouts without a blank.
Byte CurrencyFormatFromLocale(bool SymbolFirst, int SepBySpace) {
    const bool Space = SepBySpace == 1;
    if (SymbolFirst) return Space ? cfSymbolSpaceValue : cfSymbolValue;
    return Space ? cfValueSpaceSymbol : cfValueSymbol;
}

Byte NegCurrFormatFromLocale(bool SymbolFirst, int SepBySpace, int SignPosn) {
    const bool Space = SepBySpace == 1;
    // With the symbol first, sign position 3 (just before the symbol) puts the sign before
    // everything, so it shares the default case with 1 and any unknown value.
    if (SymbolFirst) {
        switch (SignPosn) {
        case 0: return Space ? ncfBracketsSymbolSpaceValue : ncfBracketsSymbolValue;
        case 2: return Space ? ncfSymbolSpaceValueNegative : ncfSymbolValueNegative;
        case 4: return Space ? ncfSymbolSpaceNegativeValue : ncfSymbolNegativeValue;
        default: return Space ? ncfNegativeSymbolSpaceValue : ncfNegativeSymbolValue;
        }
    }
    // With the symbol after the amount, position 4 (just after the symbol) is the same place as 2,
    // after everything.
    switch (SignPosn) {
    case 0: return Space ? ncfBracketsValueSpaceSymbol : ncfBracketsValueSymbol;
    case 2:
    case 4: return Space ? ncfValueSpaceSymbolNegative : ncfValueSymbolNegative;
    case 3: return Space ? ncfValueNegativeSpaceSymbol : ncfValueNegativeSymbol;
    default: return Space ? ncfNegativeValueSpaceSymbol : ncfNegativeValueSymbol;
    }
}

namespace {

// The first character of a pattern that is not a letter, a quote or a blank:
// the separator the pattern uses between its fields.
std::string FirstSeparator(const std::string& Pattern, const std::string& Fallback) {
    // Commas are skipped along with letters, quotes and blanks, so they are never taken as the
    // separator. The whole UTF-8 sequence is returned, so a multi-byte separator stays intact; a
    // pattern of letters only gives Fallback.
    for (size_t i = 0; i < Pattern.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(Pattern[i]);
        if (std::isalpha(c) || c == '\'' || c == '"' || c == ' ' || c == ',') continue;
        return Pattern.substr(i, Utf8SequenceLength(c));
    }
    return Fallback;
}

// Replaces every occurrence of the separator Sep by the placeholder Ph outside quotes.
std::string ReplaceSeparator(const std::string& Pattern, const std::string& Sep, char Ph) {
    // Example: "dd.mm.yyyy" with Sep "." and Ph '/' gives "dd/mm/yyyy"; a multi-byte Sep is
    // matched and replaced as a whole.
    if (Sep.empty() || Sep == std::string(1, Ph)) return Pattern;
    std::string Out;
    for (size_t i = 0; i < Pattern.size();) {
        if (Pattern.compare(i, Sep.size(), Sep) == 0) {
            Out += Ph;
            i += Sep.size();
        } else {
            Out += Pattern[i++];
        }
    }
    return Out;
}

// Only the first code point of the locale's text is used; a null pointer or empty text gives an
// empty result, which the caller treats as missing.
std::string OneCodePoint(const char* Text) {
    std::string S = Text ? Text : "";
    if (S.empty()) return S;
    return CharAt(S, 0);
}

} // namespace

TFormatSettings FormatSettingsFromLocale(const std::string& LocaleName) {
    TFormatSettings S = InvariantFormatSettings();
    // A name of "" takes every category from the environment (LANG and the LC_ variables); an
    // unknown name makes newlocale fail and the invariant record is returned unchanged.
    locale_t Loc = newlocale(LC_ALL_MASK, LocaleName.c_str(), static_cast<locale_t>(0));
    if (Loc == static_cast<locale_t>(0)) return S;

    std::string Dec = OneCodePoint(nl_langinfo_l(RADIXCHAR, Loc));
    std::string Thou = OneCodePoint(nl_langinfo_l(THOUSEP, Loc));
    // A missing thousands separator, or one equal to the decimal separator, would make numbers
    // ambiguous, so the pair falls back to "." and "," together and the two stay distinct.
    if (Thou.empty() || Dec.empty() || Thou == Dec) {
        Dec = ".";
        Thou = ",";
    }
    S.DecimalSeparator = Dec;
    S.ThousandSeparator = Thou;

    // CRNCYSTR starts with "-" (symbol before), "+" (after) or "." (replaces the radix).
    // The layout of amounts comes from the monetary items, each a number in a byte;
    // CHAR_MAX (the C locale) means "not given".
    std::string Curr = nl_langinfo_l(CRNCYSTR, Loc);
    // A single character is only the position marker with no symbol, so the invariant "$" and the
    // default layouts are kept.
    if (Curr.size() > 1) {
        S.CurrencyString = Curr.substr(1);
        auto Item = [Loc](nl_item Which) {
            const char* Text = nl_langinfo_l(Which, Loc);
            // A null result is treated like CHAR_MAX; the -1 then tells the code below to fall
            // back to the position marker or to the positive layout.
            const int Value = Text ? static_cast<unsigned char>(Text[0]) : CHAR_MAX;
            return Value == CHAR_MAX ? -1 : Value;
        };
        const int PosFirst = Item(P_CS_PRECEDES), PosSpace = Item(P_SEP_BY_SPACE);
        // When p_cs_precedes is not given, the marker at the front of CRNCYSTR decides; only "-"
        // means before, so "+" and "." both put the symbol after.
        const bool SymbolFirst = PosFirst >= 0 ? PosFirst != 0 : Curr[0] == '-';
        S.CurrencyFormat = CurrencyFormatFromLocale(SymbolFirst, PosSpace);
        const int NegFirst = Item(N_CS_PRECEDES), NegSpace = Item(N_SEP_BY_SPACE),
                  NegSign = Item(N_SIGN_POSN);
        // Each missing negative item inherits its positive counterpart; a missing n_sign_posn
        // arrives as -1 and takes the sign-before-all default.
        S.NegCurrFormat = NegCurrFormatFromLocale(NegFirst >= 0 ? NegFirst != 0 : SymbolFirst,
                                                  NegSpace >= 0 ? NegSpace : PosSpace, NegSign);
        // A missing or out-of-range count keeps the record's two decimals.
        if (const int Digits = Item(FRAC_DIGITS); Digits >= 0 && Digits <= 18)
            S.CurrencyDecimals = static_cast<Byte>(Digits);
    }

    std::string DFmt = nl_langinfo_l(D_FMT, Loc);
    if (!DFmt.empty()) {
        std::string P = StrftimeToPattern(DFmt);
        // Example: "%d.%m.%Y" yields DateSeparator "." and ShortDateFormat "dd/mm/yyyy", the "/"
        // standing for whatever separator is set.
        S.DateSeparator = FirstSeparator(P, "/");
        S.ShortDateFormat = ReplaceSeparator(P, S.DateSeparator, '/');
    }
    std::string TFmt = nl_langinfo_l(T_FMT, Loc);
    if (!TFmt.empty()) {
        std::string P = StrftimeToPattern(TFmt);
        S.TimeSeparator = FirstSeparator(P, ":");
        S.LongTimeFormat = ReplaceSeparator(P, S.TimeSeparator, ':');
        std::string Short = S.LongTimeFormat;
        // Only the first ":ss" goes: "hh:nn:ss ampm" becomes "hh:nn ampm", and a pattern without
        // seconds stays as it is.
        size_t Sec = Short.find(":ss");
        if (Sec != std::string::npos) Short.erase(Sec, 3);
        S.ShortTimeFormat = Short;
    }
    if (const char* Am = nl_langinfo_l(AM_STR, Loc); Am && *Am) S.TimeAMString = Am;
    if (const char* Pm = nl_langinfo_l(PM_STR, Loc); Pm && *Pm) S.TimePMString = Pm;

    static const nl_item Mon[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                    MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static const nl_item AbMon[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                      ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    static const nl_item Day[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static const nl_item AbDay[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    // DAY_1 is Sunday, matching the record's Sunday-first order; an empty name from the locale
    // keeps the English one.
    for (int i = 0; i < 12; ++i) {
        if (const char* T = nl_langinfo_l(Mon[i], Loc); T && *T) S.LongMonthNames[i] = T;
        if (const char* T = nl_langinfo_l(AbMon[i], Loc); T && *T) S.ShortMonthNames[i] = T;
    }
    for (int i = 0; i < 7; ++i) {
        if (const char* T = nl_langinfo_l(Day[i], Loc); T && *T) S.LongDayNames[i] = T;
        if (const char* T = nl_langinfo_l(AbDay[i], Loc); T && *T) S.ShortDayNames[i] = T;
    }
    // Every string from nl_langinfo_l belongs to Loc and has been copied into S or a local
    // std::string by now, so the locale can be freed.
    freelocale(Loc);
    return S;
}

TFormatSettings& DefaultFormatSettings() {
    // Built once, on the first call; a later change of the environment's locale does not reach it,
    // and every caller shares this one object.
    static TFormatSettings Settings = FormatSettingsFromLocale("");
    return Settings;
}

bool FormatSettingsEqual(const TFormatSettings& A, const TFormatSettings& B) {
    return A == B;
}

// ---------------------------------------------------------------------------

namespace {
std::function<TDateTime()>& NowOverride() {
    // An empty function means no override is set.
    static std::function<TDateTime()> Clock;
    return Clock;
}
} // namespace

void SetNowOverride(std::function<TDateTime()> Clock) {
    // Passing an empty function brings back the system clock.
    NowOverride() = std::move(Clock);
}

TDateTime Now() {
    if (auto& Clock = NowOverride(); Clock) return Clock();
    using namespace std::chrono;
    auto T = system_clock::now();
    // to_time_t drops the sub-second part, so the milliseconds are taken from the same time point
    // and added back in the fraction.
    std::time_t Secs = system_clock::to_time_t(T);
    std::tm Local{};
    localtime_r(&Secs, &Local);
    long long Ms = duration_cast<milliseconds>(T.time_since_epoch()).count() % 1000;
    // Days from 1899-12-30 to the local civil date (proleptic Gregorian).
    auto Ymd = year_month_day{year{Local.tm_year + 1900}, month{unsigned(Local.tm_mon + 1)},
                              day{unsigned(Local.tm_mday)}};
    auto Epoch = year_month_day{year{1899}, month{12}, day{30}};
    // Counting whole days between civil dates keeps the time-zone offset out of the day count.
    // Example: 2000-01-01 at 12:00:00 local gives 36526 days plus 43200/86400 = 0.5, so 36526.5.
    double Days = (sys_days{Ymd} - sys_days{Epoch}).count();
    double Frac =
        (Local.tm_hour * 3600.0 + Local.tm_min * 60.0 + Local.tm_sec + Ms / 1000.0) / 86400.0;
    return Days + Frac;
}

// ---------------------------------------------------------------------------

size_t Utf8SequenceLength(unsigned char Lead) {
    // Continuation bytes and 0xF8 to 0xFF fall through to 1, which Utf8Decode then rejects because
    // they are not ASCII.
    if (Lead < 0x80) return 1;
    if ((Lead & 0xE0) == 0xC0) return 2;
    if ((Lead & 0xF0) == 0xE0) return 3;
    if ((Lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsUtf8Continuation(unsigned char Byte) {
    return (Byte & 0xC0) == 0x80;
}

bool Utf8Decode(std::string_view Text, size_t Pos, char32_t& CodePoint, size_t& Length) {
    CodePoint = 0;
    Length = 0;
    if (Pos >= Text.size()) return false;
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    CodePoint = Lead;
    Length = 1;
    if (Lead < 0x80) return true;
    const size_t N = Utf8SequenceLength(Lead);
    // A stray continuation byte, a 0xF8-or-above byte or a sequence cut off by the end of Text
    // fails here, with the lead byte and length 1 already set for the caller.
    if (N == 1 || Text.size() - Pos < N) return false;
    static constexpr char32_t LeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    static constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // LeadMask keeps the payload bits of the lead byte and Shortest is the smallest value each
    // length may encode. Example: E2 82 AC gives 0x2, then 0x82, then 0x20AC, which is at least
    // 0x800 and accepted; C0 80 gives 0, below 0x80, and is rejected as overlong.
    char32_t C = Lead & LeadMask[N];
    for (size_t K = 1; K < N; ++K) {
        const auto Next = static_cast<unsigned char>(Text[Pos + K]);
        if (!IsUtf8Continuation(Next)) return false;
        C = (C << 6) | (Next & 0x3F);
    }
    if (C < Shortest[N] || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return false;
    CodePoint = C;
    Length = N;
    return true;
}

void Utf8Append(std::string& Text, char32_t C) {
    // Each branch writes the length marker plus the top payload bits, then six bits per
    // continuation byte. Example: U+00E9 takes the two-byte branch, 0xC0|0x03 and 0x80|0x29, that
    // is C3 A9.
    if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) C = 0xFFFD;
    if (C < 0x80) {
        Text += static_cast<char>(C);
    } else if (C < 0x800) {
        Text += static_cast<char>(0xC0 | (C >> 6));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Text += static_cast<char>(0xE0 | (C >> 12));
        Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Text += static_cast<char>(0xF0 | (C >> 18));
        Text += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    }
}

std::string Utf8Encode(char32_t CodePoint) {
    std::string Text;
    Utf8Append(Text, CodePoint);
    return Text;
}

bool IsValidUtf8(std::string_view Text) {
    // An empty text is valid; the first ill-formed sequence ends the scan.
    size_t Pos = 0;
    while (Pos < Text.size()) {
        char32_t C = 0;
        size_t Length = 0;
        if (!Utf8Decode(Text, Pos, C, Length)) return false;
        Pos += Length;
    }
    return true;
}

namespace {

// The lower-case counterpart of C (see LowerText).
char32_t LowerCodePoint(char32_t C) {
    // Each range maps a capital to its small letter by a fixed distance; Latin-1 skips U+00D7, the
    // multiplication sign between the capitals.
    if (C >= U'A' && C <= U'Z') return C + 0x20;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
    // Latin Extended-A mostly pairs an even capital with the next odd code point (U+0100 to
    // U+0101), but in U+0139 to U+0148 and U+0179 to U+017E the capital is odd (U+0139 to U+013A).
    // The listed code points have no partner here and stay; U+0178 lowers to U+00FF, still two
    // bytes long.
    if (C >= 0x100 && C <= 0x17F) {
        if (C == 0x130 || C == 0x131 || C == 0x138 || C == 0x149 || C == 0x17F) return C;
        if (C == 0x178) return 0xFF;
        const bool OddUpper = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        if (OddUpper) return (C % 2 == 1) ? C + 1 : C;
        return (C % 2 == 0) ? C + 1 : C;
    }
    // Greek capitals move by 0x20 (U+03A3 to U+03C3), skipping the unassigned U+03A2; Cyrillic
    // U+0400 to U+040F move by 0x50 and U+0410 to U+042F by 0x20.
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) return C + 0x20;
    if (C >= 0x400 && C <= 0x40F) return C + 0x50;
    if (C >= 0x410 && C <= 0x42F) return C + 0x20;
    return C;
}

} // namespace

std::string LowerText(const std::string& Text) {
    std::string Result;
    LowerTextInto(Text, Result);
    return Result;
}

void LowerTextInto(const std::string& Text, std::string& Result) {
    // ASCII, by far the most common, lowered in a copy up to the first other byte.
    Result.assign(Text);
    size_t Pos = 0;
    for (; Pos < Result.size(); ++Pos) {
        const unsigned char Byte = static_cast<unsigned char>(Result[Pos]);
        if (Byte >= 0x80) break;
        if (Byte >= 'A' && Byte <= 'Z') Result[Pos] = static_cast<char>(Byte + 0x20);
    }
    // All-ASCII text is finished after this single pass.
    if (Pos == Result.size()) return;
    // From the first non-ASCII byte on, Result is rebuilt from Text; this is why Out must not be
    // Text, since cutting Result would also cut the input.
    Result.resize(Pos);
    while (Pos < Text.size()) {
        // ASCII, by far the most common, lowered in place without decoding.
        const unsigned char Byte = static_cast<unsigned char>(Text[Pos]);
        if (Byte < 0x80) {
            Result.push_back(Byte >= 'A' && Byte <= 'Z' ? static_cast<char>(Byte + 0x20)
                                                        : static_cast<char>(Byte));
            ++Pos;
            continue;
        }
        char32_t C = 0;
        size_t Length = 0;
        // Only two-byte sequences are lowered, as every non-ASCII pair LowerCodePoint handles is
        // two bytes on both sides; longer valid sequences are copied unchanged, and an ill-formed
        // byte is copied alone because Utf8Decode reports length 1 for it.
        if (Utf8Decode(Text, Pos, C, Length) && Length <= 2)
            Utf8Append(Result, LowerCodePoint(C));
        else
            Result.append(Text, Pos, Length);
        Pos += Length;
    }
}

// Counts bytes that do not continue a sequence, so each ill-formed or stray byte counts as one.
// Example: "héllo" is 6 bytes and 5 code points.
size_t CharLength(const std::string& Text) {
    size_t N = 0;
    for (unsigned char c : Text)
        if (!IsUtf8Continuation(c)) ++N;
    return N;
}

// Code points are counted as in CharLength; an Index at or past the count gives Text.size().
size_t CharOffset(const std::string& Text, size_t Index) {
    size_t N = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (IsUtf8Continuation(static_cast<unsigned char>(Text[i]))) continue;
        if (N == Index) return i;
        ++N;
    }
    return Text.size();
}

std::string CharAt(const std::string& Text, size_t Index) {
    size_t Start = CharOffset(Text, Index);
    if (Start >= Text.size()) return {};
    // The character runs to the next byte that is not a continuation, so an ill-formed sequence
    // comes back as the bytes actually present.
    size_t End = Start + 1;
    while (End < Text.size() && IsUtf8Continuation(static_cast<unsigned char>(Text[End]))) ++End;
    return Text.substr(Start, End - Start);
}

std::string AsciiUpper(std::string Text) {
    for (char& c : Text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Text;
}

std::string AsciiLower(std::string Text) {
    for (char& c : Text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return Text;
}

std::string TrimLeft(const std::string& Text) {
    size_t i = 0;
    while (i < Text.size() && static_cast<unsigned char>(Text[i]) <= 32) ++i;
    return Text.substr(i);
}

std::string TrimRight(const std::string& Text) {
    size_t n = Text.size();
    while (n > 0 && static_cast<unsigned char>(Text[n - 1]) <= 32) --n;
    return Text.substr(0, n);
}

std::string Trim(const std::string& Text) {
    return TrimLeft(TrimRight(Text));
}

} // namespace vexl
