// Angles in degrees, minutes and seconds: a small nullable value type holding whole
// degrees, whole minutes and fractional seconds with the three unit symbols it is
// written with. Converts to and from decimal degrees, radians, minutes and seconds,
// normalises its parts, and writes and reads text in four styles (atDMS, atDM,
// atDegrees, atRadians).
//
// Sign convention: the sign rides on the first non-zero part (degrees, else minutes,
// else seconds); the parts after it are non-negative. -0.5 degrees is 0, -30, 0.
//
// Range: the whole degrees are a 32-bit integer. A value whose whole degrees would not
// fit (|angle| of 2147483647 degrees or more), or that is not finite, raises EMathError
// "Angle Magnitude Too Large" (EInvalidOp for NaN) and leaves the record unchanged.
// Parse never raises: for such a text it returns false and leaves the record unchanged.
#pragma once

#include "Vexl.Globals.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.Resources.Globals.h"
#include "Vexl.SysUtils.h"

#include <cstddef>
#include <string>

namespace vexl {

class TVexlFloatFormatter;

// The default unit symbols: the degree sign, the apostrophe and the double quote.
inline constexpr const char* DefaultDegreeSymbol = "\u00B0";
inline constexpr const char* DefaultMinuteSymbol = "'";
inline constexpr const char* DefaultSecondSymbol = "\"";

class TVexlDMSAngle {
public:
    // A null record.
    TVexlDMSAngle() = default;
    // Value degrees, 0 minutes, 0 seconds.
    TVexlDMSAngle(Integer vDegrees);
    TVexlDMSAngle(std::nullptr_t) {}
    // Only a null pointer converts (to a null record); any other raises Exception
    // "Pointer must be nil".
    template <typename P>
    TVexlDMSAngle(P* Pointer) {
        if (Pointer) throw Exception(GlobalText(egtPointerMustBeNil));
    }

    // The value from parts: after a negative leading part the others count as
    // magnitudes, so (-10, 30, 15) is -10 deg 30' 15" and (0, -30, 0) is -0 deg 30'.
    static TVexlDMSAngle Create(Integer vDegrees, Integer vMinutes, Double vSeconds);

    bool IsNull() const { return !FHasValue; }
    bool IsNotNull() const { return FHasValue; }

    // The stored parts, signs as stored; "Field is Null" on a null record.
    Integer Degrees() const;
    Integer Minutes() const;
    Double Seconds() const;
    // When the record is null or the part differs: the value from parts with the new
    // part and the other two as stored.
    void SetDegrees(Integer Value);
    void SetMinutes(Integer Value);
    void SetSeconds(Double Value);

    // Conversions; "Field is Null" on a null record. The setters leave the record
    // unchanged when the new value equals the present one within a relative 1e-17.
    Extended AsSeconds() const;
    Extended AsMinutes() const;
    Extended AsFloat() const; // decimal degrees
    Extended AsRadians() const;
    void SetAsSeconds(Extended Value);
    void SetAsMinutes(Extended Value);
    void SetAsFloat(Extended Value);
    void SetAsRadians(Extended Value);

    // 0 when null, else the sign of the first non-zero part (0 when all are 0).
    Integer Sign() const;
    // Not null and all three parts exactly 0.
    bool IsZero() const;
    // "Field is Null" when either is null; compares AsFloat.
    bool operator<(const TVexlDMSAngle& Other) const;

    // The unit symbols. Setting one to blank restores its default; a text equal to the
    // current one ignoring case changes nothing.
    const std::string& DegreeSymbol() const { return FDegreeSymbol; }
    const std::string& MinuteSymbol() const { return FMinuteSymbol; }
    const std::string& SecondSymbol() const { return FSecondSymbol; }
    void SetDegreeSymbol(const std::string& Value);
    void SetMinuteSymbol(const std::string& Value);
    void SetSecondSymbol(const std::string& Value);

    // Text without a formatter, four decimals on the last part, default format
    // settings: 12 deg 30' 15.0000", 12 deg 30.2500', 12.5042 deg, 0.2182 (radians).
    // "<empty>" for null; blank for zero with wzDisplayBlank.
    std::string ToString(TVexlDMSAngleType DMSAngleType,
                         TVexlWhenZero BlankWhenZero = wzDisplayZero) const;
    // The same layout through a float formatter (its parts, decimal places and
    // blank-when-zero); with no formatter the form above with wzDisplayZero.
    std::string ToString(const TVexlFloatFormatter* Formatter,
                         TVexlDMSAngleType DMSAngleType) const;

    // Reads an angle: "12 30 15", "12 deg 30' 15\"", "12d 30m 15s", "12 deg 30 min 15 sec",
    // "12.5"; in atRadians the whole text is a number of radians. Unreadable numbers
    // count as 0. Runs of blanks count as one blank. False (the record unchanged) when
    // the angle read is beyond the degrees range ("1e20"); true otherwise.
    bool Parse(const std::string& S, TVexlDMSAngleType DMSAngleType = atDMS);
    // The same with the formatter's separators and number reader; with no formatter
    // the form above with atDMS.
    bool Parse(const std::string& S, const TVexlFloatFormatter* Formatter,
               TVexlDMSAngleType DMSAngleType = atDMS);

private:
    void CheckNotNull() const;
    // Sets the value from possibly fractional parts by the rule of Create.
    void SetFromParts(Extended D, Extended M, Extended S);
    // Stores non-negative parts after carrying seconds and minutes of 60, then puts
    // the sign on the first non-zero part when Negative.
    void StoreParts(Extended Degrees, Extended Minutes, Extended Seconds, bool Negative);
    // Parse: false when the setters refuse the angle read.
    template <typename TReader>
    bool ParseText(const std::string& S, const TFormatSettings& Settings, TReader Read,
                   TVexlDMSAngleType DMSAngleType);
    // The text in the degree, minute and second styles to parts, then the value from them.
    template <typename TReader>
    void SetFromText(const std::string& S, const TFormatSettings& Settings, TReader Read);

    bool FHasValue = false;
    Integer FDegrees = 0;
    Integer FMinutes = 0;
    Double FSeconds = 0;
    std::string FDegreeSymbol = DefaultDegreeSymbol;
    std::string FMinuteSymbol = DefaultMinuteSymbol;
    std::string FSecondSymbol = DefaultSecondSymbol;
};

} // namespace vexl
