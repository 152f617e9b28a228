#include "Vexl.Resources.Tables.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexl;

namespace {

enum TFruit { frApple, frPear, frPlum };

// A small table filled in its constructor, as every table of the library is.
class TFruitNames : public TVexlStringTable<TFruit> {
public:
    TFruitNames() {
        AddText(elEnglishInt, frApple, "apple");
        AddText(elEnglishInt, frPear, "pear");
        AddText(elEnglishUS, frPear, "US pear");
        AddText(elGerman, frApple, "Apfel");
        AddText(elGerman, frApple, "Apfel!"); // adding again replaces
    }
};

TEST(StringTable, EntriesAreKeyedByLanguageTimesThousandPlusKey) {
    EXPECT_EQ(VexlTextIndex(elEnglishInt, 0), 0);
    EXPECT_EQ(VexlTextIndex(elEnglishUS, 5), 1005);
    EXPECT_EQ(VexlTextIndex(elUSER, 226), 14226);
    TFruitNames Table;
    EXPECT_EQ(Table.TextCount(), 4);
    EXPECT_EQ(Table.TextCount(elEnglishInt), 2);
    EXPECT_EQ(Table.TextCount(elGerman), 1);
    EXPECT_EQ(Table.TextCount(elFrench), 0);
}

TEST(StringTable, LookUpFallsBackToInternationalEnglishOnly) {
    TFruitNames Table;
    struct Case {
        TVexlLanguage Language;
        TFruit Key;
        const char* Expected;
    } Cases[] = {
        {elEnglishInt, frApple, "apple"},
        {elGerman, frApple, "Apfel!"}, // own entry, replaced once
        {elGerman, frPear, "pear"},    // no German entry: English
        {elEnglishUS, frPear, "US pear"},
        {elEnglishUS, frApple, "apple"}, // US falls back to international English
        {elEnglishInt, frPlum, ""},      // no English entry: blank, no further fallback
        {elGerman, frPlum, ""},
        {elUSER, frPear, "pear"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Table.GetName(C.Language, C.Key), C.Expected)
            << "language " << int(C.Language) << " key " << int(C.Key);
}

TEST(StringTable, InternationalEnglishNeverFallsBackToUSEnglish) {
    TFruitNames Table;
    Table.AddText(elEnglishUS, frPlum, "US plum");
    EXPECT_EQ(Table.GetName(elEnglishInt, frPlum), "");
    EXPECT_EQ(Table.GetName(elEnglishUS, frPlum), "US plum");
}

TEST(StringTable, SetAndRemoveText) {
    TFruitNames Table;
    Table.SetText(elFrench, frPear, "poire");
    EXPECT_TRUE(Table.HasText(elFrench, frPear));
    EXPECT_EQ(Table.GetName(elFrench, frPear), "poire");
    Table.RemoveText(elFrench, frPear);
    Table.RemoveText(elFrench, frPlum); // nothing there
    EXPECT_FALSE(Table.HasText(elFrench, frPear));
    EXPECT_EQ(Table.GetName(elFrench, frPear), "pear");
}

TEST(StringTable, NameEventSeesTheFoundTextAndMayReplaceOrBlankIt) {
    TFruitNames Table;
    TObject* SeenSender = nullptr;
    std::string SeenText;
    int SeenLanguage = -1;
    Table.OnGetName = [&](TObject* Sender, TVexlLanguage Language, TFruit Key, std::string& Text) {
        SeenSender = Sender;
        SeenLanguage = Language;
        SeenText = Text;
        if (Language == elUSER && Key == frPear) Text = "user pear";
        if (Key == frApple) Text.clear();
    };
    EXPECT_EQ(Table.GetName(elUSER, frPear), "user pear");
    EXPECT_EQ(SeenSender, &Table);
    EXPECT_EQ(SeenLanguage, elUSER);
    EXPECT_EQ(SeenText, "pear"); // the handler runs after the fallback
    // A handler that blanks the text wins over an existing entry.
    EXPECT_EQ(Table.GetName(elEnglishInt, frApple), "");
    EXPECT_EQ(Table.GetName(elGerman, frApple), "");
    // Other keys pass through unchanged.
    EXPECT_EQ(Table.GetName(elGerman, frPear), "pear");
    Table.OnGetName = nullptr;
    EXPECT_EQ(Table.GetName(elEnglishInt, frApple), "apple");
}

// The same table filled from its two lists, as the library's tables are.
constexpr const char* FruitTexts[] = {"apple", "pear", "plum"};
constexpr TVexlTranslation<TFruit> FruitTranslations[] = {
    {elGerman, frApple, "Apfel"},
    {elGerman, frPlum, "Pflaume"},
    {elEnglishInt, frPlum, "damson"}, // a translation may replace an English text
};

class TListedFruitNames : public TVexlStringTable<TFruit> {
public:
    TListedFruitNames() { AddTexts(FruitTexts, FruitTranslations); }
};

TEST(StringTable, TextsComeFromTheEnglishListByOrdinalThenTheTranslations) {
    TListedFruitNames Table;
    EXPECT_EQ(Table.GetName(elEnglishInt, frApple), "apple");
    EXPECT_EQ(Table.GetName(elEnglishInt, frPear), "pear");
    EXPECT_EQ(Table.GetName(elEnglishInt, frPlum), "damson");
    EXPECT_EQ(Table.GetName(elGerman, frPlum), "Pflaume");
    EXPECT_EQ(Table.GetName(elGerman, frPear), "pear");
    EXPECT_EQ(Table.TextCount(), 5);
}

TEST(StringTable, SharedTableIsOneInstance) {
    TListedFruitNames& First = SharedTable<TListedFruitNames>();
    EXPECT_EQ(&First, &SharedTable<TListedFruitNames>());
    EXPECT_EQ(First.GetName(elGerman, frApple), "Apfel");
}

} // namespace
