// The calculator message table: the words of the paper trail, the display's error mark,
// and the captions and hints of the calculator keys, in international English with
// translations, looked up by key and language like every table of the library.
#pragma once

#include "Vexl.Resources.Tables.h"

#include <string>

namespace vexl {

// The keys, in table order: a key's ordinal is its number in the table.
enum TVexlResCalc {
    // The first group, ordinals 0 to 33, holds the key captions together with the angle-mode
    // abbreviations and the entries for the calculator name and an unknown function. Inserting a
    // key anywhere shifts every later ordinal by one, so each per-key list kept in key order must
    // gain its entry at the same place.
    ectACKey,           // 0
    ectANDKey,          // 1
    ectCalculator,      // 2
    ectCKey,            // 3
    ectClKey,           // 4
    ectCosKey,          // 5
    ectDegAbbrev,       // 6
    ectExpKey,          // 7
    ectGraAbbrev,       // 8
    ectHypKey,          // 9
    ectInvAbbrev,       // 10
    ectLg2Key,          // 11
    ectLnKey,           // 12
    ectLogKey,          // 13
    ectMAddKey,         // 14
    ectMCKey,           // 15
    ectMODKey,          // 16
    ectMRKey,           // 17
    ectMSubtractKey,    // 18
    ectNANDKey,         // 19
    ectNEGKey,          // 20
    ectNORKey,          // 21
    ectNOTKey,          // 22
    ectORKey,           // 23
    ectRadAbbrev,       // 24
    ectROLKey,          // 25
    ectRORKey,          // 26
    ectSHLKey,          // 27
    ectSHRKey,          // 28
    ectSinKey,          // 29
    ectTanKey,          // 30
    ectUnknownFunction, // 31
    ectXNORKey,         // 32
    ectXORKey,          // 33
    // These two entries, 34 and 35, make up the display's error mark and sit between the captions
    // and the paper-trail words.
    ectErrorMsg,        // 34
    ectErrorSeparator,  // 35
    // The paper-trail words run from ordinal 36 to 89. They include the plain and error line
    // entries at 70 and 71, not only the words for operations.
    ect10toXPaper,      // 36
    ectAbsPaper,        // 37
    ectAddPaper,        // 38
    ectANDPaper,        // 39
    ectArccosPaper,     // 40
    ectArcoshPaper,     // 41
    ectArcsinPaper,     // 42
    ectArctanPaper,     // 43
    ectArsinhPaper,     // 44
    ectArtanhPaper,     // 45
    ectCeilingPaper,    // 46
    ectCoshPaper,       // 47
    ectCosPaper,        // 48
    ectDividePaper,     // 49
    ectEtoXPaper,       // 50
    ectFloorPaper,      // 51
    ectGammaPaper,      // 52
    ectInvertPaper,     // 53
    ectInvLog2Paper,    // 54
    ectLnGammaPaper,    // 55
    ectLnPaper,         // 56
    ectLog2Paper,       // 57
    ectLogPaper,        // 58
    ectMemAddPaper,     // 59
    ectMemClrPaper,     // 60
    ectMemRecPaper,     // 61
    ectMemSubPaper,     // 62
    ectMODPaper,        // 63
    ectMultiplyPaper,   // 64
    ectNANDPaper,       // 65
    ectNEGPaper,        // 66
    ectNORPaper,        // 67
    ectNOTPaper,        // 68
    ectORPaper,         // 69
    ectPaperErrLine,    // 70
    ectPaperLine,       // 71
    ectROLPaper,        // 72
    ectRORPaper,        // 73
    ectRoundPaper,      // 74
    ectSHLPaper,        // 75
    ectSHRPaper,        // 76
    ectSignPaper,       // 77
    ectSinhPaper,       // 78
    ectSinPaper,        // 79
    ectSqrtPaper,       // 80
    ectSquarePaper,     // 81
    ectSubtractPaper,   // 82
    ectTanhPaper,       // 83
    ectTanPaper,        // 84
    ectXNORPaper,       // 85
    ectXORPaper,        // 86
    ectXpaper,          // 87
    ectXpwrInvYPaper,   // 88
    ectXpwrYPaper,      // 89
    // The key hints run from ordinal 90 to 140.
    ectACHint,          // 90
    ectAddHint,         // 91
    ectANDHint,         // 92
    ectBackspaceHint,   // 93
    ectBaseHint,        // 94
    ectBitsHint,        // 95
    ectCancelHint,      // 96
    ectChangeSignHint,  // 97
    ectClearHint,       // 98
    ectCopyHint,        // 99
    ectCosHint,         // 100
    ectDecimalsHint,    // 101
    ectDivideHint,      // 102
    ectExitHint,        // 103
    ectExpHint,         // 104
    ectHypHint,         // 105
    ectInvertHint,      // 106
    ectInvHint,         // 107
    ectLg2Hint,         // 108
    ectLnHint,          // 109
    ectLogHint,         // 110
    ectMAddHint,        // 111
    ectMCHint,          // 112
    ectMemoryHint,      // 113
    ectMODHint,         // 114
    ectMRHint,          // 115
    ectMSubtractHint,   // 116
    ectMultiplyHint,    // 117
    ectNANDHint,        // 118
    ectNaturalHint,     // 119
    ectNEGHint,         // 120
    ectNORHint,         // 121
    ectNOTHint,         // 122
    ectORHint,          // 123
    ectPasteHint,       // 124
    ectPercentHint,     // 125
    ectPiHint,          // 126
    ectPowerHint,       // 127
    ectRadHint,         // 128
    ectROLHint,         // 129
    ectRootHint,        // 130
    ectRORHint,         // 131
    ectSHLHint,         // 132
    ectSHRHint,         // 133
    ectSinHint,         // 134
    ectSquareHint,      // 135
    ectSubtractHint,    // 136
    ectTanHint,         // 137
    ectValueHint,       // 138
    ectXNORHint,        // 139
    ectXORHint,         // 140
    // The Combo entries name the four number bases, then the four bit widths. The widths run 16,
    // 32, 64, then 8, so ordinal order is not width order.
    ectComboBin,        // 141
    ectComboDec,        // 142
    ectComboHex,        // 143
    ectComboOct,        // 144
    ectCombo16Bits,     // 145
    ectCombo32Bits,     // 146
    ectCombo64Bits,     // 147
    ectCombo8Bits,      // 148
    // The four spacing entries, ordinals 149 to 152, follow the Combo entries.
    ectSpacingByte,     // 149
    ectSpacingDWord,    // 150
    ectSpacingNone,     // 151
    ectSpacingWord,     // 152
    // The last three keys, 153 to 155, close the table, so 155 must stay the highest ordinal for
    // VexlResCalcCount to hold.
    ectChangeClear,     // 153
    ectChangeExtend,    // 154
    ectChangeTruncate,  // 155
};
// Counts the keys as one more than the last ordinal: 155 + 1 = 156. Nothing here ties this number
// to the enum, so adding or removing a key means changing it by hand.
inline constexpr int VexlResCalcCount = 156;

// The calculator table, holding every entry when it is created. Every calculator engine
// owns one and may change its texts for itself; the built-in texts are made once and
// shared by every table until it changes one.
class TVexlCalculatorStrings : public TVexlStringTable<TVexlResCalc> {
public:
    TVexlCalculatorStrings();

private:
    // TBuildTag is a private empty type, so only this class's own members and friends can name it.
    // Because of that, they alone can call the tagged constructor, and all other code builds a
    // table through the public default one.
    struct TBuildTag {};
    // Being explicit, this constructor never lets a TBuildTag turn into a table by implicit
    // conversion.
    explicit TVexlCalculatorStrings(TBuildTag);
};
using TVexlCalcEvent = TVexlCalculatorStrings::TNameEvent;

} // namespace vexl
