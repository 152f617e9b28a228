#include "Vexl.Formatters.Numeric.h"

#include "Vexl.Math.Conversions.h"
#include "Vexl.Math.Tools.h"

#include <cmath>
#include <limits>

namespace vexl {

namespace {

constexpr Double DefaultSciMax = 1e9;
constexpr Double DefaultSciMin = 1e-7;

// Whether Magnitude is the limit Limit at the precision the limit is kept in. A limit typed
// as 0.001 is the Double nearest to 0.001, which lies further from the Extended 0.001 than
// the Extended comparison tolerance; without this test the value 0.001 would count as
// below the limit 0.001.
bool SameAsLimit(Extended Magnitude, Double Limit) {
    return Magnitude <= std::numeric_limits<Double>::max() &&
           static_cast<Double>(Magnitude) == Limit;
}

// Stores Value in Field when it differs; true when it did.
template <typename T>
bool Store(T& Field, const T& Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// TVexlIntegerFormatter

TVexlIntegerFormatter::TVexlIntegerFormatter() {
    TVexlIntegerFormatter::Reset();
}

void TVexlIntegerFormatter::Reset() {
    TVexlBaseDataFormatter::Reset();
    FShowPlusSign = false;
    FLakhFormatting = false;
    FShowThousands = false;
    FGrouping = egNone;
}

bool TVexlIntegerFormatter::UsingDefaults() const {
    return TVexlBaseDataFormatter::UsingDefaults() && !FShowPlusSign && !FLakhFormatting &&
           !FShowThousands && FGrouping == egNone;
}

void TVexlIntegerFormatter::SetShowPlusSign(bool Value) {
    if (Store(FShowPlusSign, Value)) Changed();
}

void TVexlIntegerFormatter::SetShowThousands(bool Value) {
    bool Changes = Store(FShowThousands, Value);
    // Lakh grouping is a way of showing thousands: it goes with them.
    if (!Value) Changes = Store(FLakhFormatting, false) || Changes;
    if (Changes) Changed();
}

void TVexlIntegerFormatter::SetLakhFormatting(bool Value) {
    bool Changes = Store(FLakhFormatting, Value);
    if (Value) Changes = Store(FShowThousands, true) || Changes;
    if (Changes) Changed();
}

void TVexlIntegerFormatter::SetGrouping(TVexlGrouping Value) {
    if (Store(FGrouping, Value)) Changed();
}

std::string TVexlIntegerFormatter::IntToStr(Integer Value) const {
    const TFormatSettings S = CustomSettings();
    return ShowThousands()
               ? IntToGroupedText(Value, S, BlankWhenZero(), LakhFormatting(), ShowPlusSign())
               : IntToSignedText(Value, S, BlankWhenZero(), ShowPlusSign());
}

std::string TVexlIntegerFormatter::Int64ToStr(Int64 Value) const {
    const TFormatSettings S = CustomSettings();
    return ShowThousands()
               ? Int64ToGroupedText(Value, S, BlankWhenZero(), LakhFormatting(), ShowPlusSign())
               : Int64ToSignedText(Value, S, BlankWhenZero(), ShowPlusSign());
}

Integer TVexlIntegerFormatter::StrToInt(const std::string& ValueStr) const {
    return IntFromText(ValueStr, CustomSettings());
}

Int64 TVexlIntegerFormatter::StrToInt64(const std::string& ValueStr) const {
    return Int64FromText(ValueStr, CustomSettings());
}

std::string TVexlIntegerFormatter::FixedUIntToHex(Cardinal Value) const {
    return CardinalToHexText(Value, CustomSettings(), BlankWhenZero(), Grouping());
}

std::string TVexlIntegerFormatter::FixedUIntToZeroHex(Cardinal Value, Integer Length) const {
    return CardinalToZeroHexText(Value, Length, CustomSettings(), Grouping(), BlankWhenZero());
}

std::string TVexlIntegerFormatter::FixedUIntToBinary(Cardinal Value) const {
    return CardinalToBinaryText(Value, CustomSettings(), BlankWhenZero(), Grouping());
}

Cardinal TVexlIntegerFormatter::HexToFixedUInt(const std::string& ValueStr) const {
    return HexFromText(ValueStr, CustomSettings());
}

// ---------------------------------------------------------------------------
// TVexlFloatFormatter

TVexlFloatFormatter::TVexlFloatFormatter() {
    TVexlFloatFormatter::Reset();
}

void TVexlFloatFormatter::Reset() {
    TVexlIntegerFormatter::Reset();
    FDecimalPlaces = 4;
    FTrimTrailingZeroes = false;
    FLeadingZeroes = false;
    FSciRange = false;
    FSciMin = DefaultSciMin;
    FSciMax = DefaultSciMax;
    FBracketsForNegative = false;
}

bool TVexlFloatFormatter::UsingDefaults() const {
    return TVexlIntegerFormatter::UsingDefaults() && FDecimalPlaces == 4 && !FTrimTrailingZeroes &&
           !FLeadingZeroes && !FSciRange && !FBracketsForNegative &&
           DoubleSame(FSciMax, DefaultSciMax, DoubleTolerance) &&
           DoubleSame(FSciMin, DefaultSciMin, DoubleTolerance);
}

void TVexlFloatFormatter::SetDecimalPlaces(Byte Value) {
    if (Store(FDecimalPlaces, Value)) Changed();
}

void TVexlFloatFormatter::SetTrimTrailingZeroes(bool Value) {
    if (Store(FTrimTrailingZeroes, Value)) Changed();
}

void TVexlFloatFormatter::SetLeadingZeroes(bool Value) {
    if (Store(FLeadingZeroes, Value)) Changed();
}

void TVexlFloatFormatter::SetSciRange(bool Value) {
    if (Store(FSciRange, Value)) Changed();
}

void TVexlFloatFormatter::SetSciMax(Double Value) {
    const Double Magnitude = std::fabs(Value);
    if (!DoubleDiffers(FSciMax, Magnitude, DoubleTolerance)) return;
    FSciMax = Magnitude;
    Changed();
}

void TVexlFloatFormatter::SetSciMin(Double Value) {
    const Double Magnitude = std::fabs(Value);
    if (!DoubleDiffers(FSciMin, Magnitude, DoubleTolerance)) return;
    FSciMin = Magnitude;
    Changed();
}

void TVexlFloatFormatter::SetBracketsForNegative(bool Value) {
    if (Store(FBracketsForNegative, Value)) Changed();
}

bool TVexlFloatFormatter::OutsideSciRange(Extended Value) const {
    const Extended Magnitude = std::fabs(Value);
    // Zero never counts as outside the range (it is shown as the zero text).
    if (Magnitude < ExtendedZeroThreshold) return false;
    return (FloatGreater(Magnitude, SciMax(), ExtendedTolerance) &&
            !SameAsLimit(Magnitude, SciMax())) ||
           (FloatLess(Magnitude, SciMin(), ExtendedTolerance) && !SameAsLimit(Magnitude, SciMin()));
}

std::string TVexlFloatFormatter::ExtendedToStr(Extended Value) const {
    return ExtendedToStr(Value, DecimalPlaces());
}

std::string TVexlFloatFormatter::ExtendedToStr(Extended Value, Byte vDecimalPlaces) const {
    const TFormatSettings S = CustomSettings();
    if (SciRange() && OutsideSciRange(Value))
        return FloatToSciText(Value, vDecimalPlaces, S, BlankWhenZero(), ShowPlusSign(),
                              TrimTrailingZeroes());
    if (ShowThousands())
        return FloatToGroupedText(Value, vDecimalPlaces, S, BlankWhenZero(), LakhFormatting(),
                                  BracketsForNegative(), ShowPlusSign(), TrimTrailingZeroes());
    return FloatToFixedText(Value, vDecimalPlaces, S, BlankWhenZero(), TrimTrailingZeroes(),
                            ShowPlusSign(), BracketsForNegative());
}

std::string TVexlFloatFormatter::ExtendedToSciStr(Extended Value) const {
    return ExtendedToSciStr(Value, DecimalPlaces());
}

std::string TVexlFloatFormatter::ExtendedToSciStr(Extended Value, Byte vDecimalPlaces) const {
    const TFormatSettings S = CustomSettings();
    if (!SciRange() || OutsideSciRange(Value))
        return FloatToSciText(Value, vDecimalPlaces, S, BlankWhenZero(), ShowPlusSign(),
                              TrimTrailingZeroes());
    return FloatToFixedText(Value, vDecimalPlaces, S, BlankWhenZero(), TrimTrailingZeroes(),
                            ShowPlusSign(), false);
}

std::string TVexlFloatFormatter::DoubleToStr(Double Value) const {
    return DoubleToStr(Value, DecimalPlaces());
}

std::string TVexlFloatFormatter::DoubleToStr(Double Value, Byte vDecimalPlaces) const {
    const TFormatSettings S = CustomSettings();
    const Double Magnitude = std::fabs(Value);
    const bool Outside = static_cast<Extended>(Magnitude) >= DoubleZeroThreshold &&
                         (DoubleGreater(Magnitude, SciMax(), DoubleTolerance) ||
                          DoubleLess(Magnitude, SciMin(), DoubleTolerance));
    if (SciRange() && Outside)
        return DoubleToSciText(Value, vDecimalPlaces, S, BlankWhenZero(), ShowPlusSign(),
                               TrimTrailingZeroes());
    if (ShowThousands())
        return DoubleToGroupedText(Value, vDecimalPlaces, S, BlankWhenZero(), LakhFormatting(),
                                   BracketsForNegative(), ShowPlusSign(), TrimTrailingZeroes());
    return DoubleToFixedText(Value, vDecimalPlaces, S, BlankWhenZero(), TrimTrailingZeroes(),
                             ShowPlusSign(), BracketsForNegative());
}

Extended TVexlFloatFormatter::StrToExtended(const std::string& ValueStr) const {
    return FloatFromText(ValueStr, CustomSettings());
}

Double TVexlFloatFormatter::StrToDouble(const std::string& ValueStr) const {
    return DoubleFromText(ValueStr, CustomSettings());
}

void TVexlFloatFormatter::DoubleToStrings(Double Value, Double Factor, std::string& Str1,
                                          std::string& Str2) const {
    SplitFloatToTexts(Value, Factor, DecimalPlaces(), CustomSettings(), LeadingZeroes(),
                      TrimTrailingZeroes(), Str1, Str2);
}

void TVexlFloatFormatter::DoubleToStrings(Double Value, Double Factor1, Double Factor2,
                                          std::string& Str1, std::string& Str2,
                                          std::string& Str3) const {
    SplitFloatToTexts(Value, Factor1, Factor2, DecimalPlaces(), CustomSettings(), LeadingZeroes(),
                      TrimTrailingZeroes(), Str1, Str2, Str3);
}

// ---------------------------------------------------------------------------
// TVexlCurrencyFormatter and TVexlPercentFormatter

TVexlCurrencyFormatter::TVexlCurrencyFormatter() {
    TVexlCurrencyFormatter::Reset();
}

void TVexlCurrencyFormatter::Reset() {
    TVexlIntegerFormatter::Reset();
    FShowCurrencySymbol = true;
}

bool TVexlCurrencyFormatter::UsingDefaults() const {
    return TVexlIntegerFormatter::UsingDefaults() && FShowCurrencySymbol;
}

void TVexlCurrencyFormatter::SetShowCurrencySymbol(bool Value) {
    if (Store(FShowCurrencySymbol, Value)) Changed();
}

TVexlPercentFormatter::TVexlPercentFormatter() {
    TVexlPercentFormatter::Reset();
}

void TVexlPercentFormatter::Reset() {
    TVexlIntegerFormatter::Reset();
    FShowPercentSymbol = true;
    FDecimalPlaces = 2;
}

bool TVexlPercentFormatter::UsingDefaults() const {
    return TVexlIntegerFormatter::UsingDefaults() && FShowPercentSymbol && FDecimalPlaces == 2;
}

void TVexlPercentFormatter::SetShowPercentSymbol(bool Value) {
    if (Store(FShowPercentSymbol, Value)) Changed();
}

void TVexlPercentFormatter::SetDecimalPlaces(Byte Value) {
    if (Store(FDecimalPlaces, Value)) Changed();
}

// ---------------------------------------------------------------------------
// TVexlIntegerSection

TVexlIntegerSection::TVexlIntegerSection()
    : FIntegerFormatter(std::make_unique<TVexlIntegerFormatter>()) {}

TVexlIntegerSection::~TVexlIntegerSection() = default;

void TVexlIntegerSection::Changed() {
    if (Active()) DoChange();
}

void TVexlIntegerSection::SetBlankWhenZero(bool Value) {
    if (Value == DataFormatter()->BlankWhenZero()) return;
    DataFormatter()->SetBlankWhenZero(Value);
    Changed();
}

void TVexlIntegerSection::SetShowPlusSign(bool Value) {
    if (Value == DataFormatter()->ShowPlusSign()) return;
    DataFormatter()->SetShowPlusSign(Value);
    Changed();
}

void TVexlIntegerSection::SetShowThousands(bool Value) {
    if (Value == DataFormatter()->ShowThousands()) return;
    DataFormatter()->SetShowThousands(Value);
    Changed();
}

void TVexlIntegerSection::SetLakhFormatting(bool Value) {
    if (Value == DataFormatter()->LakhFormatting()) return;
    DataFormatter()->SetLakhFormatting(Value);
    Changed();
}

void TVexlIntegerSection::SetGrouping(TVexlGrouping Value) {
    if (Value == FIntegerFormatter->Grouping()) return;
    FIntegerFormatter->SetGrouping(Value);
    Changed();
}

const TFormatSettings& TVexlIntegerSection::CustomSettings() const {
    return DataFormatter()->Settings()->FormatSettings();
}

void TVexlIntegerSection::SetCustomSettings(const TFormatSettings& Value) {
    if (FormatSettingsEqual(Value, CustomSettings())) return;
    DataFormatter()->Settings()->SetFormatSettings(Value);
    Changed();
}

const TVexlFormatSettingsEvent& TVexlIntegerSection::OnCustomFormatting() const {
    return DataFormatter()->OnCustomFormatting;
}

void TVexlIntegerSection::SetOnCustomFormatting(TVexlFormatSettingsEvent Value) {
    DataFormatter()->OnCustomFormatting = std::move(Value);
}

void TVexlIntegerSection::Reset() {
    TVexlBaseSection::Reset();
    ResetFormatters();
    Changed();
}

void TVexlIntegerSection::ResetFormatters() {
    FIntegerFormatter->Reset();
}

bool TVexlIntegerSection::AllDefaults() const {
    return FIntegerFormatter->UsingDefaults();
}

bool TVexlIntegerSection::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "Active") return !Active();
    if (PropertyName == "BlankWhenZero") return BlankWhenZero();
    if (PropertyName == "ShowPlusSign") return ShowPlusSign();
    if (PropertyName == "ShowThousands") return ShowThousands();
    if (PropertyName == "LakhFormatting") return LakhFormatting();
    if (PropertyName == "Grouping") return Grouping() != egNone;
    return false;
}

// ---------------------------------------------------------------------------
// TVexlFloatSection

TVexlFloatSection::TVexlFloatSection() : FFloatFormatter(std::make_unique<TVexlFloatFormatter>()) {}

TVexlFloatSection::~TVexlFloatSection() = default;

void TVexlFloatSection::SetDecimalPlaces(Byte Value) {
    if (Value == FFloatFormatter->DecimalPlaces()) return;
    FFloatFormatter->SetDecimalPlaces(Value);
    Changed();
}

void TVexlFloatSection::SetTrimTrailingZeroes(bool Value) {
    if (Value == FFloatFormatter->TrimTrailingZeroes()) return;
    FFloatFormatter->SetTrimTrailingZeroes(Value);
    Changed();
}

void TVexlFloatSection::SetLeadingZeroes(bool Value) {
    if (Value == FFloatFormatter->LeadingZeroes()) return;
    FFloatFormatter->SetLeadingZeroes(Value);
    Changed();
}

void TVexlFloatSection::SetBracketsForNegative(bool Value) {
    if (Value == FFloatFormatter->BracketsForNegative()) return;
    FFloatFormatter->SetBracketsForNegative(Value);
    Changed();
}

void TVexlFloatSection::SetSciRange(bool Value) {
    if (Value == FFloatFormatter->SciRange()) return;
    FFloatFormatter->SetSciRange(Value);
    Changed();
}

void TVexlFloatSection::SetSciMax(Double Value) {
    if (!DoubleDiffers(Value, FFloatFormatter->SciMax(), DoubleTolerance)) return;
    FFloatFormatter->SetSciMax(Value);
    Changed();
}

void TVexlFloatSection::SetSciMin(Double Value) {
    if (!DoubleDiffers(Value, FFloatFormatter->SciMin(), DoubleTolerance)) return;
    FFloatFormatter->SetSciMin(Value);
    Changed();
}

void TVexlFloatSection::ResetFormatters() {
    TVexlIntegerSection::ResetFormatters();
    FFloatFormatter->Reset();
}

bool TVexlFloatSection::AllDefaults() const {
    return TVexlIntegerSection::AllDefaults() && FFloatFormatter->UsingDefaults();
}

bool TVexlFloatSection::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "DecimalPlaces") return DecimalPlaces() != 4;
    if (PropertyName == "TrimTrailingZeroes") return TrimTrailingZeroes();
    if (PropertyName == "LeadingZeroes") return LeadingZeroes();
    if (PropertyName == "BracketsForNegative") return BracketsForNegative();
    if (PropertyName == "SciRange") return SciRange();
    if (PropertyName == "SciMax") return DoubleDiffers(SciMax(), DefaultSciMax, DoubleTolerance);
    if (PropertyName == "SciMin") return DoubleDiffers(SciMin(), DefaultSciMin, DoubleTolerance);
    return TVexlIntegerSection::IsStored(PropertyName);
}

// ---------------------------------------------------------------------------
// TVexlCurrencySection

TVexlCurrencySection::TVexlCurrencySection()
    : FCurrencyFormatter(std::make_unique<TVexlCurrencyFormatter>()) {}

TVexlCurrencySection::~TVexlCurrencySection() = default;

void TVexlCurrencySection::SetShowCurrencySymbol(bool Value) {
    if (Value == FCurrencyFormatter->ShowCurrencySymbol()) return;
    FCurrencyFormatter->SetShowCurrencySymbol(Value);
    Changed();
}

void TVexlCurrencySection::ResetFormatters() {
    TVexlIntegerSection::ResetFormatters();
    FCurrencyFormatter->Reset();
}

bool TVexlCurrencySection::AllDefaults() const {
    return TVexlIntegerSection::AllDefaults() && FCurrencyFormatter->UsingDefaults();
}

bool TVexlCurrencySection::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "ShowCurrencySymbol") return !ShowCurrencySymbol();
    return TVexlIntegerSection::IsStored(PropertyName);
}

// ---------------------------------------------------------------------------
// TVexlPercentSection

TVexlPercentSection::TVexlPercentSection()
    : FPercentFormatter(std::make_unique<TVexlPercentFormatter>()) {}

TVexlPercentSection::~TVexlPercentSection() = default;

void TVexlPercentSection::SetShowPercentSymbol(bool Value) {
    if (Value == FPercentFormatter->ShowPercentSymbol()) return;
    FPercentFormatter->SetShowPercentSymbol(Value);
    Changed();
}

void TVexlPercentSection::SetDecimalPlaces(Byte Value) {
    if (Value == FPercentFormatter->DecimalPlaces()) return;
    FPercentFormatter->SetDecimalPlaces(Value);
    Changed();
}

void TVexlPercentSection::ResetFormatters() {
    TVexlIntegerSection::ResetFormatters();
    FPercentFormatter->Reset();
}

bool TVexlPercentSection::AllDefaults() const {
    return TVexlIntegerSection::AllDefaults() && FPercentFormatter->UsingDefaults();
}

bool TVexlPercentSection::IsStored(std::string_view PropertyName) const {
    if (PropertyName == "ShowPercentSymbol") return !ShowPercentSymbol();
    if (PropertyName == "DecimalPlaces") return DecimalPlaces() != 2;
    return TVexlIntegerSection::IsStored(PropertyName);
}

} // namespace vexl
