#include "Vexl.VCL.Calculators.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <utility>

namespace vexl {

namespace {

constexpr Byte DefaultDecimalPlaces = 4;
constexpr int MaxDecimalPlaces = 18;

// Sets the store control's two sections for one load or save and restores them (and
// closes the storage) however the block is left. The storage is opened by the caller once
// the scope exists, so that a failing open also ends in the restore.
class TStoreSectionScope {
public:
    TStoreSectionScope(TVexlStoreCtrl& Store, const std::string& Section)
        : FStore(Store), FIniSection(Store.IniSection()), FRegSection(Store.RegSection()) {
        FStore.SetIniSection(Section);
        FStore.SetRegSection(Section);
    }
    ~TStoreSectionScope() {
        FStore.CloseStorage();
        FStore.SetIniSection(FIniSection);
        FStore.SetRegSection(FRegSection);
    }
    TStoreSectionScope(const TStoreSectionScope&) = delete;
    TStoreSectionScope& operator=(const TStoreSectionScope&) = delete;

private:
    TVexlStoreCtrl& FStore;
    std::string FIniSection;
    std::string FRegSection;
};

} // namespace

TVexlCalculator::TVexlCalculator(TComponent* AOwner)
    : TVexlBaseComponent(AOwner), FCalcEngine(std::make_unique<TVexlCalcEngine>()) {
    TVexlCalcEngine& E = *FCalcEngine;
    E.SetPrecedence(true);
    E.SetDecimalPlaces(DefaultDecimalPlaces);
    E.SetOperatorSameLine(false);
    E.SetPrefixFunctions(true);
    E.SetBinaryPercent(false);
    E.SetAngleMode(amRadians);
    E.InputValue(0);
    E.SetMemory(0);
    FTitle = E.GetName(ectCalculator);
    FExitHint = E.GetName(ectExitHint);
}

TVexlCalculator::~TVexlCalculator() {
    TeardownInstance();
    FCalcEngine.reset();
    SetUICtrl(nullptr);
    SetFormatter(nullptr);
    SetStoreCtrl(nullptr);
}

// ---------------------------------------------------------------------------
// Links

template <class T>
void TVexlCalculator::Link(T*& Field, T* Value) {
    if (Field == Value) return;
    if (Field != nullptr) {
        Field->UnregisterForNotification(this);
        Field->RemoveFreeNotification(this);
    }
    Field = Value;
    if (Value != nullptr) {
        Value->FreeNotification(this);
        Value->RegisterForNotification(this);
    }
}

void TVexlCalculator::SetUICtrl(TVexlUICtrl* Value) {
    Link(FUICtrl, Value);
}

void TVexlCalculator::SetFormatter(TVexlFormatter* Value) {
    if (Value == FFormatter) return;
    Link(FFormatter, Value);
    if (FCalcEngine)
        FCalcEngine->SetFormatter(Value != nullptr ? Value->FloatFormatter() : nullptr);
}

void TVexlCalculator::SetStoreCtrl(TVexlStoreCtrl* Value) {
    Link(FStoreCtrl, Value);
}

void TVexlCalculator::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent != nullptr) {
        // The component is already past its own destructor's library part: only the
        // pointer is dropped, nothing is called on it. Its float formatter has told the
        // engine of its end already, so the engine falls back to its own formatting.
        if (AComponent == FUICtrl) FUICtrl = nullptr;
        if (AComponent == FStoreCtrl) FStoreCtrl = nullptr;
        if (AComponent == FFormatter) {
            FFormatter = nullptr;
            if (FCalcEngine) FCalcEngine->SetFormatter(nullptr);
        }
    }
    TVexlBaseComponent::Notification(AComponent, Operation);
}

// ---------------------------------------------------------------------------
// Store

void TVexlCalculator::LoadFromStore() {
    if (FStoreCtrl == nullptr || FStoreCtrl->StorageType() == stNone) return;
    TVexlStoreCtrl& S = *FStoreCtrl;
    TVexlCalcEngine& E = *FCalcEngine;
    TStoreSectionScope Scope(S, FStoreSection);
    S.OpenStorage();

    E.SetAngleMode(S.ReadBoolean(KeyRadians, true) ? amRadians : amDegrees);
    const int32_t Places = S.ReadInteger(KeyDecimalPlaces, E.DecimalPlaces());
    if (Places >= 0 && Places <= MaxDecimalPlaces) E.SetDecimalPlaces(static_cast<Byte>(Places));
    FUseMemory = S.ReadBoolean(KeyUseMemory, FUseMemory);
    if (FUseMemory)
        E.SetMemory(S.ReadExtended(KeyMemory, E.Memory()));
    else
        E.SetMemory(0);
    E.SetPrefixFunctions(S.ReadBoolean(KeyPrefixFunctions, E.PrefixFunctions()));
    E.SetPrecedence(S.ReadBoolean(KeyPrecedence, E.Precedence()));
    const int32_t Pos = S.ReadInteger(KeyPosition, FPosition);
    if (Pos >= poDesigned && Pos <= poOwnerFormCenter)
        FPosition = static_cast<TVexlFormPosition>(Pos);
    FStayOnTop = S.ReadBoolean(KeyStayOnTop, FStayOnTop);
    E.SetOperatorSameLine(S.ReadBoolean(KeyOperatorSameLine, E.OperatorSameLine()));
    E.SetBinaryPercent(S.ReadBoolean(KeyBinaryPercent, E.BinaryPercent()));
    FDisplayFont = S.ReadString(KeyDisplayFont, FDisplayFont);
}

void TVexlCalculator::SaveToStore() {
    if (FStoreCtrl == nullptr || FStoreCtrl->StorageType() == stNone) return;
    TVexlStoreCtrl& S = *FStoreCtrl;
    const TVexlCalcEngine& E = *FCalcEngine;
    TStoreSectionScope Scope(S, FStoreSection);
    S.OpenStorage();

    S.WriteBoolean(KeyRadians, E.AngleMode() == amRadians);
    S.WriteInteger(KeyDecimalPlaces, E.DecimalPlaces());
    S.WriteBoolean(KeyUseMemory, FUseMemory);
    S.WriteExtended(KeyMemory, MaxDecimalPlaces, E.Memory());
    S.WriteBoolean(KeyPrefixFunctions, E.PrefixFunctions());
    S.WriteBoolean(KeyPrecedence, E.Precedence());
    S.WriteInteger(KeyPosition, FPosition);
    S.WriteBoolean(KeyStayOnTop, FStayOnTop);
    S.WriteBoolean(KeyOperatorSameLine, E.OperatorSameLine());
    S.WriteBoolean(KeyBinaryPercent, E.BinaryPercent());
    S.WriteString(KeyDisplayFont, FDisplayFont);
}

// ---------------------------------------------------------------------------
// Engine settings

TVexlLanguage TVexlCalculator::GetLanguage() const {
    return FCalcEngine->Language();
}
void TVexlCalculator::SetLanguage(TVexlLanguage Value) {
    FCalcEngine->SetLanguage(Value);
}

bool TVexlCalculator::GetRadians() const {
    return FCalcEngine->AngleMode() == amRadians;
}
void TVexlCalculator::SetRadians(bool Value) {
    FCalcEngine->SetAngleMode(Value ? amRadians : amDegrees);
}

Byte TVexlCalculator::DecimalPlaces() const {
    return FCalcEngine->DecimalPlaces();
}
void TVexlCalculator::SetDecimalPlaces(Byte Value) {
    FCalcEngine->SetDecimalPlaces(Value);
}

bool TVexlCalculator::Precedence() const {
    return FCalcEngine->Precedence();
}
void TVexlCalculator::SetPrecedence(bool Value) {
    FCalcEngine->SetPrecedence(Value);
}

bool TVexlCalculator::OperatorSameLine() const {
    return FCalcEngine->OperatorSameLine();
}
void TVexlCalculator::SetOperatorSameLine(bool Value) {
    FCalcEngine->SetOperatorSameLine(Value);
}

bool TVexlCalculator::PrefixFunctions() const {
    return FCalcEngine->PrefixFunctions();
}
void TVexlCalculator::SetPrefixFunctions(bool Value) {
    FCalcEngine->SetPrefixFunctions(Value);
}

bool TVexlCalculator::BinaryPercent() const {
    return FCalcEngine->BinaryPercent();
}
void TVexlCalculator::SetBinaryPercent(bool Value) {
    FCalcEngine->SetBinaryPercent(Value);
}

Extended TVexlCalculator::Memory() const {
    return FCalcEngine->Memory();
}
void TVexlCalculator::SetMemory(Extended Value) {
    FCalcEngine->SetMemory(Value);
}

bool TVexlCalculator::IgnoreError() const {
    return FCalcEngine->IgnoreError;
}
void TVexlCalculator::SetIgnoreError(bool Value) {
    FCalcEngine->IgnoreError = Value;
}

Extended TVexlCalculator::Value() const {
    return FCalcEngine->GetAsFloat();
}
void TVexlCalculator::SetValue(Extended Value) {
    FCalcEngine->InputValue(Value);
}

Extended TVexlCalculator::GetVariable(Integer Index) const {
    return FCalcEngine->GetVariable(Index);
}
void TVexlCalculator::SetVariable(Integer Index, Extended Value) {
    FCalcEngine->SetVariable(Index, Value);
}
Extended TVexlCalculator::EvaluateStr(const std::string& S) {
    return FCalcEngine->EvaluateStr(S);
}

std::string TVexlCalculator::ValueDisplayed() const {
    return FCalcEngine->GetDisplayStr();
}

// ---------------------------------------------------------------------------
// Streaming

bool TVexlCalculator::IsStored(std::string_view Name) const {
    const TVexlCalcEngine& E = *FCalcEngine;
    if (Name == "Language") return E.Language() != DefaultLanguage;
    if (Name == "Formatter" || Name == "UICtrl" || Name == "StoreCtrl" || Name == "DisplayFont")
        return true;
    if (Name == "StoreSection") return FStoreSection != "Defaults";
    if (Name == "Expression" || Name == "Value" || Name == "Memory") return FStoreValue;
    if (Name == "AsFloat") return false;
    if (Name == "Title") return FTitle != E.GetName(ectCalculator);
    if (Name == "ExitHint") return FExitHint != E.GetName(ectExitHint);
    // Properties with a default are written when they differ from it; events when a
    // handler is set.
    const std::pair<std::string_view, bool> Rules[] = {
        {"LoadMemoryAtStart", !FUseMemory},
        {"StoreValue", !FStoreValue},
        {"Precedence", !E.Precedence()},
        {"PrefixFunctions", !E.PrefixFunctions()},
        {"DecimalPlaces", E.DecimalPlaces() != DefaultDecimalPlaces},
        {"OperatorSameLine", E.OperatorSameLine()},
        {"BinaryPercent", E.BinaryPercent()},
        {"OverrideDecimalPlaces", FOverrideDecimalPlaces},
        {"ReadOnlyDecimalPlaces", FReadOnlyDecimalPlaces},
        {"SmallCalc", FSmallCalc},
        {"CalculatorType", FCalculatorType != ctStandard},
        {"Radians", E.AngleMode() != amRadians},
        {"Position", FPosition != poScreenCenter},
        {"IgnoreError", E.IgnoreError},
        {"OnLanguageChange", static_cast<bool>(E.OnLanguageChange)},
        {"OnError", static_cast<bool>(E.OnError)},
        {"OnHistoryChange", static_cast<bool>(E.OnHistoryChange)},
        {"OnDisplayChange", static_cast<bool>(E.OnDisplayChange)},
        {"OnMemoryChange", static_cast<bool>(E.OnMemoryChange)},
        {"OnDecimalPlacesChange", static_cast<bool>(E.OnDecimalPlacesChange)},
        {"OnAngleModeChange", static_cast<bool>(E.OnAngleModeChange)},
        {"OnStartCalculator", static_cast<bool>(OnStartCalculator)},
        {"OnStartSciCalculator", static_cast<bool>(OnStartSciCalculator)},
        {"OnExecute", static_cast<bool>(OnExecute)},
        {"OnExecutePos", static_cast<bool>(OnExecutePos)},
        {"OnPopupHeight", static_cast<bool>(OnPopupHeight)},
        {"OnPopupWidth", static_cast<bool>(OnPopupWidth)},
    };
    for (const auto& [RuleName, Stored] : Rules)
        if (Name == RuleName) return Stored;
    return false;
}

// ---------------------------------------------------------------------------
// Engine events

// The engine holds the handlers; the component only hands them through.

TVexlLanguageChangeEvent TVexlCalculator::GetOnLanguageChange() const {
    return FCalcEngine->OnLanguageChange;
}
void TVexlCalculator::SetOnLanguageChange(TVexlLanguageChangeEvent Value) {
    FCalcEngine->OnLanguageChange = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnError() const {
    return FCalcEngine->OnError;
}
void TVexlCalculator::SetOnError(TNotifyEvent Value) {
    FCalcEngine->OnError = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnHistoryChange() const {
    return FCalcEngine->OnHistoryChange;
}
void TVexlCalculator::SetOnHistoryChange(TNotifyEvent Value) {
    FCalcEngine->OnHistoryChange = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnDisplayChange() const {
    return FCalcEngine->OnDisplayChange;
}
void TVexlCalculator::SetOnDisplayChange(TNotifyEvent Value) {
    FCalcEngine->OnDisplayChange = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnMemoryChange() const {
    return FCalcEngine->OnMemoryChange;
}
void TVexlCalculator::SetOnMemoryChange(TNotifyEvent Value) {
    FCalcEngine->OnMemoryChange = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnDecimalPlacesChange() const {
    return FCalcEngine->OnDecimalPlacesChange;
}
void TVexlCalculator::SetOnDecimalPlacesChange(TNotifyEvent Value) {
    FCalcEngine->OnDecimalPlacesChange = std::move(Value);
}

TNotifyEvent TVexlCalculator::GetOnAngleModeChange() const {
    return FCalcEngine->OnAngleModeChange;
}
void TVexlCalculator::SetOnAngleModeChange(TNotifyEvent Value) {
    FCalcEngine->OnAngleModeChange = std::move(Value);
}

} // namespace vexl
