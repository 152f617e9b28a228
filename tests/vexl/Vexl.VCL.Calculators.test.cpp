#include "Vexl.VCL.Calculators.h"

#include "Vexl.Formatters.Components.h"
#include "Vexl.TestSupport.h"
#include "Vexl.VCL.StoreCtrls.h"
#include "Vexl.VCL.UICtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vexl;
using namespace vexl::test;
namespace fs = std::filesystem;

namespace {

// A private folder for the settings files, the invariant number format and the library's
// default language.
struct CalculatorFixture : InvariantSettingsTest {
    ScopedDefaultLanguage Language{elEnglishInt};
    TempFolder Folder{"calculator"};

    std::string File(const std::string& Name = "calc.ini") const { return Folder.File(Name); }

    std::unique_ptr<TVexlStoreCtrl> Store(TVexlStorageType Type = stBufferedIniFile,
                                          const std::string& Name = "calc.ini") const {
        auto S = std::make_unique<TVexlStoreCtrl>();
        S->SetStorageType(Type);
        S->SetIniFile(File(Name));
        return S;
    }
};

// The settings that the store keys carry, as one record.
struct Persisted {
    TVexlAngleMode Angle;
    int Places;
    bool UseMemory;
    Extended Memory;
    bool Prefix, Precedence;
    TVexlFormPosition Position;
    bool StayOnTop, SameLine, BinaryPercent;
    std::string Font;
};

void Apply(TVexlCalculator& C, const Persisted& P) {
    C.CalcEngine()->SetAngleMode(P.Angle);
    C.SetDecimalPlaces(static_cast<Byte>(P.Places));
    C.SetLoadMemoryAtStart(P.UseMemory);
    C.SetMemory(P.Memory);
    C.SetPrefixFunctions(P.Prefix);
    C.SetPrecedence(P.Precedence);
    C.SetPosition(P.Position);
    C.SetStayOnTop(P.StayOnTop);
    C.SetOperatorSameLine(P.SameLine);
    C.SetBinaryPercent(P.BinaryPercent);
    C.SetDisplayFont(P.Font);
}

void ExpectSettings(const TVexlCalculator& C, const Persisted& P, const std::string& Label) {
    EXPECT_EQ(C.CalcEngine()->AngleMode(), P.Angle) << Label;
    EXPECT_EQ(C.DecimalPlaces(), P.Places) << Label;
    EXPECT_EQ(C.LoadMemoryAtStart(), P.UseMemory) << Label;
    EXPECT_EQ(C.Memory(), P.Memory) << Label;
    EXPECT_EQ(C.PrefixFunctions(), P.Prefix) << Label;
    EXPECT_EQ(C.Precedence(), P.Precedence) << Label;
    EXPECT_EQ(C.Position(), P.Position) << Label;
    EXPECT_EQ(C.StayOnTop(), P.StayOnTop) << Label;
    EXPECT_EQ(C.OperatorSameLine(), P.SameLine) << Label;
    EXPECT_EQ(C.BinaryPercent(), P.BinaryPercent) << Label;
    EXPECT_EQ(C.DisplayFont(), P.Font) << Label;
}

} // namespace

TEST_F(CalculatorFixture, FreshComponent) {
    TVexlCalculator C;
    EXPECT_EQ(C.Value(), 0);
    EXPECT_EQ(C.AsFloat(), 0);
    EXPECT_EQ(C.Memory(), 0);
    EXPECT_TRUE(C.Radians());
    EXPECT_EQ(C.DecimalPlaces(), 4);
    EXPECT_EQ(C.Title(), "Calculator");
    EXPECT_EQ(C.ExitHint(), "Exit and Transfer Result");
    EXPECT_EQ(C.StoreSection(), "Defaults");
    EXPECT_EQ(C.ValueDisplayed(), "0.0000");
    EXPECT_EQ(C.LastError(), "");
    EXPECT_TRUE(C.LoadMemoryAtStart());
    EXPECT_TRUE(C.StoreValue());
    EXPECT_TRUE(C.Precedence());
    EXPECT_TRUE(C.PrefixFunctions());
    EXPECT_FALSE(C.OperatorSameLine());
    EXPECT_FALSE(C.BinaryPercent());
    EXPECT_FALSE(C.IgnoreError());
    EXPECT_FALSE(C.StayOnTop());
    EXPECT_FALSE(C.SmallCalc());
    EXPECT_FALSE(C.OverrideDecimalPlaces());
    EXPECT_FALSE(C.ReadOnlyDecimalPlaces());
    EXPECT_EQ(C.DisplayFont(), "Arial");
    EXPECT_EQ(C.CalculatorType(), ctStandard);
    EXPECT_EQ(C.Position(), poScreenCenter);
    EXPECT_EQ(static_cast<int>(poScreenCenter), 4);
    EXPECT_EQ(C.Expression(), "");
    EXPECT_EQ(C.Language(), DefaultLanguage);
    EXPECT_EQ(C.Formatter(), nullptr);
    EXPECT_EQ(C.UICtrl(), nullptr);
    EXPECT_EQ(C.StoreCtrl(), nullptr);
}

TEST_F(CalculatorFixture, KeyTableIsWrittenInOrderAndReadBack) {
    const Persisted Configurations[] = {
        {amDegrees, 7, true, 12.5L, false, false, poDesktopCenter, true, true, true, "Courier New"},
        {amRadians, 0, true, -1234567.890625L, true, true, poDesigned, false, false, false,
         "Arial"},
        {amRadians, 18, false, 0, true, false, poOwnerFormCenter, true, false, true, "Segoe UI"},
    };
    for (const Persisted& P : Configurations) {
        fs::remove(File());
        auto S = Store();
        S->SetIniSection("Other");
        S->SetRegSection("RegOther");
        {
            TVexlCalculator A;
            A.SetStoreCtrl(S.get());
            A.SetStoreSection("Calc");
            Apply(A, P);
            A.SaveToStore();
            EXPECT_EQ(S->IniSection(), "Other");
            EXPECT_EQ(S->RegSection(), "RegOther");
        }
        S->ForceCloseStorage();

        // A second component with other values reads everything back.
        TVexlCalculator B;
        B.SetStoreCtrl(S.get());
        B.SetStoreSection("Calc");
        Apply(B, {amRadians, 2, !P.UseMemory, 99, !P.Prefix, !P.Precedence, poDefault, !P.StayOnTop,
                  !P.SameLine, !P.BinaryPercent, "Other"});
        B.SetLoadMemoryAtStart(true); // so that the stored flag alone decides
        B.LoadFromStore();
        ExpectSettings(B, P, P.Font);
        EXPECT_EQ(S->IniSection(), "Other");
        EXPECT_EQ(S->RegSection(), "RegOther");
    }

    // The file itself, for the first configuration.
    fs::remove(File());
    auto S = Store();
    TVexlCalculator A;
    A.SetStoreCtrl(S.get());
    Apply(A, Configurations[0]);
    A.SaveToStore();
    S->ForceCloseStorage();
    EXPECT_EQ(ReadFile(File()), "[Defaults]\n"
                                "Radians=0\n"
                                "Decimal Places=7\n"
                                "Use Memory=1\n"
                                "Memory=12.5\n"
                                "Prefix Functions=0\n"
                                "Precedence=0\n"
                                "Position=5\n"
                                "Stay On Top=1\n"
                                "Operator Same Line=1\n"
                                "Binary Percent=1\n"
                                "Display Font=Courier New\n");
}

TEST_F(CalculatorFixture, GradsAreSavedAsOffAndLoadAsDegrees) {
    auto S = Store();
    TVexlCalculator A;
    A.SetStoreCtrl(S.get());
    A.CalcEngine()->SetAngleMode(amGradiants);
    A.SaveToStore();
    EXPECT_FALSE(S->ReadBoolean("Radians", true));
    TVexlCalculator B;
    B.SetStoreCtrl(S.get());
    B.LoadFromStore();
    EXPECT_EQ(B.CalcEngine()->AngleMode(), amDegrees);
    EXPECT_FALSE(B.Radians());
}

TEST_F(CalculatorFixture, UseMemoryOffClearsTheRegister) {
    WriteFile(File(), "[Defaults]\nUse Memory=0\nMemory=42\n");
    auto S = Store();
    TVexlCalculator C;
    C.SetStoreCtrl(S.get());
    C.SetMemory(7);
    C.LoadFromStore();
    EXPECT_FALSE(C.LoadMemoryAtStart());
    EXPECT_EQ(C.Memory(), 0);

    WriteFile(File("on.ini"), "[Defaults]\nUse Memory=1\nMemory=42\n");
    auto T = Store(stBufferedIniFile, "on.ini");
    C.SetStoreCtrl(T.get());
    C.LoadFromStore();
    EXPECT_TRUE(C.LoadMemoryAtStart());
    EXPECT_EQ(C.Memory(), 42);
}

TEST_F(CalculatorFixture, MissingOrUnreadableKeysKeepTheCurrentValues) {
    const Persisted Current{amDegrees,        7,    true, 5.5L, false,        false,
                            poDefaultPosOnly, true, true, true, "Courier New"};
    struct Case {
        const char* Name;
        const char* Text;
    } Cases[] = {
        {"empty", ""},
        {"other section", "[Other]\nDecimal Places=2\nPosition=1\n"},
        {"unreadable",
         "[Defaults]\nDecimal Places=x\nUse Memory=maybe\nMemory=abc\nPrefix Functions=yes\n"
         "Precedence=\nPosition=center\nStay On Top=?\nOperator Same Line=on\n"
         "Binary Percent=off\n"},
        {"out of range", "[Defaults]\nDecimal Places=99\nPosition=42\n"},
        {"negative", "[Defaults]\nDecimal Places=-1\nPosition=-1\n"},
    };
    for (const Case& K : Cases) {
        WriteFile(File(), K.Text);
        auto S = Store();
        TVexlCalculator C;
        C.SetStoreCtrl(S.get());
        Apply(C, Current);
        C.LoadFromStore();
        // "Radians" has the fixed default on; every other key keeps what is in force.
        Persisted Expected = Current;
        Expected.Angle = amRadians;
        ExpectSettings(C, Expected, K.Name);
    }
}

TEST_F(CalculatorFixture, NoStoreOrStorageNoneDoesNothing) {
    TVexlCalculator C;
    C.SetDecimalPlaces(6);
    C.LoadFromStore();
    C.SaveToStore();
    auto S = Store(stNone);
    C.SetStoreCtrl(S.get());
    C.CalcEngine()->SetAngleMode(amDegrees);
    C.SaveToStore();
    C.LoadFromStore();
    EXPECT_EQ(C.DecimalPlaces(), 6);
    EXPECT_FALSE(C.Radians());
    S->ForceCloseStorage();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(CalculatorFixture, StorageErrorsPropagateAfterTheSectionsAreRestored) {
    fs::create_directories(File("dir.ini"));
    auto S = Store(stIniFile, "dir.ini");
    S->SetIniSection("Mine");
    TVexlCalculator C;
    C.SetStoreCtrl(S.get());
    C.SetStoreSection("Calc");
    EXPECT_THROW(C.SaveToStore(), EIniFileException);
    EXPECT_EQ(S->IniSection(), "Mine");
    EXPECT_EQ(S->RegSection(), "Defaults");
    EXPECT_FALSE(S->Opened());
    EXPECT_NO_THROW(C.LoadFromStore());
}

TEST_F(CalculatorFixture, StoredColumn) {
    // The properties written only once they differ from their defaults (events: once a
    // handler is set), each with a change that makes it differ.
    const struct {
        const char* Name;
        std::function<void(TVexlCalculator&)> Change;
    } Changeable[] = {
        {"Language", [](TVexlCalculator& X) { X.SetLanguage(elGerman); }},
        {"StoreSection", [](TVexlCalculator& X) { X.SetStoreSection("Calc"); }},
        {"Title", [](TVexlCalculator& X) { X.SetTitle("My calculator"); }},
        {"ExitHint", [](TVexlCalculator& X) { X.SetExitHint("Bye"); }},
        {"LoadMemoryAtStart", [](TVexlCalculator& X) { X.SetLoadMemoryAtStart(false); }},
        {"Precedence", [](TVexlCalculator& X) { X.SetPrecedence(false); }},
        {"PrefixFunctions", [](TVexlCalculator& X) { X.SetPrefixFunctions(false); }},
        {"DecimalPlaces", [](TVexlCalculator& X) { X.SetDecimalPlaces(2); }},
        {"OperatorSameLine", [](TVexlCalculator& X) { X.SetOperatorSameLine(true); }},
        {"BinaryPercent", [](TVexlCalculator& X) { X.SetBinaryPercent(true); }},
        {"OverrideDecimalPlaces", [](TVexlCalculator& X) { X.SetOverrideDecimalPlaces(true); }},
        {"ReadOnlyDecimalPlaces", [](TVexlCalculator& X) { X.SetReadOnlyDecimalPlaces(true); }},
        {"SmallCalc", [](TVexlCalculator& X) { X.SetSmallCalc(true); }},
        {"CalculatorType", [](TVexlCalculator& X) { X.SetCalculatorType(ctScientific); }},
        {"Radians", [](TVexlCalculator& X) { X.SetRadians(false); }},
        {"Position", [](TVexlCalculator& X) { X.SetPosition(poDesigned); }},
        {"IgnoreError", [](TVexlCalculator& X) { X.SetIgnoreError(true); }},
        {"OnError", [](TVexlCalculator& X) { X.SetOnError([](TObject*) {}); }},
        {"OnDisplayChange", [](TVexlCalculator& X) { X.SetOnDisplayChange([](TObject*) {}); }},
        {"OnExecute", [](TVexlCalculator& X) { X.OnExecute = [](TObject*, bool&) {}; }},
    };
    TVexlCalculator C;
    // At the defaults: only the "always" properties and the StoreValue ones.
    for (const char* Name :
         {"Formatter", "UICtrl", "StoreCtrl", "DisplayFont", "Expression", "Value", "Memory"})
        EXPECT_TRUE(C.IsStored(Name)) << Name;
    for (const auto& P : Changeable) EXPECT_FALSE(C.IsStored(P.Name)) << P.Name;
    for (const char* Name :
         {"AsFloat", "StoreValue", "LastError", "ValueDisplayed", "CalcEngine", "NoSuchProperty"})
        EXPECT_FALSE(C.IsStored(Name)) << Name;

    // Changed from their defaults.
    for (const auto& P : Changeable) P.Change(C);
    for (const auto& P : Changeable) EXPECT_TRUE(C.IsStored(P.Name)) << P.Name;
    EXPECT_FALSE(C.IsStored("AsFloat"));

    // Without StoreValue neither the value, the memory nor the expression is written.
    C.SetStoreValue(false);
    EXPECT_TRUE(C.IsStored("StoreValue"));
    for (const char* Name : {"Expression", "Value", "Memory"}) EXPECT_FALSE(C.IsStored(Name));
}

TEST_F(CalculatorFixture, TitleDefaultFollowsTheEngineLanguage) {
    DefaultLanguage = elGerman;
    TVexlCalculator C;
    EXPECT_EQ(C.Language(), elGerman);
    EXPECT_EQ(C.Title(), C.CalcEngine()->GetName(ectCalculator));
    EXPECT_EQ(C.ExitHint(), C.CalcEngine()->GetName(ectExitHint));
    EXPECT_FALSE(C.IsStored("Title"));
    EXPECT_FALSE(C.IsStored("Language"));
}

TEST_F(CalculatorFixture, LinksAreDroppedWhenTheLinkedComponentGoes) {
    auto F = std::make_unique<TVexlFormatter>();
    auto U = std::make_unique<TVexlUICtrl>();
    auto S = Store();
    TVexlCalculator C;
    C.SetFormatter(F.get());
    C.SetUICtrl(U.get());
    C.SetStoreCtrl(S.get());
    EXPECT_EQ(C.CalcEngine()->Formatter(), F->FloatFormatter());
    EXPECT_TRUE(F->IsObserver(&C));
    EXPECT_TRUE(U->IsObserver(&C));
    EXPECT_TRUE(S->IsObserver(&C));

    // Relinking leaves the old component.
    auto F2 = std::make_unique<TVexlFormatter>();
    C.SetFormatter(F2.get());
    EXPECT_FALSE(F->IsObserver(&C));
    EXPECT_EQ(C.CalcEngine()->Formatter(), F2->FloatFormatter());

    F2.reset();
    EXPECT_EQ(C.Formatter(), nullptr);
    EXPECT_EQ(C.CalcEngine()->Formatter(), nullptr);
    C.SetValue(2);
    EXPECT_EQ(C.ValueDisplayed(), "2.0000");
    U.reset();
    EXPECT_EQ(C.UICtrl(), nullptr);
    S.reset();
    EXPECT_EQ(C.StoreCtrl(), nullptr);
    C.LoadFromStore(); // no store any more: nothing happens
    C.SetFormatter(nullptr);
    EXPECT_EQ(C.CalcEngine()->Formatter(), nullptr);
}

TEST_F(CalculatorFixture, ComponentGoingFirstLeavesNoTraceInTheLinkedOnes) {
    TVexlFormatter F;
    TVexlUICtrl U;
    {
        TVexlCalculator C;
        C.SetFormatter(&F);
        C.SetUICtrl(&U);
    }
    EXPECT_EQ(F.ObserverCount(), 0);
    EXPECT_EQ(U.ObserverCount(), 0);
    F.FloatSettings()->SetDecimalPlaces(2); // tells nobody, and must not crash
}

TEST_F(CalculatorFixture, EngineOperationsAndEventsAreRepublished) {
    TVexlCalculator C;
    EXPECT_EQ(C.EvaluateStr("2+3*4"), 14);
    C.SetVariable(3, 2.5L);
    EXPECT_EQ(C.GetVariable(3), 2.5L);
    EXPECT_EQ(C.CalcEngine()->GetVariable(3), 2.5L);

    int Displays = 0;
    TObject* Sender = nullptr;
    C.SetOnDisplayChange([&](TObject* S) {
        ++Displays;
        Sender = S;
    });
    EXPECT_TRUE(static_cast<bool>(C.GetOnDisplayChange()));
    C.SetValue(5);
    EXPECT_EQ(Displays, 1);
    EXPECT_EQ(Sender, C.CalcEngine());
    EXPECT_EQ(C.Value(), 5);
    EXPECT_EQ(C.ValueDisplayed(), "5.0000");

    int Places = 0;
    C.SetOnDecimalPlacesChange([&](TObject*) { ++Places; });
    C.SetDecimalPlaces(2);
    C.SetDecimalPlaces(2);
    EXPECT_EQ(Places, 1);
    EXPECT_EQ(C.ValueDisplayed(), "5.00");

    int Memories = 0;
    C.SetOnMemoryChange([&](TObject*) { ++Memories; });
    C.SetMemory(3);
    EXPECT_EQ(C.Memory(), 3);
    EXPECT_GE(Memories, 1);

    // An error is the engine's: LastError of the component stays empty.
    int Errors = 0;
    C.SetOnError([&](TObject*) { ++Errors; });
    C.EvaluateStr("1/0");
    EXPECT_EQ(Errors, 1);
    EXPECT_EQ(C.LastError(), "");
    EXPECT_NE(C.CalcEngine()->GetLastError(), "");
}
