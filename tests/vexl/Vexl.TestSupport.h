// Helpers shared by the library's test programs:
//  * the special values and the platform's floating-point error texts;
//  * ExpectError, which checks the exact error class and its message;
//  * EXPECT_NEAR_EXT, a near-equality check carried out in Extended precision;
//  * an observer that counts the changes it hears of, and a section whose change signals
//    are counted;
//  * guards that pin process-wide state for one test and restore it afterwards: the default
//    format settings, the default language, the clock, environment variables, a private
//    temporary folder, and a private home (HOME, XDG_CONFIG_HOME and TMPDIR in such a
//    folder);
//  * whole-file reading and writing.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Globals.h"
#include "Vexl.SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vexl::test {

// ---------------------------------------------------------------------------
// Values and texts

inline constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
inline constexpr Double DoubleNaN = std::numeric_limits<Double>::quiet_NaN();
inline constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
inline constexpr Double DoubleInf = std::numeric_limits<Double>::infinity();
inline constexpr Integer IntMin = std::numeric_limits<Integer>::min();
inline constexpr Integer IntMax = std::numeric_limits<Integer>::max();
inline constexpr Cardinal CardMax = std::numeric_limits<Cardinal>::max();

// The platform's floating-point error texts.
inline const std::string Overflow = "Floating point overflow";
inline const std::string ZeroDivide = "Floating point division by zero";
inline const std::string InvalidOp = "Invalid floating point operation";
// The domain error of the special and hyperbolic functions.
inline const std::string NotDefined = "Not Defined for that Value";

// ---------------------------------------------------------------------------
// Errors

// Runs Call and expects an exception of exactly class E (not a subclass) with Message.
// Context is added to every failure.
template <typename E, typename F>
void ExpectError(F&& Call, const std::string& Message, const std::string& Context = "") {
    try {
        std::forward<F>(Call)();
        ADD_FAILURE() << "no exception; expected \"" << Message << "\" " << Context;
    } catch (const Exception& Ex) {
        EXPECT_TRUE(typeid(Ex) == typeid(E)) << "raised " << typeid(Ex).name() << ", expected "
                                             << typeid(E).name() << " " << Context;
        EXPECT_EQ(Ex.Message(), Message) << Context;
    }
}

// ---------------------------------------------------------------------------
// Extended comparisons

// |A - B| <= Tol in Extended precision (gtest's own EXPECT_NEAR compares doubles).
inline testing::AssertionResult NearExt(const char* ExprA, const char* ExprB, const char* ExprTol,
                                        Extended A, Extended B, Extended Tol) {
    if (std::fabs(A - B) <= Tol) return testing::AssertionSuccess();
    char Text[300];
    std::snprintf(Text, sizeof Text, "%s = %.21Lg, %s = %.21Lg, tolerance %s = %.3Lg", ExprA, A,
                  ExprB, B, ExprTol, Tol);
    return testing::AssertionFailure() << Text;
}

#define EXPECT_NEAR_EXT(A, B, TOL) EXPECT_PRED_FORMAT3(::vexl::test::NearExt, A, B, TOL)

// ---------------------------------------------------------------------------
// Observers

// Counts the changes it is told of.
class TCountingObserver : public TVexlBaseClass {
public:
    void ObservedChanged(TVexlBaseClass*) override { ++Changes; }
    int Changes = 0;
};

// A section whose change signals are counted; each must name the section as its sender.
template <typename TSection>
struct SectionProbe {
    SectionProbe() {
        Section.OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &Section);
            ++Signals;
        };
    }
    SectionProbe(const SectionProbe&) = delete;
    SectionProbe& operator=(const SectionProbe&) = delete;

    TSection Section;
    int Signals = 0;
};

// ---------------------------------------------------------------------------
// Process-wide state

// Makes Pinned the process-wide default format settings for its lifetime and restores
// the previous record afterwards (also the record a test assigned in between).
class ScopedDefaultSettings {
public:
    explicit ScopedDefaultSettings(const TFormatSettings& Pinned = InvariantFormatSettings())
        : FSaved(DefaultFormatSettings()) {
        DefaultFormatSettings() = Pinned;
    }
    ~ScopedDefaultSettings() { DefaultFormatSettings() = FSaved; }
    ScopedDefaultSettings(const ScopedDefaultSettings&) = delete;
    ScopedDefaultSettings& operator=(const ScopedDefaultSettings&) = delete;

private:
    TFormatSettings FSaved;
};

// A test whose process-wide default settings are the invariant record (decimal ".",
// thousands ","), restored after the test.
class InvariantSettingsTest : public ::testing::Test {
private:
    ScopedDefaultSettings FPinnedSettings;
};

// Makes Language the library's default language for its lifetime and restores the
// previous one afterwards.
class ScopedDefaultLanguage {
public:
    explicit ScopedDefaultLanguage(TVexlLanguage Language) : FSaved(DefaultLanguage) {
        DefaultLanguage = Language;
    }
    ~ScopedDefaultLanguage() { DefaultLanguage = FSaved; }
    ScopedDefaultLanguage(const ScopedDefaultLanguage&) = delete;
    ScopedDefaultLanguage& operator=(const ScopedDefaultLanguage&) = delete;

private:
    TVexlLanguage FSaved;
};

// Stops the clock at Now for its lifetime: Now() returns that value until the real clock
// comes back at the end.
class ScopedClock {
public:
    explicit ScopedClock(TDateTime Now) {
        SetNowOverride([Now] { return Now; });
    }
    ~ScopedClock() { SetNowOverride(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// Remembers the named environment variables and restores them (or their absence) at the
// end of its lifetime.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::initializer_list<const char*> Names) {
        for (const char* Name : Names) {
            const char* Value = std::getenv(Name);
            FSaved.emplace_back(Name, Value ? std::optional<std::string>(Value) : std::nullopt);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [Name, Value] : FSaved) {
            if (Value)
                setenv(Name.c_str(), Value->c_str(), 1);
            else
                unsetenv(Name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

// A fresh private folder below $TMPDIR (or /tmp), removed with all it holds at the end of
// its lifetime. Path() is canonical. A folder that cannot be made raises
// std::runtime_error, which fails the test that wanted it.
class TempFolder {
public:
    explicit TempFolder(const std::string& Prefix) {
        const char* Tmp = std::getenv("TMPDIR");
        std::string Template = std::string(Tmp && *Tmp ? Tmp : "/tmp") + "/" + Prefix + ".XXXXXX";
        if (mkdtemp(Template.data()) == nullptr)
            throw std::runtime_error("cannot make a folder from " + Template);
        FPath = std::filesystem::canonical(Template).string();
    }
    ~TempFolder() {
        std::error_code Ignored;
        // A test may have taken the owner's rights away to provoke write errors.
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
        std::filesystem::remove_all(FPath, Ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // The path of Name inside the folder.
    std::string File(const std::string& Name) const { return FPath + "/" + Name; }

private:
    std::string FPath;
};

// A private folder with home/ and config/ inside it: HOME, XDG_CONFIG_HOME and TMPDIR point
// at home/, config/ and the folder itself for the lifetime of the object. Those three and
// the variables named in AlsoSaved are restored afterwards.
class PrivateHome {
public:
    explicit PrivateHome(const std::string& Prefix,
                         std::initializer_list<const char*> AlsoSaved = {})
        : FFolder(Prefix), FEnvironment({"HOME", "XDG_CONFIG_HOME", "TMPDIR"}),
          FAlsoSaved(AlsoSaved) {
        std::filesystem::create_directories(Home());
        std::filesystem::create_directories(Config());
        setenv("HOME", Home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", Config().c_str(), 1);
        setenv("TMPDIR", Root().c_str(), 1);
    }

    const std::string& Root() const { return FFolder.Path(); }
    std::string Home() const { return Root() + "/home"; }
    std::string Config() const { return Root() + "/config"; }

private:
    // Declared first: removed last, after the environment is back.
    TempFolder FFolder;
    ScopedEnvironment FEnvironment;
    ScopedEnvironment FAlsoSaved;
};

// ---------------------------------------------------------------------------
// Files

// The whole file as bytes ("" when it cannot be read).
inline std::string ReadFile(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// Replaces the file's content with Text.
inline void WriteFile(const std::string& Name, const std::string& Text) {
    std::ofstream Out(Name, std::ios::binary | std::ios::trunc);
    Out << Text;
}

} // namespace vexl::test
