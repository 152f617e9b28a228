#include "Vexl.Resources.Colors.h"

#include <gtest/gtest.h>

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

} // namespace
