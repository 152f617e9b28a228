// Enumerations shared by the mathematical units.
#pragma once

#include <cstdint>

namespace vexl {

enum TVexlAngleMode : uint8_t { amDegrees, amRadians, amGradiants };

// Separator spacing for hexadecimal and binary text.
enum TVexlGrouping : uint8_t { egNone, egByte, egWord, egDWord };

enum TVexlFractionType : uint8_t { ftImproperFraction, ftMixedFraction };

enum TVexlDMSAngleType : uint8_t { atDMS, atDM, atDegrees, atRadians };

enum TVexlStatsType : uint8_t { stSample, stPopulation };

enum TVexlQuartileType : uint8_t { qtDefault, qtExcelInc, qtExcelExc };

} // namespace vexl
