#include "Vexl.Calculator.Engine.h"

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
    unsigned char Bytes[sizeof(Extended)] = {};
    std::memcpy(Bytes, &Significand, 8);
    std::memcpy(Bytes + 8, &SignExponent, 2);
    Extended X;
    std::memcpy(&X, Bytes, sizeof(Extended));
    return X;
}

const Extended PiConstant = ExtendedFromBits(0x4000, 0xC90FDAA22168C234ULL);
const Extended NaturalConstant = ExtendedFromBits(0x4000, 0xADF85458A2BB4A9BULL);
const Extended EulerGammaConstant = ExtendedFromBits(0x3FFE, 0x93C467E37DB0C7A5ULL);
const Extended GoldenRatioConstant = ExtendedFromBits(0x3FFF, 0xCF1BBCDCBFA53E0BULL);
const Extended CatalanConstant = ExtendedFromBits(0x3FFE, 0xEA7CB89F409AE846ULL);
const Extended SpeedOfLightConstant = ExtendedFromBits(0x401B, 0x8EF3C25000000000ULL);
const Extended GravityConstant = ExtendedFromBits(0x4002, 0x9CE809D495182A99ULL);

// pi rounded to the nearest Extended, for the angle conversions.
constexpr Extended PiExtended = 3.14159265358979323846264338327950288L;

const char* const OperatorChars = "+-*/^@E(";
const char* const FunctionChars = "LNWSCTDRUQlnwsctdruqafigGA";
const char* const SignChars = "+-";

// Narrows an operand to double; a value beyond the double range is the platform's
// overflow, as the narrowing store would report it.
Double ToDouble(Extended X) {
    const Double D = static_cast<Double>(X);
    if (std::isinf(D)) throw EOverflow();
    if (std::isnan(D)) throw EInvalidOp();
    return D;
}

bool IsAsciiDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}

// The lower-case counterpart of code point C for the cased scripts a user may type: ASCII,
// Latin-1, Latin Extended-A, basic Greek and Cyrillic. Each pair lies in the same UTF-8
// length class, so lowering never changes the length of a text.
char32_t LowerCodePoint(char32_t C) {
    if (C >= U'A' && C <= U'Z') return C + 0x20;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
    if (C >= 0x100 && C <= 0x17F) {
        if (C == 0x130 || C == 0x131 || C == 0x138 || C == 0x149 || C == 0x17F) return C;
        if (C == 0x178) return 0xFF;
        const bool OddUpper = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        if (OddUpper) return (C % 2 == 1) ? C + 1 : C;
        return (C % 2 == 0) ? C + 1 : C;
    }
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) return C + 0x20;
    if (C >= 0x400 && C <= 0x40F) return C + 0x50;
    if (C >= 0x410 && C <= 0x42F) return C + 0x20;
    return C;
}

// Text lower-cased letter by letter (see LowerCodePoint); bytes that are no well-formed
// two-byte sequence are kept as they are.
std::string LowerText(const std::string& Text) {
    std::string Result = Text;
    for (size_t I = 0; I < Result.size(); ++I) {
        const auto B0 = static_cast<unsigned char>(Result[I]);
        if (B0 < 0x80) {
            Result[I] = static_cast<char>(LowerCodePoint(B0));
        } else if ((B0 & 0xE0) == 0xC0 && I + 1 < Result.size() &&
                   (static_cast<unsigned char>(Result[I + 1]) & 0xC0) == 0x80) {
            const auto B1 = static_cast<unsigned char>(Result[I + 1]);
            const char32_t C =
                LowerCodePoint(static_cast<char32_t>(((B0 & 0x1F) << 6) | (B1 & 0x3F)));
            Result[I] = static_cast<char>(0xC0 | (C >> 6));
            Result[I + 1] = static_cast<char>(0x80 | (C & 0x3F));
            ++I;
        }
    }
    return Result;
}

// Removes every occurrence of What from Text, letters compared without case.
std::string RemoveIgnoringCase(const std::string& Text, const std::string& What) {
    if (What.empty()) return Text;
    const std::string Lowered = LowerText(Text);
    const std::string LowerWhat = LowerText(What);
    std::string Result;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        if (Lowered.compare(Pos, LowerWhat.size(), LowerWhat) == 0) {
            Pos += LowerWhat.size();
        } else {
            Result += Text[Pos];
            ++Pos;
        }
    }
    return Result;
}

// The length in bytes of the UTF-8 sequence that starts with Lead (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char Lead) {
    if (Lead < 0x80) return 1;
    if ((Lead & 0xE0) == 0xC0) return 2;
    if ((Lead & 0xF0) == 0xE0) return 3;
    if ((Lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Whether Text begins with Sep (a separator of one code point) at Pos.
bool SeparatorAt(const std::string& Text, size_t Pos, const std::string& Sep) {
    return !Sep.empty() && Text.compare(Pos, Sep.size(), Sep) == 0;
}

// Whether an entry is made of zeros alone: an optional sign, then at least one "0", with
// nothing else but thousands separators between them.
bool IsZeroEntry(const std::string& Entry, const std::string& ThousandSep) {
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
    return Text.find_first_of("123456789") != std::string::npos;
}

// Whether an entry that did not convert stands for a number beyond the range of Extended:
// its mantissa holds a digit other than 0 and its magnitude is at least 10^4932 (the
// largest Extended is about 1.19E4932, so a number of that size that failed to convert
// overflowed). Signs and thousands separators are skipped; the exponent is read from the
// digits after the "E", negative when a "-" follows the "E".
bool EntryOverflows(const std::string& Entry, const std::string& DecimalSep,
                    const std::string& ThousandSep) {
    constexpr long long Cap = 1000000000LL;
    size_t Pos = 0;
    while (Pos < Entry.size() && (Entry[Pos] == '-' || Entry[Pos] == '+')) ++Pos;
    long long IntDigits = 0;        // integer digits from the first one that is not 0
    long long LeadingFracZeros = 0; // zeros after the separator before the first other digit
    bool NonZero = false;
    bool InFraction = false;
    while (Pos < Entry.size()) {
        const char C = Entry[Pos];
        if (IsAsciiDigit(C)) {
            if (!InFraction) {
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
    if (!NonZero) return false;
    long long Exponent = 0;
    if (Pos < Entry.size() && (Entry[Pos] == 'E' || Entry[Pos] == 'e')) {
        ++Pos;
        const bool Negative = Pos < Entry.size() && Entry[Pos] == '-';
        for (; Pos < Entry.size(); ++Pos)
            if (IsAsciiDigit(Entry[Pos]) && Exponent < Cap)
                Exponent = Exponent * 10 + (Entry[Pos] - '0');
        if (Negative) Exponent = -Exponent;
    }
    // The value lies in [10^(Magnitude - 1), 10^Magnitude).
    const long long Magnitude = (IntDigits > 0 ? IntDigits : -LeadingFracZeros) + Exponent;
    return Magnitude > 4932;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Creation, defaults, links

TVexlCalcEngine::TVexlCalcEngine()
    : FStrings(std::make_unique<TVexlCalculatorStrings>()), FOperatorStr(OperatorChars),
      FFunctionStr(std::string(FunctionChars) + "%"), FUniaryStr(SignChars) {
    FRandom.seed(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    TVexlCalcEngine::Reset();
}

TVexlCalcEngine::~TVexlCalcEngine() {
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = nullptr;
}

void TVexlCalcEngine::Reset() {
    TVexlBaseClass::Reset();
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = nullptr;
    FOperatorStr = OperatorChars;
    FUniaryStr = SignChars;
    FHistoryHold.clear();
    AllClear();
    FLanguage = DefaultLanguage;
    FOperandStack.assign(20, 0);
    FOperatorStack.assign(20, ' ');
    FMaxDisplayLength = 26;
    FEnableGrads = false;
    FBinaryPercent = false;
    FFunctionStr = std::string(FunctionChars) + "%";
    FPrefixFunctions = true;
    FPrecedence = true;
    FMemoryHistory = false;
    FOperatorSameLine = false;
    FAngleMode = amRadians;
    FDecimalPlaces = 4;
    IgnoreError = false;
    FVariables.fill(0);
}

void TVexlCalcEngine::ObservedFreed(TVexlBaseClass* Sender) {
    if (Sender && Sender == FFormatter) FFormatter = nullptr;
}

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
    return Sep.empty() ? std::string(".") : Sep;
}

std::string TVexlCalcEngine::ThousandSeparatorStr() const {
    std::string Sep = FFormatter ? FFormatter->Settings()->ThousandSeparator()
                                 : DefaultFormatSettings().ThousandSeparator;
    return Sep.empty() ? std::string(",") : Sep;
}

// ---------------------------------------------------------------------------------------
// Shared internal operations

void TVexlCalcEngine::SetDisplay(const std::string& S) {
    // The display is made when it is read (DisplayText), with the grouping and separators
    // in force now. The entry itself is not copied: while typing, each key would otherwise
    // copy the whole entry. KeepDisplayedEntry copies it before the entry changes.
    FDisplayIsEntry = &S == &FValue;
    if (!FDisplayIsEntry) FDisplaySource = S;
    FDisplayGrouped = FFormatter && FFormatter->ShowThousands();
    if (FDisplayGrouped) {
        // The formatter's own separators, which CurrentSettings would lay over the default
        // settings: only these two are used for grouping.
        const TFormatSettings& Settings = FFormatter->Settings()->FormatSettings();
        FDisplaySettings.DecimalSeparator = Settings.DecimalSeparator;
        FDisplaySettings.ThousandSeparator = Settings.ThousandSeparator;
        FDisplayLakh = FFormatter->LakhFormatting();
    }
    FDisplayStale = true;
    if (OnDisplayChange) OnDisplayChange(this);
}

void TVexlCalcEngine::KeepDisplayedEntry() {
    if (!FDisplayIsEntry) return;
    FDisplaySource = FValue;
    FDisplayIsEntry = false;
}

const std::string& TVexlCalcEngine::DisplayText() const {
    if (FDisplayStale) {
        const std::string& S = FDisplayIsEntry ? FValue : FDisplaySource;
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
        FDisplayIsEntry = false;
    }
    return FDisplayValue;
}

std::string TVexlCalcEngine::FormatValue(Extended X) const {
    if (FFormatter) return FFormatter->ExtendedToStr(X, FDecimalPlaces);
    return FloatToFixedText(X, FDecimalPlaces, CurrentSettings(), false, false, false, false);
}

// A push onto a stack whose top index is at or beyond its last slot first grows it to top
// index + 5 slots.
void TVexlCalcEngine::PushOperand(Extended X) {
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
    if (!FInv && !FHyp) return;
    FInv = false;
    FHyp = false;
    if (OnClearToggles) OnClearToggles(this);
}

Extended TVexlCalcEngine::EntryToFloat() const {
    if (FValue.empty()) return 0;
    Extended X = 0;
    if (ParseFloatText(FValue, CurrentSettings(), X) && std::isfinite(X)) return X;
    // The reader fails both for a text that is no number, which reads as 0, and for a
    // number too large for Extended, which is the platform's overflow.
    if (EntryOverflows(FValue, DecimalSeparatorStr(), ThousandSeparatorStr())) throw EOverflow();
    return 0;
}

void TVexlCalcEngine::CommitEntry() {
    if (FValue.empty()) return;
    const Extended X = EntryToFloat();
    PushOperand(X);
    AddPaperValue(X);
    KeepDisplayedEntry();
    FValue.clear();
}

void TVexlCalcEngine::ShowTop() {
    if (FOperandN >= 0)
        SetDisplay(FormatValue(FOperandStack[static_cast<size_t>(FOperandN)]));
    else
        SetDisplay("0");
}

bool TVexlCalcEngine::IsOperatorChar(char Ch) const {
    return Ch != '\0' && FOperatorStr.find(Ch) != std::string::npos;
}

bool TVexlCalcEngine::IsFunctionChar(char Ch) const {
    return Ch != '\0' && FFunctionStr.find(Ch) != std::string::npos;
}

void TVexlCalcEngine::ReportError(const std::string& Message,
                                  const std::string& LineBeforeErrorLine) {
    AllClear();
    SetDisplay(GetName(ectErrorMsg));
    FLastError = Message;
    if (!LineBeforeErrorLine.empty()) AddPaperText(LineBeforeErrorLine, false);
    AddPaperText(GetName(ectPaperErrLine), false);
    if (OnError) OnError(this);
}

// ---------------------------------------------------------------------------------------
// Number entry

void TVexlCalcEngine::AllClear() {
    FOperandN = -1;
    FOperatorN = -1;
    FLastError.clear();
    ClearHistory();
    ClearDisplay();
}

void TVexlCalcEngine::ClearDisplay() {
    ClearToggles();
    FLastCh = ' ';
    FValue.clear();
    SetDisplay("0");
}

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
    if (FLastCh == '=') {
        // A number typed after "=" starts a new calculation.
        ClearToggles();
        FOperandN = -1;
        FOperatorN = -1;
        FValue.clear();
        FLastCh = ' ';
    }
    if ((Ch == '+' || Ch == '-') && FLastCh != 'E')
        FValue.insert(FValue.begin(), Ch);
    else
        FValue += Ch;
    if (FValue == "--" || FValue == "-+")
        FValue.clear();
    else if (FValue == "+-")
        FValue = "-";
    SetDisplay(FValue);
    ClearToggles();
    FLastCh = Ch;
}

void TVexlCalcEngine::InputDigit(TVexlZeroToNine Digit) {
    if (Digit > 9) return;
    Guarded([&] {
        if (FValue == "0") FValue.clear();
        AppendToEntry(static_cast<char>('0' + Digit));
        // Leading zeros are not kept; the display keeps what was typed. Only an entry of
        // zeros is reset: one whose exponent makes it read as 0 (or overflow) keeps its
        // digits, so that 1E-99999 stays what was typed. The zero test comes first: it
        // stops at the first other character, where the search for the decimal separator
        // would read a long entry whole on every key.
        if (!IsZeroEntry(FValue, ThousandSeparatorStr())) return;
        if (FValue.find(DecimalSeparatorStr()) != std::string::npos) return;
        KeepDisplayedEntry();
        FValue = (!FValue.empty() && FValue[0] == '-') ? "-0" : "0";
    });
}

void TVexlCalcEngine::InputDecimalSeparator() {
    Guarded([&] {
        FLastCh = '.';
        const std::string Sep = DecimalSeparatorStr();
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
            while (Pos > 0 && (static_cast<unsigned char>(FValue[Pos]) & 0xC0) == 0x80) --Pos;
            const bool RemovedExponentMark = FValue[Pos] == 'E';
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

char TVexlCalcEngine::LastEntryKey() const {
    if (FValue.empty()) return ' ';
    const std::string Sep = DecimalSeparatorStr();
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
        if (FValue.find('E') != std::string::npos) return;
        FValue += 'E';
        SetDisplay(FValue);
        ClearToggles();
        FLastCh = 'E';
    });
}

void TVexlCalcEngine::InputString(const std::string& Value) {
    Guarded([&] {
        Extended X = FloatFromText(Value, CurrentSettings());
        if (!std::isfinite(X)) X = 0;
        KeepDisplayedEntry();
        FValue.clear();
        PushOperand(X);
        SetDisplay(FormatValue(X));
        FLastCh = ' ';
    });
}

void TVexlCalcEngine::InputValue(Extended Value) {
    Guarded([&] {
        CheckFinite(Value);
        PushOperand(Value);
        SetDisplay(FormatValue(Value));
        KeepDisplayedEntry();
        FValue.clear();
        FLastCh = ' ';
        AddPaperText(DisplayText(), false);
    });
}

void TVexlCalcEngine::InputConstant(Extended X) {
    Guarded([&] {
        CheckFinite(X);
        PushOperand(X);
        SetDisplay(FormatValue(X));
        AddPaperText(DisplayText(), false);
        KeepDisplayedEntry();
        FValue.clear();
        FLastCh = ' ';
    });
}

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
    const Extended R = static_cast<Extended>(FRandom()) * 0x1p-64L;
    InputConstant(R);
}

void TVexlCalcEngine::SetRandomSeed(uint64_t Seed) {
    FRandom.seed(Seed);
    FRandomSeeded = true;
}

// ---------------------------------------------------------------------------------------
// Binary operators

void TVexlCalcEngine::DoAdd() {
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

void TVexlCalcEngine::DoPower() {
    ProcessOperator(FInv ? '@' : '^');
    ClearToggles();
}

void TVexlCalcEngine::ProcessOperator(char Op) {
    Guarded([&] {
        const bool CanBeSign = FUniaryStr.find(Op) != std::string::npos;
        if (CanBeSign && ((FValue.empty() && FOperandN < 0) || IsOperatorChar(FLastCh) ||
                          IsFunctionChar(FLastCh))) {
            AppendToEntry(Op);
            return;
        }
        Guarded([&] {
            CommitEntry();
            while (FOperatorN >= 0 &&
                   !StopReducing(Op, FOperatorStack[static_cast<size_t>(FOperatorN)]))
                ReduceTop();
            PushOperator(Op);
            ShowTop();
        });
        switch (Op) {
        case '^': AddPaperText(GetName(ectXpwrYPaper), true); break;
        case '@': AddPaperText(GetName(ectXpwrInvYPaper), true); break;
        default: AddPaperChar(Op, true); break;
        }
        ClearToggles();
        FLastCh = Op;
    });
}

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

void TVexlCalcEngine::ReduceTop() {
    if (FOperatorN < 0) return;
    try {
        const char Op = FOperatorStack[static_cast<size_t>(FOperatorN)];
        const Integer N = FOperandN;
        auto A = [&]() -> Extended& { return FOperandStack[static_cast<size_t>(N - 1)]; };
        auto B = [&]() -> Extended& { return FOperandStack[static_cast<size_t>(N)]; };
        const bool Binary =
            Op == '+' || Op == '-' || Op == '*' || Op == '/' || Op == '^' || Op == '%';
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
            if (B() == 0) throw EMathError(MathText(FLanguage, emtDivideByZero));
            A() = CheckFinite(A() / B());
            --FOperandN;
        } else if (Op == '^') {
            A() = CheckFinite(DoubleXtoY(ToDouble(A()), ToDouble(B())));
            --FOperandN;
        } else if (Op == '@') {
            if (N >= 1) {
                if (B() == 0) throw EZeroDivide();
                const Extended Exponent = CheckFinite(1.0L / B());
                A() = CheckFinite(DoubleXtoY(ToDouble(A()), ToDouble(Exponent)));
                --FOperandN;
            }
        } else if (Op == '%') {
            if (FBinaryPercent) {
                A() = CheckFinite(B() * A() * 0.01L);
                --FOperandN;
            } else {
                // Only reached when binary percent was switched off while one was pending.
                B() = CheckFinite(B() * A() * 0.01L);
                SetDisplay(FormatValue(B()));
            }
        } else if (IsFunctionChar(Op)) {
            ApplyFunctionCode(Op);
        }
        --FOperatorN;
    } catch (const Exception& E) {
        ReportError(E.Message());
    }
}

void TVexlCalcEngine::ApplyFunctionCode(char Code) {
    // The code re-establishes its toggles: every lower-case code switches inverse on,
    // R D U switch hyperbolic on, r d u both. Upper-case codes leave the toggles as they
    // stand. The computing operation switches them off again.
    if (Code >= 'a' && Code <= 'z') FInv = true;
    if (Code == 'R' || Code == 'D' || Code == 'U' || Code == 'r' || Code == 'd' || Code == 'u')
        FHyp = true;
    // An empty operand stack is met as the postfix keys meet it: the circular functions
    // take 0 as their argument, every other function gives 0 without computing.
    if (FOperandN < 0) {
        Extended R = 0;
        switch (Code) {
        case 'S':
        case 's':
        case 'R':
        case 'r': R = CalcSin(0); break;
        case 'C':
        case 'c':
        case 'D':
        case 'd': R = CalcCos(0); break;
        case 'T':
        case 't':
        case 'U':
        case 'u': R = CalcTan(0); break;
        default: ClearToggles(); break;
        }
        PushOperand(R);
        return;
    }
    const Extended X = FOperandStack[static_cast<size_t>(FOperandN)];
    Extended R = X;
    switch (Code) {
    case 'S':
    case 's':
    case 'R':
    case 'r': R = CalcSin(X); break;
    case 'C':
    case 'c':
    case 'D':
    case 'd': R = CalcCos(X); break;
    case 'T':
    case 't':
    case 'U':
    case 'u': R = CalcTan(X); break;
    case 'L':
    case 'l': R = CalcLog(X); break;
    case 'N':
    case 'n': R = CalcLn(X); break;
    case 'W':
    case 'w': R = CalcLg2(X); break;
    case 'Q': R = CalcSqRoot(X); break;
    case 'q': R = CalcSquare(X); break;
    case 'a': R = CalcAbs(X); break;
    case 'f': R = CalcFloor(X); break;
    case 'i': R = CalcCeiling(X); break;
    case 'g': R = CalcSign(X); break;
    case 'G': R = CalcGamma(X); break;
    case 'A': R = CalcLnGamma(X); break;
    default: break;
    }
    if (FOperandN >= 0) FOperandStack[static_cast<size_t>(FOperandN)] = R;
}

void TVexlCalcEngine::DoResult() {
    Guarded([&] {
        CommitEntry();
        while (FOperatorN >= 0) ReduceTop();
        if (FOperandN > 0) {
            FOperandStack[0] = FOperandStack[static_cast<size_t>(FOperandN)];
            FOperandN = 0;
        }
        if (FOperandN < 0) {
            const std::string ErrorText = GetName(ectErrorMsg);
            if (ErrorText.empty() || DisplayText().find(ErrorText) == std::string::npos)
                SetDisplay("0");
        } else {
            ShowTop();
        }
    });
    ClearToggles();
}

void TVexlCalcEngine::DoEquals() {
    DoResult();
    Guarded([&] {
        AddPaperChar('=', true);
        AddPaperText(DisplayText(), false);
        FLastCh = '=';
    });
}

void TVexlCalcEngine::InputLeftBracket() {
    Guarded([&] {
        if (FValue == "-") {
            // A bracket after a lone minus means -1 * ( ... ).
            InputDigit(1);
            DoMultiply();
        }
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
            if (FOperatorN >= 0) --FOperatorN;
            ShowTop();
        });
        AddPaperChar(')', false);
        FLastCh = ')';
    });
}

void TVexlCalcEngine::DoPercent() {
    if (FBinaryPercent) {
        ProcessOperator('%');
        ClearToggles();
        FLastCh = ' ';
        return;
    }
    Guarded([&] {
        Extended R = 0;
        if (!FValue.empty()) {
            const Extended Y = EntryToFloat();
            if (FOperatorSameLine) {
                AddPaperText(FValue + "%", false);
            } else {
                AddPaperText(FValue, false);
                AddPaperText("%", false);
            }
            if (FOperandN >= 0) R = 0.01L * Y * FOperandStack[static_cast<size_t>(FOperandN)];
        } else {
            if (FOperandN >= 1)
                R = 0.01L * FOperandStack[static_cast<size_t>(FOperandN - 1)] *
                    FOperandStack[static_cast<size_t>(FOperandN)];
            AddPaperText("%", false);
        }
        CheckFinite(R);
        KeepDisplayedEntry();
        FValue.clear();
        PushOperand(R);
        SetDisplay(FormatValue(R));
    });
}

void TVexlCalcEngine::DoChangeSign() {
    Guarded([&] {
        if (!FValue.empty()) {
            const size_t P = FValue.find('E');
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
                const Int64 E = IntFromText(FValue.substr(P + 1), CurrentSettings());
                if (E == 0)
                    FValue = FValue.substr(0, P + 1) + "-";
                else
                    FValue = FValue.substr(0, P + 1) + std::to_string(-E);
            }
            SetDisplay(FValue);
        } else {
            const Extended R = FOperandN >= 0 ? -FOperandStack[static_cast<size_t>(FOperandN)] : 0;
            PushOperand(R);
            SetDisplay(FormatValue(R));
            AddPaperText("+/-", false);
        }
    });
    FLastCh = ' ';
}

// ---------------------------------------------------------------------------------------
// Toggles and angle modes

void TVexlCalcEngine::FlipToggle(bool& Toggle) {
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
    if (Value == FAngleMode) return;
    FAngleMode = Value;
    if (OnAngleModeChange) OnAngleModeChange(this);
}

void TVexlCalcEngine::ToggleAngleMode() {
    Guarded([&] {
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

Extended TVexlCalcEngine::AngleIn(Extended X) const {
    switch (FAngleMode) {
    case amDegrees: return X * (PiExtended / 180.0L);
    case amGradiants: return GradToRad(ToDouble(X));
    default: return X;
    }
}

Extended TVexlCalcEngine::AngleOut(Extended X) const {
    switch (FAngleMode) {
    case amDegrees: return X * (180.0L / PiExtended);
    case amGradiants: return RadToGrad(ToDouble(X));
    default: return X;
    }
}

// ---------------------------------------------------------------------------------------
// Computing operations

Extended TVexlCalcEngine::CalcSin(Extended X) {
    Extended R;
    if (FInv && FHyp)
        R = ArcSinh(X);
    else if (FInv)
        R = AngleOut(FloatArcSin(X));
    else if (FHyp)
        R = Sinh(X);
    else
        R = std::sin(AngleIn(X));
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcCos(Extended X) {
    Extended R;
    if (FInv && FHyp)
        R = ArcCosh(X);
    else if (FInv)
        R = AngleOut(FloatArcCos(X));
    else if (FHyp)
        R = Cosh(X);
    else
        R = std::cos(AngleIn(X));
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcTan(Extended X) {
    Extended R;
    if (FInv && FHyp)
        R = ArcTanh(X);
    else if (FInv)
        R = AngleOut(std::atan(X));
    else if (FHyp)
        R = Tanh(X);
    else
        R = FloatTan(AngleIn(X));
    R = CheckFinite(R);
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLog(Extended X) {
    const Extended R = CheckFinite(FInv ? FloatXtoY(10.0L, X) : FloatLog10(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLg2(Extended X) {
    const Extended R = CheckFinite(FInv ? FloatPow2(X) : FloatLog2(X));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLn(Extended X) {
    Extended R;
    if (FInv) {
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
    if (X < 0) return -1;
    if (X == 0) return 0;
    return 1;
}

Extended TVexlCalcEngine::CalcGamma(Extended X) {
    const Extended R = CheckFinite(Gamma(ToDouble(X)));
    ClearToggles();
    return R;
}

Extended TVexlCalcEngine::CalcLnGamma(Extended X) {
    const Extended R = CheckFinite(LnGamma(ToDouble(X)));
    ClearToggles();
    return R;
}

// ---------------------------------------------------------------------------------------
// Function keys

void TVexlCalcEngine::PaperLog() {
    AddPaperText(GetName(FInv ? ect10toXPaper : ectLogPaper), false);
}

void TVexlCalcEngine::PaperLg2() {
    AddPaperText(GetName(FInv ? ectInvLog2Paper : ectLog2Paper), false);
}

void TVexlCalcEngine::PaperLn() {
    AddPaperText(GetName(FInv ? ectEtoXPaper : ectLnPaper), false);
}

void TVexlCalcEngine::PaperSin() {
    const TVexlResCalc Key = FInv && FHyp ? ectArsinhPaper
                             : FInv       ? ectArcsinPaper
                             : FHyp       ? ectSinhPaper
                                          : ectSinPaper;
    AddPaperText(GetName(Key), false);
}

void TVexlCalcEngine::PaperCos() {
    const TVexlResCalc Key = FInv && FHyp ? ectArcoshPaper
                             : FInv       ? ectArccosPaper
                             : FHyp       ? ectCoshPaper
                                          : ectCosPaper;
    AddPaperText(GetName(Key), false);
}

void TVexlCalcEngine::PaperTan() {
    const TVexlResCalc Key = FInv && FHyp ? ectArtanhPaper
                             : FInv       ? ectArctanPaper
                             : FHyp       ? ectTanhPaper
                                          : ectTanPaper;
    AddPaperText(GetName(Key), false);
}

void TVexlCalcEngine::PrefixFunction(char Code, bool ClearsToggles,
                                     void (TVexlCalcEngine::*Paper)(), TVexlResCalc PaperKey) {
    Guarded([&] {
        KeepDisplayedEntry();
        FValue.clear();
        PushOperator(Code);
        if (Paper)
            (this->*Paper)();
        else
            AddPaperText(GetName(PaperKey), false);
        if (ClearsToggles) ClearToggles();
        ShowTop();
        // The code is the last key, so that a following "+" or "-" is the argument's sign.
        FLastCh = Code;
    });
}

bool TVexlCalcEngine::TakeArgument(Extended& X, bool PopTop) {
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
    PushOperand(R);
    KeepDisplayedEntry();
    FValue.clear();
    SetDisplay(FormatValue(R));
}

// The circular and logarithm families: the argument, the variant's line, the result.
void TVexlCalcEngine::PostfixCircular(Extended (TVexlCalcEngine::*Calc)(Extended),
                                      void (TVexlCalcEngine::*Paper)(), bool ZeroWithoutOperand) {
    Guarded([&] {
        Extended X = 0;
        const bool HasOperand = TakeArgument(X, false);
        (this->*Paper)();
        const Extended R = (!HasOperand && ZeroWithoutOperand) ? 0 : (this->*Calc)(X);
        PushResult(R);
    });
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
    Guarded([&] { AddPaperText(GetName(PaperKey), false); });
    FLastCh = ' ';
}

void TVexlCalcEngine::DoSin() {
    if (FPrefixFunctions)
        PrefixFunction(FInv && FHyp ? 'r'
                       : FInv       ? 's'
                       : FHyp       ? 'R'
                                    : 'S',
                       false, &TVexlCalcEngine::PaperSin);
    else
        PostfixCircular(&TVexlCalcEngine::CalcSin, &TVexlCalcEngine::PaperSin, false);
}

void TVexlCalcEngine::DoCos() {
    if (FPrefixFunctions)
        PrefixFunction(FInv && FHyp ? 'd'
                       : FInv       ? 'c'
                       : FHyp       ? 'D'
                                    : 'C',
                       false, &TVexlCalcEngine::PaperCos);
    else
        PostfixCircular(&TVexlCalcEngine::CalcCos, &TVexlCalcEngine::PaperCos, false);
}

void TVexlCalcEngine::DoTan() {
    if (FPrefixFunctions)
        PrefixFunction(FInv && FHyp ? 'u'
                       : FInv       ? 't'
                       : FHyp       ? 'U'
                                    : 'T',
                       false, &TVexlCalcEngine::PaperTan);
    else
        PostfixCircular(&TVexlCalcEngine::CalcTan, &TVexlCalcEngine::PaperTan, false);
}

void TVexlCalcEngine::DoLog() {
    if (FPrefixFunctions)
        PrefixFunction(FInv ? 'l' : 'L', false, &TVexlCalcEngine::PaperLog);
    else
        PostfixCircular(&TVexlCalcEngine::CalcLog, &TVexlCalcEngine::PaperLog, true);
}

void TVexlCalcEngine::DoLN() {
    if (FPrefixFunctions)
        PrefixFunction(FInv ? 'n' : 'N', false, &TVexlCalcEngine::PaperLn);
    else
        PostfixCircular(&TVexlCalcEngine::CalcLn, &TVexlCalcEngine::PaperLn, true);
}

void TVexlCalcEngine::DoLg2() {
    if (FPrefixFunctions)
        PrefixFunction(FInv ? 'w' : 'W', false, &TVexlCalcEngine::PaperLg2);
    else
        PostfixCircular(&TVexlCalcEngine::CalcLg2, &TVexlCalcEngine::PaperLg2, true);
}

void TVexlCalcEngine::DoSqRoot() {
    if (FPrefixFunctions) {
        Guarded([&] {
            const bool Inv = FInv;
            KeepDisplayedEntry();
            FValue.clear();
            PushOperator(Inv ? 'q' : 'Q');
            AddPaperText(GetName(Inv ? ectSquarePaper : ectSqrtPaper), false);
            ClearToggles();
            ShowTop();
            FLastCh = Inv ? 'q' : 'Q';
        });
        return;
    }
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

void TVexlCalcEngine::DoAbs() {
    if (FPrefixFunctions)
        PrefixFunction('a', true, nullptr, ectAbsPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcAbs, ectAbsPaper);
}

void TVexlCalcEngine::DoFloor() {
    if (FPrefixFunctions)
        PrefixFunction('f', true, nullptr, ectFloorPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcFloor, ectFloorPaper);
}

void TVexlCalcEngine::DoCeiling() {
    if (FPrefixFunctions)
        PrefixFunction('i', true, nullptr, ectCeilingPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcCeiling, ectCeilingPaper);
}

void TVexlCalcEngine::DoSign() {
    if (FPrefixFunctions)
        PrefixFunction('g', true, nullptr, ectSignPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcSign, ectSignPaper);
}

void TVexlCalcEngine::DoGamma() {
    if (FPrefixFunctions)
        PrefixFunction('G', true, nullptr, ectGammaPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcGamma, ectGammaPaper);
}

void TVexlCalcEngine::DoLnGamma() {
    if (FPrefixFunctions)
        PrefixFunction('A', true, nullptr, ectLnGammaPaper);
    else
        PostfixPlain(&TVexlCalcEngine::CalcLnGamma, ectLnGammaPaper);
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
    if (OnMemoryChange) OnMemoryChange(this);
}

std::string TVexlCalcEngine::GetMemoryContents() const {
    return FormatValue(FMemory);
}

void TVexlCalcEngine::WriteMemoryLine() {
    if (FMemoryHistory) AddPaperText("[M: " + FormatValue(FMemory) + " ]", false);
}

void TVexlCalcEngine::MemoryAddSub(bool Add) {
    if (!IsOperatorChar(FLastCh)) DoResult();
    Guarded([&] {
        bool Have = false;
        Extended X = 0;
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
        PushOperand(FMemory);
        SetDisplay(FormatValue(FMemory));
        KeepDisplayedEntry();
        FValue.clear();
        ClearToggles();
        AddPaperText(GetName(ectMemRecPaper), false);
        WriteMemoryLine();
    });
    FLastCh = ' ';
}

void TVexlCalcEngine::ClearHistory() {
    FHistoryStack.clear();
    FLastHistoryAccess = -1;
}

std::string TVexlCalcEngine::GetLastHistoryEntry() const {
    return FHistoryStack.empty() ? std::string() : FHistoryStack.back();
}

Extended TVexlCalcEngine::GetVariable(Integer Index) const {
    const auto I = static_cast<uint32_t>(Index);
    return I <= 9 ? FVariables[I] : 0;
}

void TVexlCalcEngine::SetVariable(Integer Index, Extended Value) {
    const auto I = static_cast<uint32_t>(Index);
    if (I <= 9 && std::isfinite(Value)) FVariables[I] = Value;
}

// ---------------------------------------------------------------------------------------
// Paper trail

void TVexlCalcEngine::AddPaperText(const std::string& Text, bool IsOperator) {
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
    if (OnHistoryChange) OnHistoryChange(this);
}

void TVexlCalcEngine::AddPaperChar(char Ch, bool IsOperator) {
    AddPaperText(std::string(1, Ch), IsOperator);
}

void TVexlCalcEngine::AddPaperValue(Extended X) {
    AddPaperText(FormatValue(X), false);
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
    if (Value == FLanguage) return;
    FLanguage = Value;
    if (OnLanguageChange) {
        TVexlLanguage Language = Value;
        OnLanguageChange(this, Language);
        FLanguage = Language;
    }
}

void TVexlCalcEngine::SetFormatter(TVexlFloatFormatter* Value) {
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
}

void TVexlCalcEngine::SetBinaryPercent(bool Value) {
    if (Value == FBinaryPercent) return;
    FBinaryPercent = Value;
    FFunctionStr = std::string(FunctionChars) + (Value ? "" : "%");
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
    Guarded([&] {
        // An entry beyond the range cannot be shown as a value: that is reported.
        EntryToFloat();
        SetDisplay(FormatValue(GetAsFloat()));
    });
    if (OnDecimalPlacesChange) OnDecimalPlacesChange(this);
}

Extended TVexlCalcEngine::Operand(Integer Index) const {
    return (Index >= 0 && Index <= FOperandN) ? FOperandStack[static_cast<size_t>(Index)] : 0;
}

char TVexlCalcEngine::OperatorCode(Integer Index) const {
    return (Index >= 0 && Index <= FOperatorN) ? FOperatorStack[static_cast<size_t>(Index)] : ' ';
}

// ---------------------------------------------------------------------------------------
// Expressions

// The key codes of the decimal and thousands separator keys in the code string.
constexpr char DecimalKeyCode = '.';
constexpr char ThousandsKeyCode = ',';

Extended TVexlCalcEngine::EvaluateStr(const std::string& S) {
    try {
        FLastError.clear();
        const std::string Text = RemoveIgnoringCase(S, CurrentSettings().CurrencyString);
        std::string Unknown;
        const std::string Codes = Tokenize(Text, Unknown);
        if (!Unknown.empty()) {
            AllClear();
            if (IgnoreError) return 0;
            SetDisplay(GetName(ectErrorMsg));
            FLastError = GetName(ectUnknownFunction) + " - " + Unknown;
            AddPaperText(GetName(ectPaperErrLine), false);
            if (OnError) OnError(this);
            return 0;
        }
        AllClear();
        for (char Code : Codes) PressCode(Code);
        DoEquals();
        return GetAsFloat();
    } catch (const Exception& E) {
        ReportError(E.Message());
        return 0;
    }
}

std::string TVexlCalcEngine::Tokenize(const std::string& T, std::string& UnknownWord) const {
    UnknownWord.clear();
    std::string Text = LowerText(Trim(T));
    while (!Text.empty() && std::string("+-*/^@x").find(Text.back()) != std::string::npos)
        Text.pop_back();
    // Variable values come in as number texts with an upper-case exponent mark.
    Text = LowerText(SubstituteVariables(Text));

    const std::string DecSep = DecimalSeparatorStr();
    const std::string ThouSep = ThousandSeparatorStr();
    std::string Codes;
    std::string Word;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        const size_t Len =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(Text[Pos])), Text.size() - Pos);
        const std::string Ch = Text.substr(Pos, Len);
        Pos += Len;
        const char C = Ch[0];
        if (Len == 1 && static_cast<unsigned char>(C) <= 32) {
            if (!Word.empty()) FlushWord(Word, Codes, UnknownWord);
            Word.clear();
        } else if (Ch == ThouSep) {
            // skipped: the number is built by the keys, separators add nothing
        } else if ((Len == 1 && std::string("+-/*^%@()=").find(C) != std::string::npos) ||
                   Ch == DecSep) {
            if (Word == "e" && (C == '+' || C == '-')) {
                Codes += 'e';
                Word.clear();
            } else if (!Word.empty()) {
                FlushWord(Word, Codes, UnknownWord);
            }
            Codes += Ch == DecSep ? DecimalKeyCode : C;
            Word.clear();
        } else if (Len == 1 && Word.empty() && IsAsciiDigit(C)) {
            Codes += C;
        } else if (Len == 1 && Word == "e" && IsAsciiDigit(C)) {
            Codes += 'e';
            Codes += C;
            Word.clear();
        } else {
            Word += Ch;
        }
        if (!UnknownWord.empty()) return std::string();
    }
    if (!Word.empty()) FlushWord(Word, Codes, UnknownWord);
    if (!UnknownWord.empty()) return std::string();
    return Codes;
}

std::string TVexlCalcEngine::SubstituteVariables(const std::string& Text) const {
    std::string Result = LowerText(Text);
    for (int I = 0; I <= 9; ++I) {
        const std::string Name = "var" + std::to_string(I);
        const std::string Value =
            FloatToFixedText(FVariables[static_cast<size_t>(I)], 19, CurrentSettings());
        // Built anew in one pass: replacing in place would move the rest of a long text
        // for every name.
        size_t Pos = Result.find(Name);
        if (Pos == std::string::npos) continue;
        std::string Replaced;
        Replaced.reserve(Result.size());
        size_t From = 0;
        for (; Pos != std::string::npos; Pos = Result.find(Name, From)) {
            Replaced.append(Result, From, Pos - From);
            Replaced += Value;
            From = Pos + Name.size();
        }
        Replaced.append(Result, From, std::string::npos);
        Result = std::move(Replaced);
    }
    return Result;
}

char TVexlCalcEngine::WordToCode(const std::string& W, std::string& UnknownWord) const {
    struct TWordCode {
        const char* Word;
        char Code;
    };
    static const TWordCode Table[] = {
        {"x", '*'},         {"pi", 'P'},        {"sqrt", 'Q'},      {"log", 'L'},
        {"exp", 'E'},       {"e", 'e'},         {"ln", 'N'},        {"lg2", 'W'},
        {"cos", 'C'},       {"sin", 'S'},       {"tan", 'T'},       {"arccos", 'c'},
        {"invcos", 'c'},    {"arcsin", 's'},    {"invsin", 's'},    {"arctan", 't'},
        {"invtan", 't'},    {"cosh", 'D'},      {"hypcos", 'D'},    {"sinh", 'R'},
        {"hypsin", 'R'},    {"tanh", 'U'},      {"hyptan", 'U'},    {"arcosh", 'd'},
        {"invhypcos", 'd'}, {"hypinvcos", 'd'}, {"arsinh", 'r'},    {"invhypsin", 'r'},
        {"hypinvsin", 'r'}, {"artanh", 'u'},    {"invhyptan", 'u'}, {"hypinvtan", 'u'},
        {"abs", 'a'},       {"floor", 'f'},     {"ceil", 'i'},      {"ceiling", 'i'},
        {"sgn", 'g'},       {"sign", 'g'},      {"gamma", 'G'},     {"lngamma", 'A'},
        {"mc", 'K'},        {"mr", 'k'},        {"madd", 'M'},      {"msub", 'm'},
        {"rnd", 'Z'},
    };
    const std::string Lower = AsciiLower(W);
    for (const auto& Entry : Table)
        if (Lower == Entry.Word) return Entry.Code;
    UnknownWord = W;
    return ' ';
}

void TVexlCalcEngine::FlushWord(std::string& W, std::string& Codes,
                                std::string& UnknownWord) const {
    std::string Unknown;
    const char Code = WordToCode(W, Unknown);
    if (!Unknown.empty() && !W.empty() && IsAsciiDigit(W.back())) {
        // One trailing digit is split off: "x3" is "x" and "3", "sin3" is "sin" and "3".
        const char Digit = W.back();
        const std::string Rest = W.substr(0, W.size() - 1);
        if (!Rest.empty()) {
            std::string RestUnknown;
            Codes += WordToCode(Rest, RestUnknown);
            if (!RestUnknown.empty()) UnknownWord = RestUnknown;
        }
        Codes += Digit;
    } else if (!Unknown.empty() && W[0] == 'x') {
        // "xpi" is "x" and "pi".
        Codes += '*';
        const std::string Rest = W.substr(1);
        if (!Rest.empty()) {
            std::string RestUnknown;
            Codes += WordToCode(Rest, RestUnknown);
            if (!RestUnknown.empty()) UnknownWord = RestUnknown;
        }
    } else {
        Codes += Code;
        if (!Unknown.empty()) UnknownWord = Unknown;
    }
    W.clear();
}

void TVexlCalcEngine::PressCode(char Code) {
    if (IsAsciiDigit(Code)) {
        InputDigit(static_cast<TVexlZeroToNine>(Code - '0'));
        return;
    }
    switch (Code) {
    case '+': DoAdd(); break;
    case '-': DoSubtract(); break;
    case '*': DoMultiply(); break;
    case '/': DoDivide(); break;
    case '^': DoPower(); break;
    case '@':
        DoInv();
        DoPower();
        break;
    case '%': DoPercent(); break;
    case '(': InputLeftBracket(); break;
    case ')': InputRightBracket(); break;
    case '=': DoEquals(); break;
    case 'e': DoExp(); break;
    case 'P': InputPi(); break;
    case 'Z': InputRandom(); break;
    case 'K': MemoryClear(); break;
    case 'k': MemoryRecall(); break;
    case 'M': MemoryAdd(); break;
    case 'm': MemorySubtract(); break;
    case 'L': DoLog(); break;
    case 'N': DoLN(); break;
    case 'W': DoLg2(); break;
    case 'Q': DoSqRoot(); break;
    case 'l':
        DoInv();
        DoLog();
        break;
    case 'n':
    case 'E':
        DoInv();
        DoLN();
        break;
    case 'w':
        DoInv();
        DoLg2();
        break;
    case 'S': DoSin(); break;
    case 'C': DoCos(); break;
    case 'T': DoTan(); break;
    case 's':
        DoInv();
        DoSin();
        break;
    case 'c':
        DoInv();
        DoCos();
        break;
    case 't':
        DoInv();
        DoTan();
        break;
    case 'R':
        DoHyp();
        DoSin();
        break;
    case 'D':
        DoHyp();
        DoCos();
        break;
    case 'U':
        DoHyp();
        DoTan();
        break;
    case 'r':
        DoInv();
        DoHyp();
        DoSin();
        break;
    case 'd':
        DoInv();
        DoHyp();
        DoCos();
        break;
    case 'u':
        DoHyp();
        DoInv();
        DoTan();
        break;
    case 'a': DoAbs(); break;
    case 'f': DoFloor(); break;
    case 'i': DoCeiling(); break;
    case 'g': DoSign(); break;
    case 'G': DoGamma(); break;
    case 'A': DoLnGamma(); break;
    case DecimalKeyCode: InputDecimalSeparator(); break;
    case ThousandsKeyCode: InputThousandsSeparator(); break;
    default: break;
    }
}

} // namespace vexl
