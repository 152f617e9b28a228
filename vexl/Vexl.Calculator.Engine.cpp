/*
 * Runs a keyed calculator. Typed digits build the entry as text in FValue. Committed values go on
 * an operand stack, and pending operators and prefix function codes go on an operator stack, which
 * is reduced by precedence when FPrecedence is on and strictly left to right when it is off. Most
 * key methods run their work through Guarded, so a vexl Exception ends in ReportError: everything
 * is cleared, the error text is shown, and an error line starts a fresh paper trail. The display
 * is stored lazily (a link to the entry, a number with its places, or copied text) and is
 * formatted on the first DisplayText read. EvaluateStr turns an expression into key presses and
 * replays them through the same methods.
 */
#include "Vexl.Calculator.Engine.h"

#include "Vexl.Calculator.Expressions.h"
#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Hyperbolics.h"
#include "Vexl.Math.Special.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace vexl {

namespace {

// An Extended built from its 80-bit pattern: sign and exponent, then the 64-bit
// significand (explicit integer bit included). The constants are kept bit for bit.
Extended ExtendedFromBits(uint16_t SignExponent, uint64_t Significand) {
    // Zero-initialised so any bytes of Extended past the ten that are written stay zero. The
    // significand fills bytes 0 to 7 and the sign and exponent fill bytes 8 and 9, copied in host
    // byte order.
    unsigned char Bytes[sizeof(Extended)] = {};
    std::memcpy(Bytes, &Significand, 8);
    std::memcpy(Bytes + 8, &SignExponent, 2);
    Extended X;
    std::memcpy(&X, Bytes, sizeof(Extended));
    return X;
}

// Each constant is fixed at static initialisation from its bit pattern, so its value does not
// depend on how a decimal literal would be parsed.
const Extended PiConstant = ExtendedFromBits(0x4000, 0xC90FDAA22168C234ULL);
const Extended NaturalConstant = ExtendedFromBits(0x4000, 0xADF85458A2BB4A9BULL);
const Extended EulerGammaConstant = ExtendedFromBits(0x3FFE, 0x93C467E37DB0C7A5ULL);
const Extended GoldenRatioConstant = ExtendedFromBits(0x3FFF, 0xCF1BBCDCBFA53E0BULL);
const Extended CatalanConstant = ExtendedFromBits(0x3FFE, 0xEA7CB89F409AE846ULL);
const Extended SpeedOfLightConstant = ExtendedFromBits(0x401B, 0x8EF3C25000000000ULL);
const Extended GravityConstant = ExtendedFromBits(0x4002, 0x9CE809D495182A99ULL);

// pi rounded to the nearest Extended, for the angle conversions.
constexpr Extended PiExtended = 3.14159265358979323846264338327950288L;

// The codes the operator stack holds for binary operators and the bracket, plus 'E', which FLastCh
// records for the exponent key. IsOperatorChar tests the last key against this set to decide
// whether a following + or - is a sign.
const char* const OperatorChars = "+-*/^@E(";
const char* const SignChars = "+-";

// Every function code, in the order of the table.
const std::string& FunctionChars();

// A plain ASCII test that does not depend on the locale.
bool IsAsciiDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}

// Whether Text begins with Sep (a separator of one code point) at Pos.
bool SeparatorAt(const std::string& Text, size_t Pos, const std::string& Sep) {
    // An empty separator never matches, so a caller's scan can never stand still on it. compare
    // clips the count at the end of Text, so a short tail simply fails to match.
    return !Sep.empty() && Text.compare(Pos, Sep.size(), Sep) == 0;
}

// Whether an entry is made of zeros alone: an optional sign, then at least one "0", with
// nothing else but thousands separators between them.
bool IsZeroEntry(const std::string& Entry, const std::string& ThousandSep) {
    // Example with "," as the thousands separator: "-0,000" skips the sign, reads a zero, skips
    // ",", reads three zeros, and gives true. "-" alone and "" give false because no zero was
    // seen. "0.0" gives false at the '.', since the decimal separator is not accepted.
    size_t Pos = (!Entry.empty() && (Entry[0] == '-' || Entry[0] == '+')) ? 1 : 0;
    bool SeenZero = false;
    while (Pos < Entry.size()) {
        if (Entry[Pos] == '0') {
            SeenZero = true;
            ++Pos;
        } else if (SeparatorAt(Entry, Pos, ThousandSep)) {
            Pos += ThousandSep.size();
        } else {
            return false;
        }
    }
    return SeenZero;
}

// Whether a number text holds a digit other than 0.
bool HasNonZeroDigit(const std::string& Text) {
    // Only called by DoChangeSign on an entry without an exponent, so exponent digits never reach
    // it.
    return Text.find_first_of("123456789") != std::string::npos;
}

// Whether an entry that did not convert stands for a number beyond the range of Extended:
// its mantissa holds a digit other than 0 and its magnitude is at least 10^4932 (the
// largest Extended is about 1.19E4932, so a number of that size that failed to convert
// overflowed). Signs and thousands separators are skipped; the exponent is read from the
// digits after the "E", negative when a "-" follows the "E".
bool EntryOverflows(const std::string& Entry, const std::string& DecimalSep,
                    const std::string& ThousandSep) {
    // Every counter stops growing at Cap, so very long runs of digits or exponent digits cannot
    // overflow long long. Any capped count still lies far from the 4932 limit.
    constexpr long long Cap = 1000000000LL;
    // Every leading sign is skipped, because a sign does not change the magnitude.
    size_t Pos = 0;
    while (Pos < Entry.size() && (Entry[Pos] == '-' || Entry[Pos] == '+')) ++Pos;
    long long IntDigits = 0;        // integer digits from the first one that is not 0
    long long LeadingFracZeros = 0; // zeros after the separator before the first other digit
    bool NonZero = false;
    bool InFraction = false;
    // The mantissa is made of digits, one decimal separator and any number of thousands
    // separators. The first other character, normally the 'E', ends it. The decimal separator is
    // tested before the thousands one, so if the two are equal the first one found counts as
    // decimal.
    while (Pos < Entry.size()) {
        const char C = Entry[Pos];
        if (IsAsciiDigit(C)) {
            if (!InFraction) {
                // Leading integer zeros are not counted: "007" has one integer digit.
                if (NonZero || C != '0') {
                    NonZero = true;
                    if (IntDigits < Cap) ++IntDigits;
                }
            } else if (!NonZero) {
                if (C == '0') {
                    if (LeadingFracZeros < Cap) ++LeadingFracZeros;
                } else {
                    NonZero = true;
                }
            }
            ++Pos;
        } else if (!InFraction && SeparatorAt(Entry, Pos, DecimalSep)) {
            InFraction = true;
            Pos += DecimalSep.size();
        } else if (SeparatorAt(Entry, Pos, ThousandSep)) {
            Pos += ThousandSep.size();
        } else {
            break;
        }
    }
    // An all-zero mantissa is 0 whatever its exponent, so it never overflows.
    if (!NonZero) return false;
    long long Exponent = 0;
    if (Pos < Entry.size() && (Entry[Pos] == 'E' || Entry[Pos] == 'e')) {
        ++Pos;
        // Only a '-' directly after the 'E' makes the exponent negative. Every later character
        // that is not a digit is skipped by the digit test.
        const bool Negative = Pos < Entry.size() && Entry[Pos] == '-';
        for (; Pos < Entry.size(); ++Pos)
            if (IsAsciiDigit(Entry[Pos]) && Exponent < Cap)
                Exponent = Exponent * 10 + (Entry[Pos] - '0');
        if (Negative) Exponent = -Exponent;
    }
    // The value lies in [10^(Magnitude - 1), 10^Magnitude).
    const long long Magnitude = (IntDigits > 0 ? IntDigits : -LeadingFracZeros) + Exponent;
    // Examples: 12.5E4931 gives 2 + 4931 = 4933 and overflows. 0.001E4935 gives -2 + 4935 = 4933
    // and overflows. 5E4931 gives 4932, does not overflow, and reads as 0.
    return Magnitude > 4932;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Creation, defaults, links

TVexlCalcEngine::TVexlCalcEngine() : FStrings(std::make_unique<TVexlCalculatorStrings>()) {
    // Seeded from wall-clock time, so draws differ between runs unless SetRandomSeed fixes the
    // sequence.
    FRandom.seed(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The qualified name calls this class's Reset whatever overrides exist, so every field below
    // starts at its default.
    TVexlCalcEngine::Reset();
}

TVexlCalcEngine::~TVexlCalcEngine() {
    // Unregistering first means the formatter keeps no pointer to this engine once it is gone.
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = nullptr;
}

// Unregisters from the formatter before dropping it, then clears the held operator line.
// ClearHistory, which AllClear calls, leaves FHistoryHold alone.
void TVexlCalcEngine::Reset() {
    TVexlBaseClass::Reset();
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = nullptr;
    FHistoryHold.clear();
    AllClear();
    FLanguage = DefaultLanguage;
    // Only the starting room for 20 entries each. AllClear has already set both tops to -1, and
    // the push methods grow the vectors as needed.
    FOperandStack.assign(20, 0);
    FOperatorStack.assign(20, ' ');
    FMaxDisplayLength = 26;
    FEnableGrads = false;
    FBinaryPercent = false;
    FPrefixFunctions = true;
    FPrecedence = true;
    FMemoryHistory = false;
    FOperatorSameLine = false;
    FAngleMode = amRadians;
    FDecimalPlaces = 4;
    // With IgnoreError off, the checks in ReduceTop, CalcSqRoot, DoInvert and EvaluateStr that
    // consult it raise or report their errors instead of yielding 0.
    IgnoreError = false;
    FVariables.fill(0);
}

// Called as the observed object is freed. Clearing the pointer stops later formatting calls from
// reaching a freed formatter.
void TVexlCalcEngine::ObservedFreed(TVexlBaseClass* Sender) {
    if (Sender && Sender == FFormatter) FFormatter = nullptr;
}

// Only vexl Exception is caught; other exceptions pass through. When a Guarded call is nested in
// another, the inner one reports its error and returns normally, so the outer step goes on, as
// ProcessOperator relies on.
template <typename F>
void TVexlCalcEngine::Guarded(F&& Step) {
    try {
        Step();
    } catch (const Exception& E) {
        ReportError(E.Message());
    }
}

// ---------------------------------------------------------------------------------------
// Settings in force

const TFormatSettings& TVexlCalcEngine::CurrentSettings() const {
    // Without a formatter the shared defaults are returned directly. With one, the mutable
    // FSettingsBuffer is refilled from the defaults and given the formatter's decimal, thousands
    // and currency strings. The returned reference refers to that buffer, which each call
    // overwrites.
    if (!FFormatter) return DefaultFormatSettings();
    FSettingsBuffer = DefaultFormatSettings();
    const TFormatSettings& Own = FFormatter->Settings()->FormatSettings();
    FSettingsBuffer.DecimalSeparator = Own.DecimalSeparator;
    FSettingsBuffer.ThousandSeparator = Own.ThousandSeparator;
    FSettingsBuffer.CurrencyString = Own.CurrencyString;
    return FSettingsBuffer;
}

std::string TVexlCalcEngine::DecimalSeparatorStr() const {
    std::string Sep = FFormatter ? FFormatter->Settings()->DecimalSeparator()
                                 : DefaultFormatSettings().DecimalSeparator;
    // An empty separator falls back to ".". find() with an empty string matches at 0, so without
    // the fallback InputDecimalSeparator would never append a separator.
    return Sep.empty() ? std::string(".") : Sep;
}

std::string TVexlCalcEngine::ThousandSeparatorStr() const {
    std::string Sep = FFormatter ? FFormatter->Settings()->ThousandSeparator()
                                 : DefaultFormatSettings().ThousandSeparator;
    // Falls back to "," for the same reason, so appended and skipped thousands separators always
    // have a length.
    return Sep.empty() ? std::string(",") : Sep;
}

// ---------------------------------------------------------------------------------------
// Shared internal operations

void TVexlCalcEngine::SetDisplay(const std::string& S) {
    // The display is made when it is read (DisplayText), with the grouping and separators
    // in force now. The entry itself is not copied: while typing, each key would otherwise
    // copy the whole entry. KeepDisplayedEntry copies it before the entry changes.
    FDisplayIsEntry = &S == &FValue;
    // Only a reference to FValue itself, compared by address, counts as the entry; an equal copy
    // is stored as text. Clearing FDisplayIsNumber makes DisplayText use that text instead of
    // formatting a number.
    FDisplayIsNumber = false;
    if (!FDisplayIsEntry) FDisplaySource = S;
    SetDisplayLook();
}

void TVexlCalcEngine::SetDisplayNumber(Extended X) {
    FDisplayIsEntry = false;
    FDisplayIsNumber = true;
    FDisplayNumber = X;
    // The places are taken now, so a display not yet read keeps the places it was shown with.
    // SetDecimalPlaces re-shows the value itself.
    FDisplayPlaces = FDecimalPlaces;
    SetDisplayLook();
}

void TVexlCalcEngine::SetDisplayLook() {
    // Grouping, and the separators and lakh style used for it, are fixed when the display is set,
    // from the formatter's ShowThousands at that moment. Without a formatter nothing is grouped.
    FDisplayGrouped = FFormatter && FFormatter->ShowThousands();
    if (FDisplayGrouped) {
        // The formatter's own separators, which CurrentSettings would lay over the default
        // settings: only these two are used for grouping.
        const TFormatSettings& Settings = FFormatter->Settings()->FormatSettings();
        FDisplaySettings.DecimalSeparator = Settings.DecimalSeparator;
        FDisplaySettings.ThousandSeparator = Settings.ThousandSeparator;
        FDisplayLakh = FFormatter->LakhFormatting();
    }
    // Only marks the cached text as out of date. The handler may read DisplayText, which builds
    // the text then.
    FDisplayStale = true;
    if (OnDisplayChange) OnDisplayChange(this);
}

void TVexlCalcEngine::KeepDisplayedEntry() {
    // Needed only while the display is linked to FValue. Callers run it before clearing or
    // rewriting the entry, so the shown text survives the change.
    if (!FDisplayIsEntry) return;
    FDisplaySource = FValue;
    FDisplayIsEntry = false;
}

// Builds FDisplayValue at most once per change. A pending number is formatted with its saved
// places, and the source text is grouped if grouping was on. Because the result is cached and the
// entry link is dropped, later edits of FValue leave the display alone until SetDisplay runs
// again.
const std::string& TVexlCalcEngine::DisplayText() const {
    if (FDisplayStale) {
        if (FDisplayIsNumber) {
            FDisplaySource = FormatValue(FDisplayNumber, FDisplayPlaces);
            FDisplayIsNumber = false;
        }
        const std::string& S = FDisplayIsEntry ? FValue : FDisplaySource;
        // Example with "," grouping: "1234567.5E12" is split at 'E', the mantissa becomes
        // "1,234,567.5", and "E12" is appended unchanged.
        if (FDisplayGrouped) {
            // Only the mantissa is grouped: the digits of an exponent are no integer digits.
            const size_t ExpPos = S.find('E');
            FDisplayValue =
                InsertThousandSeparators(ExpPos == std::string::npos ? S : S.substr(0, ExpPos),
                                         FDisplaySettings, FDisplayLakh);
            if (ExpPos != std::string::npos) FDisplayValue.append(S, ExpPos);
        } else {
            FDisplayValue = S;
        }
        FDisplayStale = false;
        // FDisplayValue is now a copy, so KeepDisplayedEntry has nothing left to keep.
        FDisplayIsEntry = false;
    }
    return FDisplayValue;
}

std::string TVexlCalcEngine::FormatValue(Extended X) const {
    return FormatValue(X, FDecimalPlaces);
}

std::string TVexlCalcEngine::FormatValue(Extended X, Byte Places) const {
    // A formatter decides the text itself. Otherwise fixed notation is used with the current
    // settings and all four trailing flags false.
    if (FFormatter) return FFormatter->ExtendedToStr(X, Places);
    return FloatToFixedText(X, Places, CurrentSettings(), false, false, false, false);
}

// A push onto a stack whose top index is at or beyond its last slot first grows it to top
// index + 5 slots.
void TVexlCalcEngine::PushOperand(Extended X) {
    // Example: with 20 slots and FOperandN 18, 19 >= 20 is false, so the value goes to index 19.
    // On the next push 20 >= 20 is true, the vector grows to 24 slots, and the value goes to index
    // 20.
    if (FOperandN + 1 >= static_cast<Integer>(FOperandStack.size()))
        FOperandStack.resize(static_cast<size_t>(FOperandN + 5), 0);
    ++FOperandN;
    FOperandStack[static_cast<size_t>(FOperandN)] = X;
}

void TVexlCalcEngine::PushOperator(char Ch) {
    if (FOperatorN + 1 >= static_cast<Integer>(FOperatorStack.size()))
        FOperatorStack.resize(static_cast<size_t>(FOperatorN + 5), ' ');
    ++FOperatorN;
    FOperatorStack[static_cast<size_t>(FOperatorN)] = Ch;
}

void TVexlCalcEngine::ClearToggles() {
    // Returns before the handler call when neither toggle is set, so OnClearToggles fires only on
    // a real change.
    if (!FInv && !FHyp) return;
    FInv = false;
    FHyp = false;
    if (OnClearToggles) OnClearToggles(this);
}

// Reads the entry with the separators in force. An empty entry reads as 0. A text that does not
// read as a finite number is 0, unless EntryOverflows judges it beyond range, which raises
// EOverflow.
Extended TVexlCalcEngine::EntryToFloat() const {
    if (FValue.empty()) return 0;
    Extended X = 0;
    // A parse that succeeds but gives an infinity is treated like a failed parse and goes on to
    // the overflow test.
    if (ParseFloatText(FValue, CurrentSettings(), X) && std::isfinite(X)) return X;
    // The reader fails both for a text that is no number, which reads as 0, and for a
    // number too large for Extended, which is the platform's overflow.
    if (EntryOverflows(FValue, DecimalSeparatorStr(), ThousandSeparatorStr())) throw EOverflow();
    return 0;
}

void TVexlCalcEngine::CommitEntry() {
    // An empty entry pushes nothing, so a key after an operator does not stack a stray 0. The
    // conversion runs first, so a throwing entry leaves the stack, the paper trail and the display
    // unchanged.
    if (FValue.empty()) return;
    const Extended X = EntryToFloat();
    PushOperand(X);
    AddPaperValue(X);
    KeepDisplayedEntry();
    FValue.clear();
}

// With an empty operand stack, "0" is shown.
void TVexlCalcEngine::ShowTop() {
    if (FOperandN >= 0)
        SetDisplayNumber(FOperandStack[static_cast<size_t>(FOperandN)]);
    else
        SetDisplay("0");
}

namespace {

// Which bytes are in Chars, for a test per key without a search.
std::array<bool, 256> CharSet(std::string_view Chars) {
    std::array<bool, 256> Set{};
    for (const char Ch : Chars) Set[static_cast<unsigned char>(Ch)] = true;
    return Set;
}

} // namespace

bool TVexlCalcEngine::IsOperatorChar(char Ch) const {
    // The set is built on first use; OperatorChars never changes.
    static const std::array<bool, 256> Operators = CharSet(OperatorChars);
    return Operators[static_cast<unsigned char>(Ch)];
}

// The function codes, and "%" while percent is unary.
bool TVexlCalcEngine::IsFunctionChar(char Ch) const {
    // The table part is built once. The percent part is checked on each call because
    // FBinaryPercent can change.
    static const std::array<bool, 256> Functions = CharSet(FunctionChars());
    return Functions[static_cast<unsigned char>(Ch)] || (Ch == '%' && !FBinaryPercent);
}

// AllClear empties the stacks, the entry and the whole paper trail, so after an error the trail
// holds only the optional line and the error line.
void TVexlCalcEngine::ReportError(const std::string& Message,
                                  const std::string& LineBeforeErrorLine) {
    AllClear();
    SetDisplay(GetName(ectErrorMsg));
    // Set after AllClear, because AllClear empties FLastError.
    FLastError = Message;
    if (!LineBeforeErrorLine.empty()) AddPaperText(LineBeforeErrorLine, false);
    AddPaperText(GetName(ectPaperErrLine), false);
    if (OnError) OnError(this);
}

// ---------------------------------------------------------------------------------------
// Number entry

void TVexlCalcEngine::AllClear() {
    // Setting both tops to -1 empties the stacks; the vectors keep their size for reuse. The held
    // operator line is not cleared here.
    FOperandN = -1;
    FOperatorN = -1;
    FLastError.clear();
    ClearHistory();
    ClearDisplay();
}

void TVexlCalcEngine::ClearDisplay() {
    // FLastCh becomes ' ' so that a + or - after a clear is judged afresh by ProcessOperator.
    ClearToggles();
    FLastCh = ' ';
    FValue.clear();
    SetDisplay("0");
}

// Returns the entry if there is one, else the top operand, else 0. An overflowing entry reads as 0
// here instead of raising, so reading the value never throws.
Extended TVexlCalcEngine::GetAsFloat() const {
    if (!FValue.empty()) {
        try {
            return EntryToFloat();
        } catch (const Exception&) {
            return 0;
        }
    }
    if (FOperandN >= 0) return FOperandStack[static_cast<size_t>(FOperandN)];
    return 0;
}

void TVexlCalcEngine::AppendToEntry(char Ch) {
    // A digit or sign typed after "=" drops the previous result and any pending operators. The
    // paper trail is kept.
    if (FLastCh == '=') {
        // A number typed after "=" starts a new calculation.
        ClearToggles();
        FOperandN = -1;
        FOperatorN = -1;
        FValue.clear();
        FLastCh = ' ';
    }
    // A sign goes to the front of the entry unless the last key was 'E', where it becomes the
    // exponent's sign: "1E" then '-' gives "1E-".
    if ((Ch == '+' || Ch == '-') && FLastCh != 'E')
        FValue.insert(FValue.begin(), Ch);
    else
        FValue += Ch;
    // Two signs typed in a row combine. '-' then '-' makes "--" and '+' then '-' makes "-+" (the
    // new sign goes in front), and both empty the entry. '-' then '+' makes "+-", which keeps "-".
    if (FValue.size() == 2) {
        if (FValue == "--" || FValue == "-+")
            FValue.clear();
        else if (FValue == "+-")
            FValue = "-";
    }
    SetDisplay(FValue);
    ClearToggles();
    FLastCh = Ch;
}

void TVexlCalcEngine::InputDigit(TVexlZeroToNine Digit) {
    // A digit above 9 is ignored and raises no error.
    if (Digit > 9) return;
    Guarded([&] {
        // A lone "0" is replaced, so 0 then 7 gives "7", not "07".
        if (FValue.size() == 1 && FValue[0] == '0') FValue.clear();
        AppendToEntry(static_cast<char>('0' + Digit));
        // Only a zero digit can leave an entry of zeros.
        if (Digit != 0) return;
        // Leading zeros are not kept; the display keeps what was typed. Only an entry of
        // zeros is reset: one whose exponent makes it read as 0 (or overflow) keeps its
        // digits, so that 1E-99999 stays what was typed. The zero test comes first: it
        // stops at the first other character, where the search for the decimal separator
        // would read a long entry whole on every key.
        if (!IsZeroEntry(FValue, ThousandSeparatorStr())) return;
        if (FValue.find(DecimalSeparatorStr()) != std::string::npos) return;
        KeepDisplayedEntry();
        // Example with "," as the thousands separator: typing 0, then ",", then 0 gives the entry
        // "0,0", which is reset to "0" while the display keeps "0,0". A leading minus survives as
        // "-0".
        FValue = (!FValue.empty() && FValue[0] == '-') ? "-0" : "0";
    });
}

// A separator on an empty entry gets "0" put in front, giving "0.". The key bypasses
// AppendToEntry, so after "=" it does not clear the stacks.
void TVexlCalcEngine::InputDecimalSeparator() {
    Guarded([&] {
        FLastCh = '.';
        const std::string Sep = DecimalSeparatorStr();
        // A second decimal separator is ignored; the toggles are still cleared and the display
        // refreshed.
        if (FValue.find(Sep) == std::string::npos) {
            if (FValue.empty()) FValue = "0";
            FValue += Sep;
        }
        ClearToggles();
        SetDisplay(FValue);
    });
}

void TVexlCalcEngine::InputThousandsSeparator() {
    Guarded([&] {
        FLastCh = ',';
        // Appended only to a non-empty entry. Neither its position nor a repeat is checked here;
        // EntryToFloat judges the result.
        if (!FValue.empty()) FValue += ThousandSeparatorStr();
        ClearToggles();
        SetDisplay(FValue);
    });
}

void TVexlCalcEngine::InputBackspace() {
    Guarded([&] {
        if (!FValue.empty()) {
            // Remove the last character, which may be a multi-byte separator.
            size_t Pos = FValue.size() - 1;
            while (Pos > 0 && IsUtf8Continuation(static_cast<unsigned char>(FValue[Pos]))) --Pos;
            const bool RemovedExponentMark = FValue[Pos] == 'E';
            // The scan above stops at the lead byte of the last code point, so erasing from it
            // removes the whole character, such as both bytes of a two-byte separator.
            FValue.erase(Pos);
            SetDisplay(FValue);
            // The last key stays what it was, except that with the "E" gone a sign may no
            // longer be appended to the entry as the exponent's sign ("1-5" is no number):
            // the last key becomes the key of the entry's last character.
            if (RemovedExponentMark && FLastCh == 'E' && !FValue.empty()) FLastCh = LastEntryKey();
        }
        ClearToggles();
    });
}

// Maps the end of the entry back to the key that made it: a trailing decimal separator gives '.',
// a trailing thousands separator gives ',', and anything else gives the last byte. Example: "1.E"
// after backspace is "1.", which gives '.'.
char TVexlCalcEngine::LastEntryKey() const {
    if (FValue.empty()) return ' ';
    const std::string Sep = DecimalSeparatorStr();
    // The decimal separator is tested first, so if both separators are equal a trailing one reads
    // as '.'.
    if (FValue.size() >= Sep.size() &&
        FValue.compare(FValue.size() - Sep.size(), Sep.size(), Sep) == 0)
        return '.';
    const std::string Thousands = ThousandSeparatorStr();
    if (FValue.size() >= Thousands.size() &&
        FValue.compare(FValue.size() - Thousands.size(), Thousands.size(), Thousands) == 0)
        return ',';
    return FValue.back();
}

void TVexlCalcEngine::DoExp() {
    Guarded([&] {
        // Only one 'E' is allowed per entry; a second press changes nothing. On an empty entry the
        // 'E' is appended to nothing.
        if (FValue.find('E') != std::string::npos) return;
        FValue += 'E';
        SetDisplay(FValue);
        ClearToggles();
        // With FLastCh 'E', a following + or - is treated as the exponent's sign, both by
        // ProcessOperator and by AppendToEntry.
        FLastCh = 'E';
    });
}

void TVexlCalcEngine::InputString(const std::string& Value) {
    Guarded([&] {
        // A text that reads as non-finite becomes 0. Unlike InputValue and the constant keys, no
        // paper line is written.
        Extended X = FloatFromText(Value, CurrentSettings());
        if (!std::isfinite(X)) X = 0;
        KeepDisplayedEntry();
        FValue.clear();
        PushOperand(X);
        SetDisplayNumber(X);
        FLastCh = ' ';
    });
}

void TVexlCalcEngine::InputValue(Extended Value) {
    Guarded([&] {
        // Checked before the push, so a value that fails the check leaves the stacks alone.
        CheckFinite(Value);
        PushOperand(Value);
        SetDisplayNumber(Value);
        // SetDisplayNumber has already unlinked the display from the entry, so this call finds
        // nothing to copy. Any partly typed entry is then discarded, not committed.
        KeepDisplayedEntry();
        FValue.clear();
        FLastCh = ' ';
        AddPaperDisplay();
    });
}

void TVexlCalcEngine::InputConstant(Extended X) {
    Guarded([&] {
        CheckFinite(X);
        PushOperand(X);
        SetDisplayNumber(X);
        AddPaperDisplay();
        KeepDisplayedEntry();
        FValue.clear();
        FLastCh = ' ';
    });
}

// Each constant key pushes its fixed value as a finished number, writes it to the paper trail and
// discards any partly typed entry.
void TVexlCalcEngine::InputPi() {
    InputConstant(PiConstant);
}
void TVexlCalcEngine::InputNaturalConstant() {
    InputConstant(NaturalConstant);
}
void TVexlCalcEngine::InputGamma() {
    InputConstant(EulerGammaConstant);
}
void TVexlCalcEngine::InputGoldenRatio() {
    InputConstant(GoldenRatioConstant);
}
void TVexlCalcEngine::InputCatalansConstant() {
    InputConstant(CatalanConstant);
}
void TVexlCalcEngine::InputSpeedOfLight() {
    InputConstant(SpeedOfLightConstant);
}
void TVexlCalcEngine::InputGravity() {
    InputConstant(GravityConstant);
}

void TVexlCalcEngine::InputRandom() {
    // Re-seeded from the clock before each draw unless a seed was set; 64 random bits
    // scaled by 2^-64 lie in [0, 1) exactly, since every 64-bit integer is an Extended.
    if (!FRandomSeeded)
        FRandom.seed(static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // 0x1p-64L is 2^-64. For example, a draw of 2^63 gives exactly 0.5.
    const Extended R = static_cast<Extended>(FRandom()) * 0x1p-64L;
    InputConstant(R);
}

// Once a seed is set the clock no longer reseeds before draws, so the sequence repeats for a given
// seed. Reset leaves this flag as it is.
void TVexlCalcEngine::SetRandomSeed(uint64_t Seed) {
    FRandom.seed(Seed);
    FRandomSeeded = true;
}

// ---------------------------------------------------------------------------------------
// Binary operators

void TVexlCalcEngine::DoAdd() {
    // Each arithmetic key passes its stack code to ProcessOperator.
    ProcessOperator('+');
}
void TVexlCalcEngine::DoSubtract() {
    ProcessOperator('-');
}
void TVexlCalcEngine::DoMultiply() {
    ProcessOperator('*');
}
void TVexlCalcEngine::DoDivide() {
    ProcessOperator('/');
}

// Inv selects '@', which ReduceTop evaluates as FloatRoot(A, B): A @ B is the root of A with index
// B.
void TVexlCalcEngine::DoPower() {
    ProcessOperator(FInv ? '@' : '^');
    ClearToggles();
}

void TVexlCalcEngine::ProcessOperator(char Op) {
    Guarded([&] {
        const bool CanBeSign = Op == SignChars[0] || Op == SignChars[1];
        // + or - becomes the sign of the next number when nothing is typed and no operand exists,
        // or when the last key was an operator, 'E', '(' or a function code. So "3 * -2" enters
        // -2, while "3 - 2" subtracts.
        if (CanBeSign && ((FValue.empty() && FOperandN < 0) || IsOperatorChar(FLastCh) ||
                          IsFunctionChar(FLastCh))) {
            AppendToEntry(Op);
            return;
        }
        // The inner Guarded reports a failing commit or reduction and returns. The paper line and
        // FLastCh below still run, after ReportError has cleared the trail.
        Guarded([&] {
            CommitEntry();
            // Pending operators are reduced until StopReducing says the top must wait, then the
            // new operator is stacked. With precedence, after "2 + 3" a '*' stacks over the '+'; a
            // later '-' reduces the '*' and then the '+'.
            while (FOperatorN >= 0 &&
                   !StopReducing(Op, FOperatorStack[static_cast<size_t>(FOperatorN)]))
                ReduceTop();
            PushOperator(Op);
            // Shows the top operand after reduction: "2 * 3 +" shows 6.
            ShowTop();
        });
        switch (Op) {
        // The power operators write their named line and the others write their own character.
        // IsOperator true lets FOperatorSameLine hold the line for the next one.
        case '^': AddPaperText(GetName(ectXpwrYPaper), true); break;
        case '@': AddPaperText(GetName(ectXpwrInvYPaper), true); break;
        default: AddPaperChar(Op, true); break;
        }
        ClearToggles();
        FLastCh = Op;
    });
}

// Returns true when the stacked TopOp must wait under NewOp. Without precedence only '(' and
// function codes stop reduction, so 2 + 3 * 4 gives 20. With it, * and / wait over + and -, and ^,
// @ and % wait over all four. Equal levels reduce, so 2 ^ 3 ^ 2 is (2^3)^2 = 64. A function code
// on top is reduced by any operator that follows it.
bool TVexlCalcEngine::StopReducing(char NewOp, char TopOp) const {
    const bool NewMulDiv = NewOp == '*' || NewOp == '/';
    const bool NewHigh = NewOp == '^' || NewOp == '@' || NewOp == '%';
    const bool TopAddSub = TopOp == '+' || TopOp == '-';
    const bool TopMulDiv = TopOp == '*' || TopOp == '/';
    if (FPrecedence && NewMulDiv && TopAddSub) return true;
    if (FPrecedence && NewHigh && (TopMulDiv || TopAddSub)) return true;
    if (TopOp == '(') return true;
    return IsFunctionChar(NewOp);
}

// Applies the top operator to the top one or two operands and pops it. When a reduction raises,
// ReportError's AllClear sets FOperatorN to -1, so the callers' while loops end.
void TVexlCalcEngine::ReduceTop() {
    if (FOperatorN < 0) return;
    try {
        const char Op = FOperatorStack[static_cast<size_t>(FOperatorN)];
        const Integer N = FOperandN;
        // A is the operand below the top and B the top; the lambdas index from N as read before
        // the step. Each binary case writes its result into A and pops B.
        auto A = [&]() -> Extended& { return FOperandStack[static_cast<size_t>(N - 1)]; };
        auto B = [&]() -> Extended& { return FOperandStack[static_cast<size_t>(N)]; };
        const bool Binary =
            Op == '+' || Op == '-' || Op == '*' || Op == '/' || Op == '^' || Op == '%';
        // With fewer than two operands and IgnoreError on, nothing is computed, but the operator
        // is still popped below.
        if (Binary && N < 1) {
            if (!IgnoreError) throw EMathError(MathText(FLanguage, emtInvalidEquation));
        } else if (Op == '+') {
            A() = CheckFinite(A() + B());
            --FOperandN;
        } else if (Op == '-') {
            A() = CheckFinite(A() - B());
            --FOperandN;
        } else if (Op == '*') {
            A() = CheckFinite(B() * A());
            --FOperandN;
        } else if (Op == '/') {
            // A zero divisor is tested before dividing, so the error carries the engine's own
            // message in FLanguage.
            if (B() == 0) throw EMathError(MathText(FLanguage, emtDivideByZero));
            A() = CheckFinite(A() / B());
            --FOperandN;
        } else if (Op == '^') {
            A() = CheckFinite(FloatXtoY(A(), B()));
            --FOperandN;
        } else if (Op == '@') {
            // '@' is not in Binary: with fewer than two operands it is popped without effect.
            if (N >= 1) {
                // A root with index 0 is reported as a division by zero.
                if (B() == 0) throw EZeroDivide();
                A() = CheckFinite(FloatRoot(A(), B()));
                --FOperandN;
            }
        } else if (Op == '%') {
            // A % B is A * B / 100: 200 % 15 gives 30 in place of both operands.
            if (FBinaryPercent) {
                A() = CheckFinite(B() * A() * 0.01L);
                --FOperandN;
            } else {
                // Only reached when binary percent was switched off while one was pending.
                B() = CheckFinite(B() * A() * 0.01L);
                // Here the operand below is kept and the top is replaced by the percentage, which
                // is shown at once.
                SetDisplayNumber(B());
            }
        } else if (IsFunctionChar(Op)) {
            // Prefix function codes take effect here, when a later operator, ')' or '=' reduces
            // them.
            ApplyFunctionCode(Op);
        }
        --FOperatorN;
    } catch (const Exception& E) {
        ReportError(E.Message());
    }
}

void TVexlCalcEngine::ApplyFunctionCode(char Code) {
    const TVexlFunctionCode* F = FindFunctionCode(Code);
    if (!F) return;
    // The code re-establishes its toggles; the computing operation switches them off again.
    if (F->InvOnReduce) FInv = true;
    if (F->Hyp) FHyp = true;
    // An empty operand stack is met as the postfix keys meet it.
    if (FOperandN < 0) {
        Extended R = 0;
        // A function flagged ComputesWithoutOperand computes on 0; the others push 0 and only drop
        // the toggles.
        if (F->ComputesWithoutOperand)
            R = (this->*F->Calc)(0);
        else
            ClearToggles();
        PushOperand(R);
        return;
    }
    const Extended R = (this->*F->Calc)(FOperandStack[static_cast<size_t>(FOperandN)]);
    if (FOperandN >= 0) FOperandStack[static_cast<size_t>(FOperandN)] = R;
}

void TVexlCalcEngine::DoResult() {
    Guarded([&] {
        // Any unmatched '(' is reduced too; ReduceTop only pops it, since it is neither a binary
        // operator nor a function code.
        CommitEntry();
        while (FOperatorN >= 0) ReduceTop();
        if (FOperandN > 0) {
            // Operands below the top, left by keys that push without an operator, are dropped, so
            // the result is the only operand.
            FOperandStack[0] = FOperandStack[static_cast<size_t>(FOperandN)];
            FOperandN = 0;
        }
        if (FOperandN < 0) {
            // With an empty stack, "0" is shown, unless the display already holds the error text
            // that ReportError put there during reduction.
            const std::string ErrorText = GetName(ectErrorMsg);
            if (ErrorText.empty() || DisplayText().find(ErrorText) == std::string::npos)
                SetDisplay("0");
        } else {
            ShowTop();
        }
    });
    // Runs outside Guarded, so the toggles are cleared even after a failed step.
    ClearToggles();
}

void TVexlCalcEngine::DoEquals() {
    DoResult();
    Guarded([&] {
        // '=' goes in as an operator line, so with FOperatorSameLine it joins the result line that
        // follows.
        AddPaperChar('=', true);
        AddPaperDisplay();
        // FLastCh '=' makes the next digit start a new calculation, while an operator continues
        // from the result.
        FLastCh = '=';
    });
}

void TVexlCalcEngine::InputLeftBracket() {
    Guarded([&] {
        // Example: "-" then "(2 + 3)" computes -1 * (2 + 3).
        if (FValue == "-") {
            // A bracket after a lone minus means -1 * ( ... ).
            InputDigit(1);
            DoMultiply();
        }
        // A partly typed number before '(' is discarded, not committed: "5 (" drops the 5.
        KeepDisplayedEntry();
        FValue.clear();
        PushOperator('(');
        ShowTop();
        AddPaperChar('(', true);
        FLastCh = '(';
    });
}

void TVexlCalcEngine::InputRightBracket() {
    Guarded([&] {
        Guarded([&] {
            CommitEntry();
            while (FOperatorN >= 0 && FOperatorStack[static_cast<size_t>(FOperatorN)] != '(')
                ReduceTop();
            // Pops the matching '('. Without one, everything is reduced, as with '='.
            if (FOperatorN >= 0) --FOperatorN;
            ShowTop();
        });
        // ')' is written with IsOperator false, so it ends a held operator line instead of being
        // held.
        AddPaperChar(')', false);
        FLastCh = ')';
    });
}

void TVexlCalcEngine::DoPercent() {
    // In binary mode '%' is an operator, reduced later by ReduceTop.
    if (FBinaryPercent) {
        ProcessOperator('%');
        ClearToggles();
        FLastCh = ' ';
        return;
    }
    Guarded([&] {
        Extended R = 0;
        // With a typed entry Y over an operand T, the result is Y percent of T: "200 + 15 %"
        // pushes 30, and '=' then gives 230. With no operand below, the result is 0. The entry
        // itself is never pushed.
        if (!FValue.empty()) {
            const Extended Y = EntryToFloat();
            if (FOperatorSameLine) {
                // The raw entry text goes to the paper trail, on one line with "%" when
                // FOperatorSameLine is on.
                AddPaperText(FValue + "%", false);
            } else {
                AddPaperText(FValue, false);
                AddPaperText("%", false);
            }
            if (FOperandN >= 0) R = 0.01L * Y * FOperandStack[static_cast<size_t>(FOperandN)];
        } else {
            // Without an entry, the result is the product of the top two operands divided by 100,
            // and is pushed above them.
            if (FOperandN >= 1)
                R = 0.01L * FOperandStack[static_cast<size_t>(FOperandN - 1)] *
                    FOperandStack[static_cast<size_t>(FOperandN)];
            AddPaperText("%", false);
        }
        CheckFinite(R);
        KeepDisplayedEntry();
        FValue.clear();
        PushOperand(R);
        SetDisplayNumber(R);
    });
}

void TVexlCalcEngine::DoChangeSign() {
    Guarded([&] {
        if (!FValue.empty()) {
            const size_t P = FValue.find('E');
            // An entry with no nonzero digit becomes just "-", so the next digit is entered as
            // negative.
            if (P == std::string::npos) {
                // The value is 0 when no digit other than 0 was typed ("0", "0.", "-").
                if (!HasNonZeroDigit(FValue))
                    FValue = "-";
                else if (FValue[0] == '-')
                    FValue.erase(0, 1);
                else if (FValue[0] == '+')
                    FValue[0] = '-'; // an explicit plus sign is replaced, not doubled
                else
                    FValue.insert(FValue.begin(), '-');
            } else {
                // With an exponent only its sign changes: "1E5" becomes "1E-5" and "1E-5" becomes
                // "1E5". An exponent that reads as 0 becomes a bare "-" waiting for digits.
                const Int64 E = IntFromText(FValue.substr(P + 1), CurrentSettings());
                if (E == 0)
                    FValue = FValue.substr(0, P + 1) + "-";
                else
                    FValue = FValue.substr(0, P + 1) + std::to_string(-E);
            }
            SetDisplay(FValue);
        } else {
            // Without an entry, the negated top is pushed as a new operand, above the old one;
            // with no operand, 0 is pushed.
            const Extended R = FOperandN >= 0 ? -FOperandStack[static_cast<size_t>(FOperandN)] : 0;
            PushOperand(R);
            SetDisplayNumber(R);
            AddPaperText("+/-", false);
        }
    });
    // Set outside Guarded, so a following + or - is always a binary operator.
    FLastCh = ' ';
}

// ---------------------------------------------------------------------------------------
// Toggles and angle modes

void TVexlCalcEngine::FlipToggle(bool& Toggle) {
    // The handler that fires follows the new state: OnSetToggles when it turns on, OnClearToggles
    // when it turns off.
    Toggle = !Toggle;
    if (Toggle) {
        if (OnSetToggles) OnSetToggles(this);
    } else {
        if (OnClearToggles) OnClearToggles(this);
    }
}

void TVexlCalcEngine::DoInv() {
    Guarded([&] { FlipToggle(FInv); });
}

void TVexlCalcEngine::DoHyp() {
    Guarded([&] { FlipToggle(FHyp); });
}

void TVexlCalcEngine::SetAngleMode(TVexlAngleMode Value) {
    // An unchanged mode fires no handler. Unlike ToggleAngleMode, no paper line is written.
    if (Value == FAngleMode) return;
    FAngleMode = Value;
    if (OnAngleModeChange) OnAngleModeChange(this);
}

void TVexlCalcEngine::ToggleAngleMode() {
    Guarded([&] {
        // Cycles degrees to radians, then radians to gradians when grads are enabled and back to
        // degrees otherwise. Any other mode, gradians included, goes to degrees.
        switch (FAngleMode) {
        case amDegrees: FAngleMode = amRadians; break;
        case amRadians: FAngleMode = FEnableGrads ? amGradiants : amDegrees; break;
        default: FAngleMode = amDegrees; break;
        }
        AddPaperText(GetAngleModeStr(), false);
        if (OnAngleModeChange) OnAngleModeChange(this);
    });
}

std::string TVexlCalcEngine::GetAngleModeStr() const {
    switch (FAngleMode) {
    case amRadians: return GetName(ectRadAbbrev);
    case amGradiants: return GetName(ectGraAbbrev);
    default: return GetName(ectDegAbbrev);
    }
}

Extended TVexlCalcEngine::AngleOut(Extended X) const {
    switch (FAngleMode) {
    // Converts a radian result of an inverse function into the current mode: 1 rad gives about
    // 57.2958 degrees or 63.662 grads.
    case amDegrees: return X * (180.0L / PiExtended);
    case amGradiants: return X * (200.0L / PiExtended);
    default: return X;
    }
}

// ---------------------------------------------------------------------------------------
// Computing operations

Extended TVexlCalcEngine::CalcSin(Extended X) {
    Extended R;
    // Both toggles give the inverse hyperbolic function. Inv alone gives the inverse, converted by
    // AngleOut. Hyp alone gives the hyperbolic function, with no angle conversion. Neither gives
    // the function of an angle in the current mode.
    if (FInv && FHyp)
        R = ArcSinh(X);
    else if (FInv)
        R = AngleOut(FloatArcSin(X));
    else if (FHyp)
        R = Sinh(X);
    else
        R = FloatSinAngle(X, FAngleMode);
    // The toggles are cleared only after the check; if it raises, ReportError's AllClear clears
    // them.
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcCos(Extended X) {
    // Chooses the variant the same way as CalcSin.
    Extended R;
    if (FInv && FHyp)
        R = ArcCosh(X);
    else if (FInv)
        R = AngleOut(FloatArcCos(X));
    else if (FHyp)
        R = Cosh(X);
    else
        R = FloatCosAngle(X, FAngleMode);
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcTan(Extended X) {
    Extended R;
    // The inverse tangent is defined for every real number, so std::atan is called with no domain
    // test.
    if (FInv && FHyp)
        R = ArcTanh(X);
    else if (FInv)
        R = AngleOut(std::atan(X));
    else if (FHyp)
        R = Tanh(X);
    else
        R = FloatTanAngle(X, FAngleMode);
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLog(Extended X) {
    // Inv gives 10^X, so 2 gives 100; otherwise the result is the common logarithm.
    const Extended R = CheckFinite(FInv ? FloatXtoY(10.0L, X) : FloatLog10(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLg2(Extended X) {
    // Inv gives 2^X, so 3 gives 8; otherwise the result is the base-2 logarithm.
    const Extended R = CheckFinite(FInv ? FloatPow2(X) : FloatLog2(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLn(Extended X) {
    Extended R;
    if (FInv) {
        // Inv gives e^X, checked for overflow.
        R = CheckFinite(std::exp(X));
    } else {
        // The platform's logarithm: 0 is a division by zero, a negative value invalid.
        if (X == 0) throw EZeroDivide();
        if (X < 0) throw EInvalidOp();
        R = CheckFinite(std::log(X));
    }
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcSqRoot(Extended X) {
    Extended R = 0;
    // A negative argument raises, or gives 0 when IgnoreError is on. The variant with Inv is
    // CalcSquare, reached through its own table row.
    if (X >= 0)
        R = std::sqrt(X);
    else if (!IgnoreError)
        throw EMathError(MathText(FLanguage, emtSqRootNeg));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcSquare(Extended X) {
    const Extended R = CheckFinite(X * X);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcAbs(Extended X) {
    ClearToggles();
    return std::fabs(X);
}

Extended TVexlCalcEngine::CalcFloor(Extended X) {
    const Extended R = static_cast<Extended>(FloatFloor(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcCeiling(Extended X) {
    const Extended R = static_cast<Extended>(FloatCeiling(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcSign(Extended X) {
    ClearToggles();
    // -0 compares equal to 0, so it gives 0.
    if (X < 0) return -1;
    if (X == 0) return 0;
    return 1;
}

Extended TVexlCalcEngine::CalcGamma(Extended X) {
    const Extended R = CheckFinite(Gamma(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLnGamma(Extended X) {
    const Extended R = CheckFinite(LnGamma(X));
    ClearToggles();
    return R;
}

// ---------------------------------------------------------------------------------------
// Function keys

void TVexlCalcEngine::PaperFunction(TVexlCalcKey Key) {
    // Writes the paper name of the row for the key and the current toggles. No line is written
    // when no row matches.
    if (const TVexlFunctionCode* F = FunctionCodeFor(Key, FInv, FHyp))
        AddPaperText(GetName(F->Paper), false);
}

void TVexlCalcEngine::PaperLog() {
    PaperFunction(TVexlCalcKey::Log);
}

void TVexlCalcEngine::PaperLg2() {
    PaperFunction(TVexlCalcKey::Lg2);
}

void TVexlCalcEngine::PaperLn() {
    PaperFunction(TVexlCalcKey::Ln);
}

void TVexlCalcEngine::PaperSin() {
    PaperFunction(TVexlCalcKey::Sin);
}

void TVexlCalcEngine::PaperCos() {
    PaperFunction(TVexlCalcKey::Cos);
}

void TVexlCalcEngine::PaperTan() {
    PaperFunction(TVexlCalcKey::Tan);
}

void TVexlCalcEngine::PrefixFunction(char Code, bool ClearsToggles,
                                     void (TVexlCalcEngine::*Paper)(), TVexlResCalc PaperKey) {
    Guarded([&] {
        // In prefix mode a function key stacks its code like an operator, and the argument typed
        // next is applied when the code is reduced. A partly typed entry before the key is
        // discarded.
        KeepDisplayedEntry();
        FValue.clear();
        PushOperator(Code);
        if (Paper)
            (this->*Paper)();
        else
            AddPaperText(GetName(PaperKey), false);
        // For the toggled keys ClearsToggles is false, so the toggles stay set after the key. The
        // stacked code already fixes the variant, and ApplyFunctionCode sets the toggles again.
        if (ClearsToggles) ClearToggles();
        ShowTop();
        // The code is the last key, so that a following "+" or "-" is the argument's sign.
        FLastCh = Code;
    });
}

bool TVexlCalcEngine::TakeArgument(Extended& X, bool PopTop) {
    // Prefers the typed entry, converting it and writing its paper line. Otherwise it takes the
    // top operand, popped only with PopTop. With neither it gives 0 and returns false. The caller
    // pushes the result, so without PopTop the argument stays below it.
    if (!FValue.empty()) {
        X = EntryToFloat();
        AddPaperValue(X);
        KeepDisplayedEntry();
        FValue.clear();
        return true;
    }
    if (FOperandN >= 0) {
        X = FOperandStack[static_cast<size_t>(FOperandN)];
        if (PopTop) --FOperandN;
        return true;
    }
    X = 0;
    return false;
}

void TVexlCalcEngine::PushResult(Extended R) {
    // Pushes the result and unlinks the display from the entry before clearing the entry, then
    // shows the result as a number.
    PushOperand(R);
    KeepDisplayedEntry();
    FValue.clear();
    SetDisplayNumber(R);
}

// The circular and logarithm families: the argument, the variant's line, the result.
void TVexlCalcEngine::PostfixCircular(Extended (TVexlCalcEngine::*Calc)(Extended),
                                      void (TVexlCalcEngine::*Paper)(), bool ZeroWithoutOperand) {
    Guarded([&] {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        (this->*Paper)();
        // Without an operand and with ZeroWithoutOperand set, the result is 0 and Calc never runs,
        // so Calc does not clear the toggles here.
        const Extended R = (!HasOperand && ZeroWithoutOperand) ? 0 : (this->*Calc)(X);
        PushResult(R);
    });
    // Set after the Guarded step, so a following + or - is a binary operator even after a failure.
    FLastCh = ' ';
}

// The plain functions: the argument, the result, then the function's line (after the error
// line when the computation failed).
void TVexlCalcEngine::PostfixPlain(Extended (TVexlCalcEngine::*Calc)(Extended),
                                   TVexlResCalc PaperKey) {
    Guarded([&] {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        const Extended R = HasOperand ? (this->*Calc)(X) : 0;
        PushResult(R);
    });
    // A separate Guarded, so the function's line is written even when the first step failed, after
    // the error line.
    Guarded([&] { AddPaperText(GetName(PaperKey), false); });
    FLastCh = ' ';
}

void TVexlCalcEngine::ToggledFunctionKey(TVexlCalcKey Key, void (TVexlCalcEngine::*Paper)()) {
    // Picks the row for the key and the current toggles. FunctionCodeFor falls back to a row of
    // the same Inv without Hyp, or to the plain row.
    const TVexlFunctionCode* F = FunctionCodeFor(Key, FInv, FHyp);
    if (!F) return;
    if (FPrefixFunctions)
        PrefixFunction(F->Code, false, Paper);
    else
        PostfixCircular(F->Calc, Paper, !F->ComputesWithoutOperand);
}

void TVexlCalcEngine::DoSin() {
    ToggledFunctionKey(TVexlCalcKey::Sin, &TVexlCalcEngine::PaperSin);
}

void TVexlCalcEngine::DoCos() {
    ToggledFunctionKey(TVexlCalcKey::Cos, &TVexlCalcEngine::PaperCos);
}

void TVexlCalcEngine::DoTan() {
    ToggledFunctionKey(TVexlCalcKey::Tan, &TVexlCalcEngine::PaperTan);
}

void TVexlCalcEngine::DoLog() {
    ToggledFunctionKey(TVexlCalcKey::Log, &TVexlCalcEngine::PaperLog);
}

void TVexlCalcEngine::DoLN() {
    ToggledFunctionKey(TVexlCalcKey::Ln, &TVexlCalcEngine::PaperLn);
}

void TVexlCalcEngine::DoLg2() {
    ToggledFunctionKey(TVexlCalcKey::Lg2, &TVexlCalcEngine::PaperLg2);
}

void TVexlCalcEngine::DoSqRoot() {
    if (FPrefixFunctions) {
        Guarded([&] {
            // The row is looked up with the current Inv and with Hyp taken as false.
            const TVexlFunctionCode& F = *FunctionCodeFor(TVexlCalcKey::SqRoot, FInv, false);
            KeepDisplayedEntry();
            FValue.clear();
            PushOperator(F.Code);
            AddPaperText(GetName(F.Paper), false);
            ClearToggles();
            ShowTop();
            FLastCh = F.Code;
        });
        return;
    }
    // Inv turns the square root into squaring. The toggles are cleared first, because DoSquare
    // calls back to DoSqRoot while Inv is set.
    if (FInv) {
        ClearToggles();
        DoSquare();
        return;
    }
    try {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        const Extended R = HasOperand ? CalcSqRoot(X) : 0;
        PushResult(R);
        // Here the square-root line follows the result. On failure ReportError writes that line
        // before the error line.
        AddPaperText(GetName(ectSqrtPaper), false);
    } catch (const Exception& E) {
        // The function's line comes before the error line.
        ReportError(E.Message(), GetName(ectSqrtPaper));
    }
    FLastCh = ' ';
}

void TVexlCalcEngine::DoSquare() {
    if (FInv) {
        ClearToggles();
        DoSqRoot();
        return;
    }
    Guarded([&] {
        Extended X = 0;
        // DoSquare pops its argument, so the square replaces the top operand, unlike the other
        // postfix keys, which push above it.
        const bool HasOperand = TakeArgument(X, true);
        const Extended R = HasOperand ? CalcSquare(X) : 0;
        PushResult(R);
    });
    Guarded([&] { AddPaperText(GetName(ectSquarePaper), false); });
    FLastCh = ' ';
}

void TVexlCalcEngine::DoInvert() {
    ClearToggles();
    Guarded([&] {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        Extended R = 0;
        // No operand, or 0, counts as a division by zero. With IgnoreError on, 0 is pushed.
        if (!HasOperand || X == 0) {
            if (!IgnoreError) throw EMathError(MathText(FLanguage, emtDivideByZero));
        } else {
            R = CheckFinite(1.0L / X);
        }
        PushResult(R);
    });
    Guarded([&] { AddPaperText(GetName(ectInvertPaper), false); });
    FLastCh = ' ';
}

void TVexlCalcEngine::PlainFunctionKey(TVexlCalcKey Key) {
    // Looked up without toggles. In prefix mode the toggles are cleared after the paper line.
    const TVexlFunctionCode* F = FunctionCodeFor(Key, false, false);
    if (!F) return;
    if (FPrefixFunctions)
        PrefixFunction(F->Code, true, nullptr, F->Paper);
    else
        PostfixPlain(F->Calc, F->Paper);
}

void TVexlCalcEngine::DoAbs() {
    PlainFunctionKey(TVexlCalcKey::Abs);
}

void TVexlCalcEngine::DoFloor() {
    PlainFunctionKey(TVexlCalcKey::Floor);
}

void TVexlCalcEngine::DoCeiling() {
    PlainFunctionKey(TVexlCalcKey::Ceiling);
}

void TVexlCalcEngine::DoSign() {
    PlainFunctionKey(TVexlCalcKey::Sign);
}

void TVexlCalcEngine::DoGamma() {
    PlainFunctionKey(TVexlCalcKey::Gamma);
}

void TVexlCalcEngine::DoLnGamma() {
    PlainFunctionKey(TVexlCalcKey::LnGamma);
}

void TVexlCalcEngine::DoRound(Integer Places) {
    ClearToggles();
    Guarded([&] {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        const Extended R = HasOperand ? CheckFinite(RoundToPlaces(Places, X)) : 0;
        PushResult(R);
    });
    Guarded([&] {
        std::string Text = GetName(ectRoundPaper);
        // A nonzero place count is appended to the round line after a space; for 0 the line is
        // just the name.
        if (Places != 0) Text += " " + std::to_string(Places);
        AddPaperText(Text, false);
    });
    FLastCh = ' ';
}

// ---------------------------------------------------------------------------------------
// Memory, trail store, variables

void TVexlCalcEngine::SetMemory(Extended Value) {
    // A value that is no number at all is not stored.
    if (std::isfinite(Value)) FMemory = Value;
    // The handler is called even when the value was rejected.
    if (OnMemoryChange) OnMemoryChange(this);
}

std::string TVexlCalcEngine::GetMemoryContents() const {
    return FormatValue(FMemory);
}

void TVexlCalcEngine::WriteMemoryLine() {
    // Written only when FMemoryHistory is on, with the register formatted with the current places.
    if (FMemoryHistory) AddPaperText("[M: " + FormatValue(FMemory) + " ]", false);
}

void TVexlCalcEngine::MemoryAddSub(bool Add) {
    // Unless the last key was an operator or 'E', pending operations are finished first, so "2 + 3
    // M+" adds 5. After "2 +" the top operand, 2, is used.
    if (!IsOperatorChar(FLastCh)) DoResult();
    Guarded([&] {
        bool Have = false;
        Extended X = 0;
        // This branch is reached only when DoResult was skipped; the entry is read but not
        // committed.
        if (!FValue.empty()) {
            X = EntryToFloat();
            AddPaperValue(X);
            Have = true;
        } else if (FOperandN >= 0) {
            X = FOperandStack[static_cast<size_t>(FOperandN)];
            Have = true;
        }
        if (Have) {
            const Extended R = Add ? FMemory + X : FMemory - X;
            // An overflowing register keeps its value and the overflow is reported.
            FMemory = CheckFinite(R);
        }
    });
    Guarded([&] {
        ClearToggles();
        AddPaperText(GetName(Add ? ectMemAddPaper : ectMemSubPaper), false);
        WriteMemoryLine();
    });
    if (OnMemoryChange) OnMemoryChange(this);
}

void TVexlCalcEngine::MemoryAdd() {
    MemoryAddSub(true);
}
void TVexlCalcEngine::MemorySubtract() {
    MemoryAddSub(false);
}

void TVexlCalcEngine::MemoryClear() {
    FMemory = 0;
    Guarded([&] {
        ClearToggles();
        AddPaperText(GetName(ectMemClrPaper), false);
        WriteMemoryLine();
    });
    if (OnMemoryChange) OnMemoryChange(this);
}

void TVexlCalcEngine::MemoryRecall() {
    Guarded([&] {
        // Recalling pushes the register as a new operand and discards any partly typed entry.
        PushOperand(FMemory);
        SetDisplayNumber(FMemory);
        KeepDisplayedEntry();
        FValue.clear();
        ClearToggles();
        AddPaperText(GetName(ectMemRecPaper), false);
        WriteMemoryLine();
    });
    FLastCh = ' ';
}

void TVexlCalcEngine::ClearHistory() {
    // Deferred values go with their lines. FHistoryHold is not cleared, so a held operator
    // survives.
    FHistoryStack.clear();
    FPendingTrail.clear();
    FLastHistoryAccess = -1;
}

std::string TVexlCalcEngine::GetLastHistoryEntry() const {
    // Deferred values are written out first, so the last line has its text.
    WritePendingTrail();
    return FHistoryStack.empty() ? std::string() : FHistoryStack.back();
}

Extended TVexlCalcEngine::GetVariable(Integer Index) const {
    // The cast makes a negative index a large number that fails the test, so -1 reads as 0.
    const auto I = static_cast<uint32_t>(Index);
    return I <= 9 ? FVariables[I] : 0;
}

void TVexlCalcEngine::SetVariable(Integer Index, Extended Value) {
    const auto I = static_cast<uint32_t>(Index);
    // An index above 9, or a value that is not finite, is ignored without an error.
    if (I <= 9 && std::isfinite(Value)) FVariables[I] = Value;
}

// ---------------------------------------------------------------------------------------
// Paper trail

void TVexlCalcEngine::AddPaperText(const std::string& Text, bool IsOperator) {
    // With FOperatorSameLine an operator line is held and put in front of the next line: "+" then
    // "5" gives the single line "+ 5". A second held operator replaces the first.
    if (IsOperator && FOperatorSameLine) {
        FHistoryHold = Text;
        return;
    }
    if (FHistoryHold.empty()) {
        FHistoryStack.push_back(Text);
    } else {
        FHistoryStack.push_back(FHistoryHold + " " + Text);
        FHistoryHold.clear();
    }
    // The handler is called once per stored line, not for a held operator.
    if (OnHistoryChange) OnHistoryChange(this);
}

void TVexlCalcEngine::AddPaperChar(char Ch, bool IsOperator) {
    AddPaperText(std::string(1, Ch), IsOperator);
}

void TVexlCalcEngine::AddPaperValue(Extended X) {
    // Deferred when DeferPaperValue can keep the value; otherwise formatted at once with the
    // current places.
    if (!DeferPaperValue(X, FDecimalPlaces)) AddPaperText(FormatValue(X), false);
}

void TVexlCalcEngine::AddPaperDisplay() {
    // A shown number not yet formatted has, without a formatter, no grouping: its text is
    // its value's with the places it was shown with.
    if (FDisplayStale && FDisplayIsNumber && !FDisplayGrouped &&
        DeferPaperValue(FDisplayNumber, FDisplayPlaces))
        return;
    AddPaperText(DisplayText(), false);
}

bool TVexlCalcEngine::DeferPaperValue(Extended X, Byte Places) {
    // Without a formatter a value's text depends only on the value, the places and the
    // decimal separator. When no handler takes each line as it comes (an expression
    // evaluated in a batch, say), those are kept and the text is written when the lines
    // are read, if ever.
    if (FFormatter || OnHistoryChange) return false;
    const std::string& Separator = DefaultFormatSettings().DecimalSeparator;
    // Line is the index the placeholder below will take. A separator longer than the fixed array
    // cannot be kept, and then the value is formatted at once.
    TPendingTrailValue Pending{
        FHistoryStack.size(), X, Places, static_cast<Byte>(Separator.size()), {}};
    if (Separator.size() > sizeof Pending.Separator) return false;
    std::memcpy(Pending.Separator, Separator.data(), Separator.size());
    FPendingTrail.push_back(Pending);
    // The placeholder is empty, or the held operator followed by a space; WritePendingTrail
    // appends the number to it, as in "+ " then "+ 12.5000".
    if (FHistoryHold.empty()) {
        FHistoryStack.emplace_back();
    } else {
        FHistoryStack.push_back(FHistoryHold + " ");
        FHistoryHold.clear();
    }
    return true;
}

void TVexlCalcEngine::WritePendingTrail() const {
    // Changes only the mutable trail, which lets the const readers call it. Each value is
    // formatted with its saved places and separator and appended to its line, in the order added.
    // The list is then emptied, so each value is written once.
    if (FPendingTrail.empty()) return;
    TFormatSettings Settings = DefaultFormatSettings();
    for (const TPendingTrailValue& Pending : FPendingTrail) {
        Settings.DecimalSeparator.assign(Pending.Separator, Pending.SeparatorLength);
        FHistoryStack[Pending.Line] +=
            FloatToFixedText(Pending.Value, Pending.Places, Settings, false, false, false, false);
    }
    FPendingTrail.clear();
}

void TVexlCalcEngine::PaperLine() {
    Guarded([&] { AddPaperText(GetName(ectPaperLine), false); });
}

// ---------------------------------------------------------------------------------------
// Messages and properties

std::string TVexlCalcEngine::GetName(TVexlResCalc Key) const {
    return FStrings->GetName(FLanguage, Key);
}

void TVexlCalcEngine::SetLanguage(TVexlLanguage Value) {
    // An unchanged language fires no handler.
    if (Value == FLanguage) return;
    FLanguage = Value;
    // FLanguage is set before the call, so the handler sees the new value. The handler may change
    // the language through its reference argument, and the engine keeps what it leaves there.
    if (OnLanguageChange) {
        TVexlLanguage Language = Value;
        OnLanguageChange(this, Language);
        FLanguage = Language;
    }
}

void TVexlCalcEngine::SetFormatter(TVexlFloatFormatter* Value) {
    // The old formatter is unregistered first, so its freeing no longer reaches this engine.
    // Setting the same formatter again unregisters and registers it. The current display is not
    // rebuilt here.
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
}

void TVexlCalcEngine::SetBinaryPercent(bool Value) {
    if (Value == FBinaryPercent) return;
    FBinaryPercent = Value;
}

void TVexlCalcEngine::SetPrecedence(bool Value) {
    FPrecedence = Value;
}
void TVexlCalcEngine::SetPrefixFunctions(bool Value) {
    FPrefixFunctions = Value;
}
void TVexlCalcEngine::SetMemoryHistory(bool Value) {
    FMemoryHistory = Value;
}
void TVexlCalcEngine::SetOperatorSameLine(bool Value) {
    FOperatorSameLine = Value;
}
void TVexlCalcEngine::SetGradMode(bool Value) {
    FEnableGrads = Value;
}
void TVexlCalcEngine::SetMaxDisplayLength(Byte Value) {
    FMaxDisplayLength = Value;
}

void TVexlCalcEngine::SetDecimalPlaces(Byte Value) {
    if (Value == FDecimalPlaces) return;
    FDecimalPlaces = Value;
    // EntryToFloat runs only for its check: an overflowing entry raises, the error is reported,
    // and the display is left to ReportError.
    Guarded([&] {
        // An entry beyond the range cannot be shown as a value: that is reported.
        EntryToFloat();
        // Otherwise the entry or the top operand is shown as a number with the new places. This
        // also unlinks the display from the typed text, which stays in FValue.
        SetDisplayNumber(GetAsFloat());
    });
    if (OnDecimalPlacesChange) OnDecimalPlacesChange(this);
}

Extended TVexlCalcEngine::Operand(Integer Index) const {
    // An index outside the stack reads as 0; OperatorCode below gives ' ' in the same case.
    return (Index >= 0 && Index <= FOperandN) ? FOperandStack[static_cast<size_t>(Index)] : 0;
}

char TVexlCalcEngine::OperatorCode(Integer Index) const {
    return (Index >= 0 && Index <= FOperatorN) ? FOperatorStack[static_cast<size_t>(Index)] : ' ';
}

// ---------------------------------------------------------------------------------------
// Expressions

Extended TVexlCalcEngine::EvaluateStr(const std::string& S) {
    // Catches errors raised outside the Guarded key methods, such as from ReadExpression.
    try {
        FLastError.clear();
        TVexlExpressionContext Context;
        Context.DecimalSeparator = DecimalSeparatorStr();
        Context.ThousandSeparator = ThousandSeparatorStr();
        // Points at the settings buffer, or at the defaults, which CurrentSettings refills on each
        // call.
        Context.Settings = &CurrentSettings();
        Context.CurrencyString = Context.Settings->CurrencyString;
        // The variables are copied into the context, so their values at this moment are used.
        Context.Variables = FVariables;
        // The names in the engine's language, looked up only for a word the reader does
        // not otherwise know.
        Context.AngleName = [this](int Mode) {
            // Modes 0, 1 and 2 map to the radian, degree and gradian abbreviations.
            static constexpr TVexlResCalc Names[] = {ectRadAbbrev, ectDegAbbrev, ectGraAbbrev};
            return GetName(Names[Mode]);
        };
        // The key list of the last expression is reused: its room is kept between calls
        // (taken out while pressing, in case a handler evaluates another expression).
        std::vector<TVexlCalcKeyPress> Keys = std::move(FExpressionKeys);
        std::string Unknown;
        // With an unknown word nothing is pressed. Everything is cleared, and unless IgnoreError
        // is on, the display and error line are set here, with the unknown word after the message.
        if (!ReadExpression(S, Context, Keys, Unknown)) {
            AllClear();
            if (IgnoreError) return 0;
            SetDisplay(GetName(ectErrorMsg));
            FLastError = GetName(ectUnknownFunction) + " - " + Unknown;
            AddPaperText(GetName(ectPaperErrLine), false);
            if (OnError) OnError(this);
            return 0;
        }
        AllClear();
        // Each key runs the same methods as the keypad. Their own Guarded steps report errors, and
        // the loop goes on with the next key.
        for (const TVexlCalcKeyPress& Key : Keys) PressKey(*this, Key);
        FExpressionKeys = std::move(Keys);
        // DoEquals finishes the calculation and writes '=' and the result. The value returned is
        // the top operand, or 0 after an error.
        DoEquals();
        return GetAsFloat();
    } catch (const Exception& E) {
        ReportError(E.Message());
        return 0;
    }
}

// ---------------------------------------------------------------------------------------
// Function codes

namespace {

using FK = TVexlCalcKey;
using C = TVexlCalcEngine;

// Upper case: the plain function; lower case: its inverse. R D U: hyperbolic, r d u:
// inverse hyperbolic.
constexpr TVexlFunctionCode FunctionCodes[] = {
    {'S', FK::Sin, false, false, false, true, &C::CalcSin, ectSinPaper},
    {'s', FK::Sin, true, false, true, true, &C::CalcSin, ectArcsinPaper},
    {'R', FK::Sin, false, true, false, true, &C::CalcSin, ectSinhPaper},
    {'r', FK::Sin, true, true, true, true, &C::CalcSin, ectArsinhPaper},
    {'C', FK::Cos, false, false, false, true, &C::CalcCos, ectCosPaper},
    {'c', FK::Cos, true, false, true, true, &C::CalcCos, ectArccosPaper},
    {'D', FK::Cos, false, true, false, true, &C::CalcCos, ectCoshPaper},
    {'d', FK::Cos, true, true, true, true, &C::CalcCos, ectArcoshPaper},
    {'T', FK::Tan, false, false, false, true, &C::CalcTan, ectTanPaper},
    {'t', FK::Tan, true, false, true, true, &C::CalcTan, ectArctanPaper},
    {'U', FK::Tan, false, true, false, true, &C::CalcTan, ectTanhPaper},
    {'u', FK::Tan, true, true, true, true, &C::CalcTan, ectArtanhPaper},
    {'L', FK::Log, false, false, false, false, &C::CalcLog, ectLogPaper},
    {'l', FK::Log, true, false, true, false, &C::CalcLog, ect10toXPaper},
    {'N', FK::Ln, false, false, false, false, &C::CalcLn, ectLnPaper},
    {'n', FK::Ln, true, false, true, false, &C::CalcLn, ectEtoXPaper},
    {'W', FK::Lg2, false, false, false, false, &C::CalcLg2, ectLog2Paper},
    {'w', FK::Lg2, true, false, true, false, &C::CalcLg2, ectInvLog2Paper},
    {'Q', FK::SqRoot, false, false, false, false, &C::CalcSqRoot, ectSqrtPaper},
    {'q', FK::SqRoot, true, false, true, false, &C::CalcSquare, ectSquarePaper},
    {'a', FK::Abs, false, false, true, false, &C::CalcAbs, ectAbsPaper},
    {'f', FK::Floor, false, false, true, false, &C::CalcFloor, ectFloorPaper},
    {'i', FK::Ceiling, false, false, true, false, &C::CalcCeiling, ectCeilingPaper},
    {'g', FK::Sign, false, false, true, false, &C::CalcSign, ectSignPaper},
    {'G', FK::Gamma, false, false, false, false, &C::CalcGamma, ectGammaPaper},
    {'A', FK::LnGamma, false, false, false, false, &C::CalcLnGamma, ectLnGammaPaper},
};

const std::string& FunctionChars() {
    // Built once, in table order, so IsFunctionChar's set matches the table exactly.
    static const std::string Chars = [] {
        std::string Result;
        for (const TVexlFunctionCode& F : FunctionCodes) Result += F.Code;
        return Result;
    }();
    return Chars;
}

} // namespace

// A view over the static table, valid for the life of the program.
std::span<const TVexlFunctionCode> FunctionCodeTable() {
    return FunctionCodes;
}

const TVexlFunctionCode* FindFunctionCode(char Code) {
    // A linear search; the first row with the code wins, and nullptr means no row.
    for (const TVexlFunctionCode& F : FunctionCodes)
        if (F.Code == Code) return &F;
    return nullptr;
}

const TVexlFunctionCode* FunctionCodeFor(TVexlCalcKey Key, bool Inv, bool Hyp) {
    const TVexlFunctionCode* WithInv = nullptr;
    const TVexlFunctionCode* Plain = nullptr;
    for (const TVexlFunctionCode& F : FunctionCodes) {
        if (F.Key != Key) continue;
        // An exact match on key, Inv and Hyp wins. Otherwise a row with the same Inv and no Hyp,
        // or else the plain row, is used. Log has no hyperbolic rows, so Hyp with Log falls back
        // to its inverse or plain row by Inv. A key with no rows gives nullptr.
        if (F.Inv == Inv && F.Hyp == Hyp) return &F;
        if (F.Inv == Inv && !F.Hyp) WithInv = &F;
        if (!F.Inv && !F.Hyp) Plain = &F;
    }
    return WithInv ? WithInv : Plain;
}

} // namespace vexl
