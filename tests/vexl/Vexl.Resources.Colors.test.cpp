#include "Vexl.Resources.Colors.h"

#include <gtest/gtest.h>

#include <iterator>

#include <string>

using namespace vexl;

namespace {

class ColourTable : public ::testing::Test {
protected:
    void TearDown() override { ColorNames().OnGetName = nullptr; }
};

TEST_F(ColourTable, KeysKeepTheirOrdinals) {
    EXPECT_EQ(VexlResColourCount, 227);
    EXPECT_EQ(ectAqua, 0);
    EXPECT_EQ(ectBlackCherry, 16);
    EXPECT_EQ(ect3DDarkShadow, 54);
    EXPECT_EQ(ectCustomColor, 86);
    EXPECT_EQ(ecthAliceBlue, 87);
    EXPECT_EQ(ecthDarkSlateGray, 122);
    EXPECT_EQ(ecthYellowGreen, 226);
}

TEST_F(ColourTable, EnglishTexts) {
    struct Case {
        TVexlResColour Key;
        const char* Text;
    } Cases[] = {
        {ectAqua, "Aqua"},
        {ectGray, "Grey"},
        {ectNavy, "Navy Blue"},
        {ectBubblegum, "Bubble Gum"},
        {ectMedGray, "Medium Grey"},
        {ectSkyBlue2, "Sky Blue 2"},
        {ectTealGray, "Teal Grey"},
        {ect3DDarkShadow, "3D Dark Shadow"},
        {ectAppWorkSpace, "Application WorkSpace"},
        {ectBackground, "Desktop Background"},
        {ectButtonHighlight, "Button Selection"},
        {ectGrayText, "Grey Text"},
        {ectHotLight, "HotLight"},
        {ectMenu, "Menu Background"},
        {ectNone, "No Colour"},
        {ectScrollBar, "ScrollBar"},
        {ectCustomColor, "Custom Colour ..."},
        {ecthAliceBlue, "Alice Blue (HTML)"},
        {ecthAqua, "Aqua (HTML)"},
        {ecthCornSilk, "Corn Silk (HTML)"},
        {ecthDarkGoldenRod, "Dark Golden Rod (HTML)"},
        {ecthDarkSlateGray, "Dark Slate Grey (HTML)"},
        {ecthGray, "Grey (HTML)"},
        {ecthGreenYellow, "Green Yellow (HTML)"},
        {ecthHoneyDew, "Honey Dew (HTML)"},
        {ecthMediumSpringGreen, "Medium Spring Green (HTML)"},
        {ecthPapayaWhip, "Papaya Whip (HTML)"},
        {ecthWhiteSmoke, "White Smoke (HTML)"},
        {ecthYellowGreen, "Yellow Green (HTML)"},
    };
    for (const Case& C : Cases) EXPECT_EQ(ColourText(elEnglishInt, C.Key), C.Text) << int(C.Key);
}

TEST_F(ColourTable, USEnglishEntries) {
    EXPECT_EQ(ColorNames().TextCount(elEnglishUS), 10);
    struct Case {
        TVexlResColour Key;
        const char* Text;
    } Cases[] = {
        {ectGray, "Grey"}, // no US entry: the international text
        {ectGrayText, "Gray Text"},
        {ectNone, "No Color"},
        {ectCustomColor, "Custom Color ..."},
        {ecthDarkGray, "Dark Gray (HTML)"},
        {ecthDarkSlateGray, "Dark Slate Gray (HTML)"},
        {ecthDimGray, "Dim Gray (HTML)"},
        {ecthGray, "Gray (HTML)"},
        {ecthLightGray, "Light Gray (HTML)"},
        {ecthLightSlateGray, "Light Slate Gray (HTML)"},
        {ecthSlateGray, "Slate Gray (HTML)"},
        {ecthAliceBlue, "Alice Blue (HTML)"},
    };
    for (const Case& C : Cases) EXPECT_EQ(ColourText(elEnglishUS, C.Key), C.Text) << int(C.Key);
}

TEST_F(ColourTable, EveryKeyHasAnEnglishTextAndEveryHtmlNameIsMarked) {
    EXPECT_EQ(ColorNames().TextCount(elEnglishInt), VexlResColourCount);
    for (int Key = 0; Key < VexlResColourCount; ++Key) {
        std::string Text = ColourText(elEnglishInt, static_cast<TVexlResColour>(Key));
        EXPECT_FALSE(Text.empty()) << Key;
        const bool Html = Text.size() > 7 && Text.compare(Text.size() - 7, 7, " (HTML)") == 0;
        EXPECT_EQ(Html, Key >= ecthAliceBlue) << Key;
        EXPECT_EQ(Text.find("Gray"), std::string::npos) << Key;
    }
}

TEST_F(ColourTable, TranslationsAndNameEvent) {
    EXPECT_EQ(ColourText(elBrazPort, ectGray), "Cinza");
    EXPECT_EQ(ColourText(elGerman, ectGray), "Grey");
    ColorNames().OnGetName = [](TObject*, TVexlLanguage, TVexlResColour Key, std::string& Text) {
        if (Key == ectRed) Text.clear();
    };
    EXPECT_EQ(ColourText(elEnglishInt, ectRed), "");
    EXPECT_EQ(ColourText(elBrazPort, ectRed), "");
    EXPECT_EQ(ColourText(elEnglishInt, ectBlue), "Blue");
}

// Every key with its number and its international English text, exactly as the table
// is specified, in key order.
TEST_F(ColourTable, EveryKeyNumberAndEnglishTextAsWritten) {
    struct Case {
        TVexlResColour Key;
        int Number;
        const char* Text;
    };
    const Case Cases[] = {
        {ectAqua, 0, "Aqua"},
        {ectBlack, 1, "Black"},
        {ectBlue, 2, "Blue"},
        {ectFuchsia, 3, "Fuchsia"},
        {ectGray, 4, "Grey"},
        {ectGreen, 5, "Green"},
        {ectLime, 6, "Lime"},
        {ectMaroon, 7, "Maroon"},
        {ectNavy, 8, "Navy Blue"},
        {ectOlive, 9, "Olive"},
        {ectPurple, 10, "Purple"},
        {ectRed, 11, "Red"},
        {ectSilver, 12, "Silver"},
        {ectTeal, 13, "Teal"},
        {ectWhite, 14, "White"},
        {ectYellow, 15, "Yellow"},
        {ectBlackCherry, 16, "Black Cherry"},
        {ectBlueGreen, 17, "Blue Green"},
        {ectBrown, 18, "Brown"},
        {ectBubblegum, 19, "Bubble Gum"},
        {ectCream, 20, "Cream"},
        {ectDarkPurple, 21, "Dark Purple"},
        {ectDeepBlue, 22, "Deep Blue"},
        {ectForestGreen, 23, "Forest Green"},
        {ectGold, 24, "Gold"},
        {ectGreenApple, 25, "Green Apple"},
        {ectGreenBlue, 26, "Green Blue"},
        {ectLavender, 27, "Lavender"},
        {ectLemon, 28, "Lemon"},
        {ectLightPurple, 29, "Light Purple"},
        {ectMedGray, 30, "Medium Grey"},
        {ectMistGreen, 31, "Mist Green"},
        {ectMoneyGreen, 32, "Money Green"},
        {ectNightBlue, 33, "Night Blue"},
        {ectNightGreen, 34, "Night Green"},
        {ectNightRed, 35, "Night Red"},
        {ectOrange, 36, "Orange"},
        {ectPaleBlue, 37, "Pale Blue"},
        {ectPeach, 38, "Peach"},
        {ectPeriwinkle, 39, "Periwinkle"},
        {ectPink, 40, "Pink"},
        {ectPinkCarnation, 41, "Pink Carnation"},
        {ectPlum, 42, "Plum"},
        {ectRedClay, 43, "Red Clay"},
        {ectRoyalBlue, 44, "Royal Blue"},
        {ectSeaGreen, 45, "Sea Green"},
        {ectSkyBlue, 46, "Sky Blue"},
        {ectSkyBlue2, 47, "Sky Blue 2"},
        {ectSteel, 48, "Steel"},
        {ectTealBlue, 49, "Teal Blue"},
        {ectTealGray, 50, "Teal Grey"},
        {ectTickGreen, 51, "Tick Green"},
        {ectVioletRed, 52, "Violet Red"},
        {ectYellowGreen, 53, "Yellow Green"},
        {ect3DDarkShadow, 54, "3D Dark Shadow"},
        {ect3DLight, 55, "3D Light"},
        {ectActiveBorder, 56, "Active Border"},
        {ectActiveCaption, 57, "Active Caption"},
        {ectAppWorkSpace, 58, "Application WorkSpace"},
        {ectBackground, 59, "Desktop Background"},
        {ectButtonFace, 60, "Button Face"},
        {ectButtonHighlight, 61, "Button Selection"},
        {ectButtonShadow, 62, "Button Shadow"},
        {ectButtonText, 63, "Button Text"},
        {ectCaptionText, 64, "Caption Text"},
        {ectDefault, 65, "Default"},
        {ectGradientActiveCaption, 66, "Gradient Active Caption"},
        {ectGradientInactiveCaption, 67, "Gradient Inactive Caption"},
        {ectGrayText, 68, "Grey Text"},
        {ectHotLight, 69, "HotLight"},
        {ectInactiveBorder, 70, "Inactive Border"},
        {ectInactiveCaption, 71, "Inactive Caption"},
        {ectInactiveCaptionText, 72, "Inactive Caption Text"},
        {ectMenu, 73, "Menu Background"},
        {ectMenuBar, 74, "Menu Bar Background"},
        {ectMenuHighlight, 75, "Menu Selection"},
        {ectMenuText, 76, "Menu Text"},
        {ectNone, 77, "No Colour"},
        {ectScrollBar, 78, "ScrollBar"},
        {ectSelectionBackground, 79, "Selection Background"},
        {ectSelectionText, 80, "Selection Text"},
        {ectToolTipBackground, 81, "Tool Tip Background"},
        {ectToolTipText, 82, "Tool Tip Text"},
        {ectWindowBackground, 83, "Window Background"},
        {ectWindowFrame, 84, "Window Frame"},
        {ectWindowText, 85, "Window Text"},
        {ectCustomColor, 86, "Custom Colour ..."},
        {ecthAliceBlue, 87, "Alice Blue (HTML)"},
        {ecthAntiqueWhite, 88, "Antique White (HTML)"},
        {ecthAqua, 89, "Aqua (HTML)"},
        {ecthAquamarine, 90, "Aquamarine (HTML)"},
        {ecthAzure, 91, "Azure (HTML)"},
        {ecthBeige, 92, "Beige (HTML)"},
        {ecthBisque, 93, "Bisque (HTML)"},
        {ecthBlack, 94, "Black (HTML)"},
        {ecthBlanchedAlmond, 95, "Blanched Almond (HTML)"},
        {ecthBlue, 96, "Blue (HTML)"},
        {ecthBlueViolet, 97, "Blue Violet (HTML)"},
        {ecthBrown, 98, "Brown (HTML)"},
        {ecthBurlyWood, 99, "Burly Wood (HTML)"},
        {ecthCadetBlue, 100, "Cadet Blue (HTML)"},
        {ecthChartreuse, 101, "Chartreuse (HTML)"},
        {ecthChocolate, 102, "Chocolate (HTML)"},
        {ecthCoral, 103, "Coral (HTML)"},
        {ecthCornflowerBlue, 104, "Cornflower Blue (HTML)"},
        {ecthCornSilk, 105, "Corn Silk (HTML)"},
        {ecthCrimson, 106, "Crimson (HTML)"},
        {ecthCyan, 107, "Cyan (HTML)"},
        {ecthDarkBlue, 108, "Dark Blue (HTML)"},
        {ecthDarkCyan, 109, "Dark Cyan (HTML)"},
        {ecthDarkGoldenRod, 110, "Dark Golden Rod (HTML)"},
        {ecthDarkGray, 111, "Dark Grey (HTML)"},
        {ecthDarkGreen, 112, "Dark Green (HTML)"},
        {ecthDarkKhaki, 113, "Dark Khaki (HTML)"},
        {ecthDarkMagenta, 114, "Dark Magenta (HTML)"},
        {ecthDarkOliveGreen, 115, "Dark Olive Green (HTML)"},
        {ecthDarkOrange, 116, "Dark Orange (HTML)"},
        {ecthDarkOrchid, 117, "Dark Orchid (HTML)"},
        {ecthDarkRed, 118, "Dark Red (HTML)"},
        {ecthDarkSalmon, 119, "Dark Salmon (HTML)"},
        {ecthDarkSeaGreen, 120, "Dark Sea Green (HTML)"},
        {ecthDarkSlateBlue, 121, "Dark Slate Blue (HTML)"},
        {ecthDarkSlateGray, 122, "Dark Slate Grey (HTML)"},
        {ecthDarkTurquoise, 123, "Dark Turquoise (HTML)"},
        {ecthDarkViolet, 124, "Dark Violet (HTML)"},
        {ecthDeepPink, 125, "Deep Pink (HTML)"},
        {ecthDeepSkyBlue, 126, "Deep Sky Blue (HTML)"},
        {ecthDimGray, 127, "Dim Grey (HTML)"},
        {ecthDodgerBlue, 128, "Dodger Blue (HTML)"},
        {ecthFireBrick, 129, "Fire Brick (HTML)"},
        {ecthFloralWhite, 130, "Floral White (HTML)"},
        {ecthForestGreen, 131, "Forest Green (HTML)"},
        {ecthFuchsia, 132, "Fuchsia (HTML)"},
        {ecthGainsboro, 133, "Gainsboro (HTML)"},
        {ecthGhostWhite, 134, "Ghost White (HTML)"},
        {ecthGold, 135, "Gold (HTML)"},
        {ecthGoldenRod, 136, "Golden Rod (HTML)"},
        {ecthGray, 137, "Grey (HTML)"},
        {ecthGreen, 138, "Green (HTML)"},
        {ecthGreenYellow, 139, "Green Yellow (HTML)"},
        {ecthHoneyDew, 140, "Honey Dew (HTML)"},
        {ecthHotPink, 141, "Hot Pink (HTML)"},
        {ecthIndianRed, 142, "Indian Red (HTML)"},
        {ecthIndigo, 143, "Indigo (HTML)"},
        {ecthIvory, 144, "Ivory (HTML)"},
        {ecthKhaki, 145, "Khaki (HTML)"},
        {ecthLavender, 146, "Lavender (HTML)"},
        {ecthLavenderBlush, 147, "Lavender Blush (HTML)"},
        {ecthLawnGreen, 148, "Lawn Green (HTML)"},
        {ecthLemonChiffon, 149, "Lemon Chiffon (HTML)"},
        {ecthLightBlue, 150, "Light Blue (HTML)"},
        {ecthLightCoral, 151, "Light Coral (HTML)"},
        {ecthLightCyan, 152, "Light Cyan (HTML)"},
        {ecthLightGoldenRod, 153, "Light Golden Rod (HTML)"},
        {ecthLightGray, 154, "Light Grey (HTML)"},
        {ecthLightGreen, 155, "Light Green (HTML)"},
        {ecthLightPink, 156, "Light Pink (HTML)"},
        {ecthLightSalmon, 157, "Light Salmon (HTML)"},
        {ecthLightSeaGreen, 158, "Light Sea Green (HTML)"},
        {ecthLightSkyBlue, 159, "Light Sky Blue (HTML)"},
        {ecthLightSlateGray, 160, "Light Slate Grey (HTML)"},
        {ecthLightSteelBlue, 161, "Light Steel Blue (HTML)"},
        {ecthLightYellow, 162, "Light Yellow (HTML)"},
        {ecthLime, 163, "Lime (HTML)"},
        {ecthLimeGreen, 164, "Lime Green (HTML)"},
        {ecthLinen, 165, "Linen (HTML)"},
        {ecthMagenta, 166, "Magenta (HTML)"},
        {ecthMaroon, 167, "Maroon (HTML)"},
        {ecthMediumAquamarine, 168, "Medium Aquamarine (HTML)"},
        {ecthMediumBlue, 169, "Medium Blue (HTML)"},
        {ecthMediumOrchid, 170, "Medium Orchid (HTML)"},
        {ecthMediumPurple, 171, "Medium Purple (HTML)"},
        {ecthMediumSeaGreen, 172, "Medium Sea Green (HTML)"},
        {ecthMediumSlateBlue, 173, "Medium Slate Blue (HTML)"},
        {ecthMediumSpringGreen, 174, "Medium Spring Green (HTML)"},
        {ecthMediumTurquoise, 175, "Medium Turquoise (HTML)"},
        {ecthMediumVioletRed, 176, "Medium Violet Red (HTML)"},
        {ecthMidnightBlue, 177, "Midnight Blue (HTML)"},
        {ecthMintCream, 178, "Mint Cream (HTML)"},
        {ecthMistyRose, 179, "Misty Rose (HTML)"},
        {ecthMoccasin, 180, "Moccasin (HTML)"},
        {ecthNavajoWhite, 181, "Navajo White (HTML)"},
        {ecthNavy, 182, "Navy (HTML)"},
        {ecthOldLace, 183, "Old Lace (HTML)"},
        {ecthOlive, 184, "Olive (HTML)"},
        {ecthOliveDrab, 185, "Olive Drab (HTML)"},
        {ecthOrange, 186, "Orange (HTML)"},
        {ecthOrangeRed, 187, "Orange Red (HTML)"},
        {ecthOrchid, 188, "Orchid (HTML)"},
        {ecthPaleGoldenRod, 189, "Pale Golden Rod (HTML)"},
        {ecthPaleGreen, 190, "Pale Green (HTML)"},
        {ecthPaleTurquoise, 191, "Pale Turquoise (HTML)"},
        {ecthPaleVioletRed, 192, "Pale Violet Red (HTML)"},
        {ecthPapayaWhip, 193, "Papaya Whip (HTML)"},
        {ecthPeachPuff, 194, "Peach Puff (HTML)"},
        {ecthPeru, 195, "Peru (HTML)"},
        {ecthPink, 196, "Pink (HTML)"},
        {ecthPlum, 197, "Plum (HTML)"},
        {ecthPowderBlue, 198, "Powder Blue (HTML)"},
        {ecthPurple, 199, "Purple (HTML)"},
        {ecthRed, 200, "Red (HTML)"},
        {ecthRosyBrown, 201, "Rosy Brown (HTML)"},
        {ecthRoyalBlue, 202, "Royal Blue (HTML)"},
        {ecthSaddleBrown, 203, "Saddle Brown (HTML)"},
        {ecthSalmon, 204, "Salmon (HTML)"},
        {ecthSandyBrown, 205, "Sandy Brown (HTML)"},
        {ecthSeaGreen, 206, "Sea Green (HTML)"},
        {ecthSeaShell, 207, "Sea Shell (HTML)"},
        {ecthSienna, 208, "Sienna (HTML)"},
        {ecthSilver, 209, "Silver (HTML)"},
        {ecthSkyBlue, 210, "Sky Blue (HTML)"},
        {ecthSlateBlue, 211, "Slate Blue (HTML)"},
        {ecthSlateGray, 212, "Slate Grey (HTML)"},
        {ecthSnow, 213, "Snow (HTML)"},
        {ecthSpringGreen, 214, "Spring Green (HTML)"},
        {ecthSteelBlue, 215, "Steel Blue (HTML)"},
        {ecthTan, 216, "Tan (HTML)"},
        {ecthTeal, 217, "Teal (HTML)"},
        {ecthThistle, 218, "Thistle (HTML)"},
        {ecthTomato, 219, "Tomato (HTML)"},
        {ecthTurquoise, 220, "Turquoise (HTML)"},
        {ecthViolet, 221, "Violet (HTML)"},
        {ecthWheat, 222, "Wheat (HTML)"},
        {ecthWhite, 223, "White (HTML)"},
        {ecthWhiteSmoke, 224, "White Smoke (HTML)"},
        {ecthYellow, 225, "Yellow (HTML)"},
        {ecthYellowGreen, 226, "Yellow Green (HTML)"},
    };
    ASSERT_EQ(static_cast<int>(std::size(Cases)), VexlResColourCount);
    for (int i = 0; i < VexlResColourCount; ++i) {
        const Case& C = Cases[i];
        EXPECT_EQ(static_cast<int>(C.Key), C.Number) << C.Text;
        EXPECT_EQ(C.Number, i) << C.Text;
        EXPECT_EQ(ColourText(elEnglishInt, C.Key), C.Text) << C.Number;
    }
}

} // namespace
