// Platform layer of the Vexl library: the numeric types, the error classes, the
// regional format-settings record and the clock. Nothing else in the core talks to
// the operating system except Vexl.System.Tools.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace vexl {

using Extended = long double;
using Double = double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit extended type with a 64-bit mantissa");

using Integer = int32_t;
using Cardinal = uint32_t;
using Int64 = int64_t;
using Byte = uint8_t;

// Date-time values: days since 30 December 1899, the fraction is the time of day.
using TDateTime = double;

// ---------------------------------------------------------------------------
// Error classes

class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }

private:
    std::string FMessage;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    using EMathError::EMathError;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    using EMathError::EMathError;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    using EMathError::EMathError;
};

// Raises the matching platform error when Value is not finite: EZeroDivide or
// EOverflow for an infinity (ZeroDivide when the caller knows it divided by zero),
// EInvalidOp for NaN. Returns Value unchanged otherwise.
Extended CheckFinite(Extended Value, bool DividedByZero = false);

// ---------------------------------------------------------------------------
// Regional format settings

struct TFormatSettings {
    std::string CurrencyString;
    Byte CurrencyFormat = 0;
    Byte CurrencyDecimals = 2;
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ListSeparator = ",";
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d mmmm yyyy";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames; // Sunday first
    std::array<std::string, 7> LongDayNames;  // Sunday first
    std::string ThousandSeparator = ",";
    std::string DecimalSeparator = ".";
    uint16_t TwoDigitYearCenturyWindow = 50;
    Byte NegCurrFormat = 0;

    bool operator==(const TFormatSettings&) const = default;
};

// A settings record with English names and "." / "," separators, independent of
// the machine's locale. Tests and the command-line tools start from it.
TFormatSettings InvariantFormatSettings();

// The same record read from a locale name ("" for the user's environment).
// Falls back to the invariant record for anything the locale does not give, and
// to "," with "." where it has no thousands separator.
TFormatSettings FormatSettingsFromLocale(const std::string& LocaleName);

// Converts a C library strftime pattern (%d/%m/%Y) to the pattern language of the
// format settings (dd/mm/yyyy): "/" and ":" stand for the date and time separators.
// Letters of the pattern's literal text are quoted; blanks left by dropped fields (the
// time zone) are removed.
std::string StrftimeToPattern(const std::string& Pattern);

// The record's CurrencyFormat (cfSymbolValue ... cfValueSpaceSymbol) for a locale whose
// currency symbol stands before the amount (SymbolFirst) and is separated from it as
// SepBySpace says (the C library's p_sep_by_space: 1 is a blank between them).
Byte CurrencyFormatFromLocale(bool SymbolFirst, int SepBySpace);
// The record's NegCurrFormat (ncfBracketsSymbolValue ... ncfBracketsValueSpaceSymbol) for
// the C library's n_cs_precedes, n_sep_by_space and n_sign_posn (0 brackets, 1 sign before
// all, 2 after all, 3 just before the symbol, 4 just after it; other values count as 1).
Byte NegCurrFormatFromLocale(bool SymbolFirst, int SepBySpace, int SignPosn);

// The process-wide default settings: read from the user's locale on first use.
// The reference is writable so that a front end can pin separators once at start.
TFormatSettings& DefaultFormatSettings();

bool FormatSettingsEqual(const TFormatSettings& A, const TFormatSettings& B);

// ---------------------------------------------------------------------------
// Clock

// The current local date and time as a date-time value.
TDateTime Now();

// Test seam: while set, Now() returns what the function gives.
void SetNowOverride(std::function<TDateTime()> Clock);

// ---------------------------------------------------------------------------
// UTF-8: every unit that takes a text apart by code points uses these.

// The length of the sequence that Lead starts, read from the lead byte alone: 2, 3 or 4
// for a lead byte, 1 for ASCII and for a byte that starts no sequence (a continuation
// byte, 0xF8 to 0xFF).
size_t Utf8SequenceLength(unsigned char Lead);
// Whether Byte continues a sequence (10xxxxxx).
bool IsUtf8Continuation(unsigned char Byte);
// Decodes the sequence at Pos. A well-formed one (shortest form, no surrogate, at most
// U+10FFFF, not cut short) gives true with its code point and length; anything else
// gives false with the byte at Pos as the code point and length 1, so a reader can step
// over it.
bool Utf8Decode(std::string_view Text, size_t Pos, char32_t& CodePoint, size_t& Length);
// Appends the encoding of CodePoint; a surrogate or a value beyond U+10FFFF is written as
// U+FFFD.
void Utf8Append(std::string& Text, char32_t CodePoint);
std::string Utf8Encode(char32_t CodePoint);
// Whether Text is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view Text);

// Number of code points in Text.
size_t CharLength(const std::string& Text);
// Byte offset of code point Index (0-based); Text.size() past the end.
size_t CharOffset(const std::string& Text, size_t Index);
// The code point at Index (0-based) as its own string; blank past the end.
std::string CharAt(const std::string& Text, size_t Index);
// Upper-cases the ASCII letters only.
std::string AsciiUpper(std::string Text);
std::string AsciiLower(std::string Text);
// Lower-cases the letters of the cased scripts a user may type: ASCII, Latin-1, Latin
// Extended-A, basic Greek and Cyrillic. Each pair lies in the same UTF-8 length class,
// so lowering never changes the length of a text; other code points and ill-formed bytes
// are kept as they are.
std::string LowerText(const std::string& Text);
// LowerText written into Out (its room reused); Out must not be Text.
void LowerTextInto(const std::string& Text, std::string& Out);
// Leading and trailing characters with codes up to 32 removed.
std::string Trim(const std::string& Text);
std::string TrimLeft(const std::string& Text);
std::string TrimRight(const std::string& Text);

} // namespace vexl
