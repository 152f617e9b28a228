// Library-wide enumerations: languages of the message tables, link types, currency
// layouts, and the process-wide default language.
#pragma once

#include <cstdint>

namespace vexl {

enum TVexlLanguage : uint8_t {
    elEnglishInt,
    elEnglishUS,
    elBrazPort,
    elChineseSimplified,
    elCzech,
    elDanish,
    elFinnish,
    elFrench,
    elGerman,
    elNorwegian,
    elPolish,
    elRussian,
    elSpanish,
    elSwedish,
    elUSER
};
constexpr int VexlLanguageCount = 15;

// The language used by library code that has none of its own. Components copy it
// into their own Language when they are created.
inline TVexlLanguage DefaultLanguage = elEnglishInt;

enum TVexlUrlType : uint8_t {
    urlHTTP,
    urlHTTPS,
    urlMailTo,
    urlFTP,
    urlNews,
    urlNNTP,
    urlTelnet,
    urlFile,
    urlCustom,
    urlCustomPrefix
};

enum TVexlCurrencyFormat : uint8_t {
    cfSymbolValue,
    cfValueSymbol,
    cfSymbolSpaceValue,
    cfValueSpaceSymbol,
    cfUnknown
};

enum TNegativeCurrencyFormat : uint8_t {
    ncfBracketsSymbolValue,
    ncfNegativeSymbolValue,
    ncfSymbolNegativeValue,
    ncfSymbolValueNegative,
    ncfBracketsValueSymbol,
    ncfNegativeValueSymbol,
    ncfValueNegativeSymbol,
    ncfValueSymbolNegative,
    ncfNegativeValueSpaceSymbol,
    ncfNegativeSymbolSpaceValue,
    ncfValueSpaceSymbolNegative,
    ncfSymbolSpaceValueNegative,
    ncfSymbolSpaceNegativeValue,
    ncfValueNegativeSpaceSymbol,
    ncfBracketsSymbolSpaceValue,
    ncfBracketsValueSpaceSymbol,
    ncfUnknown
};

enum TVexlWhenZero : uint8_t { wzDisplayZero, wzDisplayBlank };

} // namespace vexl
