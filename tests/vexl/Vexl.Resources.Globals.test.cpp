#include "Vexl.Resources.Globals.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;
using namespace vexl::test;

namespace {

// The process-wide table is shared: every test leaves its name event and the default
// language as it found them.
class GlobalTable : public ::testing::Test {
protected:
    void TearDown() override { GlobalStrings().OnGetName = nullptr; }

private:
    ScopedDefaultLanguage FLanguage{elEnglishInt};
};

TEST_F(GlobalTable, KeysKeepTheirOrdinals) {
    EXPECT_EQ(VexlResGlobalCount, 79);
    EXPECT_EQ(egtColor, 0);
    EXPECT_EQ(egtTAB, 7);
    EXPECT_EQ(egtError, 17);
    EXPECT_EQ(egtDays, 25);
    EXPECT_EQ(egtGST, 45);
    EXPECT_EQ(egtAquarius, 55);
    EXPECT_EQ(egtEarth, 67);
    EXPECT_EQ(egtCustomFormat, 78);
}

TEST_F(GlobalTable, EnglishTexts) {
    struct Case {
        TVexlResGlobal Key;
        const char* Text;
    } Cases[] = {
        {egtColor, "colour"},
        {egtColors, "colours"},
        {egtEmpty, "<empty>"},
        {egtFieldIsNull, "Field is Null"},
        {egtPointerMustBeNil, "Pointer must be nil"},
        {egtTAB, "<TAB>"},
        {egtOK, "OK"},
        {egtError, "Error!"},
        {egtFileNotFound, "File Not Found!"},
        {egtFolderNotFound, "Folder Not Found!"},
        {egtNA, "N/A"},
        {egtUnaccept, "Your entered Value is not acceptable!"},
        {egtUnknownError, "Unknown Error"},
        {egtInvalidDateTime, "Invalid Date/Time"},
        {egtInvalidDOW, "Invalid Day of the Week"},
        {egtMSecs, "msecs"},
        {egtGSTStr, "Greenwich Sidereal Time"},
        {egtUTStr, "Universal Time"},
        {egtSagittarius, "Sagittarius"},
        {egtVirgo, "Virgo"},
        {egtVenus, "Venus"},
        {egtCustomFormat, "Format can only be changed for FormatType = edfCustom"},
    };
    for (const Case& C : Cases) EXPECT_EQ(GlobalText(elEnglishInt, C.Key), C.Text) << int(C.Key);
}

TEST_F(GlobalTable, EveryKeyHasAnEnglishText) {
    EXPECT_EQ(GlobalStrings().TextCount(elEnglishInt), VexlResGlobalCount);
    for (int Key = 0; Key < VexlResGlobalCount; ++Key)
        EXPECT_FALSE(GlobalText(elEnglishInt, static_cast<TVexlResGlobal>(Key)).empty()) << Key;
}

TEST_F(GlobalTable, USEnglishHasTwoEntriesAndFallsBack) {
    EXPECT_EQ(GlobalStrings().TextCount(elEnglishUS), 2);
    EXPECT_EQ(GlobalText(elEnglishUS, egtColor), "color");
    EXPECT_EQ(GlobalText(elEnglishUS, egtColors), "colors");
    EXPECT_EQ(GlobalText(elEnglishUS, egtEmpty), "<empty>");
}

TEST_F(GlobalTable, TranslationsAndUserLanguage) {
    EXPECT_EQ(GlobalText(elGerman, egtYes), "Ja");
    EXPECT_EQ(GlobalText(elFrench, egtNo), "Non");
    EXPECT_EQ(GlobalText(elSpanish, egtTomorrow), "Mañana");
    EXPECT_EQ(GlobalText(elGerman, egtCustomFormat),
              "Format can only be changed for FormatType = edfCustom");
    EXPECT_EQ(GlobalText(elUSER, egtYes), "Yes");
}

TEST_F(GlobalTable, KeyAloneUsesTheDefaultLanguage) {
    EXPECT_EQ(GlobalText(egtYes), "Yes");
    DefaultLanguage = elGerman;
    EXPECT_EQ(GlobalText(egtYes), "Ja");
}

TEST_F(GlobalTable, NameEventOfTheSharedTable) {
    EXPECT_EQ(&GlobalStrings(), &GlobalStrings());
    GlobalStrings().OnGetName = [](TObject* Sender, TVexlLanguage Language, TVexlResGlobal Key,
                                   std::string& Text) {
        if (Language == elUSER && Key == egtYes) Text = "Yep";
        if (Key == egtNo) Text.clear();
    };
    EXPECT_EQ(GlobalText(elUSER, egtYes), "Yep");
    EXPECT_EQ(GlobalText(elEnglishInt, egtYes), "Yes");
    EXPECT_EQ(GlobalText(elEnglishInt, egtNo), "");
    EXPECT_EQ(GlobalText(egtNo), "");
}

} // namespace
