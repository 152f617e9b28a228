#include "Vexl.Calendar.Globals.h"

#include "Vexl.Resources.Globals.h"

namespace vexl {

namespace {
// The era words are not kept in the message tables: they are the same in every
// language the library carries.
constexpr const char* DefaultBCE = "BC";
constexpr const char* DefaultCE = "AD";
} // namespace

void TVexlTimeStrings::SetDefaults() {
    StrMidnight = GlobalText(egtMidnight);
    StrNoon = GlobalText(egtNoon);
    StrNow = GlobalText(egtNow);
}

bool TVexlTimeStrings::UsingDefaults() const {
    return *this == DefaultTimeWords();
}

void TVexlDateStrings::SetDefaults() {
    StrToday = GlobalText(egtToday);
    StrTomorrow = GlobalText(egtTomorrow);
    StrYesterday = GlobalText(egtYesterday);
    StrBCE = DefaultBCE;
    StrCE = DefaultCE;
}

bool TVexlDateStrings::UsingDefaults() const {
    return *this == DefaultDateWords();
}

TVexlTimeStrings DefaultTimeWords() {
    TVexlTimeStrings Words;
    Words.SetDefaults();
    return Words;
}

TVexlDateStrings DefaultDateWords() {
    TVexlDateStrings Words;
    Words.SetDefaults();
    return Words;
}

TVexlTimeStrings& GlobalTimeStrings() {
    static TVexlTimeStrings Words = DefaultTimeWords();
    return Words;
}

TVexlDateStrings& GlobalDateStrings() {
    static TVexlDateStrings Words = DefaultDateWords();
    return Words;
}

} // namespace vexl
