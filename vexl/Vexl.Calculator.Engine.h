// The calculator engine: a key-driven machine without a user interface. A window (or the
// command-line front end, or the expression evaluator) calls one operation per key; the
// engine keeps the number being typed as text, a stack of operand values and a stack of
// pending operator codes, renders a display string, and writes every step of the
// calculation as a line of its paper trail. It talks to its user only through its events.
//
// Errors never escape a key operation: each key catches vexl::Exception and ends in the
// standard error report (display "Error!", the message kept as LastError, the error line
// in the trail, OnError). Floating-point failures become the platform's errors, so the
// display never shows an infinity or a NaN.
#pragma once

#include "Vexl.Calculator.Keys.h"
#include "Vexl.Classes.h"
#include "Vexl.Globals.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.Resources.Calculator.h"
#include "Vexl.SysUtils.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace vexl {

class TVexlFloatFormatter;

// A decimal digit key, 0 to 9. Other values press no key.
using TVexlZeroToNine = Byte;

// The language changed: the handler gets the engine and the new language, which it may
// replace.
using TVexlLanguageChangeEvent = std::function<void(TObject* Sender, TVexlLanguage& Language)>;

class TVexlCalcEngine : public TVexlBaseClass {
public:
    // Creates the message table, seeds the random generator and sets the defaults
    // (Reset).
    TVexlCalcEngine();
    // Unregisters from the formatter; the message table goes with the engine.
    ~TVexlCalcEngine() override;

    // The creation defaults: everything cleared, language the library's default, stacks
    // of 20 slots, MaxDisplayLength 26, grads off, BinaryPercent off, PrefixFunctions on,
    // Precedence on, MemoryHistory off, radians, 4 decimal places, IgnoreError off, no
    // formatter, the ten variables 0. Memory and events are kept.
    void Reset() override;

    // The formatter being freed drops the link.
    void ObservedFreed(TVexlBaseClass* Sender) override;

    // ---------------------------------------------------------------------------------
    // Number entry, constants and clearing

    void AllClear();
    void ClearDisplay();
    // The display string. With thousands grouping on it is grouped when it is read, not
    // on every key, so typing a long entry costs time in proportion to its length.
    std::string GetDisplayStr() const { return DisplayText(); }
    // The converted entry, else the top operand, else 0. An entry that is no number, or
    // one beyond the range of Extended, reads as 0 here; the keys that take the entry as
    // a value report the latter as the platform's overflow.
    virtual Extended GetAsFloat() const;

    void InputDigit(TVexlZeroToNine Digit);
    void InputDecimalSeparator();
    void InputThousandsSeparator();
    void InputBackspace();
    void DoExp();
    // Value read as a number in the engine's separators (0 when it is none), pushed and
    // shown; no trail line.
    void InputString(const std::string& Value);
    // Value pushed, shown and written to the trail.
    void InputValue(Extended Value);
    // Enters X as a constant key does: pushed, shown, the display written to the trail.
    virtual void InputConstant(Extended X);
    void InputPi();
    void InputNaturalConstant();
    void InputGamma();
    void InputGoldenRatio();
    void InputCatalansConstant();
    void InputSpeedOfLight();
    void InputGravity();
    // A pseudo-random number in [0, 1). Unless SetRandomSeed was called, the generator is
    // re-seeded from the clock before each draw, so every run gives a fresh sequence.
    void InputRandom();
    // Seeds the generator of InputRandom with Seed and stops the re-seeding from the
    // clock: from then on the draws follow the sequence of Seed, so a run can be replayed.
    void SetRandomSeed(uint64_t Seed);

    // ---------------------------------------------------------------------------------
    // Binary operators, brackets, percent, change sign, result

    void DoAdd();
    void DoSubtract();
    void DoMultiply();
    void DoDivide();
    void DoPower();
    void DoPercent();
    void DoChangeSign();
    void InputLeftBracket();
    void InputRightBracket();
    void DoResult();
    void DoEquals();

    // ---------------------------------------------------------------------------------
    // Functions, toggles and angle modes

    void DoInv();
    void DoHyp();
    void DoSin();
    void DoCos();
    void DoTan();
    void DoLog();
    void DoLN();
    void DoLg2();
    void DoSqRoot();
    void DoSquare();
    void DoInvert();
    void DoAbs();
    void DoFloor();
    void DoCeiling();
    void DoSign();
    void DoRound(Integer Places);
    void DoGamma();
    void DoLnGamma();
    void ToggleAngleMode();
    // "rad", "deg" or "gra" in the engine's language.
    std::string GetAngleModeStr() const;

    // The computing operations: each computes one function of X under the toggles and
    // then switches the toggles off. Errors propagate to the calling key.
    virtual Extended CalcSin(Extended X);
    virtual Extended CalcCos(Extended X);
    virtual Extended CalcTan(Extended X);
    virtual Extended CalcLog(Extended X);
    virtual Extended CalcLg2(Extended X);
    virtual Extended CalcLn(Extended X);
    virtual Extended CalcSqRoot(Extended X);
    virtual Extended CalcSquare(Extended X);
    virtual Extended CalcAbs(Extended X);
    virtual Extended CalcFloor(Extended X);
    virtual Extended CalcCeiling(Extended X);
    virtual Extended CalcSign(Extended X);
    virtual Extended CalcGamma(Extended X);
    virtual Extended CalcLnGamma(Extended X);

    // ---------------------------------------------------------------------------------
    // Memory, trail store and variables

    void MemoryClear();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    // The register as FormatValue shows it.
    std::string GetMemoryContents() const;
    void ClearHistory();
    // The newest trail line; blank when the store is empty.
    std::string GetLastHistoryEntry() const;
    Integer GetHistoryLength() const { return static_cast<Integer>(FHistoryStack.size()); }
    Integer GetHistoryPosition() const { return FLastHistoryAccess; }
    void SetHistoryPosition(Integer Value) { FLastHistoryAccess = Value; }
    // Variable Index (0 to 9); 0 for any other index.
    virtual Extended GetVariable(Integer Index) const;
    // Sets variable Index (0 to 9); any other index is ignored.
    virtual void SetVariable(Integer Index, Extended Value);

    // ---------------------------------------------------------------------------------
    // Paper trail, expressions, messages

    // Writes the separator line "- - - - - - - - - - -".
    void PaperLine();
    // Evaluates an expression text by pressing the keys it stands for
    // (Vexl.Calculator.Expressions), then "=".
    Extended EvaluateStr(const std::string& S);
    // The text of Key in the engine's language.
    std::string GetName(TVexlResCalc Key) const;
    std::string GetLastError() const { return FLastError; }

    // ---------------------------------------------------------------------------------
    // Properties

    virtual TVexlLanguage GetLanguage() const { return FLanguage; }
    TVexlLanguage Language() const { return GetLanguage(); }
    virtual void SetLanguage(TVexlLanguage Value);

    TVexlFloatFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TVexlFloatFormatter* Value);

    Extended AsFloat() const { return GetAsFloat(); }
    void SetAsFloat(Extended Value) { InputValue(Value); }

    Extended Memory() const { return FMemory; }
    virtual void SetMemory(Extended Value);

    bool BinaryPercent() const { return FBinaryPercent; }
    virtual void SetBinaryPercent(bool Value);
    bool Precedence() const { return FPrecedence; }
    virtual void SetPrecedence(bool Value);
    bool PrefixFunctions() const { return FPrefixFunctions; }
    virtual void SetPrefixFunctions(bool Value);
    bool MemoryHistory() const { return FMemoryHistory; }
    virtual void SetMemoryHistory(bool Value);
    bool OperatorSameLine() const { return FOperatorSameLine; }
    virtual void SetOperatorSameLine(bool Value);
    TVexlAngleMode AngleMode() const { return FAngleMode; }
    virtual void SetAngleMode(TVexlAngleMode Value);
    bool GradMode() const { return FEnableGrads; }
    virtual void SetGradMode(bool Value);
    Integer HistoryLength() const { return GetHistoryLength(); }
    Integer HistoryPosition() const { return GetHistoryPosition(); }
    Byte MaxDisplayLength() const { return FMaxDisplayLength; }
    virtual void SetMaxDisplayLength(Byte Value);
    bool IsHyp() const { return FHyp; }
    bool IsInv() const { return FInv; }
    Byte DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(Byte Value);

    // Suppresses the reports of: a binary operator without two operands, the square root
    // of a negative value, 1/x of zero, an unknown word in EvaluateStr.
    bool IgnoreError = false;

    // ---------------------------------------------------------------------------------
    // Read-only views of the machine's state (for the window's diagnostics and tests)

    // The entry: the number being typed, exactly as typed; blank when none.
    const std::string& Entry() const { return FValue; }
    // The last-key code: the digit, separator, sign or operator character keyed, "E",
    // "(", ")", "=", the pushed code after a prefix function key, blank after a key that
    // completes a value.
    char LastCh() const { return FLastCh; }
    // Live operands, bottom first: indices 0 to OperandCount() - 1; 0 outside.
    Integer OperandCount() const { return FOperandN + 1; }
    Extended Operand(Integer Index) const;
    // Pending operator codes, bottom first; blank outside.
    Integer OperatorCount() const { return FOperatorN + 1; }
    char OperatorCode(Integer Index) const;
    // Allocated slots of the two stacks.
    Integer OperandCapacity() const { return static_cast<Integer>(FOperandStack.size()); }
    Integer OperatorCapacity() const { return static_cast<Integer>(FOperatorStack.size()); }
    // The trail lines written since the last ClearHistory, oldest first.
    const std::vector<std::string>& HistoryLines() const {
        WritePendingTrail();
        return FHistoryStack;
    }
    // The operator text held for the next trail line (OperatorSameLine).
    const std::string& HistoryHold() const { return FHistoryHold; }
    // The engine's message table.
    TVexlCalculatorStrings& Strings() const { return *FStrings; }

    // ---------------------------------------------------------------------------------
    // Events (called only when set, the engine as sender)

    TVexlLanguageChangeEvent OnLanguageChange;
    TNotifyEvent OnClearToggles;
    TNotifyEvent OnSetToggles;
    TNotifyEvent OnError;
    TNotifyEvent OnHistoryChange;
    TNotifyEvent OnDisplayChange;
    TNotifyEvent OnMemoryChange;
    TNotifyEvent OnDecimalPlacesChange;
    TNotifyEvent OnAngleModeChange;

protected:
    // Trail lines of the function keys: the variant's text chosen by the toggles.
    virtual void PaperLog();
    virtual void PaperLg2();
    virtual void PaperLn();
    virtual void PaperSin();
    virtual void PaperCos();
    virtual void PaperTan();
    // Adds a trail line; an operator line is held back when OperatorSameLine is on.
    virtual void AddPaperText(const std::string& Text, bool IsOperator);
    virtual void AddPaperChar(char Ch, bool IsOperator);
    // Adds the line of a value (FormatValue); never an operator line.
    virtual void AddPaperValue(Extended X);

    // Shared internal operations.
    void SetDisplay(const std::string& S);
    // Shows X: formatted (FormatValue with the decimal places in force now) only when the
    // display is read, so keys whose display nobody reads cost no conversion.
    void SetDisplayNumber(Extended X);
    std::string FormatValue(Extended X) const;
    std::string FormatValue(Extended X, Byte Places) const;
    // The grouping, separators and lakh setting of the display, as they are now.
    void SetDisplayLook();
    void PushOperand(Extended X);
    void PushOperator(char Ch);
    void ClearToggles();
    void CommitEntry();
    void ShowTop();
    void AppendToEntry(char Ch);
    // The last-key code of the entry's last character: the digit or sign, "." for the
    // decimal separator, "," for the thousands separator, "E"; blank for an empty entry.
    char LastEntryKey() const;
    // The entry as a value: 0 for a text that is no number and for a number too small for
    // Extended; a number beyond its range raises the platform's overflow.
    Extended EntryToFloat() const;
    void ProcessOperator(char Op);
    bool StopReducing(char NewOp, char TopOp) const;
    void ReduceTop();
    // The standard error report of an error with text Message. A non-blank
    // LineBeforeErrorLine is written to the trail just before the error line.
    void ReportError(const std::string& Message,
                     const std::string& LineBeforeErrorLine = std::string());

    // The separators and settings in force: the attached formatter's own holder, else the
    // process-wide default settings.
    const TFormatSettings& CurrentSettings() const;
    std::string DecimalSeparatorStr() const;
    std::string ThousandSeparatorStr() const;

private:
    // Key helpers shared by the function keys.
    void PrefixFunction(char Code, bool ClearsToggles, void (TVexlCalcEngine::*Paper)(),
                        TVexlResCalc PaperKey = ectSinPaper);
    void PostfixCircular(Extended (TVexlCalcEngine::*Calc)(Extended),
                         void (TVexlCalcEngine::*Paper)(), bool ZeroWithoutOperand);
    void PostfixPlain(Extended (TVexlCalcEngine::*Calc)(Extended), TVexlResCalc PaperKey);
    // The keys of the functions without toggles (abs, floor, ...): their code's row.
    void PlainFunctionKey(TVexlCalcKey Key);
    // The keys of the functions with an inverse (and hyperbolic) variant: the code the
    // toggles choose, or the postfix computation.
    void ToggledFunctionKey(TVexlCalcKey Key, void (TVexlCalcEngine::*Paper)());
    // The trail text of Key's variant under the toggles.
    void PaperFunction(TVexlCalcKey Key);
    bool TakeArgument(Extended& X, bool PopTop);
    void PushResult(Extended R);
    void ApplyFunctionCode(char Code);
    void MemoryAddSub(bool Add);
    void WriteMemoryLine();
    void FlipToggle(bool& Toggle);
    Extended AngleOut(Extended X) const;
    bool IsOperatorChar(char Ch) const;
    bool IsFunctionChar(char Ch) const;
    template <typename F>
    void Guarded(F&& Step);

    std::unique_ptr<TVexlCalculatorStrings> FStrings;
    TVexlFloatFormatter* FFormatter = nullptr;
    Byte FDecimalPlaces = 4;
    std::string FValue;
    // The display: while FDisplayStale, the text SetDisplay was given (the entry itself
    // while FDisplayIsEntry) is still to be made into FDisplayValue, grouped when
    // FDisplayGrouped with the separators and lakh setting in force at SetDisplay.
    // KeepDisplayedEntry must run before any change of the entry that is not followed by
    // SetDisplay within the same key.
    const std::string& DisplayText() const;
    void KeepDisplayedEntry();
    mutable std::string FDisplaySource;
    mutable std::string FDisplayValue;
    mutable bool FDisplayStale = false;
    mutable bool FDisplayIsEntry = false;
    // While FDisplayIsNumber (and stale), FDisplaySource is FDisplayNumber still to be
    // formatted with FDisplayPlaces.
    mutable bool FDisplayIsNumber = false;
    Extended FDisplayNumber = 0;
    Byte FDisplayPlaces = 0;
    bool FDisplayGrouped = false;
    bool FDisplayLakh = false;
    TFormatSettings FDisplaySettings;
    std::string FLastError;
    char FLastCh = ' ';
    TVexlAngleMode FAngleMode = amRadians;
    bool FInv = false;
    bool FHyp = false;
    Integer FOperandN = -1;
    std::array<Extended, 10> FVariables{};
    std::vector<Extended> FOperandStack;
    Extended FMemory = 0;
    Integer FOperatorN = -1;
    std::vector<char> FOperatorStack;
    bool FBinaryPercent = false;
    bool FPrefixFunctions = true;
    bool FPrecedence = true;
    bool FMemoryHistory = false;
    // The trail lines. A value line that nothing has read yet may still lack its number
    // text: FPendingTrail holds what writes it when the lines are read.
    mutable std::vector<std::string> FHistoryStack;
    struct TPendingTrailValue {
        size_t Line;
        Extended Value;
        Byte Places;
        Byte SeparatorLength;
        char Separator[6]; // the decimal separator in force when the value was written
    };
    mutable std::vector<TPendingTrailValue> FPendingTrail;
    void WritePendingTrail() const;
    // Writes X's line as pending when nothing takes each line; false when it cannot.
    bool DeferPaperValue(Extended X, Byte Places);
    // The display's text as a trail line.
    void AddPaperDisplay();
    std::vector<TVexlCalcKeyPress> FExpressionKeys; // EvaluateStr's, kept for their room
    Integer FLastHistoryAccess = -1;
    Byte FMaxDisplayLength = 26;
    bool FEnableGrads = false;
    std::string FHistoryHold;
    bool FOperatorSameLine = false;
    TVexlLanguage FLanguage = elEnglishInt;
    std::mt19937_64 FRandom;
    bool FRandomSeeded = false;
    mutable TFormatSettings FSettingsBuffer;
};

// ---------------------------------------------------------------------------------------
// Function codes

// A pending prefix function stands on the operator stack as one character, its code,
// until its argument is complete. One row per code: the function key that pushes it and
// the toggles under which it does so, what its reduction does, and its trail text. The
// function keys, the reduction (ApplyFunctionCode) and the expression reader all work
// from this table.
struct TVexlFunctionCode {
    char Code;
    TVexlCalcKey Key; // the function key
    bool Inv;         // pushed when the inverse toggle is on (arcsin, 10^x, x², ...)
    bool Hyp;         // pushed when the hyperbolic toggle is on
    // The reduction switches inverse on before computing (every lower-case code does; the
    // computation switches the toggles off again, which the window sees).
    bool InvOnReduce;
    // Without an operand the function is computed at 0 (sin, cos, tan); the others give 0
    // without computing.
    bool ComputesWithoutOperand;
    Extended (TVexlCalcEngine::*Calc)(Extended); // computes under the toggles
    TVexlResCalc Paper;                          // the trail text of this variant
};

std::span<const TVexlFunctionCode> FunctionCodeTable();
// The row of Code; nullptr when Code is no function code.
const TVexlFunctionCode* FindFunctionCode(char Code);
// The code Key pushes under the toggles Inv and Hyp: the row with both, else the row
// with Inv alone, else the plain row; nullptr when Key is no function key.
const TVexlFunctionCode* FunctionCodeFor(TVexlCalcKey Key, bool Inv, bool Hyp);

} // namespace vexl
