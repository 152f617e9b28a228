#include "Vexl.Resources.Calculator.h"

namespace vexl {

TVexlCalculatorStrings::TVexlCalculatorStrings() {
    // International English: every key, in table order.
    AddText(elEnglishInt, ectACKey, "AC");
    AddText(elEnglishInt, ectANDKey, "and");
    AddText(elEnglishInt, ectCalculator, "Calculator");
    AddText(elEnglishInt, ectCKey, "C");
    AddText(elEnglishInt, ectClKey, "Cl");
    AddText(elEnglishInt, ectCosKey, "cos");
    AddText(elEnglishInt, ectDegAbbrev, "deg");
    AddText(elEnglishInt, ectExpKey, "exp");
    AddText(elEnglishInt, ectGraAbbrev, "gra");
    AddText(elEnglishInt, ectHypKey, "hyp");
    AddText(elEnglishInt, ectInvAbbrev, "inv");
    AddText(elEnglishInt, ectLg2Key, "lg2");
    AddText(elEnglishInt, ectLnKey, "ln");
    AddText(elEnglishInt, ectLogKey, "log");
    AddText(elEnglishInt, ectMAddKey, "M+");
    AddText(elEnglishInt, ectMCKey, "MC");
    AddText(elEnglishInt, ectMODKey, "mod");
    AddText(elEnglishInt, ectMRKey, "MR");
    AddText(elEnglishInt, ectMSubtractKey, "M-");
    AddText(elEnglishInt, ectNANDKey, "nand");
    AddText(elEnglishInt, ectNEGKey, "neg");
    AddText(elEnglishInt, ectNORKey, "nor");
    AddText(elEnglishInt, ectNOTKey, "not");
    AddText(elEnglishInt, ectORKey, "or");
    AddText(elEnglishInt, ectRadAbbrev, "rad");
    AddText(elEnglishInt, ectROLKey, "rol");
    AddText(elEnglishInt, ectRORKey, "ror");
    AddText(elEnglishInt, ectSHLKey, "shl");
    AddText(elEnglishInt, ectSHRKey, "shr");
    AddText(elEnglishInt, ectSinKey, "sin");
    AddText(elEnglishInt, ectTanKey, "tan");
    AddText(elEnglishInt, ectUnknownFunction, "Unknown Function");
    AddText(elEnglishInt, ectXNORKey, "xnor");
    AddText(elEnglishInt, ectXORKey, "xor");
    AddText(elEnglishInt, ectErrorMsg, "Error!");
    AddText(elEnglishInt, ectErrorSeparator, " - ");
    AddText(elEnglishInt, ect10toXPaper, "10^x");
    AddText(elEnglishInt, ectAbsPaper, "abs");
    AddText(elEnglishInt, ectAddPaper, "+");
    AddText(elEnglishInt, ectANDPaper, "and");
    AddText(elEnglishInt, ectArccosPaper, "arccos");
    AddText(elEnglishInt, ectArcoshPaper, "arcosh");
    AddText(elEnglishInt, ectArcsinPaper, "arcsin");
    AddText(elEnglishInt, ectArctanPaper, "arctan");
    AddText(elEnglishInt, ectArsinhPaper, "arsinh");
    AddText(elEnglishInt, ectArtanhPaper, "artanh");
    AddText(elEnglishInt, ectCeilingPaper, "ceiling");
    AddText(elEnglishInt, ectCoshPaper, "cosh");
    AddText(elEnglishInt, ectCosPaper, "cos");
    AddText(elEnglishInt, ectDividePaper, "/");
    AddText(elEnglishInt, ectEtoXPaper, "e^x");
    AddText(elEnglishInt, ectFloorPaper, "floor");
    AddText(elEnglishInt, ectGammaPaper, "gamma");
    AddText(elEnglishInt, ectInvertPaper, "1/x");
    AddText(elEnglishInt, ectInvLog2Paper, "2^x");
    AddText(elEnglishInt, ectLnGammaPaper, "ln gamma");
    AddText(elEnglishInt, ectLnPaper, "ln");
    AddText(elEnglishInt, ectLog2Paper, "log2");
    AddText(elEnglishInt, ectLogPaper, "log");
    AddText(elEnglishInt, ectMemAddPaper, "M+");
    AddText(elEnglishInt, ectMemClrPaper, "MC");
    AddText(elEnglishInt, ectMemRecPaper, "MR");
    AddText(elEnglishInt, ectMemSubPaper, "M-");
    AddText(elEnglishInt, ectMODPaper, "mod");
    AddText(elEnglishInt, ectMultiplyPaper, "*");
    AddText(elEnglishInt, ectNANDPaper, "nand");
    AddText(elEnglishInt, ectNEGPaper, "neg");
    AddText(elEnglishInt, ectNORPaper, "nor");
    AddText(elEnglishInt, ectNOTPaper, "not");
    AddText(elEnglishInt, ectORPaper, "or");
    AddText(elEnglishInt, ectPaperErrLine, "- - - - ERROR - - - -");
    AddText(elEnglishInt, ectPaperLine, "- - - - - - - - - - -");
    AddText(elEnglishInt, ectROLPaper, "rol");
    AddText(elEnglishInt, ectRORPaper, "ror");
    AddText(elEnglishInt, ectRoundPaper, "round");
    AddText(elEnglishInt, ectSHLPaper, "shl");
    AddText(elEnglishInt, ectSHRPaper, "shr");
    AddText(elEnglishInt, ectSignPaper, "sign");
    AddText(elEnglishInt, ectSinhPaper, "sinh");
    AddText(elEnglishInt, ectSinPaper, "sin");
    AddText(elEnglishInt, ectSqrtPaper, "sqrt");
    AddText(elEnglishInt, ectSquarePaper, "x^2");
    AddText(elEnglishInt, ectSubtractPaper, "-");
    AddText(elEnglishInt, ectTanhPaper, "tanh");
    AddText(elEnglishInt, ectTanPaper, "tan");
    AddText(elEnglishInt, ectXNORPaper, "xnor");
    AddText(elEnglishInt, ectXORPaper, "xor");
    AddText(elEnglishInt, ectXpaper, "x");
    AddText(elEnglishInt, ectXpwrInvYPaper, "x ^ 1/y");
    AddText(elEnglishInt, ectXpwrYPaper, "x ^ y");
    AddText(elEnglishInt, ectACHint, "All Clear");
    AddText(elEnglishInt, ectAddHint, "Add");
    AddText(elEnglishInt, ectANDHint, "Bitwise AND");
    AddText(elEnglishInt, ectBackspaceHint, "BackSpace");
    AddText(elEnglishInt, ectBaseHint, "Number Base");
    AddText(elEnglishInt, ectBitsHint, "Number of Bits");
    AddText(elEnglishInt, ectCancelHint, "Exit and Do Not Transfer Result");
    AddText(elEnglishInt, ectChangeSignHint, "Change Sign");
    AddText(elEnglishInt, ectClearHint, "Clear");
    AddText(elEnglishInt, ectCopyHint, "Copy Value to ClipBoard");
    AddText(elEnglishInt, ectCosHint, "Cosine of Value");
    AddText(elEnglishInt, ectDecimalsHint, "Decimal Places");
    AddText(elEnglishInt, ectDivideHint, "Divide");
    AddText(elEnglishInt, ectExitHint, "Exit and Transfer Result");
    AddText(elEnglishInt, ectExpHint, "Exponent");
    AddText(elEnglishInt, ectHypHint, "Hyperbolic Operation");
    AddText(elEnglishInt, ectInvertHint, "Inverts the Value");
    AddText(elEnglishInt, ectInvHint, "Inverse Operation");
    AddText(elEnglishInt, ectLg2Hint, "Logarithm to Base 2");
    AddText(elEnglishInt, ectLnHint, "Natural Logarithm");
    AddText(elEnglishInt, ectLogHint, "Logarithm to Base 10");
    AddText(elEnglishInt, ectMAddHint, "Add To Memory");
    AddText(elEnglishInt, ectMCHint, "Clear Memory");
    AddText(elEnglishInt, ectMemoryHint, "Memory");
    AddText(elEnglishInt, ectMODHint, "Modulus (Remainder of Division)");
    AddText(elEnglishInt, ectMRHint, "Memory Recall");
    AddText(elEnglishInt, ectMSubtractHint, "Subtract From Memory");
    AddText(elEnglishInt, ectMultiplyHint, "Multiply");
    AddText(elEnglishInt, ectNANDHint, "Bitwise NAND");
    AddText(elEnglishInt, ectNaturalHint, "Natural Constant");
    AddText(elEnglishInt, ectNEGHint, "Negate (Two's Complement)");
    AddText(elEnglishInt, ectNORHint, "Bitwise NOR");
    AddText(elEnglishInt, ectNOTHint, "Bitwise NOT (One's Complement)");
    AddText(elEnglishInt, ectORHint, "Bitwise OR");
    AddText(elEnglishInt, ectPasteHint, "Paste Value from Clipboard");
    AddText(elEnglishInt, ectPercentHint, "x Percent of y");
    AddText(elEnglishInt, ectPiHint, "Pi (Constant)");
    AddText(elEnglishInt, ectPowerHint, "Raised to the Power of");
    AddText(elEnglishInt, ectRadHint, "Radians or Degrees");
    AddText(elEnglishInt, ectROLHint, "Rotate Bits Left");
    AddText(elEnglishInt, ectRootHint, "Square Roots the Value");
    AddText(elEnglishInt, ectRORHint, "Rotate Bits Right");
    AddText(elEnglishInt, ectSHLHint, "Shift Bits Left");
    AddText(elEnglishInt, ectSHRHint, "Shift Bits Right");
    AddText(elEnglishInt, ectSinHint, "Sine of Value");
    AddText(elEnglishInt, ectSquareHint, "Squares the Value");
    AddText(elEnglishInt, ectSubtractHint, "Subtract");
    AddText(elEnglishInt, ectTanHint, "Tangent of Value");
    AddText(elEnglishInt, ectValueHint, "Value");
    AddText(elEnglishInt, ectXNORHint, "Bitwise XNOR");
    AddText(elEnglishInt, ectXORHint, "Bitwise XOR");
    AddText(elEnglishInt, ectComboBin, "Bin");
    AddText(elEnglishInt, ectComboDec, "Dec");
    AddText(elEnglishInt, ectComboHex, "Hex");
    AddText(elEnglishInt, ectComboOct, "Oct");
    AddText(elEnglishInt, ectCombo16Bits, "16 bits");
    AddText(elEnglishInt, ectCombo32Bits, "32 bits");
    AddText(elEnglishInt, ectCombo64Bits, "64 bits");
    AddText(elEnglishInt, ectCombo8Bits, "8 bits");
    AddText(elEnglishInt, ectSpacingByte, "Byte Spacing");
    AddText(elEnglishInt, ectSpacingDWord, "DWord Spacing");
    AddText(elEnglishInt, ectSpacingNone, "No Spacing");
    AddText(elEnglishInt, ectSpacingWord, "Word Spacing");
    AddText(elEnglishInt, ectChangeClear, "Clear");
    AddText(elEnglishInt, ectChangeExtend, "Extend");
    AddText(elEnglishInt, ectChangeTruncate, "Truncate");

    // Translations. A key without an entry of its own falls back to English.
    // elBrazPort
    AddText(elBrazPort, ectErrorMsg, "Erro!");
    AddText(elBrazPort, ectPaperErrLine, "- - - - ERRO  - - - -");
    AddText(elBrazPort, ectCalculator, "Calculadora");
    AddText(elBrazPort, ectUnknownFunction, "Função Desconhecida");
    AddText(elBrazPort, ectAddHint, "Somar");
    AddText(elBrazPort, ectSubtractHint, "Subtrair");
    AddText(elBrazPort, ectMultiplyHint, "Multiplicar");
    AddText(elBrazPort, ectDivideHint, "Dividir");
    AddText(elBrazPort, ectClearHint, "Limpar");
    AddText(elBrazPort, ectACHint, "Limpar Tudo");
    AddText(elBrazPort, ectMemoryHint, "Memória");
    AddText(elBrazPort, ectValueHint, "Valor");
    AddText(elBrazPort, ectChangeSignHint, "Trocar Sinal");
    AddText(elBrazPort, ectDecimalsHint, "Casas Decimais");

    // elChineseSimplified
    AddText(elChineseSimplified, ectErrorMsg, "错误!");
    AddText(elChineseSimplified, ectPaperErrLine, "- - - - 错误 - - - -");
    AddText(elChineseSimplified, ectCalculator, "计算器");
    AddText(elChineseSimplified, ectAddHint, "加");
    AddText(elChineseSimplified, ectSubtractHint, "减");
    AddText(elChineseSimplified, ectMultiplyHint, "乘");
    AddText(elChineseSimplified, ectDivideHint, "除");
    AddText(elChineseSimplified, ectClearHint, "清除");
    AddText(elChineseSimplified, ectACHint, "全部清除");
    AddText(elChineseSimplified, ectValueHint, "数值");

    // elCzech
    AddText(elCzech, ectCalculator, "Kalkulačka");
    AddText(elCzech, ectClearHint, "Smazat");
    AddText(elCzech, ectMemoryHint, "Paměť");
    AddText(elCzech, ectValueHint, "Hodnota");

    // elDanish
    AddText(elDanish, ectErrorMsg, "Fejl!");
    AddText(elDanish, ectPaperErrLine, "- - - - FEJL - - - -");
    AddText(elDanish, ectCalculator, "Lommeregner");
    AddText(elDanish, ectClearHint, "Slet");
    AddText(elDanish, ectMemoryHint, "Hukommelse");
    AddText(elDanish, ectValueHint, "Værdi");

    // elFrench
    AddText(elFrench, ectCalculator, "Calculatrice");
    AddText(elFrench, ectAddHint, "Ajouter");
    AddText(elFrench, ectSubtractHint, "Soustraire");
    AddText(elFrench, ectMultiplyHint, "Multiplier");
    AddText(elFrench, ectDivideHint, "Diviser");
    AddText(elFrench, ectClearHint, "Effacer");
    AddText(elFrench, ectACHint, "Tout effacer");
    AddText(elFrench, ectChangeSignHint, "Changer le signe");
    AddText(elFrench, ectMemoryHint, "Mémoire");
    AddText(elFrench, ectValueHint, "Valeur");
    AddText(elFrench, ectLnHint, "Logarithme naturel");
    AddText(elFrench, ectSinHint, "Sinus de la valeur");
    AddText(elFrench, ectCosHint, "Cosinus de la valeur");
    AddText(elFrench, ectTanHint, "Tangente de la valeur");

    // elGerman
    AddText(elGerman, ectCalculator, "Rechner");
    AddText(elGerman, ectAddHint, "Addieren");
    AddText(elGerman, ectSubtractHint, "Subtrahieren");
    AddText(elGerman, ectMultiplyHint, "Multiplizieren");
    AddText(elGerman, ectDivideHint, "Dividieren");
    AddText(elGerman, ectClearHint, "Löschen");
    AddText(elGerman, ectACHint, "Alles löschen");
    AddText(elGerman, ectChangeSignHint, "Vorzeichen wechseln");
    AddText(elGerman, ectMemoryHint, "Speicher");
    AddText(elGerman, ectMCHint, "Speicher löschen");
    AddText(elGerman, ectValueHint, "Wert");
    AddText(elGerman, ectDecimalsHint, "Dezimalstellen");
    AddText(elGerman, ectLnHint, "Natürlicher Logarithmus");
    AddText(elGerman, ectSinHint, "Sinus des Wertes");
    AddText(elGerman, ectCosHint, "Kosinus des Wertes");
    AddText(elGerman, ectTanHint, "Tangens des Wertes");

    // elNorwegian
    AddText(elNorwegian, ectErrorMsg, "Feil!");
    AddText(elNorwegian, ectPaperErrLine, "- - - - FEIL - - - -");
    AddText(elNorwegian, ectCalculator, "Kalkulator");
    AddText(elNorwegian, ectClearHint, "Slett");
    AddText(elNorwegian, ectMemoryHint, "Minne");
    AddText(elNorwegian, ectValueHint, "Verdi");

    // elPolish
    AddText(elPolish, ectCalculator, "Kalkulator");
    AddText(elPolish, ectClearHint, "Wyczyść");
    AddText(elPolish, ectMemoryHint, "Pamięć");
    AddText(elPolish, ectValueHint, "Wartość");

    // elRussian
    AddText(elRussian, ectCalculator, "Калькулятор");
    AddText(elRussian, ectClearHint, "Очистить");
    AddText(elRussian, ectMemoryHint, "Память");
    AddText(elRussian, ectValueHint, "Значение");

    // elSpanish
    AddText(elSpanish, ectErrorMsg, "¡Error!");
    AddText(elSpanish, ectCalculator, "Calculadora");
    AddText(elSpanish, ectUnknownFunction, "Función Desconocida");
    AddText(elSpanish, ectAddHint, "Sumar");
    AddText(elSpanish, ectSubtractHint, "Restar");
    AddText(elSpanish, ectMultiplyHint, "Multiplicar");
    AddText(elSpanish, ectDivideHint, "Dividir");
    AddText(elSpanish, ectClearHint, "Borrar");
    AddText(elSpanish, ectACHint, "Borrar Todo");
    AddText(elSpanish, ectChangeSignHint, "Cambiar Signo");
    AddText(elSpanish, ectMemoryHint, "Memoria");
    AddText(elSpanish, ectValueHint, "Valor");
    AddText(elSpanish, ectDecimalsHint, "Posiciones Decimales");
    AddText(elSpanish, ectLnHint, "Logaritmo Natural");
    AddText(elSpanish, ectSinHint, "Seno del Valor");
    AddText(elSpanish, ectCosHint, "Coseno del Valor");
    AddText(elSpanish, ectTanHint, "Tangente del Valor");
}

} // namespace vexl
