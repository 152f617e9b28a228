#include "Vexl.Resources.Calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexl;

namespace {

TEST(CalculatorStrings, KeysKeepTheirOrdinals) {
    EXPECT_EQ(VexlResCalcCount, 156);
    EXPECT_EQ(ectACKey, 0);
    EXPECT_EQ(ectCalculator, 2);
    EXPECT_EQ(ectErrorMsg, 34);
    EXPECT_EQ(ectErrorSeparator, 35);
    EXPECT_EQ(ect10toXPaper, 36);
    EXPECT_EQ(ectPaperErrLine, 70);
    EXPECT_EQ(ectPaperLine, 71);
    EXPECT_EQ(ectXpwrYPaper, 89);
    EXPECT_EQ(ectACHint, 90);
    EXPECT_EQ(ectXORHint, 140);
    EXPECT_EQ(ectComboBin, 141);
    EXPECT_EQ(ectChangeTruncate, 155);
}

TEST(CalculatorStrings, EveryKeyHasAnEnglishText) {
    TVexlCalculatorStrings Table;
    EXPECT_EQ(Table.TextCount(elEnglishInt), 156);
    for (int K = 0; K < VexlResCalcCount; ++K) {
        const auto Key = static_cast<TVexlResCalc>(K);
        EXPECT_TRUE(Table.HasText(elEnglishInt, Key)) << K;
        EXPECT_FALSE(Table.GetName(elEnglishInt, Key).empty()) << K;
    }
}

TEST(CalculatorStrings, EnglishTextsOfTheEngineAndTheCalculators) {
    struct Row {
        TVexlResCalc Key;
        const char* Text;
    };
    const std::vector<Row> Rows = {
        {ectDegAbbrev, "deg"},
        {ectGraAbbrev, "gra"},
        {ectRadAbbrev, "rad"},
        {ectUnknownFunction, "Unknown Function"},
        {ectErrorMsg, "Error!"},
        {ect10toXPaper, "10^x"},
        {ectAbsPaper, "abs"},
        {ectArccosPaper, "arccos"},
        {ectArcoshPaper, "arcosh"},
        {ectArcsinPaper, "arcsin"},
        {ectArctanPaper, "arctan"},
        {ectArsinhPaper, "arsinh"},
        {ectArtanhPaper, "artanh"},
        {ectCeilingPaper, "ceiling"},
        {ectCoshPaper, "cosh"},
        {ectCosPaper, "cos"},
        {ectEtoXPaper, "e^x"},
        {ectFloorPaper, "floor"},
        {ectGammaPaper, "gamma"},
        {ectInvertPaper, "1/x"},
        {ectInvLog2Paper, "2^x"},
        {ectLnGammaPaper, "ln gamma"},
        {ectLnPaper, "ln"},
        {ectLog2Paper, "log2"},
        {ectLogPaper, "log"},
        {ectMemAddPaper, "M+"},
        {ectMemClrPaper, "MC"},
        {ectMemRecPaper, "MR"},
        {ectMemSubPaper, "M-"},
        {ectPaperErrLine, "- - - - ERROR - - - -"},
        {ectPaperLine, "- - - - - - - - - - -"},
        {ectRoundPaper, "round"},
        {ectSignPaper, "sign"},
        {ectSinhPaper, "sinh"},
        {ectSinPaper, "sin"},
        {ectSqrtPaper, "sqrt"},
        {ectSquarePaper, "x^2"},
        {ectTanhPaper, "tanh"},
        {ectTanPaper, "tan"},
        {ectXpwrInvYPaper, "x ^ 1/y"},
        {ectXpwrYPaper, "x ^ y"},
        {ectCalculator, "Calculator"},
        {ectCKey, "C"},
        {ectCosKey, "cos"},
        {ectExpKey, "exp"},
        {ectHypKey, "hyp"},
        {ectInvAbbrev, "inv"},
        {ectLg2Key, "lg2"},
        {ectLnKey, "ln"},
        {ectLogKey, "log"},
        {ectMAddKey, "M+"},
        {ectMCKey, "MC"},
        {ectMRKey, "MR"},
        {ectMSubtractKey, "M-"},
        {ectSinKey, "sin"},
        {ectTanKey, "tan"},
        {ectACHint, "All Clear"},
        {ectAddHint, "Add"},
        {ectBackspaceHint, "BackSpace"},
        {ectCancelHint, "Exit and Do Not Transfer Result"},
        {ectChangeSignHint, "Change Sign"},
        {ectClearHint, "Clear"},
        {ectCopyHint, "Copy Value to ClipBoard"},
        {ectCosHint, "Cosine of Value"},
        {ectDecimalsHint, "Decimal Places"},
        {ectDivideHint, "Divide"},
        {ectExitHint, "Exit and Transfer Result"},
        {ectExpHint, "Exponent"},
        {ectHypHint, "Hyperbolic Operation"},
        {ectInvertHint, "Inverts the Value"},
        {ectInvHint, "Inverse Operation"},
        {ectLg2Hint, "Logarithm to Base 2"},
        {ectLnHint, "Natural Logarithm"},
        {ectLogHint, "Logarithm to Base 10"},
        {ectMAddHint, "Add To Memory"},
        {ectMCHint, "Clear Memory"},
        {ectMemoryHint, "Memory"},
        {ectMRHint, "Memory Recall"},
        {ectMSubtractHint, "Subtract From Memory"},
        {ectMultiplyHint, "Multiply"},
        {ectNaturalHint, "Natural Constant"},
        {ectPasteHint, "Paste Value from Clipboard"},
        {ectPercentHint, "x Percent of y"},
        {ectPiHint, "Pi (Constant)"},
        {ectPowerHint, "Raised to the Power of"},
        {ectRadHint, "Radians or Degrees"},
        {ectRootHint, "Square Roots the Value"},
        {ectSinHint, "Sine of Value"},
        {ectSquareHint, "Squares the Value"},
        {ectSubtractHint, "Subtract"},
        {ectTanHint, "Tangent of Value"},
        {ectValueHint, "Value"},
    };
    TVexlCalculatorStrings Table;
    for (const Row& R : Rows) EXPECT_EQ(Table.GetName(elEnglishInt, R.Key), R.Text) << R.Key;
}

TEST(CalculatorStrings, UnusedKeysHaveTextsOfTheirKind) {
    TVexlCalculatorStrings Table;
    EXPECT_EQ(Table.GetName(elEnglishInt, ectErrorSeparator), " - ");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectAddPaper), "+");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectSubtractPaper), "-");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectXORKey), "xor");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectSHLPaper), "shl");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectComboBin), "Bin");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectCombo16Bits), "16 bits");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectSpacingByte), "Byte Spacing");
    EXPECT_EQ(Table.GetName(elEnglishInt, ectChangeTruncate), "Truncate");
}

TEST(CalculatorStrings, TellingRowsOfTheTranslations) {
    struct Row {
        TVexlLanguage Language;
        TVexlResCalc Key;
        const char* Text;
    };
    const std::vector<Row> Rows = {
        {elBrazPort, ectErrorMsg, "Erro!"},
        {elChineseSimplified, ectErrorMsg, "\xE9\x94\x99\xE8\xAF\xAF!"},
        {elDanish, ectErrorMsg, "Fejl!"},
        {elNorwegian, ectErrorMsg, "Feil!"},
        {elSpanish, ectErrorMsg,
         "\xC2\xA1"
         "Error!"},
        {elBrazPort, ectPaperErrLine, "- - - - ERRO  - - - -"},
        {elChineseSimplified, ectPaperErrLine, "- - - - \xE9\x94\x99\xE8\xAF\xAF - - - -"},
        {elDanish, ectPaperErrLine, "- - - - FEJL - - - -"},
        {elNorwegian, ectPaperErrLine, "- - - - FEIL - - - -"},
        {elGerman, ectCalculator, "Rechner"},
        {elFrench, ectCalculator, "Calculatrice"},
        {elDanish, ectCalculator, "Lommeregner"},
    };
    TVexlCalculatorStrings Table;
    for (const Row& R : Rows) {
        EXPECT_TRUE(Table.HasText(R.Language, R.Key)) << R.Language << " " << R.Key;
        EXPECT_EQ(Table.GetName(R.Language, R.Key), R.Text) << R.Language << " " << R.Key;
    }
}

TEST(CalculatorStrings, CoverageOfTheLanguages) {
    // 621 entries: the 156 English texts and the translations of ten languages.
    struct Coverage {
        TVexlLanguage Language;
        int Entries;
    };
    const std::vector<Coverage> Languages = {
        {elEnglishInt, 156}, {elBrazPort, 67},  {elChineseSimplified, 70},
        {elCzech, 35},       {elDanish, 47},    {elFrench, 38},
        {elGerman, 34},      {elNorwegian, 41}, {elPolish, 36},
        {elRussian, 41},     {elSpanish, 56},
    };
    TVexlCalculatorStrings Table;
    EXPECT_EQ(Table.TextCount(), 621);
    for (const Coverage& C : Languages) {
        EXPECT_EQ(Table.TextCount(C.Language), C.Entries) << C.Language;
        // A translation is a text of its own, never blank.
        for (int K = 0; K < VexlResCalcCount; ++K) {
            const auto Key = static_cast<TVexlResCalc>(K);
            if (Table.HasText(C.Language, Key)) {
                EXPECT_FALSE(Table.GetName(C.Language, Key).empty()) << C.Language << " " << K;
            }
        }
    }
}

TEST(CalculatorStrings, MissingTranslationsFallBackToEnglish) {
    TVexlCalculatorStrings Table;
    EXPECT_EQ(Table.GetName(elEnglishUS, ectErrorMsg), "Error!");
    EXPECT_EQ(Table.GetName(elGerman, ectErrorMsg), "Error!");
    EXPECT_FALSE(Table.HasText(elGerman, ectErrorMsg));
    EXPECT_EQ(Table.GetName(elSpanish, ectPaperErrLine), "- - - - ERROR - - - -");
    EXPECT_EQ(Table.GetName(elUSER, ectRoundPaper), "round");
    for (TVexlLanguage L : {elEnglishUS, elFinnish, elSwedish, elUSER})
        EXPECT_EQ(Table.TextCount(L), 0) << L;
}

TEST(CalculatorStrings, TranslationsLeaveTheTrailWordsEnglish) {
    // The trail keeps the same function words in every language.
    TVexlCalculatorStrings Table;
    for (int L = 0; L < VexlLanguageCount; ++L) {
        const auto Language = static_cast<TVexlLanguage>(L);
        EXPECT_EQ(Table.GetName(Language, ectSinPaper), "sin") << L;
        EXPECT_EQ(Table.GetName(Language, ectPaperLine), "- - - - - - - - - - -") << L;
    }
}

TEST(CalculatorStrings, NameEventMayReplaceTheText) {
    TVexlCalculatorStrings Table;
    std::vector<std::string> Seen;
    Table.OnGetName = [&](TObject* Sender, TVexlLanguage Language, TVexlResCalc Key,
                          std::string& Text) {
        EXPECT_EQ(Sender, &Table);
        Seen.push_back(std::to_string(Language) + ":" + std::to_string(Key) + ":" + Text);
        if (Key == ectCalculator) Text.clear();
    };
    EXPECT_EQ(Table.GetName(elDanish, ectCalculator), "");
    EXPECT_EQ(Table.GetName(elDanish, ectErrorMsg), "Fejl!");
    EXPECT_EQ(Table.GetName(elFinnish, ectValueHint), "Value");
    EXPECT_EQ(Seen, (std::vector<std::string>{"5:2:Lommeregner", "5:34:Fejl!", "6:138:Value"}));
}

TEST(CalculatorStrings, EachTableChangesItsTextsForItselfOnly) {
    // Every engine's table starts from the same built-in texts; a change made through one
    // must reach neither the others nor the tables made after it.
    TVexlCalculatorStrings First;
    TVexlCalculatorStrings Second;
    First.SetText(elEnglishInt, ectErrorMsg, "Oops");
    First.AddText(elUSER, ectDegAbbrev, "Grd");
    First.RemoveText(elDanish, ectErrorMsg);
    Second.RemoveText(elEnglishInt, ectSinPaper);

    EXPECT_EQ(First.GetName(elEnglishInt, ectErrorMsg), "Oops");
    EXPECT_EQ(First.GetName(elUSER, ectDegAbbrev), "Grd");
    EXPECT_EQ(First.GetName(elDanish, ectErrorMsg), "Oops"); // falls back to its English
    EXPECT_EQ(First.GetName(elEnglishInt, ectSinPaper), "sin");
    EXPECT_EQ(Second.GetName(elEnglishInt, ectErrorMsg), "Error!");
    EXPECT_EQ(Second.GetName(elDanish, ectErrorMsg), "Fejl!");
    EXPECT_FALSE(Second.HasText(elUSER, ectDegAbbrev));
    EXPECT_EQ(Second.GetName(elEnglishInt, ectSinPaper), "");
    EXPECT_EQ(Second.TextCount(elEnglishInt), VexlResCalcCount - 1);

    const TVexlCalculatorStrings Later;
    EXPECT_EQ(Later.GetName(elEnglishInt, ectErrorMsg), "Error!");
    EXPECT_EQ(Later.GetName(elDanish, ectErrorMsg), "Fejl!");
    EXPECT_EQ(Later.GetName(elEnglishInt, ectSinPaper), "sin");
    EXPECT_FALSE(Later.HasText(elUSER, ectDegAbbrev));
    EXPECT_EQ(Later.TextCount(elEnglishInt), VexlResCalcCount);
}

} // namespace
