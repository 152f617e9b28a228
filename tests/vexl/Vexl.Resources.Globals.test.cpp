#include "Vexl.Resources.Globals.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <iterator>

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

// Every key with its number and its international English text, exactly as the table
// is specified, in key order.
TEST_F(GlobalTable, EveryKeyNumberAndEnglishTextAsWritten) {
    struct Case {
        TVexlResGlobal Key;
        int Number;
        const char* Text;
    };
    const Case Cases[] = {
        {egtColor, 0, "colour"},
        {egtColors, 1, "colours"},
        {egtEmpty, 2, "<empty>"},
        {egtField, 3, "Field"},
        {egtFieldIsNull, 4, "Field is Null"},
        {egtPointerMustBeNil, 5, "Pointer must be nil"},
        {egtReason, 6, "Reason"},
        {egtTAB, 7, "<TAB>"},
        {egtAbort, 8, "Abort"},
        {egtCancel, 9, "Cancel"},
        {egtFalse, 10, "False"},
        {egtNo, 11, "No"},
        {egtOff, 12, "Off"},
        {egtOK, 13, "OK"},
        {egtOn, 14, "On"},
        {egtTrue, 15, "True"},
        {egtYes, 16, "Yes"},
        {egtError, 17, "Error!"},
        {egtFileNotFound, 18, "File Not Found!"},
        {egtFolderNotFound, 19, "Folder Not Found!"},
        {egtInfo, 20, "Information!"},
        {egtNA, 21, "N/A"},
        {egtUnaccept, 22, "Your entered Value is not acceptable!"},
        {egtUnknownError, 23, "Unknown Error"},
        {egtWarning, 24, "Warning!"},
        {egtDays, 25, "days"},
        {egtHours, 26, "hours"},
        {egtInvalidDate, 27, "Invalid Date"},
        {egtInvalidDateTime, 28, "Invalid Date/Time"},
        {egtInvalidDOW, 29, "Invalid Day of the Week"},
        {egtInvalidMonth, 30, "Invalid Month"},
        {egtInvalidTime, 31, "Invalid Time"},
        {egtInvalidWeek, 32, "Invalid Week"},
        {egtMidnight, 33, "Midnight"},
        {egtMins, 34, "mins"},
        {egtMonths, 35, "months"},
        {egtMSecs, 36, "msecs"},
        {egtNoon, 37, "Noon"},
        {egtNow, 38, "Now"},
        {egtSecs, 39, "secs"},
        {egtToday, 40, "Today"},
        {egtTomorrow, 41, "Tomorrow"},
        {egtWeeks, 42, "weeks"},
        {egtYears, 43, "years"},
        {egtYesterday, 44, "Yesterday"},
        {egtGST, 45, "GST"},
        {egtGSTStr, 46, "Greenwich Sidereal Time"},
        {egtLST, 47, "LST"},
        {egtLSTStr, 48, "Local Sidereal Time"},
        {egtPlanet, 49, "planet"},
        {egtPlanets, 50, "planets"},
        {egtStar, 51, "star"},
        {egtStars, 52, "stars"},
        {egtUT, 53, "UT"},
        {egtUTStr, 54, "Universal Time"},
        {egtAquarius, 55, "Aquarius"},
        {egtAries, 56, "Aries"},
        {egtCancer, 57, "Cancer"},
        {egtCapricorn, 58, "Capricorn"},
        {egtGemini, 59, "Gemini"},
        {egtLeo, 60, "Leo"},
        {egtLibra, 61, "Libra"},
        {egtPisces, 62, "Pisces"},
        {egtSagittarius, 63, "Sagittarius"},
        {egtScorpio, 64, "Scorpio"},
        {egtTaurus, 65, "Taurus"},
        {egtVirgo, 66, "Virgo"},
        {egtEarth, 67, "Earth"},
        {egtJupiter, 68, "Jupiter"},
        {egtMars, 69, "Mars"},
        {egtMercury, 70, "Mercury"},
        {egtMoon, 71, "Moon"},
        {egtNeptune, 72, "Neptune"},
        {egtPluto, 73, "Pluto"},
        {egtSaturn, 74, "Saturn"},
        {egtSun, 75, "Sun"},
        {egtUranus, 76, "Uranus"},
        {egtVenus, 77, "Venus"},
        {egtCustomFormat, 78, "Format can only be changed for FormatType = edfCustom"},
    };
    ASSERT_EQ(static_cast<int>(std::size(Cases)), VexlResGlobalCount);
    for (int i = 0; i < VexlResGlobalCount; ++i) {
        const Case& C = Cases[i];
        EXPECT_EQ(static_cast<int>(C.Key), C.Number) << C.Text;
        EXPECT_EQ(C.Number, i) << C.Text;
        EXPECT_EQ(GlobalText(elEnglishInt, C.Key), C.Text) << C.Number;
    }
}

} // namespace
