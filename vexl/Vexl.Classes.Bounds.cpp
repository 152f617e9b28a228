#include "Vexl.Classes.Bounds.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.Formatters.Date.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"
#include "Vexl.Resources.Math.h"

namespace vexl {

void TVexlBaseBounds::SetActive(bool Value) {
    if (FActive == Value) return;
    FActive = Value;
    if (OnChange) OnChange(this);
}

template <typename T>
bool TVexlTypedBounds<T>::InBounds(T& Value) const {
    bool Ok = Contains(Value);
    if (!Ok && OnBoundsError) {
        // The handler may hand back a replacement of the bounds' own type.
        if (std::optional<T> Replacement =
                OnBoundsError(const_cast<TVexlTypedBounds*>(this), Value)) {
            Value = *Replacement;
            Ok = Contains(Value);
        }
    }
    if (Ok) return true;
    const bool Above = FUpper < Value;
    if (FForceBounds) {
        Value = Above ? FUpper : FLower;
    } else if (FUseException) {
        if (Above) throw EMathError(MathText(emtUpperBound) + BoundText(FUpper));
        throw EMathError(MathText(emtLowerBound) + BoundText(FLower));
    }
    return false;
}

template <typename T>
bool TVexlTypedBounds<T>::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "Lower") return FLower != FDefaultLower;
    if (PropertyName == "Upper") return FUpper != FDefaultUpper;
    if (PropertyName == "Active") return FActive;
    if (PropertyName == "UseException") return FUseException;
    if (PropertyName == "ForceBounds") return !FForceBounds;
    return false;
}

template class TVexlTypedBounds<Integer>;
template class TVexlTypedBounds<Int64>;
template class TVexlTypedBounds<Double>;
template class TVexlTypedBounds<Cardinal>;

namespace {

bool IntegerActive(const TVexlFormatter* Formatter) {
    return Formatter && Formatter->IntegerSettings() && Formatter->IntegerSettings()->Active();
}
bool FloatActive(const TVexlFormatter* Formatter) {
    return Formatter && Formatter->FloatSettings() && Formatter->FloatSettings()->Active();
}
bool DateActive(const TVexlFormatter* Formatter) {
    return Formatter && Formatter->DateSettings() && Formatter->DateSettings()->Active();
}

} // namespace

std::string TVexlIntegerBounds::BoundText(Integer Value) const {
    if (IntegerActive(FFormatter)) return FFormatter->IntToStr(Value);
    return IntToSignedText(Value);
}

std::string TVexlInt64Bounds::BoundText(Int64 Value) const {
    if (IntegerActive(FFormatter)) return FFormatter->Int64ToStr(Value);
    return Int64ToSignedText(Value);
}

bool TVexlDoubleBounds::Contains(Double Value) const {
    return DoubleBetween(Value, FLower, FUpper, FPrecision);
}

std::string TVexlDoubleBounds::BoundText(Double Value) const {
    if (FloatActive(FFormatter)) return FFormatter->DoubleToStr(Value);
    return DoubleToFixedText(Value, 4);
}

bool TVexlDoubleBounds::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "Precision") return FPrecision != 1e-13;
    return TVexlTypedBounds::IsStored(PropertyName);
}

std::string TVexlDateBounds::BoundText(TDateTime Value) const {
    if (DateActive(FFormatter)) return FFormatter->DateToStr(Value);
    return DateToText(Value, false, false);
}

std::string TVexlTimeBounds::BoundText(TDateTime Value) const {
    if (DateActive(FFormatter)) return FFormatter->TimeToStr(Value);
    return TimeToText(Value, false, tlHourMinSec, td24Hour);
}

std::string TVexlHexBounds::BoundText(Cardinal Value) const {
    if (IntegerActive(FFormatter)) return FFormatter->FixedUIntToZeroHex(Value, 8);
    return CardinalToZeroHexText(Value, 8);
}

Cardinal TVexlHexBounds::ReadHex(const std::string& Value) const {
    if (IntegerActive(FFormatter)) return FFormatter->HexToFixedUInt(Value);
    return HexFromText(Value);
}

} // namespace vexl
