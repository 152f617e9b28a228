#include "Vexl.Resources.Globals.h"

#include <iterator>

namespace vexl {

namespace {

// International English, one text per key in key order.
constexpr const char* EnglishTexts[] = {
    "colour",                                                // egtColor
    "colours",                                               // egtColors
    "<empty>",                                               // egtEmpty
    "Field",                                                 // egtField
    "Field is Null",                                         // egtFieldIsNull
    "Pointer must be nil",                                   // egtPointerMustBeNil
    "Reason",                                                // egtReason
    "<TAB>",                                                 // egtTAB
    "Abort",                                                 // egtAbort
    "Cancel",                                                // egtCancel
    "False",                                                 // egtFalse
    "No",                                                    // egtNo
    "Off",                                                   // egtOff
    "OK",                                                    // egtOK
    "On",                                                    // egtOn
    "True",                                                  // egtTrue
    "Yes",                                                   // egtYes
    "Error!",                                                // egtError
    "File Not Found!",                                       // egtFileNotFound
    "Folder Not Found!",                                     // egtFolderNotFound
    "Information!",                                          // egtInfo
    "N/A",                                                   // egtNA
    "Your entered Value is not acceptable!",                 // egtUnaccept
    "Unknown Error",                                         // egtUnknownError
    "Warning!",                                              // egtWarning
    "days",                                                  // egtDays
    "hours",                                                 // egtHours
    "Invalid Date",                                          // egtInvalidDate
    "Invalid Date/Time",                                     // egtInvalidDateTime
    "Invalid Day of the Week",                               // egtInvalidDOW
    "Invalid Month",                                         // egtInvalidMonth
    "Invalid Time",                                          // egtInvalidTime
    "Invalid Week",                                          // egtInvalidWeek
    "Midnight",                                              // egtMidnight
    "mins",                                                  // egtMins
    "months",                                                // egtMonths
    "msecs",                                                 // egtMSecs
    "Noon",                                                  // egtNoon
    "Now",                                                   // egtNow
    "secs",                                                  // egtSecs
    "Today",                                                 // egtToday
    "Tomorrow",                                              // egtTomorrow
    "weeks",                                                 // egtWeeks
    "years",                                                 // egtYears
    "Yesterday",                                             // egtYesterday
    "GST",                                                   // egtGST
    "Greenwich Sidereal Time",                               // egtGSTStr
    "LST",                                                   // egtLST
    "Local Sidereal Time",                                   // egtLSTStr
    "planet",                                                // egtPlanet
    "planets",                                               // egtPlanets
    "star",                                                  // egtStar
    "stars",                                                 // egtStars
    "UT",                                                    // egtUT
    "Universal Time",                                        // egtUTStr
    "Aquarius",                                              // egtAquarius
    "Aries",                                                 // egtAries
    "Cancer",                                                // egtCancer
    "Capricorn",                                             // egtCapricorn
    "Gemini",                                                // egtGemini
    "Leo",                                                   // egtLeo
    "Libra",                                                 // egtLibra
    "Pisces",                                                // egtPisces
    "Sagittarius",                                           // egtSagittarius
    "Scorpio",                                               // egtScorpio
    "Taurus",                                                // egtTaurus
    "Virgo",                                                 // egtVirgo
    "Earth",                                                 // egtEarth
    "Jupiter",                                               // egtJupiter
    "Mars",                                                  // egtMars
    "Mercury",                                               // egtMercury
    "Moon",                                                  // egtMoon
    "Neptune",                                               // egtNeptune
    "Pluto",                                                 // egtPluto
    "Saturn",                                                // egtSaturn
    "Sun",                                                   // egtSun
    "Uranus",                                                // egtUranus
    "Venus",                                                 // egtVenus
    "Format can only be changed for FormatType = edfCustom", // egtCustomFormat
};
static_assert(std::size(EnglishTexts) == VexlResGlobalCount);

// The entries of the other languages.
constexpr TVexlTranslation<TVexlResGlobal> Translations[] = {
    {elEnglishUS, egtColor, "color"},
    {elEnglishUS, egtColors, "colors"},
    {elBrazPort, egtColor, "cor"},
    {elBrazPort, egtColors, "cores"},
    {elBrazPort, egtCancel, "Cancelar"},
    {elBrazPort, egtFalse, "Falso"},
    {elBrazPort, egtNo, "Não"},
    {elBrazPort, egtTrue, "Verdadeiro"},
    {elBrazPort, egtYes, "Sim"},
    {elBrazPort, egtError, "Erro!"},
    {elBrazPort, egtUnknownError, "Erro desconhecido"},
    {elBrazPort, egtDays, "dias"},
    {elBrazPort, egtHours, "horas"},
    {elBrazPort, egtMidnight, "Meia-noite"},
    {elBrazPort, egtMonths, "meses"},
    {elBrazPort, egtNoon, "Meio-dia"},
    {elBrazPort, egtNow, "Agora"},
    {elBrazPort, egtToday, "Hoje"},
    {elBrazPort, egtTomorrow, "Amanhã"},
    {elBrazPort, egtWeeks, "semanas"},
    {elBrazPort, egtYears, "anos"},
    {elBrazPort, egtYesterday, "Ontem"},
    {elBrazPort, egtEarth, "Terra"},
    {elBrazPort, egtMoon, "Lua"},
    {elBrazPort, egtSun, "Sol"},
    {elChineseSimplified, egtColor, "颜色"},
    {elChineseSimplified, egtColors, "颜色"},
    {elChineseSimplified, egtCancel, "取消"},
    {elChineseSimplified, egtFalse, "假"},
    {elChineseSimplified, egtNo, "否"},
    {elChineseSimplified, egtOK, "确定"},
    {elChineseSimplified, egtTrue, "真"},
    {elChineseSimplified, egtYes, "是"},
    {elChineseSimplified, egtError, "错误!"},
    {elChineseSimplified, egtMidnight, "午夜"},
    {elChineseSimplified, egtNoon, "中午"},
    {elChineseSimplified, egtNow, "现在"},
    {elChineseSimplified, egtToday, "今天"},
    {elChineseSimplified, egtTomorrow, "明天"},
    {elChineseSimplified, egtYesterday, "昨天"},
    {elChineseSimplified, egtEarth, "地球"},
    {elChineseSimplified, egtMoon, "月球"},
    {elChineseSimplified, egtSun, "太阳"},
    {elCzech, egtColor, "barva"},
    {elCzech, egtColors, "barvy"},
    {elCzech, egtCancel, "Storno"},
    {elCzech, egtFalse, "Nepravda"},
    {elCzech, egtNo, "Ne"},
    {elCzech, egtTrue, "Pravda"},
    {elCzech, egtYes, "Ano"},
    {elCzech, egtError, "Chyba!"},
    {elCzech, egtNow, "Nyní"},
    {elCzech, egtToday, "Dnes"},
    {elCzech, egtTomorrow, "Zítra"},
    {elCzech, egtYesterday, "Včera"},
    {elDanish, egtColor, "farve"},
    {elDanish, egtColors, "farver"},
    {elDanish, egtCancel, "Annuller"},
    {elDanish, egtFalse, "Falsk"},
    {elDanish, egtNo, "Nej"},
    {elDanish, egtTrue, "Sand"},
    {elDanish, egtYes, "Ja"},
    {elDanish, egtError, "Fejl!"},
    {elDanish, egtDays, "dage"},
    {elDanish, egtHours, "timer"},
    {elDanish, egtMonths, "måneder"},
    {elDanish, egtToday, "I dag"},
    {elDanish, egtTomorrow, "I morgen"},
    {elDanish, egtWeeks, "uger"},
    {elDanish, egtYears, "år"},
    {elDanish, egtYesterday, "I går"},
    {elFinnish, egtColor, "väri"},
    {elFinnish, egtColors, "värit"},
    {elFinnish, egtCancel, "Peruuta"},
    {elFinnish, egtNo, "Ei"},
    {elFinnish, egtYes, "Kyllä"},
    {elFinnish, egtError, "Virhe!"},
    {elFinnish, egtToday, "Tänään"},
    {elFinnish, egtTomorrow, "Huomenna"},
    {elFinnish, egtYesterday, "Eilen"},
    {elFrench, egtColor, "couleur"},
    {elFrench, egtColors, "couleurs"},
    {elFrench, egtField, "Champ"},
    {elFrench, egtCancel, "Annuler"},
    {elFrench, egtFalse, "Faux"},
    {elFrench, egtNo, "Non"},
    {elFrench, egtOK, "OK"},
    {elFrench, egtTrue, "Vrai"},
    {elFrench, egtYes, "Oui"},
    {elFrench, egtUnknownError, "Erreur inconnue"},
    {elFrench, egtDays, "jours"},
    {elFrench, egtHours, "heures"},
    {elFrench, egtInvalidDate, "Date invalide"},
    {elFrench, egtMidnight, "Minuit"},
    {elFrench, egtMonths, "mois"},
    {elFrench, egtNoon, "Midi"},
    {elFrench, egtNow, "Maintenant"},
    {elFrench, egtToday, "Aujourd'hui"},
    {elFrench, egtTomorrow, "Demain"},
    {elFrench, egtWeeks, "semaines"},
    {elFrench, egtYears, "années"},
    {elFrench, egtYesterday, "Hier"},
    {elFrench, egtEarth, "Terre"},
    {elFrench, egtMoon, "Lune"},
    {elFrench, egtSun, "Soleil"},
    {elGerman, egtColor, "Farbe"},
    {elGerman, egtColors, "Farben"},
    {elGerman, egtField, "Feld"},
    {elGerman, egtReason, "Grund"},
    {elGerman, egtCancel, "Abbrechen"},
    {elGerman, egtFalse, "Falsch"},
    {elGerman, egtNo, "Nein"},
    {elGerman, egtOff, "Aus"},
    {elGerman, egtOK, "OK"},
    {elGerman, egtOn, "Ein"},
    {elGerman, egtTrue, "Wahr"},
    {elGerman, egtYes, "Ja"},
    {elGerman, egtError, "Fehler!"},
    {elGerman, egtFileNotFound, "Datei nicht gefunden!"},
    {elGerman, egtFolderNotFound, "Ordner nicht gefunden!"},
    {elGerman, egtUnknownError, "Unbekannter Fehler"},
    {elGerman, egtWarning, "Warnung!"},
    {elGerman, egtDays, "Tage"},
    {elGerman, egtHours, "Stunden"},
    {elGerman, egtInvalidDate, "Ungültiges Datum"},
    {elGerman, egtMidnight, "Mitternacht"},
    {elGerman, egtMonths, "Monate"},
    {elGerman, egtNoon, "Mittag"},
    {elGerman, egtNow, "Jetzt"},
    {elGerman, egtToday, "Heute"},
    {elGerman, egtTomorrow, "Morgen"},
    {elGerman, egtWeeks, "Wochen"},
    {elGerman, egtYears, "Jahre"},
    {elGerman, egtYesterday, "Gestern"},
    {elGerman, egtEarth, "Erde"},
    {elGerman, egtMoon, "Mond"},
    {elGerman, egtSun, "Sonne"},
    {elNorwegian, egtColor, "farge"},
    {elNorwegian, egtColors, "farger"},
    {elNorwegian, egtCancel, "Avbryt"},
    {elNorwegian, egtNo, "Nei"},
    {elNorwegian, egtYes, "Ja"},
    {elNorwegian, egtError, "Feil!"},
    {elNorwegian, egtDays, "dager"},
    {elNorwegian, egtHours, "timer"},
    {elNorwegian, egtMonths, "måneder"},
    {elNorwegian, egtToday, "I dag"},
    {elNorwegian, egtTomorrow, "I morgen"},
    {elNorwegian, egtWeeks, "uker"},
    {elNorwegian, egtYears, "år"},
    {elNorwegian, egtYesterday, "I går"},
    {elPolish, egtColor, "kolor"},
    {elPolish, egtColors, "kolory"},
    {elPolish, egtCancel, "Anuluj"},
    {elPolish, egtFalse, "Fałsz"},
    {elPolish, egtNo, "Nie"},
    {elPolish, egtTrue, "Prawda"},
    {elPolish, egtYes, "Tak"},
    {elPolish, egtError, "Błąd!"},
    {elPolish, egtMidnight, "Północ"},
    {elPolish, egtNoon, "Południe"},
    {elPolish, egtNow, "Teraz"},
    {elPolish, egtToday, "Dzisiaj"},
    {elPolish, egtTomorrow, "Jutro"},
    {elPolish, egtYesterday, "Wczoraj"},
    {elRussian, egtColor, "цвет"},
    {elRussian, egtColors, "цвета"},
    {elRussian, egtCancel, "Отмена"},
    {elRussian, egtFalse, "Ложь"},
    {elRussian, egtNo, "Нет"},
    {elRussian, egtTrue, "Истина"},
    {elRussian, egtYes, "Да"},
    {elRussian, egtError, "Ошибка!"},
    {elRussian, egtMidnight, "Полночь"},
    {elRussian, egtNoon, "Полдень"},
    {elRussian, egtNow, "Сейчас"},
    {elRussian, egtToday, "Сегодня"},
    {elRussian, egtTomorrow, "Завтра"},
    {elRussian, egtYesterday, "Вчера"},
    {elRussian, egtEarth, "Земля"},
    {elRussian, egtMoon, "Луна"},
    {elRussian, egtSun, "Солнце"},
    {elSpanish, egtColor, "color"},
    {elSpanish, egtColors, "colores"},
    {elSpanish, egtCancel, "Cancelar"},
    {elSpanish, egtFalse, "Falso"},
    {elSpanish, egtNo, "No"},
    {elSpanish, egtTrue, "Verdadero"},
    {elSpanish, egtYes, "Sí"},
    {elSpanish, egtError, "¡Error!"},
    {elSpanish, egtUnknownError, "Error desconocido"},
    {elSpanish, egtDays, "días"},
    {elSpanish, egtHours, "horas"},
    {elSpanish, egtInvalidDate, "Fecha no válida"},
    {elSpanish, egtMidnight, "Medianoche"},
    {elSpanish, egtMonths, "meses"},
    {elSpanish, egtNoon, "Mediodía"},
    {elSpanish, egtNow, "Ahora"},
    {elSpanish, egtToday, "Hoy"},
    {elSpanish, egtTomorrow, "Mañana"},
    {elSpanish, egtWeeks, "semanas"},
    {elSpanish, egtYears, "años"},
    {elSpanish, egtYesterday, "Ayer"},
    {elSpanish, egtEarth, "Tierra"},
    {elSpanish, egtMoon, "Luna"},
    {elSpanish, egtSun, "Sol"},
    {elSwedish, egtColor, "färg"},
    {elSwedish, egtColors, "färger"},
    {elSwedish, egtCancel, "Avbryt"},
    {elSwedish, egtNo, "Nej"},
    {elSwedish, egtYes, "Ja"},
    {elSwedish, egtError, "Fel!"},
    {elSwedish, egtDays, "dagar"},
    {elSwedish, egtHours, "timmar"},
    {elSwedish, egtMonths, "månader"},
    {elSwedish, egtToday, "I dag"},
    {elSwedish, egtTomorrow, "I morgon"},
    {elSwedish, egtWeeks, "veckor"},
    {elSwedish, egtYears, "år"},
    {elSwedish, egtYesterday, "I går"},
};

} // namespace

TVexlGlobalStrings::TVexlGlobalStrings() {
    AddTexts(EnglishTexts, Translations);
}

TVexlGlobalStrings& GlobalStrings() {
    return SharedTable<TVexlGlobalStrings>();
}

std::string GlobalText(TVexlLanguage Language, TVexlResGlobal Key) {
    return GlobalStrings().GetName(Language, Key);
}

std::string GlobalText(TVexlResGlobal Key) {
    return GlobalText(DefaultLanguage, Key);
}

} // namespace vexl
