// The message-table mechanism shared by every table of the library: a text per key and
// language, looked up with a fall-back to international English and passed through an
// optional name event.
//
// A table is a TVexlStringTable over its key enumeration. A concrete table fills its
// entries in its constructor, from a list of English texts in key order and a list of
// translations:
//     class TMyStrings : public TVexlStringTable<TMyKey> {
//     public:
//         TMyStrings() { AddTexts(EnglishTexts, Translations); }
//     };
// and the unit gives the one shared table with SharedTable<TMyStrings>(). A table that
// every owner may change for itself (the calculator's) starts from one built copy with
// ShareEntries instead: the entries are shared until an owner changes one.
// The entry of key k in language L is stored under L * 1000 + k, so a key's ordinal
// must stay below 1000.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Globals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace vexl {

// The dictionary number of key ordinal Key in Language.
constexpr int32_t VexlTextIndex(TVexlLanguage Language, int Key) {
    return static_cast<int32_t>(Language) * 1000 + Key;
}

// One translated text of a table.
template <typename TKey>
struct TVexlTranslation {
    TVexlLanguage Language;
    TKey Key;
    const char* Text;
};

template <typename TKey>
class TVexlStringTable : public TVexlBaseClass {
public:
    using KeyType = TKey;
    // The name event: Sender (the table), Language, Key and the text found so far, which
    // the handler may change (also to blank).
    using TNameEvent =
        std::function<void(TObject* Sender, TVexlLanguage Language, TKey Key, std::string& Text)>;

    TVexlStringTable() = default;

    // Adds the text of Key in Language; a text already there is replaced.
    void AddText(TVexlLanguage Language, TKey Key, std::string Text) {
        OwnEntries()[VexlTextIndex(Language, static_cast<int>(Key))] = std::move(Text);
    }
    // Same as AddText: sets (or replaces) the text of Key in Language.
    void SetText(TVexlLanguage Language, TKey Key, std::string Text) {
        AddText(Language, Key, std::move(Text));
    }
    // English[k] as the international English text of the key with ordinal k, then every
    // translation.
    void AddTexts(std::span<const char* const> English,
                  std::span<const TVexlTranslation<TKey>> Translations) {
        for (size_t Key = 0; Key < English.size(); ++Key)
            AddText(elEnglishInt, static_cast<TKey>(Key), English[Key]);
        AddTranslations(Translations);
    }
    void AddTranslations(std::span<const TVexlTranslation<TKey>> Translations) {
        for (const TVexlTranslation<TKey>& T : Translations) AddText(T.Language, T.Key, T.Text);
    }
    // Removes the entry of Key in Language; nothing when there is none.
    void RemoveText(TVexlLanguage Language, TKey Key) {
        if (HasText(Language, Key))
            OwnEntries().erase(VexlTextIndex(Language, static_cast<int>(Key)));
    }
    // Whether the table holds an entry of its own for Key in Language.
    bool HasText(TVexlLanguage Language, TKey Key) const {
        return FStrings && FStrings->count(VexlTextIndex(Language, static_cast<int>(Key))) != 0;
    }
    // The number of entries of Language.
    int TextCount(TVexlLanguage Language) const {
        int Count = 0;
        if (FStrings)
            for (const auto& Entry : *FStrings)
                if (Entry.first / 1000 == static_cast<int32_t>(Language)) ++Count;
        return Count;
    }
    // The number of entries of all languages.
    int TextCount() const { return FStrings ? static_cast<int>(FStrings->size()) : 0; }

    // The text of Key in Language: the language's own entry, else (for any language but
    // international English) the international English entry, else blank; then the name
    // event, when set, may change it.
    std::string GetName(TVexlLanguage Language, TKey Key) const {
        std::string Text = Lookup(Language, Key);
        if (Language != elEnglishInt && Text.empty()) Text = Lookup(elEnglishInt, Key);
        if (OnGetName) OnGetName(const_cast<TVexlStringTable*>(this), Language, Key, Text);
        return Text;
    }

    TNameEvent OnGetName;

protected:
    // Starts this table with the entries of Source (not its name event). They stay
    // shared until either table changes one; the change copies them first.
    void ShareEntries(const TVexlStringTable& Source) { FStrings = Source.FStrings; }

private:
    using TEntries = std::unordered_map<int32_t, std::string>;

    std::string Lookup(TVexlLanguage Language, TKey Key) const {
        if (!FStrings) return std::string();
        auto It = FStrings->find(VexlTextIndex(Language, static_cast<int>(Key)));
        return It == FStrings->end() ? std::string() : It->second;
    }
    // The entries, this table's alone: made when there are none, copied when shared. A
    // set shared with the built copy is never alone (that copy keeps its reference).
    TEntries& OwnEntries() {
        if (!FStrings)
            FStrings = std::make_shared<TEntries>();
        else if (FStrings.use_count() > 1)
            FStrings = std::make_shared<TEntries>(*FStrings);
        return *FStrings;
    }

    std::shared_ptr<TEntries> FStrings;
};

// The one shared instance of a table, made on first use.
template <typename TTable>
TTable& SharedTable() {
    static TTable Instance;
    return Instance;
}

} // namespace vexl
