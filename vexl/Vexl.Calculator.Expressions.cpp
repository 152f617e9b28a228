#include "Vexl.Calculator.Expressions.h"

#include "Vexl.Calculator.Engine.h"
#include "Vexl.Math.Conversions.h"

#include <algorithm>
#include <string_view>

namespace vexl {

namespace {

using K = TVexlCalcKey;

using TWord = TVexlExpressionWord;

constexpr TWord Words[] = {
    {"x", 0, K::Multiply},
    {"pi", 0, K::Pi},
    {"e", 0, K::Exp},
    {"exp", 'n', K::Ln},
    {"sqrt", 'Q', K::SqRoot},
    {"log", 'L', K::Log},
    {"ln", 'N', K::Ln},
    {"lg2", 'W', K::Lg2},
    {"cos", 'C', K::Cos},
    {"sin", 'S', K::Sin},
    {"tan", 'T', K::Tan},
    {"arccos", 'c', K::Cos},
    {"invcos", 'c', K::Cos},
    {"arcsin", 's', K::Sin},
    {"invsin", 's', K::Sin},
    {"arctan", 't', K::Tan},
    {"invtan", 't', K::Tan},
    {"cosh", 'D', K::Cos},
    {"hypcos", 'D', K::Cos},
    {"sinh", 'R', K::Sin},
    {"hypsin", 'R', K::Sin},
    {"tanh", 'U', K::Tan},
    {"hyptan", 'U', K::Tan},
    {"arcosh", 'd', K::Cos},
    {"invhypcos", 'd', K::Cos},
    {"hypinvcos", 'd', K::Cos},
    {"arsinh", 'r', K::Sin},
    {"invhypsin", 'r', K::Sin},
    {"hypinvsin", 'r', K::Sin},
    {"artanh", 'u', K::Tan},
    {"invhyptan", 'u', K::Tan},
    {"hypinvtan", 'u', K::Tan},
    {"abs", 'a', K::Abs},
    {"floor", 'f', K::Floor},
    {"ceil", 'i', K::Ceiling},
    {"ceiling", 'i', K::Ceiling},
    {"sgn", 'g', K::Sign},
    {"sign", 'g', K::Sign},
    {"gamma", 'G', K::Gamma},
    {"lngamma", 'A', K::LnGamma},
    {"mc", 0, K::MemoryClear},
    {"mr", 0, K::MemoryRecall},
    {"madd", 0, K::MemoryAdd},
    {"msub", 0, K::MemorySubtract},
    {"rnd", 0, K::Random},
    // The words of the main window's expression text.
    {"sqr", 0, K::Square},
    {"invert", 0, K::Invert},
    {"changesign", 0, K::ChangeSign},
    {"inv", 0, K::Inv},
    {"hyp", 0, K::Hyp},
    {"naturalconstant", 0, K::NaturalConstant},
    {"rad", 0, K::Radians},
    {"deg", 0, K::Degrees},
    {"gra", 0, K::Grads},
};

// A separator compared with one character of the text: the first byte settles most.
bool SameText(std::string_view Ch, const std::string& Separator) {
    return Ch.size() == Separator.size() && !Ch.empty() && Ch[0] == Separator[0] && Ch == Separator;
}

bool IsAsciiDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}

// The keys of one-character codes: digits, the separators and the signs.
void AppendCharKey(char Ch, std::vector<TVexlCalcKeyPress>& Keys) {
    if (IsAsciiDigit(Ch)) {
        Keys.push_back({K::Digit, Ch - '0'});
        return;
    }
    switch (Ch) {
    case '+': Keys.push_back({K::Add}); break;
    case '-': Keys.push_back({K::Subtract}); break;
    case '*': Keys.push_back({K::Multiply}); break;
    case '/': Keys.push_back({K::Divide}); break;
    case '^': Keys.push_back({K::Power}); break;
    case '%': Keys.push_back({K::Percent}); break;
    case '(': Keys.push_back({K::LeftBracket}); break;
    case ')': Keys.push_back({K::RightBracket}); break;
    case '=': Keys.push_back({K::Equals}); break;
    case '@':
        // The root: the power key with inverse on.
        Keys.push_back({K::Inv});
        Keys.push_back({K::Power});
        break;
    default: break;
    }
}

// Removes every occurrence of What from Lowered (a lowered text), letters compared
// without case.
std::string RemoveIgnoringCase(std::string Lowered, const std::string& What) {
    if (What.empty()) return Lowered;
    const std::string LowerWhat = LowerText(What);
    size_t Pos = Lowered.find(LowerWhat);
    if (Pos == std::string::npos) return Lowered;
    std::string Result;
    Result.reserve(Lowered.size());
    size_t From = 0;
    for (; Pos != std::string::npos; Pos = Lowered.find(LowerWhat, From)) {
        Result.append(Lowered, From, Pos - From);
        From = Pos + LowerWhat.size();
    }
    Result.append(Lowered, From, std::string::npos);
    return Result;
}

// var0 to var9 in a lowered text replaced by the variables' values, lowered.
std::string SubstituteVariables(std::string Result, const TVexlExpressionContext& Context) {
    if (Result.find(VariableWordPrefix) == std::string::npos) return Result;
    const TFormatSettings& Settings =
        Context.Settings ? *Context.Settings : DefaultFormatSettings();
    for (int I = 0; I <= 9; ++I) {
        const std::string Name = VariableWordPrefix + std::to_string(I);
        size_t Pos = Result.find(Name);
        if (Pos == std::string::npos) continue;
        // Number texts come with an upper-case exponent mark.
        const std::string Value =
            LowerText(FloatToFixedText(Context.Variables[static_cast<size_t>(I)], 19, Settings));
        // Built anew in one pass: replacing in place would move the rest of a long text
        // for every name.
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

class TReader {
public:
    TReader(const TVexlExpressionContext& Context, std::vector<TVexlCalcKeyPress>& Keys)
        : FContext(Context), FKeys(Keys) {}

    // The keys of word W appended; false (W kept in Unknown) when W is no word.
    bool AppendWord(const std::string& W) {
        const std::string_view Wanted = W;
        for (const TWord& Entry : Words)
            if (Entry.Word.size() == Wanted.size() && Entry.Word[0] == Wanted[0] &&
                Wanted == Entry.Word) {
                AppendEntry(Entry);
                return true;
            }
        static constexpr TVexlCalcKey AngleKeys[] = {K::Radians, K::Degrees, K::Grads};
        for (size_t I = 0; I < FContext.AngleNames.size(); ++I) {
            const std::string Name = FContext.AngleName ? FContext.AngleName(static_cast<int>(I))
                                                        : FContext.AngleNames[I];
            if (!Name.empty() && W == LowerText(Name)) {
                FKeys.push_back({AngleKeys[I]});
                return true;
            }
        }
        return false;
    }

    // A complete word: the word itself, else the word and its last digit ("x3", "sin3"),
    // else times and the rest ("xpi"). Returns false with the word that failed.
    bool FlushWord(std::string& W, std::string& Unknown) {
        const std::string Word = std::move(W);
        W.clear();
        if (AppendWord(Word)) return true;
        if (IsAsciiDigit(Word.back())) {
            const std::string Rest = Word.substr(0, Word.size() - 1);
            if (!Rest.empty() && !AppendWord(Rest)) {
                Unknown = Rest;
                return false;
            }
            AppendCharKey(Word.back(), FKeys);
            return true;
        }
        if (Word[0] == 'x') {
            FKeys.push_back({K::Multiply});
            const std::string Rest = Word.substr(1);
            if (!Rest.empty() && !AppendWord(Rest)) {
                Unknown = Rest;
                return false;
            }
            return true;
        }
        Unknown = Word;
        return false;
    }

private:
    void AppendEntry(const TWord& Entry) {
        if (!Entry.FunctionCode) {
            FKeys.push_back({Entry.Key});
            return;
        }
        // A function code is its key pressed under the code's toggles.
        const TVexlFunctionCode* F = FindFunctionCode(Entry.FunctionCode);
        if (F->Inv) FKeys.push_back({K::Inv});
        if (F->Hyp) FKeys.push_back({K::Hyp});
        FKeys.push_back({F->Key});
    }

    const TVexlExpressionContext& FContext;
    std::vector<TVexlCalcKeyPress>& FKeys;
};

} // namespace

namespace {

// What one byte of the lowered text is to the reader.
enum TByteKind : unsigned char {
    bkOther,     // part of a word
    bkBlank,     // a control character or blank: ends a word
    bkDigit,     // 0 to 9
    bkOperator,  // + - / * ^ % @ ( ) =
    bkThousands, // the one-byte thousands separator: dropped
    bkDecimal,   // the one-byte decimal separator
    bkLead,      // the first byte of a multi-byte character (or a stray byte)
};

constexpr std::array<TByteKind, 256> ByteKinds = [] {
    std::array<TByteKind, 256> Kinds{};
    for (int C = 0; C <= 32; ++C) Kinds[static_cast<size_t>(C)] = bkBlank;
    for (int C = '0'; C <= '9'; ++C) Kinds[static_cast<size_t>(C)] = bkDigit;
    for (const char C : std::string_view("+-/*^%@()="))
        Kinds[static_cast<unsigned char>(C)] = bkOperator;
    for (int C = 0x80; C <= 0xFF; ++C) Kinds[static_cast<size_t>(C)] = bkLead;
    return Kinds;
}();

// Operators at the end of the text have nothing to work on.
bool IsTrailingOperator(char C) {
    return std::string_view("+-*/^@x").find(C) != std::string_view::npos;
}

} // namespace

bool ReadExpression(const std::string& T, const TVexlExpressionContext& Context,
                    std::vector<TVexlCalcKeyPress>& Keys, std::string& UnknownWord) {
    Keys.clear();
    UnknownWord.clear();
    // The lowered text of an ordinary expression is built in a buffer that keeps its room
    // between calls (a long pasted text gets its own, not kept).
    thread_local std::string Buffer;
    std::string Own;
    std::string& Text = T.size() <= 4096 ? Buffer : Own;
    LowerTextInto(T, Text);
    if (!Context.CurrencyString.empty())
        Text = RemoveIgnoringCase(std::move(Text), Context.CurrencyString);
    // The text is read between Begin and End: blanks trimmed at both ends, then trailing
    // operators dropped, without copying it.
    size_t Begin = 0;
    size_t End = Text.size();
    while (Begin < End && ByteKinds[static_cast<unsigned char>(Text[Begin])] == bkBlank) ++Begin;
    while (End > Begin && ByteKinds[static_cast<unsigned char>(Text[End - 1])] == bkBlank) --End;
    while (End > Begin && IsTrailingOperator(Text[End - 1])) --End;
    if (Text.find(VariableWordPrefix, Begin) < End) {
        Text = SubstituteVariables(Text.substr(Begin, End - Begin), Context);
        Begin = 0;
        End = Text.size();
    }
    // Most characters give at most one key: one growth instead of many.
    Keys.reserve(End - Begin + 1);

    const std::string& DecSep = Context.DecimalSeparator;
    const std::string& ThouSep = Context.ThousandSeparator;
    // The byte kinds with the one-byte ASCII separators marked. A blank stays a blank; the
    // thousands separator comes before the decimal separator, which comes before the
    // operators and digits.
    std::array<TByteKind, 256> Kinds = ByteKinds;
    auto Mark = [&](const std::string& Separator, TByteKind Kind) {
        if (Separator.size() != 1) return;
        TByteKind& K = Kinds[static_cast<unsigned char>(Separator[0])];
        if (K != bkBlank && K != bkLead && K != bkThousands) K = Kind;
    };
    Mark(ThouSep, bkThousands);
    Mark(DecSep, bkDecimal);

    TReader Reader(Context, Keys);
    std::string Word;
    std::string Unknown;
    // An operator or the decimal separator (C its first byte): ends the word before it,
    // except for the sign after an exponent mark.
    auto OperatorKey = [&](char C, bool Decimal) {
        if (Word == "e" && (C == '+' || C == '-')) {
            // The sign of an exponent: "1.5e-3".
            Keys.push_back({K::Exp});
            Word.clear();
        } else if (!Word.empty() && !Reader.FlushWord(Word, Unknown)) {
            return false;
        }
        if (Decimal)
            Keys.push_back({K::DecimalSeparator});
        else
            AppendCharKey(C, Keys);
        return true;
    };
    auto Fail = [&] {
        UnknownWord = Unknown;
        Keys.clear();
        return false;
    };
    size_t Pos = Begin;
    while (Pos < End) {
        const char C = Text[Pos];
        const auto Byte = static_cast<unsigned char>(C);
        switch (Kinds[Byte]) {
        case bkBlank:
            ++Pos;
            if (!Word.empty() && !Reader.FlushWord(Word, Unknown)) return Fail();
            break;
        case bkThousands:
            // skipped: the number is built by the keys, separators add nothing
            ++Pos;
            break;
        case bkOperator:
        case bkDecimal:
            ++Pos;
            if (!OperatorKey(C, Kinds[Byte] == bkDecimal)) return Fail();
            break;
        case bkDigit:
            ++Pos;
            if (Word.empty()) {
                // A run of digits, one key each.
                Keys.push_back({K::Digit, C - '0'});
                while (Pos < End && Kinds[static_cast<unsigned char>(Text[Pos])] == bkDigit)
                    Keys.push_back({K::Digit, Text[Pos++] - '0'});
            } else if (Word == "e") {
                // An exponent's digits: "2e3".
                Keys.push_back({K::Exp});
                Keys.push_back({K::Digit, C - '0'});
                Word.clear();
            } else {
                Word += C;
            }
            break;
        case bkLead: {
            const size_t Len = std::min(Utf8SequenceLength(Byte), End - Pos);
            const std::string_view Ch(Text.data() + Pos, Len);
            Pos += Len;
            if (SameText(Ch, ThouSep)) {
                // skipped, as above
            } else if (SameText(Ch, DecSep)) {
                if (!OperatorKey(C, true)) return Fail();
            } else {
                Word += Ch;
            }
            break;
        }
        default:
            ++Pos;
            Word += C;
            break;
        }
    }
    if (!Word.empty() && !Reader.FlushWord(Word, Unknown)) return Fail();
    return true;
}

std::span<const TVexlExpressionWord> ExpressionWords() {
    return Words;
}

} // namespace vexl
