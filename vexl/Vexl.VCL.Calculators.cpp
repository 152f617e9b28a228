#include "Vexl.VCL.Calculators.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

namespace vexl {

namespace {

constexpr Byte DefaultDecimalPlaces = 4;
constexpr int MaxDecimalPlaces = 18;

// Sets the store control's two sections for one load or save and restores them (and
// closes the storage) however the block is left.
class TStoreSectionScope {
public:
    TStoreSectionScope(TVexlStoreCtrl& Store, const std::string& Section)
        : FStore(Store), FIniSection(Store.IniSection()), FRegSection(Store.RegSection()) {
        FStore.SetIniSection(Section);
        FStore.SetRegSection(Section);
        FStore.OpenStorage();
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
Extended TVexlCalculator::Memory() const {
    return FCalcEngine->Memory();
}
void TVexlCalculator::SetMemory(Extended Value) {
    FCalcEngine->SetMemory(Value);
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
    // Properties with a default: written when they differ from it.
    if (Name == "LoadMemoryAtStart") return !FUseMemory;
    if (Name == "StoreValue") return !FStoreValue;
    if (Name == "Precedence") return !E.Precedence();
    if (Name == "PrefixFunctions") return !E.PrefixFunctions();
    if (Name == "DecimalPlaces") return E.DecimalPlaces() != DefaultDecimalPlaces;
    if (Name == "OperatorSameLine") return E.OperatorSameLine();
    if (Name == "BinaryPercent") return E.BinaryPercent();
    if (Name == "OverrideDecimalPlaces") return FOverrideDecimalPlaces;
    if (Name == "ReadOnlyDecimalPlaces") return FReadOnlyDecimalPlaces;
    if (Name == "SmallCalc") return FSmallCalc;
    if (Name == "CalculatorType") return FCalculatorType != ctStandard;
    if (Name == "Radians") return E.AngleMode() != amRadians;
    if (Name == "Position") return FPosition != poScreenCenter;
    if (Name == "IgnoreError") return E.IgnoreError;
    // Events: written when a handler is set.
    if (Name == "OnLanguageChange") return static_cast<bool>(E.OnLanguageChange);
    if (Name == "OnError") return static_cast<bool>(E.OnError);
    if (Name == "OnHistoryChange") return static_cast<bool>(E.OnHistoryChange);
    if (Name == "OnDisplayChange") return static_cast<bool>(E.OnDisplayChange);
    if (Name == "OnMemoryChange") return static_cast<bool>(E.OnMemoryChange);
    if (Name == "OnDecimalPlacesChange") return static_cast<bool>(E.OnDecimalPlacesChange);
    if (Name == "OnAngleModeChange") return static_cast<bool>(E.OnAngleModeChange);
    if (Name == "OnStartCalculator") return static_cast<bool>(OnStartCalculator);
    if (Name == "OnStartSciCalculator") return static_cast<bool>(OnStartSciCalculator);
    if (Name == "OnExecute") return static_cast<bool>(OnExecute);
    if (Name == "OnExecutePos") return static_cast<bool>(OnExecutePos);
    if (Name == "OnPopupHeight") return static_cast<bool>(OnPopupHeight);
    if (Name == "OnPopupWidth") return static_cast<bool>(OnPopupWidth);
    return false;
}

// ---------------------------------------------------------------------------
// Engine events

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
