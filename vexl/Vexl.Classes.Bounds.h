// Bounds of the validated edits: a lower and an upper limit for an integer, 64-bit,
// floating, date, time or hexadecimal value, and what happens to a value outside them.
//
// InBounds(Value) answers whether Value lies within the limits. A value outside them is
// first offered to OnBoundsError, which may hand back a replacement of the bounds' own
// value type (std::nullopt keeps the value); a replacement is checked again. A value that
// is still outside is then forced to the nearer limit (ForceBounds: above Upper gives
// Upper, anything else gives Lower), or reported with EMathError (UseException), or left
// as it is. The result is false whenever the given value was outside, also when a limit
// was forced in.
//
// The limits are written into the error message as text: through the linked formatter
// component when it has the matching section active, else with the library's default
// text conversions. The formatter is not owned; the owning edit hands over its own.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.SysUtils.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexl {

class TVexlFormatter;

// The bounds-error handler: Sender is the bounds object, Value the value outside the
// limits. It returns a replacement, or std::nullopt to keep Value.
template <typename T>
using TVexlBoundsValidationEvent = std::function<std::optional<T>(TObject* Sender, T Value)>;

class TVexlBaseBounds : public TPersistent {
public:
    TVexlBaseBounds() = default;

    bool Active() const { return FActive; }
    // Stores a changed value and then calls OnChange.
    void SetActive(bool Value);
    bool UseException() const { return FUseException; }
    void SetUseException(bool Value) { FUseException = Value; }
    bool ForceBounds() const { return FForceBounds; }
    void SetForceBounds(bool Value) { FForceBounds = Value; }

    TVexlFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TVexlFormatter* Value) { FFormatter = Value; }

    std::string Version() const { return VexlVersion; }

    TNotifyEvent OnChange;

protected:
    bool FActive = false;
    bool FUseException = false;
    bool FForceBounds = true;
    TVexlFormatter* FFormatter = nullptr;
};

// The limits of one value type and the check against them.
template <typename T>
class TVexlTypedBounds : public TVexlBaseBounds {
public:
    using TValue = T;

    T Lower() const { return FLower; }
    void SetLower(T Value) { FLower = Value; }
    T Upper() const { return FUpper; }
    void SetUpper(T Value) { FUpper = Value; }
    T DefaultLower() const { return FDefaultLower; }
    T DefaultUpper() const { return FDefaultUpper; }

    // See the unit's comment. Raises EMathError ("Your entered Value is above the
    // acceptable limit of " or "... below ..." and the limit's text) with UseException
    // and without ForceBounds.
    bool InBounds(T& Value) const;

    // Whether Value lies within the limits (the class's own comparison).
    virtual bool Contains(T Value) const { return !(Value < FLower) && !(FUpper < Value); }
    // The text of a limit in the error message.
    virtual std::string BoundText(T Value) const = 0;

    // "Lower" / "Upper" when they differ from their defaults; "Active", "UseException" and
    // "ForceBounds" when they differ from theirs. Anything else is not stored.
    virtual bool IsStored(std::string_view PropertyName) const;

    TVexlBoundsValidationEvent<T> OnBoundsError;

protected:
    TVexlTypedBounds(T DefaultLower, T DefaultUpper)
        : FLower(DefaultLower), FUpper(DefaultUpper), FDefaultLower(DefaultLower),
          FDefaultUpper(DefaultUpper) {}

    T FLower;
    T FUpper;
    T FDefaultLower;
    T FDefaultUpper;
};

class TVexlIntegerBounds : public TVexlTypedBounds<Integer> {
public:
    TVexlIntegerBounds() : TVexlTypedBounds(0, 100) {}
    std::string BoundText(Integer Value) const override;
};

class TVexlInt64Bounds : public TVexlTypedBounds<Int64> {
public:
    TVexlInt64Bounds() : TVexlTypedBounds(0, 100) {}
    std::string BoundText(Int64 Value) const override;
};

// Compared with DoubleBetween and a relative Precision (1e-13).
class TVexlDoubleBounds : public TVexlTypedBounds<Double> {
public:
    TVexlDoubleBounds() : TVexlTypedBounds(0.0, 100.0) {}
    Double Precision() const { return FPrecision; }
    void SetPrecision(Double Value) { FPrecision = Value; }
    bool Contains(Double Value) const override;
    std::string BoundText(Double Value) const override;
    bool IsStored(std::string_view PropertyName) const override;

private:
    Double FPrecision = 1e-13;
};

// 1 January 2000 to 31 December 2049.
class TVexlDateBounds : public TVexlTypedBounds<TDateTime> {
public:
    TVexlDateBounds() : TVexlTypedBounds(36526, 54788) {}
    std::string BoundText(TDateTime Value) const override;
};

// Midnight to noon.
class TVexlTimeBounds : public TVexlTypedBounds<TDateTime> {
public:
    TVexlTimeBounds() : TVexlTypedBounds(0, 0.5) {}
    std::string BoundText(TDateTime Value) const override;
};

// 0 to $FFFF; the limits are also read and written as hexadecimal text.
class TVexlHexBounds : public TVexlTypedBounds<Cardinal> {
public:
    TVexlHexBounds() : TVexlTypedBounds(0, 0xFFFF) {}
    // Eight zero-padded hexadecimal digits, without grouping.
    std::string LowerText() const { return BoundText(FLower); }
    std::string UpperText() const { return BoundText(FUpper); }
    // Hexadecimal text through the formatter's reader when its integer settings are
    // active, else the library's lenient reader.
    void SetLowerText(const std::string& Value) { FLower = ReadHex(Value); }
    void SetUpperText(const std::string& Value) { FUpper = ReadHex(Value); }
    std::string BoundText(Cardinal Value) const override;

private:
    Cardinal ReadHex(const std::string& Value) const;
};

extern template class TVexlTypedBounds<Integer>;
extern template class TVexlTypedBounds<Int64>;
extern template class TVexlTypedBounds<Double>;
extern template class TVexlTypedBounds<Cardinal>;

} // namespace vexl
