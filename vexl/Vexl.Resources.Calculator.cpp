#include "Vexl.Resources.Calculator.h"

namespace vexl {

TVexlCalculatorStrings::TVexlCalculatorStrings() {
    static const TVexlCalculatorStrings BuiltIn{TBuildTag{}};
    ShareEntries(BuiltIn);
}

TVexlCalculatorStrings::TVexlCalculatorStrings(TBuildTag) {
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

    // Translations: the texts of each language, most visible first. A key without an
    // entry of its own falls back to English.
    static const TVexlTranslation<TVexlResCalc> Translations[] = {
        // elBrazPort
        {elBrazPort, ectCalculator, "Calculadora"},
        {elBrazPort, ectErrorMsg, "Erro!"},
        {elBrazPort, ectPaperErrLine, "- - - - ERRO  - - - -"},
        {elBrazPort, ectUnknownFunction, "Função Desconhecida"},
        {elBrazPort, ectACHint, "Limpar Tudo"},
        {elBrazPort, ectAddHint, "Somar"},
        {elBrazPort, ectSubtractHint, "Subtrair"},
        {elBrazPort, ectMultiplyHint, "Multiplicar"},
        {elBrazPort, ectDivideHint, "Dividir"},
        {elBrazPort, ectClearHint, "Limpar"},
        {elBrazPort, ectMemoryHint, "Memória"},
        {elBrazPort, ectValueHint, "Valor"},
        {elBrazPort, ectChangeSignHint, "Trocar Sinal"},
        {elBrazPort, ectDecimalsHint, "Casas Decimais"},
        {elBrazPort, ectBackspaceHint, "Retrocesso"},
        {elBrazPort, ectCancelHint, "Sair sem Transferir o Resultado"},
        {elBrazPort, ectExitHint, "Sair e Transferir o Resultado"},
        {elBrazPort, ectCopyHint, "Copiar Valor para a Área de Transferência"},
        {elBrazPort, ectPasteHint, "Colar Valor da Área de Transferência"},
        {elBrazPort, ectMAddHint, "Somar à Memória"},
        {elBrazPort, ectMSubtractHint, "Subtrair da Memória"},
        {elBrazPort, ectMCHint, "Limpar Memória"},
        {elBrazPort, ectMRHint, "Recuperar Memória"},
        {elBrazPort, ectSinHint, "Seno do Valor"},
        {elBrazPort, ectCosHint, "Cosseno do Valor"},
        {elBrazPort, ectTanHint, "Tangente do Valor"},
        {elBrazPort, ectLnHint, "Logaritmo Natural"},
        {elBrazPort, ectLogHint, "Logaritmo na Base 10"},
        {elBrazPort, ectLg2Hint, "Logaritmo na Base 2"},
        {elBrazPort, ectExpHint, "Expoente"},
        {elBrazPort, ectHypHint, "Operação Hiperbólica"},
        {elBrazPort, ectInvHint, "Operação Inversa"},
        {elBrazPort, ectInvertHint, "Inverte o Valor"},
        {elBrazPort, ectNaturalHint, "Constante Natural"},
        {elBrazPort, ectPercentHint, "x Por Cento de y"},
        {elBrazPort, ectPiHint, "Pi (Constante)"},
        {elBrazPort, ectPowerHint, "Elevado à Potência de"},
        {elBrazPort, ectRadHint, "Radianos ou Graus"},
        {elBrazPort, ectRootHint, "Raiz Quadrada do Valor"},
        {elBrazPort, ectSquareHint, "Eleva o Valor ao Quadrado"},
        {elBrazPort, ectBaseHint, "Base Numérica"},
        {elBrazPort, ectBitsHint, "Número de Bits"},
        {elBrazPort, ectANDHint, "E Bit a Bit"},
        {elBrazPort, ectORHint, "OU Bit a Bit"},
        {elBrazPort, ectXORHint, "OU Exclusivo Bit a Bit"},
        {elBrazPort, ectNOTHint, "NÃO Bit a Bit (Complemento de Um)"},
        {elBrazPort, ectNANDHint, "NÃO-E Bit a Bit"},
        {elBrazPort, ectNORHint, "NÃO-OU Bit a Bit"},
        {elBrazPort, ectXNORHint, "NÃO-OU Exclusivo Bit a Bit"},
        {elBrazPort, ectNEGHint, "Negar (Complemento de Dois)"},
        {elBrazPort, ectMODHint, "Módulo (Resto da Divisão)"},
        {elBrazPort, ectSHLHint, "Deslocar Bits à Esquerda"},
        {elBrazPort, ectSHRHint, "Deslocar Bits à Direita"},
        {elBrazPort, ectROLHint, "Rotacionar Bits à Esquerda"},
        {elBrazPort, ectRORHint, "Rotacionar Bits à Direita"},
        {elBrazPort, ectComboBin, "Bin"},
        {elBrazPort, ectComboDec, "Dec"},
        {elBrazPort, ectComboHex, "Hex"},
        {elBrazPort, ectComboOct, "Oct"},
        {elBrazPort, ectCombo8Bits, "8 bits"},
        {elBrazPort, ectCombo16Bits, "16 bits"},
        {elBrazPort, ectCombo32Bits, "32 bits"},
        {elBrazPort, ectCombo64Bits, "64 bits"},
        {elBrazPort, ectSpacingNone, "Sem Espaçamento"},
        {elBrazPort, ectSpacingByte, "Espaçamento por Byte"},
        {elBrazPort, ectSpacingWord, "Espaçamento por Word"},
        {elBrazPort, ectSpacingDWord, "Espaçamento por DWord"},
        // elChineseSimplified
        {elChineseSimplified, ectCalculator, "计算器"},
        {elChineseSimplified, ectErrorMsg, "错误!"},
        {elChineseSimplified, ectPaperErrLine, "- - - - 错误 - - - -"},
        {elChineseSimplified, ectUnknownFunction, "未知函数"},
        {elChineseSimplified, ectACHint, "全部清除"},
        {elChineseSimplified, ectAddHint, "加"},
        {elChineseSimplified, ectSubtractHint, "减"},
        {elChineseSimplified, ectMultiplyHint, "乘"},
        {elChineseSimplified, ectDivideHint, "除"},
        {elChineseSimplified, ectClearHint, "清除"},
        {elChineseSimplified, ectMemoryHint, "存储器"},
        {elChineseSimplified, ectValueHint, "数值"},
        {elChineseSimplified, ectChangeSignHint, "改变符号"},
        {elChineseSimplified, ectDecimalsHint, "小数位数"},
        {elChineseSimplified, ectBackspaceHint, "退格"},
        {elChineseSimplified, ectCancelHint, "退出且不传送结果"},
        {elChineseSimplified, ectExitHint, "退出并传送结果"},
        {elChineseSimplified, ectCopyHint, "复制数值到剪贴板"},
        {elChineseSimplified, ectPasteHint, "从剪贴板粘贴数值"},
        {elChineseSimplified, ectMAddHint, "加到存储器"},
        {elChineseSimplified, ectMSubtractHint, "从存储器减去"},
        {elChineseSimplified, ectMCHint, "清除存储器"},
        {elChineseSimplified, ectMRHint, "读取存储器"},
        {elChineseSimplified, ectSinHint, "数值的正弦"},
        {elChineseSimplified, ectCosHint, "数值的余弦"},
        {elChineseSimplified, ectTanHint, "数值的正切"},
        {elChineseSimplified, ectLnHint, "自然对数"},
        {elChineseSimplified, ectLogHint, "以10为底的对数"},
        {elChineseSimplified, ectLg2Hint, "以2为底的对数"},
        {elChineseSimplified, ectExpHint, "指数"},
        {elChineseSimplified, ectHypHint, "双曲运算"},
        {elChineseSimplified, ectInvHint, "反运算"},
        {elChineseSimplified, ectInvertHint, "取倒数"},
        {elChineseSimplified, ectNaturalHint, "自然常数"},
        {elChineseSimplified, ectPercentHint, "y 的百分之 x"},
        {elChineseSimplified, ectPiHint, "圆周率 (常数)"},
        {elChineseSimplified, ectPowerHint, "乘方"},
        {elChineseSimplified, ectRadHint, "弧度或角度"},
        {elChineseSimplified, ectRootHint, "求平方根"},
        {elChineseSimplified, ectSquareHint, "求平方"},
        {elChineseSimplified, ectBaseHint, "进制"},
        {elChineseSimplified, ectBitsHint, "位数"},
        {elChineseSimplified, ectANDHint, "按位与"},
        {elChineseSimplified, ectORHint, "按位或"},
        {elChineseSimplified, ectXORHint, "按位异或"},
        {elChineseSimplified, ectNOTHint, "按位非 (反码)"},
        {elChineseSimplified, ectNANDHint, "按位与非"},
        {elChineseSimplified, ectNORHint, "按位或非"},
        {elChineseSimplified, ectXNORHint, "按位同或"},
        {elChineseSimplified, ectNEGHint, "取负 (补码)"},
        {elChineseSimplified, ectMODHint, "取模 (除法余数)"},
        {elChineseSimplified, ectSHLHint, "左移"},
        {elChineseSimplified, ectSHRHint, "右移"},
        {elChineseSimplified, ectROLHint, "循环左移"},
        {elChineseSimplified, ectRORHint, "循环右移"},
        {elChineseSimplified, ectComboBin, "二进制"},
        {elChineseSimplified, ectComboDec, "十进制"},
        {elChineseSimplified, ectComboHex, "十六进制"},
        {elChineseSimplified, ectComboOct, "八进制"},
        {elChineseSimplified, ectCombo8Bits, "8 位"},
        {elChineseSimplified, ectCombo16Bits, "16 位"},
        {elChineseSimplified, ectCombo32Bits, "32 位"},
        {elChineseSimplified, ectCombo64Bits, "64 位"},
        {elChineseSimplified, ectSpacingNone, "无间隔"},
        {elChineseSimplified, ectSpacingByte, "按字节间隔"},
        {elChineseSimplified, ectSpacingWord, "按字间隔"},
        {elChineseSimplified, ectSpacingDWord, "按双字间隔"},
        {elChineseSimplified, ectChangeClear, "清除"},
        {elChineseSimplified, ectChangeExtend, "扩展"},
        {elChineseSimplified, ectChangeTruncate, "截断"},
        // elCzech
        {elCzech, ectCalculator, "Kalkulačka"},
        {elCzech, ectUnknownFunction, "Neznámá funkce"},
        {elCzech, ectACHint, "Smazat vše"},
        {elCzech, ectAddHint, "Sečíst"},
        {elCzech, ectSubtractHint, "Odečíst"},
        {elCzech, ectMultiplyHint, "Násobit"},
        {elCzech, ectDivideHint, "Dělit"},
        {elCzech, ectClearHint, "Smazat"},
        {elCzech, ectMemoryHint, "Paměť"},
        {elCzech, ectValueHint, "Hodnota"},
        {elCzech, ectChangeSignHint, "Změnit znaménko"},
        {elCzech, ectDecimalsHint, "Desetinná místa"},
        {elCzech, ectBackspaceHint, "Zpět"},
        {elCzech, ectCancelHint, "Konec bez přenosu výsledku"},
        {elCzech, ectExitHint, "Konec s přenosem výsledku"},
        {elCzech, ectCopyHint, "Kopírovat hodnotu do schránky"},
        {elCzech, ectPasteHint, "Vložit hodnotu ze schránky"},
        {elCzech, ectMAddHint, "Přičíst do paměti"},
        {elCzech, ectMSubtractHint, "Odečíst od paměti"},
        {elCzech, ectMCHint, "Vymazat paměť"},
        {elCzech, ectMRHint, "Vyvolat paměť"},
        {elCzech, ectSinHint, "Sinus hodnoty"},
        {elCzech, ectCosHint, "Kosinus hodnoty"},
        {elCzech, ectTanHint, "Tangens hodnoty"},
        {elCzech, ectLnHint, "Přirozený logaritmus"},
        {elCzech, ectLogHint, "Dekadický logaritmus"},
        {elCzech, ectLg2Hint, "Logaritmus o základu 2"},
        {elCzech, ectExpHint, "Exponent"},
        {elCzech, ectHypHint, "Hyperbolická funkce"},
        {elCzech, ectInvHint, "Inverzní funkce"},
        {elCzech, ectInvertHint, "Převrácená hodnota"},
        {elCzech, ectNaturalHint, "Eulerovo číslo"},
        {elCzech, ectPercentHint, "x procent z y"},
        {elCzech, ectPiHint, "Pí (konstanta)"},
        {elCzech, ectPowerHint, "Umocnit na"},
        // elDanish
        {elDanish, ectCalculator, "Lommeregner"},
        {elDanish, ectErrorMsg, "Fejl!"},
        {elDanish, ectPaperErrLine, "- - - - FEJL - - - -"},
        {elDanish, ectUnknownFunction, "Ukendt funktion"},
        {elDanish, ectACHint, "Slet alt"},
        {elDanish, ectAddHint, "Læg til"},
        {elDanish, ectSubtractHint, "Træk fra"},
        {elDanish, ectMultiplyHint, "Gang"},
        {elDanish, ectDivideHint, "Divider"},
        {elDanish, ectClearHint, "Slet"},
        {elDanish, ectMemoryHint, "Hukommelse"},
        {elDanish, ectValueHint, "Værdi"},
        {elDanish, ectChangeSignHint, "Skift fortegn"},
        {elDanish, ectDecimalsHint, "Decimaler"},
        {elDanish, ectBackspaceHint, "Tilbage"},
        {elDanish, ectCancelHint, "Afslut uden at overføre resultat"},
        {elDanish, ectExitHint, "Afslut og overfør resultat"},
        {elDanish, ectCopyHint, "Kopier værdi til udklipsholder"},
        {elDanish, ectPasteHint, "Indsæt værdi fra udklipsholder"},
        {elDanish, ectMAddHint, "Læg til hukommelse"},
        {elDanish, ectMSubtractHint, "Træk fra hukommelse"},
        {elDanish, ectMCHint, "Slet hukommelse"},
        {elDanish, ectMRHint, "Hent fra hukommelse"},
        {elDanish, ectSinHint, "Sinus af værdi"},
        {elDanish, ectCosHint, "Cosinus af værdi"},
        {elDanish, ectTanHint, "Tangens af værdi"},
        {elDanish, ectLnHint, "Naturlig logaritme"},
        {elDanish, ectLogHint, "Logaritme med grundtal 10"},
        {elDanish, ectLg2Hint, "Logaritme med grundtal 2"},
        {elDanish, ectExpHint, "Eksponent"},
        {elDanish, ectHypHint, "Hyperbolsk funktion"},
        {elDanish, ectInvHint, "Invers funktion"},
        {elDanish, ectInvertHint, "Inverterer værdien"},
        {elDanish, ectNaturalHint, "Naturlig konstant"},
        {elDanish, ectPercentHint, "x procent af y"},
        {elDanish, ectPiHint, "Pi (konstant)"},
        {elDanish, ectPowerHint, "Opløftet i potens"},
        {elDanish, ectRadHint, "Radianer eller grader"},
        {elDanish, ectRootHint, "Kvadratrod af værdien"},
        {elDanish, ectSquareHint, "Kvadrerer værdien"},
        {elDanish, ectBaseHint, "Talsystem"},
        {elDanish, ectBitsHint, "Antal bit"},
        {elDanish, ectANDHint, "Bitvis AND"},
        {elDanish, ectORHint, "Bitvis OR"},
        {elDanish, ectXORHint, "Bitvis XOR"},
        {elDanish, ectNOTHint, "Bitvis NOT (1-komplement)"},
        {elDanish, ectNANDHint, "Bitvis NAND"},
        // elFrench
        {elFrench, ectCalculator, "Calculatrice"},
        {elFrench, ectUnknownFunction, "Fonction inconnue"},
        {elFrench, ectACHint, "Tout effacer"},
        {elFrench, ectAddHint, "Ajouter"},
        {elFrench, ectSubtractHint, "Soustraire"},
        {elFrench, ectMultiplyHint, "Multiplier"},
        {elFrench, ectDivideHint, "Diviser"},
        {elFrench, ectClearHint, "Effacer"},
        {elFrench, ectMemoryHint, "Mémoire"},
        {elFrench, ectValueHint, "Valeur"},
        {elFrench, ectChangeSignHint, "Changer le signe"},
        {elFrench, ectDecimalsHint, "Décimales"},
        {elFrench, ectBackspaceHint, "Retour arrière"},
        {elFrench, ectCancelHint, "Quitter sans transférer le résultat"},
        {elFrench, ectExitHint, "Quitter et transférer le résultat"},
        {elFrench, ectCopyHint, "Copier la valeur dans le presse-papiers"},
        {elFrench, ectPasteHint, "Coller la valeur du presse-papiers"},
        {elFrench, ectMAddHint, "Ajouter à la mémoire"},
        {elFrench, ectMSubtractHint, "Soustraire de la mémoire"},
        {elFrench, ectMCHint, "Effacer la mémoire"},
        {elFrench, ectMRHint, "Rappel mémoire"},
        {elFrench, ectSinHint, "Sinus de la valeur"},
        {elFrench, ectCosHint, "Cosinus de la valeur"},
        {elFrench, ectTanHint, "Tangente de la valeur"},
        {elFrench, ectLnHint, "Logarithme naturel"},
        {elFrench, ectLogHint, "Logarithme décimal"},
        {elFrench, ectLg2Hint, "Logarithme en base 2"},
        {elFrench, ectExpHint, "Exposant"},
        {elFrench, ectHypHint, "Opération hyperbolique"},
        {elFrench, ectInvHint, "Opération inverse"},
        {elFrench, ectInvertHint, "Inverse la valeur"},
        {elFrench, ectNaturalHint, "Constante naturelle"},
        {elFrench, ectPercentHint, "x pour cent de y"},
        {elFrench, ectPiHint, "Pi (constante)"},
        {elFrench, ectPowerHint, "Élevé à la puissance"},
        {elFrench, ectRadHint, "Radians ou degrés"},
        {elFrench, ectRootHint, "Racine carrée de la valeur"},
        {elFrench, ectSquareHint, "Carré de la valeur"},
        // elGerman
        {elGerman, ectCalculator, "Rechner"},
        {elGerman, ectUnknownFunction, "Unbekannte Funktion"},
        {elGerman, ectACHint, "Alles löschen"},
        {elGerman, ectAddHint, "Addieren"},
        {elGerman, ectSubtractHint, "Subtrahieren"},
        {elGerman, ectMultiplyHint, "Multiplizieren"},
        {elGerman, ectDivideHint, "Dividieren"},
        {elGerman, ectClearHint, "Löschen"},
        {elGerman, ectMemoryHint, "Speicher"},
        {elGerman, ectValueHint, "Wert"},
        {elGerman, ectChangeSignHint, "Vorzeichen wechseln"},
        {elGerman, ectDecimalsHint, "Dezimalstellen"},
        {elGerman, ectBackspaceHint, "Rückschritt"},
        {elGerman, ectCancelHint, "Beenden ohne Ergebnisübernahme"},
        {elGerman, ectExitHint, "Beenden mit Ergebnisübernahme"},
        {elGerman, ectCopyHint, "Wert in die Zwischenablage kopieren"},
        {elGerman, ectPasteHint, "Wert aus der Zwischenablage einfügen"},
        {elGerman, ectMAddHint, "Zum Speicher addieren"},
        {elGerman, ectMSubtractHint, "Vom Speicher subtrahieren"},
        {elGerman, ectMCHint, "Speicher löschen"},
        {elGerman, ectMRHint, "Speicher abrufen"},
        {elGerman, ectSinHint, "Sinus des Wertes"},
        {elGerman, ectCosHint, "Kosinus des Wertes"},
        {elGerman, ectTanHint, "Tangens des Wertes"},
        {elGerman, ectLnHint, "Natürlicher Logarithmus"},
        {elGerman, ectLogHint, "Logarithmus zur Basis 10"},
        {elGerman, ectLg2Hint, "Logarithmus zur Basis 2"},
        {elGerman, ectExpHint, "Exponent"},
        {elGerman, ectHypHint, "Hyperbolische Funktion"},
        {elGerman, ectInvHint, "Umkehrfunktion"},
        {elGerman, ectInvertHint, "Kehrwert"},
        {elGerman, ectNaturalHint, "Eulersche Zahl"},
        {elGerman, ectPercentHint, "x Prozent von y"},
        {elGerman, ectPiHint, "Pi (Konstante)"},
        // elNorwegian
        {elNorwegian, ectCalculator, "Kalkulator"},
        {elNorwegian, ectErrorMsg, "Feil!"},
        {elNorwegian, ectPaperErrLine, "- - - - FEIL - - - -"},
        {elNorwegian, ectUnknownFunction, "Ukjent funksjon"},
        {elNorwegian, ectACHint, "Slett alt"},
        {elNorwegian, ectAddHint, "Legg til"},
        {elNorwegian, ectSubtractHint, "Trekk fra"},
        {elNorwegian, ectMultiplyHint, "Multipliser"},
        {elNorwegian, ectDivideHint, "Divider"},
        {elNorwegian, ectClearHint, "Slett"},
        {elNorwegian, ectMemoryHint, "Minne"},
        {elNorwegian, ectValueHint, "Verdi"},
        {elNorwegian, ectChangeSignHint, "Bytt fortegn"},
        {elNorwegian, ectDecimalsHint, "Desimaler"},
        {elNorwegian, ectBackspaceHint, "Tilbake"},
        {elNorwegian, ectCancelHint, "Avslutt uten å overføre resultat"},
        {elNorwegian, ectExitHint, "Avslutt og overfør resultat"},
        {elNorwegian, ectCopyHint, "Kopier verdi til utklippstavlen"},
        {elNorwegian, ectPasteHint, "Lim inn verdi fra utklippstavlen"},
        {elNorwegian, ectMAddHint, "Legg til i minnet"},
        {elNorwegian, ectMSubtractHint, "Trekk fra minnet"},
        {elNorwegian, ectMCHint, "Slett minnet"},
        {elNorwegian, ectMRHint, "Hent fra minnet"},
        {elNorwegian, ectSinHint, "Sinus av verdien"},
        {elNorwegian, ectCosHint, "Cosinus av verdien"},
        {elNorwegian, ectTanHint, "Tangens av verdien"},
        {elNorwegian, ectLnHint, "Naturlig logaritme"},
        {elNorwegian, ectLogHint, "Logaritme med grunntall 10"},
        {elNorwegian, ectLg2Hint, "Logaritme med grunntall 2"},
        {elNorwegian, ectExpHint, "Eksponent"},
        {elNorwegian, ectHypHint, "Hyperbolsk operasjon"},
        {elNorwegian, ectInvHint, "Invers operasjon"},
        {elNorwegian, ectInvertHint, "Inverterer verdien"},
        {elNorwegian, ectNaturalHint, "Naturlig konstant"},
        {elNorwegian, ectPercentHint, "x prosent av y"},
        {elNorwegian, ectPiHint, "Pi (konstant)"},
        {elNorwegian, ectPowerHint, "Opphøyd i"},
        {elNorwegian, ectRadHint, "Radianer eller grader"},
        {elNorwegian, ectRootHint, "Kvadratroten av verdien"},
        {elNorwegian, ectSquareHint, "Kvadrerer verdien"},
        {elNorwegian, ectBaseHint, "Tallsystem"},
        // elPolish
        {elPolish, ectCalculator, "Kalkulator"},
        {elPolish, ectUnknownFunction, "Nieznana funkcja"},
        {elPolish, ectACHint, "Wyczyść wszystko"},
        {elPolish, ectAddHint, "Dodaj"},
        {elPolish, ectSubtractHint, "Odejmij"},
        {elPolish, ectMultiplyHint, "Pomnóż"},
        {elPolish, ectDivideHint, "Podziel"},
        {elPolish, ectClearHint, "Wyczyść"},
        {elPolish, ectMemoryHint, "Pamięć"},
        {elPolish, ectValueHint, "Wartość"},
        {elPolish, ectChangeSignHint, "Zmień znak"},
        {elPolish, ectDecimalsHint, "Miejsca dziesiętne"},
        {elPolish, ectBackspaceHint, "Cofnij"},
        {elPolish, ectCancelHint, "Zakończ bez przeniesienia wyniku"},
        {elPolish, ectExitHint, "Zakończ i przenieś wynik"},
        {elPolish, ectCopyHint, "Kopiuj wartość do schowka"},
        {elPolish, ectPasteHint, "Wklej wartość ze schowka"},
        {elPolish, ectMAddHint, "Dodaj do pamięci"},
        {elPolish, ectMSubtractHint, "Odejmij od pamięci"},
        {elPolish, ectMCHint, "Wyczyść pamięć"},
        {elPolish, ectMRHint, "Przywołaj pamięć"},
        {elPolish, ectSinHint, "Sinus wartości"},
        {elPolish, ectCosHint, "Cosinus wartości"},
        {elPolish, ectTanHint, "Tangens wartości"},
        {elPolish, ectLnHint, "Logarytm naturalny"},
        {elPolish, ectLogHint, "Logarytm dziesiętny"},
        {elPolish, ectLg2Hint, "Logarytm o podstawie 2"},
        {elPolish, ectExpHint, "Wykładnik"},
        {elPolish, ectHypHint, "Funkcja hiperboliczna"},
        {elPolish, ectInvHint, "Funkcja odwrotna"},
        {elPolish, ectInvertHint, "Odwrotność wartości"},
        {elPolish, ectNaturalHint, "Liczba e"},
        {elPolish, ectPercentHint, "x procent z y"},
        {elPolish, ectPiHint, "Pi (stała)"},
        {elPolish, ectPowerHint, "Podniesione do potęgi"},
        {elPolish, ectRadHint, "Radiany lub stopnie"},
        // elRussian
        {elRussian, ectCalculator, "Калькулятор"},
        {elRussian, ectUnknownFunction, "Неизвестная функция"},
        {elRussian, ectACHint, "Очистить всё"},
        {elRussian, ectAddHint, "Сложить"},
        {elRussian, ectSubtractHint, "Вычесть"},
        {elRussian, ectMultiplyHint, "Умножить"},
        {elRussian, ectDivideHint, "Разделить"},
        {elRussian, ectClearHint, "Очистить"},
        {elRussian, ectMemoryHint, "Память"},
        {elRussian, ectValueHint, "Значение"},
        {elRussian, ectChangeSignHint, "Сменить знак"},
        {elRussian, ectDecimalsHint, "Знаков после запятой"},
        {elRussian, ectBackspaceHint, "Забой"},
        {elRussian, ectCancelHint, "Выйти без передачи результата"},
        {elRussian, ectExitHint, "Выйти с передачей результата"},
        {elRussian, ectCopyHint, "Копировать значение в буфер обмена"},
        {elRussian, ectPasteHint, "Вставить значение из буфера обмена"},
        {elRussian, ectMAddHint, "Прибавить к памяти"},
        {elRussian, ectMSubtractHint, "Вычесть из памяти"},
        {elRussian, ectMCHint, "Очистить память"},
        {elRussian, ectMRHint, "Вызвать из памяти"},
        {elRussian, ectSinHint, "Синус значения"},
        {elRussian, ectCosHint, "Косинус значения"},
        {elRussian, ectTanHint, "Тангенс значения"},
        {elRussian, ectLnHint, "Натуральный логарифм"},
        {elRussian, ectLogHint, "Десятичный логарифм"},
        {elRussian, ectLg2Hint, "Логарифм по основанию 2"},
        {elRussian, ectExpHint, "Порядок"},
        {elRussian, ectHypHint, "Гиперболическая функция"},
        {elRussian, ectInvHint, "Обратная функция"},
        {elRussian, ectInvertHint, "Обратная величина"},
        {elRussian, ectNaturalHint, "Число e"},
        {elRussian, ectPercentHint, "x процентов от y"},
        {elRussian, ectPiHint, "Пи (константа)"},
        {elRussian, ectPowerHint, "Возвести в степень"},
        {elRussian, ectRadHint, "Радианы или градусы"},
        {elRussian, ectRootHint, "Квадратный корень"},
        {elRussian, ectSquareHint, "Квадрат значения"},
        {elRussian, ectBaseHint, "Система счисления"},
        {elRussian, ectBitsHint, "Число битов"},
        {elRussian, ectANDHint, "Побитовое И"},
        // elSpanish
        {elSpanish, ectCalculator, "Calculadora"},
        {elSpanish, ectErrorMsg, "¡Error!"},
        {elSpanish, ectUnknownFunction, "Función Desconocida"},
        {elSpanish, ectACHint, "Borrar Todo"},
        {elSpanish, ectAddHint, "Sumar"},
        {elSpanish, ectSubtractHint, "Restar"},
        {elSpanish, ectMultiplyHint, "Multiplicar"},
        {elSpanish, ectDivideHint, "Dividir"},
        {elSpanish, ectClearHint, "Borrar"},
        {elSpanish, ectMemoryHint, "Memoria"},
        {elSpanish, ectValueHint, "Valor"},
        {elSpanish, ectChangeSignHint, "Cambiar Signo"},
        {elSpanish, ectDecimalsHint, "Posiciones Decimales"},
        {elSpanish, ectBackspaceHint, "Retroceso"},
        {elSpanish, ectCancelHint, "Salir sin Transferir el Resultado"},
        {elSpanish, ectExitHint, "Salir y Transferir el Resultado"},
        {elSpanish, ectCopyHint, "Copiar Valor al Portapapeles"},
        {elSpanish, ectPasteHint, "Pegar Valor del Portapapeles"},
        {elSpanish, ectMAddHint, "Sumar a Memoria"},
        {elSpanish, ectMSubtractHint, "Restar de Memoria"},
        {elSpanish, ectMCHint, "Borrar Memoria"},
        {elSpanish, ectMRHint, "Recuperar Memoria"},
        {elSpanish, ectSinHint, "Seno del Valor"},
        {elSpanish, ectCosHint, "Coseno del Valor"},
        {elSpanish, ectTanHint, "Tangente del Valor"},
        {elSpanish, ectLnHint, "Logaritmo Natural"},
        {elSpanish, ectLogHint, "Logaritmo en Base 10"},
        {elSpanish, ectLg2Hint, "Logaritmo en Base 2"},
        {elSpanish, ectExpHint, "Exponente"},
        {elSpanish, ectHypHint, "Operación Hiperbólica"},
        {elSpanish, ectInvHint, "Operación Inversa"},
        {elSpanish, ectInvertHint, "Invierte el Valor"},
        {elSpanish, ectNaturalHint, "Constante Natural"},
        {elSpanish, ectPercentHint, "x Por Ciento de y"},
        {elSpanish, ectPiHint, "Pi (Constante)"},
        {elSpanish, ectPowerHint, "Elevado a la Potencia de"},
        {elSpanish, ectRadHint, "Radianes o Grados"},
        {elSpanish, ectRootHint, "Raíz Cuadrada del Valor"},
        {elSpanish, ectSquareHint, "Eleva el Valor al Cuadrado"},
        {elSpanish, ectBaseHint, "Base Numérica"},
        {elSpanish, ectBitsHint, "Número de Bits"},
        {elSpanish, ectANDHint, "AND Bit a Bit"},
        {elSpanish, ectORHint, "OR Bit a Bit"},
        {elSpanish, ectXORHint, "XOR Bit a Bit"},
        {elSpanish, ectNOTHint, "NOT Bit a Bit (Complemento a Uno)"},
        {elSpanish, ectNANDHint, "NAND Bit a Bit"},
        {elSpanish, ectNORHint, "NOR Bit a Bit"},
        {elSpanish, ectXNORHint, "XNOR Bit a Bit"},
        {elSpanish, ectNEGHint, "Negar (Complemento a Dos)"},
        {elSpanish, ectMODHint, "Módulo (Resto de la División)"},
        {elSpanish, ectSHLHint, "Desplazar Bits a la Izquierda"},
        {elSpanish, ectSHRHint, "Desplazar Bits a la Derecha"},
        {elSpanish, ectROLHint, "Rotar Bits a la Izquierda"},
        {elSpanish, ectRORHint, "Rotar Bits a la Derecha"},
        {elSpanish, ectComboBin, "Bin"},
        {elSpanish, ectComboDec, "Dec"},
    };
    AddTranslations(Translations);
}

} // namespace vexl
