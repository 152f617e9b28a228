// The calculator component: owns the one calculator engine, republishes its settings and
// events as component properties, links the engine to a formatter component, links the
// shared edit look and a store control, and loads and saves its own settings through that
// store control.
//
// Links are not ownership: a linked formatter, look component or store control may be
// destroyed first, and the component then drops its link (free notification).
//
// The popup calculator window that the title, exit hint, display font, calculator type,
// position and the popup events describe is not part of this system; these are data only,
// kept for streaming and (position, stay-on-top, display font) for the store.
#pragma once

#include "Vexl.Calculator.Engine.h"
#include "Vexl.Classes.h"
#include "Vexl.Globals.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.SysUtils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vexl {

class TVexlFormatter;
class TVexlStoreCtrl;
class TVexlUICtrl;

enum TVexlCalculatorType : uint8_t { ctCustom, ctStandard, ctScientific };

// Where a window is placed when it is shown (the platform's form positions).
enum TVexlFormPosition : uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// Events of the popup calculator (data only in this system).
using TVexlCalcFormEvent = std::function<void(TObject* Sender, TObject*& CalcForm)>;
using TVexlSciCalcFormEvent = std::function<void(TObject* Sender, TObject*& CalcForm)>;
using TVexlCalcExecuteEvent = std::function<void(TObject* Sender, bool& Result)>;
using TVexlCalcExecutePosEvent =
    std::function<void(TObject* Sender, Integer LeftPos, Integer TopPos, bool& Result)>;
using TVexlIntegerEvent = std::function<void(TObject* Sender, Integer& Value)>;

class TVexlCalculator : public TVexlBaseComponent {
public:
    // The store keys of LoadFromStore and SaveToStore.
    static constexpr const char* KeyRadians = "Radians";
    static constexpr const char* KeyDecimalPlaces = "Decimal Places";
    static constexpr const char* KeyUseMemory = "Use Memory";
    static constexpr const char* KeyMemory = "Memory";
    static constexpr const char* KeyPrefixFunctions = "Prefix Functions";
    static constexpr const char* KeyPrecedence = "Precedence";
    static constexpr const char* KeyPosition = "Position";
    static constexpr const char* KeyStayOnTop = "Stay On Top";
    static constexpr const char* KeyOperatorSameLine = "Operator Same Line";
    static constexpr const char* KeyBinaryPercent = "Binary Percent";
    static constexpr const char* KeyDisplayFont = "Display Font";

    // Creates the engine with precedence and prefix functions on, 4 decimal places,
    // operator-same-line and binary percent off, radians, the value 0 entered and the
    // memory 0.
    explicit TVexlCalculator(TComponent* AOwner = nullptr);
    ~TVexlCalculator() override;

    // ---------------------------------------------------------------------------------
    // Links (not owned)

    TVexlUICtrl* UICtrl() const { return FUICtrl; }
    virtual void SetUICtrl(TVexlUICtrl* Value);
    TVexlFormatter* Formatter() const { return FFormatter; }
    // Also hands the engine the formatter's float formatter (or none).
    virtual void SetFormatter(TVexlFormatter* Value);
    TVexlStoreCtrl* StoreCtrl() const { return FStoreCtrl; }
    virtual void SetStoreCtrl(TVexlStoreCtrl* Value);

    // ---------------------------------------------------------------------------------
    // Store

    // Both act only with a store control whose storage type is not stNone. The store's
    // INI and registry sections are set to StoreSection for the duration and restored
    // afterwards, also when an error escapes (errors of the storage itself propagate).
    // A key that is absent or unreadable keeps the current value (or the key's fixed
    // default); an out-of-range "Decimal Places" (outside 0..18) or "Position" is ignored.
    virtual void LoadFromStore();
    virtual void SaveToStore();

    const std::string& StoreSection() const { return FStoreSection; }
    void SetStoreSection(const std::string& Value) { FStoreSection = Value; }

    // ---------------------------------------------------------------------------------
    // Engine settings, republished

    virtual TVexlLanguage GetLanguage() const;
    virtual void SetLanguage(TVexlLanguage Value);
    TVexlLanguage Language() const { return GetLanguage(); }

    virtual bool GetRadians() const;
    // On: radians; off: degrees.
    virtual void SetRadians(bool Value);
    bool Radians() const { return GetRadians(); }
    virtual Byte DecimalPlaces() const;
    virtual void SetDecimalPlaces(Byte Value);
    virtual bool Precedence() const;
    virtual void SetPrecedence(bool Value);
    virtual bool OperatorSameLine() const;
    virtual void SetOperatorSameLine(bool Value);
    virtual bool PrefixFunctions() const;
    virtual void SetPrefixFunctions(bool Value);
    virtual bool BinaryPercent() const;
    virtual void SetBinaryPercent(bool Value);
    virtual bool IgnoreError() const;
    virtual void SetIgnoreError(bool Value);

    // Value and AsFloat read the engine's current value and enter a value as InputValue
    // does; Memory is the engine's register.
    Extended Value() const;
    void SetValue(Extended Value);
    Extended AsFloat() const { return Value(); }
    void SetAsFloat(Extended Value) { SetValue(Value); }
    Extended Memory() const;
    void SetMemory(Extended Value);

    virtual Extended GetVariable(Integer Index) const;
    virtual void SetVariable(Integer Index, Extended Value);
    // The engine's expression evaluation.
    Extended EvaluateStr(const std::string& S);

    // ---------------------------------------------------------------------------------
    // Component data

    bool LoadMemoryAtStart() const { return FUseMemory; }
    void SetLoadMemoryAtStart(bool Value) { FUseMemory = Value; }
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    const std::string& Expression() const { return FExpression; }
    void SetExpression(const std::string& Value) { FExpression = Value; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    const std::string& DisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(const std::string& Value) { FDisplayFont = Value; }
    bool SmallCalc() const { return FSmallCalc; }
    void SetSmallCalc(bool Value) { FSmallCalc = Value; }
    bool OverrideDecimalPlaces() const { return FOverrideDecimalPlaces; }
    void SetOverrideDecimalPlaces(bool Value) { FOverrideDecimalPlaces = Value; }
    bool ReadOnlyDecimalPlaces() const { return FReadOnlyDecimalPlaces; }
    void SetReadOnlyDecimalPlaces(bool Value) { FReadOnlyDecimalPlaces = Value; }
    const std::string& ExitHint() const { return FExitHint; }
    void SetExitHint(const std::string& Value) { FExitHint = Value; }
    TVexlFormPosition Position() const { return FPosition; }
    void SetPosition(TVexlFormPosition Value) { FPosition = Value; }
    TVexlCalculatorType CalculatorType() const { return FCalculatorType; }
    void SetCalculatorType(TVexlCalculatorType Value) { FCalculatorType = Value; }
    // Not published: kept in the store only.
    bool StayOnTop() const { return FStayOnTop; }
    void SetStayOnTop(bool Value) { FStayOnTop = Value; }

    // Public, not published.
    std::string ValueDisplayed() const;
    // Empty: the engine's GetLastError holds the errors.
    const std::string& LastError() const { return FLastError; }
    virtual TVexlCalcEngine* GetCalcEngine() const { return FCalcEngine.get(); }
    TVexlCalcEngine* CalcEngine() const { return GetCalcEngine(); }

    // Whether a published property would be written when the component is stored with
    // its form: the property's stored rule where it has one (for example Expression,
    // Value and Memory only with StoreValue, StoreSection only when it is not
    // "Defaults", AsFloat never), otherwise whether it differs from its default; an
    // event when a handler is set. False for a name that is not a published property.
    bool IsStored(std::string_view PropertyName) const;

    // ---------------------------------------------------------------------------------
    // Engine events, republished (the engine is their sender)

    virtual TVexlLanguageChangeEvent GetOnLanguageChange() const;
    virtual void SetOnLanguageChange(TVexlLanguageChangeEvent Value);
    virtual TNotifyEvent GetOnError() const;
    virtual void SetOnError(TNotifyEvent Value);
    virtual TNotifyEvent GetOnHistoryChange() const;
    virtual void SetOnHistoryChange(TNotifyEvent Value);
    virtual TNotifyEvent GetOnDisplayChange() const;
    virtual void SetOnDisplayChange(TNotifyEvent Value);
    virtual TNotifyEvent GetOnMemoryChange() const;
    virtual void SetOnMemoryChange(TNotifyEvent Value);
    virtual TNotifyEvent GetOnDecimalPlacesChange() const;
    virtual void SetOnDecimalPlacesChange(TNotifyEvent Value);
    virtual TNotifyEvent GetOnAngleModeChange() const;
    virtual void SetOnAngleModeChange(TNotifyEvent Value);

    // Popup calculator events (data only).
    TVexlCalcFormEvent OnStartCalculator;
    TVexlSciCalcFormEvent OnStartSciCalculator;
    TVexlCalcExecuteEvent OnExecute;
    TVexlCalcExecutePosEvent OnExecutePos;
    TVexlIntegerEvent OnPopupHeight;
    TVexlIntegerEvent OnPopupWidth;

protected:
    // A linked component being destroyed: its link is dropped.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    template <class T>
    void Link(T*& Field, T* Value);

    TVexlUICtrl* FUICtrl = nullptr;
    TVexlFormatter* FFormatter = nullptr;
    TVexlStoreCtrl* FStoreCtrl = nullptr;
    std::string FStoreSection = "Defaults";
    std::unique_ptr<TVexlCalcEngine> FCalcEngine;
    std::string FLastError;
    bool FUseMemory = true;
    std::string FExpression;
    std::string FTitle;
    std::string FDisplayFont = "Arial";
    bool FSmallCalc = false;
    Integer FLeftPos = 0;
    Integer FTopPos = 0;
    bool FUsePos = false;
    bool FOverrideDecimalPlaces = false;
    bool FReadOnlyDecimalPlaces = false;
    bool FStayOnTop = false;
    std::string FExitHint;
    TVexlFormPosition FPosition = poScreenCenter;
    bool FStoreValue = true;
    TVexlCalculatorType FCalculatorType = ctStandard;
};

} // namespace vexl
