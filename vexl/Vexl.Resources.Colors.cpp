#include "Vexl.Resources.Colors.h"

#include <iterator>

namespace vexl {

namespace {

// International English, one text per key in key order.
constexpr const char* EnglishTexts[] = {
    "Aqua",                      // ectAqua
    "Black",                     // ectBlack
    "Blue",                      // ectBlue
    "Fuchsia",                   // ectFuchsia
    "Grey",                      // ectGray
    "Green",                     // ectGreen
    "Lime",                      // ectLime
    "Maroon",                    // ectMaroon
    "Navy Blue",                 // ectNavy
    "Olive",                     // ectOlive
    "Purple",                    // ectPurple
    "Red",                       // ectRed
    "Silver",                    // ectSilver
    "Teal",                      // ectTeal
    "White",                     // ectWhite
    "Yellow",                    // ectYellow
    "Black Cherry",              // ectBlackCherry
    "Blue Green",                // ectBlueGreen
    "Brown",                     // ectBrown
    "Bubble Gum",                // ectBubblegum
    "Cream",                     // ectCream
    "Dark Purple",               // ectDarkPurple
    "Deep Blue",                 // ectDeepBlue
    "Forest Green",              // ectForestGreen
    "Gold",                      // ectGold
    "Green Apple",               // ectGreenApple
    "Green Blue",                // ectGreenBlue
    "Lavender",                  // ectLavender
    "Lemon",                     // ectLemon
    "Light Purple",              // ectLightPurple
    "Medium Grey",               // ectMedGray
    "Mist Green",                // ectMistGreen
    "Money Green",               // ectMoneyGreen
    "Night Blue",                // ectNightBlue
    "Night Green",               // ectNightGreen
    "Night Red",                 // ectNightRed
    "Orange",                    // ectOrange
    "Pale Blue",                 // ectPaleBlue
    "Peach",                     // ectPeach
    "Periwinkle",                // ectPeriwinkle
    "Pink",                      // ectPink
    "Pink Carnation",            // ectPinkCarnation
    "Plum",                      // ectPlum
    "Red Clay",                  // ectRedClay
    "Royal Blue",                // ectRoyalBlue
    "Sea Green",                 // ectSeaGreen
    "Sky Blue",                  // ectSkyBlue
    "Sky Blue 2",                // ectSkyBlue2
    "Steel",                     // ectSteel
    "Teal Blue",                 // ectTealBlue
    "Teal Grey",                 // ectTealGray
    "Tick Green",                // ectTickGreen
    "Violet Red",                // ectVioletRed
    "Yellow Green",              // ectYellowGreen
    "3D Dark Shadow",            // ect3DDarkShadow
    "3D Light",                  // ect3DLight
    "Active Border",             // ectActiveBorder
    "Active Caption",            // ectActiveCaption
    "Application WorkSpace",     // ectAppWorkSpace
    "Desktop Background",        // ectBackground
    "Button Face",               // ectButtonFace
    "Button Selection",          // ectButtonHighlight
    "Button Shadow",             // ectButtonShadow
    "Button Text",               // ectButtonText
    "Caption Text",              // ectCaptionText
    "Default",                   // ectDefault
    "Gradient Active Caption",   // ectGradientActiveCaption
    "Gradient Inactive Caption", // ectGradientInactiveCaption
    "Grey Text",                 // ectGrayText
    "HotLight",                  // ectHotLight
    "Inactive Border",           // ectInactiveBorder
    "Inactive Caption",          // ectInactiveCaption
    "Inactive Caption Text",     // ectInactiveCaptionText
    "Menu Background",           // ectMenu
    "Menu Bar Background",       // ectMenuBar
    "Menu Selection",            // ectMenuHighlight
    "Menu Text",                 // ectMenuText
    "No Colour",                 // ectNone
    "ScrollBar",                 // ectScrollBar
    "Selection Background",      // ectSelectionBackground
    "Selection Text",            // ectSelectionText
    "Tool Tip Background",       // ectToolTipBackground
    "Tool Tip Text",             // ectToolTipText
    "Window Background",         // ectWindowBackground
    "Window Frame",              // ectWindowFrame
    "Window Text",               // ectWindowText
    "Custom Colour ...",         // ectCustomColor
};
static_assert(std::size(EnglishTexts) == ecthAliceBlue);

// The HTML colours, in key order from ecthAliceBlue: their names without "ecth".
constexpr const char* HtmlColourNames[] = {
    "AliceBlue",
    "AntiqueWhite",
    "Aqua",
    "Aquamarine",
    "Azure",
    "Beige",
    "Bisque",
    "Black",
    "BlanchedAlmond",
    "Blue",
    "BlueViolet",
    "Brown",
    "BurlyWood",
    "CadetBlue",
    "Chartreuse",
    "Chocolate",
    "Coral",
    "CornflowerBlue",
    "CornSilk",
    "Crimson",
    "Cyan",
    "DarkBlue",
    "DarkCyan",
    "DarkGoldenRod",
    "DarkGray",
    "DarkGreen",
    "DarkKhaki",
    "DarkMagenta",
    "DarkOliveGreen",
    "DarkOrange",
    "DarkOrchid",
    "DarkRed",
    "DarkSalmon",
    "DarkSeaGreen",
    "DarkSlateBlue",
    "DarkSlateGray",
    "DarkTurquoise",
    "DarkViolet",
    "DeepPink",
    "DeepSkyBlue",
    "DimGray",
    "DodgerBlue",
    "FireBrick",
    "FloralWhite",
    "ForestGreen",
    "Fuchsia",
    "Gainsboro",
    "GhostWhite",
    "Gold",
    "GoldenRod",
    "Gray",
    "Green",
    "GreenYellow",
    "HoneyDew",
    "HotPink",
    "IndianRed",
    "Indigo",
    "Ivory",
    "Khaki",
    "Lavender",
    "LavenderBlush",
    "LawnGreen",
    "LemonChiffon",
    "LightBlue",
    "LightCoral",
    "LightCyan",
    "LightGoldenRod",
    "LightGray",
    "LightGreen",
    "LightPink",
    "LightSalmon",
    "LightSeaGreen",
    "LightSkyBlue",
    "LightSlateGray",
    "LightSteelBlue",
    "LightYellow",
    "Lime",
    "LimeGreen",
    "Linen",
    "Magenta",
    "Maroon",
    "MediumAquamarine",
    "MediumBlue",
    "MediumOrchid",
    "MediumPurple",
    "MediumSeaGreen",
    "MediumSlateBlue",
    "MediumSpringGreen",
    "MediumTurquoise",
    "MediumVioletRed",
    "MidnightBlue",
    "MintCream",
    "MistyRose",
    "Moccasin",
    "NavajoWhite",
    "Navy",
    "OldLace",
    "Olive",
    "OliveDrab",
    "Orange",
    "OrangeRed",
    "Orchid",
    "PaleGoldenRod",
    "PaleGreen",
    "PaleTurquoise",
    "PaleVioletRed",
    "PapayaWhip",
    "PeachPuff",
    "Peru",
    "Pink",
    "Plum",
    "PowderBlue",
    "Purple",
    "Red",
    "RosyBrown",
    "RoyalBlue",
    "SaddleBrown",
    "Salmon",
    "SandyBrown",
    "SeaGreen",
    "SeaShell",
    "Sienna",
    "Silver",
    "SkyBlue",
    "SlateBlue",
    "SlateGray",
    "Snow",
    "SpringGreen",
    "SteelBlue",
    "Tan",
    "Teal",
    "Thistle",
    "Tomato",
    "Turquoise",
    "Violet",
    "Wheat",
    "White",
    "WhiteSmoke",
    "Yellow",
    "YellowGreen",
};
static_assert(std::size(HtmlColourNames) == VexlResColourCount - ecthAliceBlue);

// The text of an HTML colour: the words of its name separated by blanks, "Gray"
// written "Grey", then " (HTML)".
std::string HtmlColourText(const std::string& Name) {
    std::string Words;
    size_t Start = 0;
    for (size_t I = 1; I <= Name.size(); ++I) {
        if (I == Name.size() || (Name[I] >= 'A' && Name[I] <= 'Z')) {
            std::string Word = Name.substr(Start, I - Start);
            if (Word == "Gray") Word = "Grey";
            if (!Words.empty()) Words += ' ';
            Words += Word;
            Start = I;
        }
    }
    return Words + " (HTML)";
}

// The entries of the other languages.
constexpr TVexlTranslation<TVexlResColour> Translations[] = {
    {elEnglishUS, ectGrayText, "Gray Text"},
    {elEnglishUS, ectNone, "No Color"},
    {elEnglishUS, ectCustomColor, "Custom Color ..."},
    {elEnglishUS, ecthDarkGray, "Dark Gray (HTML)"},
    {elEnglishUS, ecthDarkSlateGray, "Dark Slate Gray (HTML)"},
    {elEnglishUS, ecthDimGray, "Dim Gray (HTML)"},
    {elEnglishUS, ecthGray, "Gray (HTML)"},
    {elEnglishUS, ecthLightGray, "Light Gray (HTML)"},
    {elEnglishUS, ecthLightSlateGray, "Light Slate Gray (HTML)"},
    {elEnglishUS, ecthSlateGray, "Slate Gray (HTML)"},
    {elBrazPort, ectBlack, "Preto"},
    {elBrazPort, ectBlue, "Azul"},
    {elBrazPort, ectGray, "Cinza"},
    {elBrazPort, ectGreen, "Verde"},
    {elBrazPort, ectPurple, "Roxo"},
    {elBrazPort, ectRed, "Vermelho"},
    {elBrazPort, ectWhite, "Branco"},
    {elBrazPort, ectYellow, "Amarelo"},
    {elBrazPort, ectBrown, "Marrom"},
    {elBrazPort, ectOrange, "Laranja"},
    {elBrazPort, ectPink, "Rosa"},
    {elChineseSimplified, ectBlack, "黑色"},
    {elChineseSimplified, ectBlue, "蓝色"},
    {elChineseSimplified, ectGray, "灰色"},
    {elChineseSimplified, ectGreen, "绿色"},
    {elChineseSimplified, ectPurple, "紫色"},
    {elChineseSimplified, ectRed, "红色"},
    {elChineseSimplified, ectWhite, "白色"},
    {elChineseSimplified, ectYellow, "黄色"},
    {elChineseSimplified, ectBrown, "棕色"},
    {elChineseSimplified, ectOrange, "橙色"},
    {elChineseSimplified, ectPink, "粉红色"},
};

} // namespace

TVexlColorNames::TVexlColorNames() {
    AddTexts(EnglishTexts, {});
    for (int Index = 0; Index < static_cast<int>(std::size(HtmlColourNames)); ++Index)
        AddText(elEnglishInt, static_cast<TVexlResColour>(ecthAliceBlue + Index),
                HtmlColourText(HtmlColourNames[Index]));
    AddTranslations(Translations);
}

TVexlColorNames& ColorNames() {
    return SharedTable<TVexlColorNames>();
}

std::string ColourText(TVexlLanguage Language, TVexlResColour Key) {
    return ColorNames().GetName(Language, Key);
}

} // namespace vexl
