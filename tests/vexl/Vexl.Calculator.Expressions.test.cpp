#include "Vexl.Calculator.Expressions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexl;

namespace {

// The keys read from Text, written as the command line names them ("inv sin 3 0"), or
// "unknown: <word>".
std::string Read(const std::string& Text, const TVexlExpressionContext& Context) {
    std::vector<TVexlCalcKeyPress> Keys{{TVexlCalcKey::Pi}}; // replaced by the reader
    std::string Unknown = "stale";
    if (!ReadExpression(Text, Context, Keys, Unknown)) {
        EXPECT_TRUE(Keys.empty()) << Text;
        return "unknown: " + Unknown;
    }
    EXPECT_TRUE(Unknown.empty()) << Text;
    std::string Result;
    for (const TVexlCalcKeyPress& Key : Keys) {
        if (!Result.empty()) Result += ' ';
        Result += CalcKeyPressName(Key);
    }
    return Result;
}

class ExpressionReader : public ::testing::Test {
protected:
    void SetUp() override {
        Settings = InvariantFormatSettings();
        Context.Settings = &Settings;
        Context.CurrencyString = "$";
        Context.Variables[1] = 2.5L;
        Context.Variables[2] = -4;
        Context.Variables[9] = 1e30L;
    }
    std::string Read(const std::string& Text) { return ::Read(Text, Context); }

    TFormatSettings Settings;
    TVexlExpressionContext Context;
};

struct Case {
    const char* Text;
    const char* Keys;
};

TEST_F(ExpressionReader, ReadsNumbersSignsAndWords) {
    const Case Cases[] = {
        {"", ""},
        {"   ", ""},
        {"2 x (3 + 4)", "2 * ( 3 + 4 )"},
        {"12.5 * 2 = 5", "1 2 . 5 * 2 = 5"},
        {"9 / 3 ^ 2 % 7", "9 / 3 ^ 2 % 7"},
        {"27 @ 3", "2 7 inv ^ 3"},
        {"2e3+1", "2 E 3 + 1"},
        {"1.5e-3", "1 . 5 E - 3"},
        {"2 e +5", "2 E + 5"},
        {"sqrt 9 ln 1 log 2 lg2 8", "sqrt 9 ln 1 log 2 lg2 8"},
        {"exp 1", "inv ln 1"},
        {"SIN 30 Cos tAn", "sin 3 0 cos tan"},
        {"arcsin invsin arccos invcos arctan invtan",
         "inv sin inv sin inv cos inv cos inv tan inv tan"},
        {"sinh hypsin cosh hypcos tanh hyptan", "hyp sin hyp sin hyp cos hyp cos hyp tan hyp tan"},
        {"arsinh invhypsin hypinvsin", "inv hyp sin inv hyp sin inv hyp sin"},
        {"arcosh invhypcos hypinvcos", "inv hyp cos inv hyp cos inv hyp cos"},
        {"artanh invhyptan hypinvtan", "inv hyp tan inv hyp tan inv hyp tan"},
        {"abs floor ceil ceiling sgn sign gamma lngamma",
         "abs floor ceil ceil sign sign gamma lngamma"},
        {"pi rnd mc mr madd msub", "pi rnd MC MR M+ M-"},
        // One trailing digit is split off a word; a word starting with x is times and the
        // rest.
        {"3x2", "3 * 2"},
        {"sin3", "sin 3"},
        {"2xpi", "2 * pi"},
        {"x", ""},
        // Trailing operators have nothing to work on.
        {"2 + 3 *", "2 + 3"},
        {"5 x", "5"},
        {"1 - - ", "1 -"},
        // The currency string is dropped, in any case of its letters.
        {"$5 + 2$", "5 + 2"},
        // The thousands separator adds nothing.
        {"1,234.5", "1 2 3 4 . 5"},
        {"\t2\n+\r3", "2 + 3"},
    };
    for (const Case& C : Cases) EXPECT_EQ(Read(C.Text), C.Keys) << C.Text;

    // Variables come in as their values: 18 decimals, a large one in scientific notation
    // whose exponent mark is read as the exponent key.
    std::string Zeros;
    for (int I = 0; I < 17; ++I) Zeros += " 0";
    EXPECT_EQ(Read("var1 * VAR2"), "2 . 5" + Zeros + " * - 4 ." + Zeros + " 0");
    EXPECT_EQ(Read("var9"), "1 ." + Zeros + " E + 3 0");
}

TEST_F(ExpressionReader, ReadsEveryWordTheMainWindowWrites) {
    // The texts the window appends to its expression for its keys and menu items, each
    // read back as the key it stands for.
    const Case Cases[] = {
        {" Sin ", "sin"},
        {" Cos ", "cos"},
        {" Tan ", "tan"},
        {" Log ", "log"},
        {" Ln ", "ln"},
        {" Lg2 ", "lg2"},
        {" Sqrt ", "sqrt"},
        {" Sqr ", "sqr"},
        {" Invert ", "1/x"},
        {" ChangeSign ", "+/-"},
        {" Inv ", "inv"},
        {" Hyp ", "hyp"},
        {" rad ", "rad"},
        {" deg ", "deg"},
        {" gra ", "gra"},
        {" Pi ", "pi"},
        {" NaturalConstant ", "econst"},
        {" MC  ", "MC"},
        {" MAdd ", "M+"},
        {" MSub ", "M-"},
        {" MR ", "MR"},
        {" Abs ", "abs"},
        {" Ceil ", "ceil"},
        {" Floor ", "floor"},
        {" Gamma ", "gamma"},
        {" LnGamma ", "lngamma"},
        {" Rnd ", "rnd"},
        {" Sign ", "sign"},
        {" (", "("},
        {") ", ")"},
        {"e", "E"},
        {"=", "="},
        {"%", "%"},
        // A run as the window writes it: 5, square, +, inv, power (root), 3, =.
        {"5 Sqr + Inv ^3", "5 sqr + inv ^ 3"},
        {"2 ChangeSign * Inv  Hyp  Sin 1", "2 +/- * inv hyp sin 1"},
        {" deg  Sin 30", "deg sin 3 0"},
        {"1 Invert  NaturalConstant ", "1 1/x econst"},
    };
    for (const Case& C : Cases) EXPECT_EQ(Read(C.Text), C.Keys) << C.Text;
}

TEST_F(ExpressionReader, NamesAnUnknownWordAndReadsNothing) {
    const Case Cases[] = {
        {"foo", "unknown: foo"},
        {"2 + Foo * 3", "unknown: foo"},
        {"foo3", "unknown: foo"},
        {"xfoo", "unknown: foo"},
        {"sin cosine", "unknown: cosine"},
        {"sqrtq", "unknown: sqrtq"},
        {"var", "unknown: var"},
        {"2 \xC3\xA9t\xC3\xA9", "unknown: \xC3\xA9t\xC3\xA9"},
        {"\xC3\x89T\xC3\x89", "unknown: \xC3\xA9t\xC3\xA9"}, // lowered beyond ASCII
        {"1 \xFF", "unknown: \xFF"},
        {"ee", "unknown: ee"},
    };
    for (const Case& C : Cases) EXPECT_EQ(Read(C.Text), C.Keys) << C.Text;
}

TEST_F(ExpressionReader, UsesTheSeparatorsAndAngleNamesItIsGiven) {
    Context.DecimalSeparator = ",";
    Context.ThousandSeparator = "\xE2\x80\xAF"; // U+202F
    Context.CurrencyString = "\xE2\x82\xAC";    // €
    EXPECT_EQ(Read("1\xE2\x80\xAF"
                   "234,5 \xE2\x82\xAC"),
              "1 2 3 4 . 5");
    // "." is no separator now: it is a word of its own that no key stands for.
    EXPECT_EQ(Read("1.5"), "unknown: .");

    Context.AngleNames = {"Bog", "Grd", ""};
    EXPECT_EQ(Read("bog GRD rad gra"), "rad deg rad gra");
    EXPECT_EQ(Read("gon"), "unknown: gon");
}

} // namespace
