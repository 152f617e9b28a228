// The colour-name table: plain and system colours, then the 140 HTML colours.
// The colour keys share the "ect" prefix with the calendar and calculator keys; no
// name occurs twice, so all stay unscoped enumerators of namespace vexl.
#pragma once

#include "Vexl.Resources.Tables.h"

#include <string>

namespace vexl {

// The keys, in table order: a key's ordinal is its number in the table.
enum TVexlResColour {
    ectAqua,                    // 0
    ectBlack,                   // 1
    ectBlue,                    // 2
    ectFuchsia,                 // 3
    ectGray,                    // 4
    ectGreen,                   // 5
    ectLime,                    // 6
    ectMaroon,                  // 7
    ectNavy,                    // 8
    ectOlive,                   // 9
    ectPurple,                  // 10
    ectRed,                     // 11
    ectSilver,                  // 12
    ectTeal,                    // 13
    ectWhite,                   // 14
    ectYellow,                  // 15
    ectBlackCherry,             // 16
    ectBlueGreen,               // 17
    ectBrown,                   // 18
    ectBubblegum,               // 19
    ectCream,                   // 20
    ectDarkPurple,              // 21
    ectDeepBlue,                // 22
    ectForestGreen,             // 23
    ectGold,                    // 24
    ectGreenApple,              // 25
    ectGreenBlue,               // 26
    ectLavender,                // 27
    ectLemon,                   // 28
    ectLightPurple,             // 29
    ectMedGray,                 // 30
    ectMistGreen,               // 31
    ectMoneyGreen,              // 32
    ectNightBlue,               // 33
    ectNightGreen,              // 34
    ectNightRed,                // 35
    ectOrange,                  // 36
    ectPaleBlue,                // 37
    ectPeach,                   // 38
    ectPeriwinkle,              // 39
    ectPink,                    // 40
    ectPinkCarnation,           // 41
    ectPlum,                    // 42
    ectRedClay,                 // 43
    ectRoyalBlue,               // 44
    ectSeaGreen,                // 45
    ectSkyBlue,                 // 46
    ectSkyBlue2,                // 47
    ectSteel,                   // 48
    ectTealBlue,                // 49
    ectTealGray,                // 50
    ectTickGreen,               // 51
    ectVioletRed,               // 52
    ectYellowGreen,             // 53
    ect3DDarkShadow,            // 54
    ect3DLight,                 // 55
    ectActiveBorder,            // 56
    ectActiveCaption,           // 57
    ectAppWorkSpace,            // 58
    ectBackground,              // 59
    ectButtonFace,              // 60
    ectButtonHighlight,         // 61
    ectButtonShadow,            // 62
    ectButtonText,              // 63
    ectCaptionText,             // 64
    ectDefault,                 // 65
    ectGradientActiveCaption,   // 66
    ectGradientInactiveCaption, // 67
    ectGrayText,                // 68
    ectHotLight,                // 69
    ectInactiveBorder,          // 70
    ectInactiveCaption,         // 71
    ectInactiveCaptionText,     // 72
    ectMenu,                    // 73
    ectMenuBar,                 // 74
    ectMenuHighlight,           // 75
    ectMenuText,                // 76
    ectNone,                    // 77
    ectScrollBar,               // 78
    ectSelectionBackground,     // 79
    ectSelectionText,           // 80
    ectToolTipBackground,       // 81
    ectToolTipText,             // 82
    ectWindowBackground,        // 83
    ectWindowFrame,             // 84
    ectWindowText,              // 85
    ectCustomColor,             // 86
    ecthAliceBlue,              // 87
    ecthAntiqueWhite,           // 88
    ecthAqua,                   // 89
    ecthAquamarine,             // 90
    ecthAzure,                  // 91
    ecthBeige,                  // 92
    ecthBisque,                 // 93
    ecthBlack,                  // 94
    ecthBlanchedAlmond,         // 95
    ecthBlue,                   // 96
    ecthBlueViolet,             // 97
    ecthBrown,                  // 98
    ecthBurlyWood,              // 99
    ecthCadetBlue,              // 100
    ecthChartreuse,             // 101
    ecthChocolate,              // 102
    ecthCoral,                  // 103
    ecthCornflowerBlue,         // 104
    ecthCornSilk,               // 105
    ecthCrimson,                // 106
    ecthCyan,                   // 107
    ecthDarkBlue,               // 108
    ecthDarkCyan,               // 109
    ecthDarkGoldenRod,          // 110
    ecthDarkGray,               // 111
    ecthDarkGreen,              // 112
    ecthDarkKhaki,              // 113
    ecthDarkMagenta,            // 114
    ecthDarkOliveGreen,         // 115
    ecthDarkOrange,             // 116
    ecthDarkOrchid,             // 117
    ecthDarkRed,                // 118
    ecthDarkSalmon,             // 119
    ecthDarkSeaGreen,           // 120
    ecthDarkSlateBlue,          // 121
    ecthDarkSlateGray,          // 122
    ecthDarkTurquoise,          // 123
    ecthDarkViolet,             // 124
    ecthDeepPink,               // 125
    ecthDeepSkyBlue,            // 126
    ecthDimGray,                // 127
    ecthDodgerBlue,             // 128
    ecthFireBrick,              // 129
    ecthFloralWhite,            // 130
    ecthForestGreen,            // 131
    ecthFuchsia,                // 132
    ecthGainsboro,              // 133
    ecthGhostWhite,             // 134
    ecthGold,                   // 135
    ecthGoldenRod,              // 136
    ecthGray,                   // 137
    ecthGreen,                  // 138
    ecthGreenYellow,            // 139
    ecthHoneyDew,               // 140
    ecthHotPink,                // 141
    ecthIndianRed,              // 142
    ecthIndigo,                 // 143
    ecthIvory,                  // 144
    ecthKhaki,                  // 145
    ecthLavender,               // 146
    ecthLavenderBlush,          // 147
    ecthLawnGreen,              // 148
    ecthLemonChiffon,           // 149
    ecthLightBlue,              // 150
    ecthLightCoral,             // 151
    ecthLightCyan,              // 152
    ecthLightGoldenRod,         // 153
    ecthLightGray,              // 154
    ecthLightGreen,             // 155
    ecthLightPink,              // 156
    ecthLightSalmon,            // 157
    ecthLightSeaGreen,          // 158
    ecthLightSkyBlue,           // 159
    ecthLightSlateGray,         // 160
    ecthLightSteelBlue,         // 161
    ecthLightYellow,            // 162
    ecthLime,                   // 163
    ecthLimeGreen,              // 164
    ecthLinen,                  // 165
    ecthMagenta,                // 166
    ecthMaroon,                 // 167
    ecthMediumAquamarine,       // 168
    ecthMediumBlue,             // 169
    ecthMediumOrchid,           // 170
    ecthMediumPurple,           // 171
    ecthMediumSeaGreen,         // 172
    ecthMediumSlateBlue,        // 173
    ecthMediumSpringGreen,      // 174
    ecthMediumTurquoise,        // 175
    ecthMediumVioletRed,        // 176
    ecthMidnightBlue,           // 177
    ecthMintCream,              // 178
    ecthMistyRose,              // 179
    ecthMoccasin,               // 180
    ecthNavajoWhite,            // 181
    ecthNavy,                   // 182
    ecthOldLace,                // 183
    ecthOlive,                  // 184
    ecthOliveDrab,              // 185
    ecthOrange,                 // 186
    ecthOrangeRed,              // 187
    ecthOrchid,                 // 188
    ecthPaleGoldenRod,          // 189
    ecthPaleGreen,              // 190
    ecthPaleTurquoise,          // 191
    ecthPaleVioletRed,          // 192
    ecthPapayaWhip,             // 193
    ecthPeachPuff,              // 194
    ecthPeru,                   // 195
    ecthPink,                   // 196
    ecthPlum,                   // 197
    ecthPowderBlue,             // 198
    ecthPurple,                 // 199
    ecthRed,                    // 200
    ecthRosyBrown,              // 201
    ecthRoyalBlue,              // 202
    ecthSaddleBrown,            // 203
    ecthSalmon,                 // 204
    ecthSandyBrown,             // 205
    ecthSeaGreen,               // 206
    ecthSeaShell,               // 207
    ecthSienna,                 // 208
    ecthSilver,                 // 209
    ecthSkyBlue,                // 210
    ecthSlateBlue,              // 211
    ecthSlateGray,              // 212
    ecthSnow,                   // 213
    ecthSpringGreen,            // 214
    ecthSteelBlue,              // 215
    ecthTan,                    // 216
    ecthTeal,                   // 217
    ecthThistle,                // 218
    ecthTomato,                 // 219
    ecthTurquoise,              // 220
    ecthViolet,                 // 221
    ecthWheat,                  // 222
    ecthWhite,                  // 223
    ecthWhiteSmoke,             // 224
    ecthYellow,                 // 225
    ecthYellowGreen,            // 226
};
inline constexpr int VexlResColourCount = 227;

// The colour table, filled with every entry when it is created.
class TVexlColorNames : public TVexlStringTable<TVexlResColour> {
public:
    TVexlColorNames();
};
using TVexlColorEvent = TVexlColorNames::TNameEvent;

// The process-wide colour table, created on first use and freed when the program ends.
TVexlColorNames& ColorNames();

// The text of Key in Language (GetName of the process-wide table).
std::string ColourText(TVexlLanguage Language, TVexlResColour Key);

} // namespace vexl
