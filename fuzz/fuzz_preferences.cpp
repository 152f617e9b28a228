// libFuzzer target for the preferences load of a hostile file. Each input becomes the
// preferences file of a private data folder ($HOME and $XDG_CONFIG_HOME point into a
// temporary folder, the login name is fixed); the data module is created over it as at
// program start and loads the preferences. The first byte picks the number format in force
// (the invariant one, or "," decimals with U+202F between thousands); the rest is the file.
//
// Checked for every input:
//  * nothing raises while the module is created, the preferences and the start-up keys are
//    loaded, saved and flushed;
//  * every preference ends within its kind and range: a Boolean 0 or 1, an Integer within
//    its declared bounds, a text of at most the longest text in UTF-8, a number finite and
//    within the double range, a date 0 or a day of the years 1 to 9999 (as its eight digits
//    give it back); the result history holds at most ten finite values;
//  * what the load leaves in force, saved and loaded by the next start, is the same (the
//    keys with a value of their own to write read as that value; numbers to the 18
//    significant digits the file keeps, a double to its double, a magnitude the library
//    counts as zero as 0), with the same
//    history and custom colours, and saving that again writes the same file.
#include "FuzzSupport.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Vexl.Math.Conversions.h"
#include "Vexl.System.Tools.h"
#include "Vexl.VCL.Calculators.h"
#include "Vexl.VCL.StoreCtrls.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quillon;
using fuzz::Check;
using fuzz::Fail;
using vexl::Extended;

namespace {

struct TPaths {
    std::string DataFolder; // <config>/QuillonPro/
    std::string File;       // <data folder>fuzz.cfg
};

const TPaths& Paths() {
    static const TPaths P = [] {
        // Memory-backed when the machine has /dev/shm: every input writes the file twice.
        char Shared[] = "/dev/shm/quillon-fuzz-preferences-XXXXXX";
        char Temporary[] = "/tmp/quillon-fuzz-preferences-XXXXXX";
        const char* Root = mkdtemp(Shared);
        if (Root == nullptr) Root = mkdtemp(Temporary);
        if (Root == nullptr) Fail("cannot make a temporary folder");
        const std::string Home = std::string(Root) + "/home";
        const std::string Config = std::string(Root) + "/config";
        std::filesystem::create_directories(Home);
        std::filesystem::create_directories(Config + "/QuillonPro");
        setenv("HOME", Home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
        setenv("TMPDIR", Root, 1);
        vexl::SetUserLoginNameOverride([] { return std::string("fuzz"); });
        // The folder goes when the run ends normally (a crash leaves it for inspection).
        static char Cleanup[64] = {};
        std::snprintf(Cleanup, sizeof Cleanup, "%s", Root);
        std::atexit([] {
            std::error_code Ignored;
            std::filesystem::remove_all(Cleanup, Ignored);
        });
        TPaths R;
        R.DataFolder = Config + "/QuillonPro/";
        R.File = R.DataFolder + "fuzz.cfg";
        return R;
    }();
    return P;
}

void WriteFile(const std::string& Name, const uint8_t* Data, size_t Size) {
    std::FILE* F = std::fopen(Name.c_str(), "wb");
    if (F == nullptr) Fail("cannot write the preferences file", Name);
    if (Size > 0 && std::fwrite(Data, 1, Size, F) != Size) Fail("short write", Name);
    std::fclose(F);
}

std::string ReadFile(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

std::string ExactText(Extended X) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.20Le", X);
    return Buffer;
}

// Everything the preferences file reaches: the texts of the values that are no numbers, and
// the numbers (the Number and Date preferences and the result history) by name.
struct TSnapshot {
    std::vector<std::string> Texts;
    std::vector<std::pair<std::string, Extended>> Numbers;
};

TSnapshot Snapshot(TGeneralDM& DM) {
    TSnapshot S;
    for (const TPreference& P : PreferenceTable()) {
        const std::string Key = P.Key;
        switch (P.Kind) {
        case TPreferenceKind::Boolean:
        case TPreferenceKind::Integer:
        case TPreferenceKind::Colour:
            // The first-run marker is written as a value of its own.
            S.Texts.push_back(Key + "=" +
                              std::to_string(P.WrittenAs ? *P.WrittenAs : P.GetInt(DM)));
            break;
        case TPreferenceKind::Text:
        case TPreferenceKind::FontName:
        case TPreferenceKind::Password: S.Texts.push_back(Key + "=" + P.GetText(DM)); break;
        case TPreferenceKind::Number:
        case TPreferenceKind::Date: S.Numbers.emplace_back(Key, P.GetNumber(DM)); break;
        }
    }
    for (Extended X : DM.DS().ResultHistory) S.Numbers.emplace_back("history", X);
    for (const std::string& Colour : DM.StoreCtrl->CustomColors())
        S.Texts.push_back("colour=" + Colour);
    return S;
}

// Whether two numbers are the same as the file keeps them: to 18 significant digits (a value
// read from more digits keeps only those through a save), a value that is exactly a double
// (a setting kept as a double) to its double, and a magnitude the library counts as zero
// (below ExtendedZeroThreshold) as 0.
bool SameStored(Extended A, Extended B) {
    auto Digits = [](Extended X) {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%.17Le",
                      std::fabs(X) < vexl::ExtendedZeroThreshold ? 0.0L : X);
        return std::string(Buffer);
    };
    if (Digits(A) == Digits(B)) return true;
    auto IsDouble = [](Extended X) { return static_cast<Extended>(static_cast<double>(X)) == X; };
    return (IsDouble(A) || IsDouble(B)) && static_cast<double>(A) == static_cast<double>(B);
}

// The first difference between two snapshots; blank when there is none.
std::string Difference(const TSnapshot& A, const TSnapshot& B) {
    for (size_t I = 0; I < A.Texts.size() || I < B.Texts.size(); ++I) {
        const std::string L = I < A.Texts.size() ? A.Texts[I] : "(none)";
        const std::string R = I < B.Texts.size() ? B.Texts[I] : "(none)";
        if (L != R) return L + " / " + R;
    }
    if (A.Numbers.size() != B.Numbers.size()) return "the count of numbers";
    for (size_t I = 0; I < A.Numbers.size(); ++I)
        if (A.Numbers[I].first != B.Numbers[I].first ||
            !SameStored(A.Numbers[I].second, B.Numbers[I].second))
            return A.Numbers[I].first + "=" + ExactText(A.Numbers[I].second) + " / " +
                   ExactText(B.Numbers[I].second);
    return std::string();
}

void CheckRanges(TGeneralDM& DM) {
    for (const TPreference& P : PreferenceTable()) {
        const std::string Key = P.Key;
        switch (P.Kind) {
        case TPreferenceKind::Boolean: {
            const int32_t V = P.GetInt(DM);
            Check(V == 0 || V == 1, "a Boolean preference is not 0 or 1", Key);
            break;
        }
        case TPreferenceKind::Integer: {
            const int32_t V = P.GetInt(DM);
            Check(V >= P.Min && V <= P.Max, "an Integer preference outside its range", Key);
            break;
        }
        case TPreferenceKind::Colour: (void)P.GetInt(DM); break;
        case TPreferenceKind::Text:
        case TPreferenceKind::FontName:
        case TPreferenceKind::Password: {
            const std::string V = P.GetText(DM);
            Check(FitsPreferenceText(V), "a text preference longer than a text is", Key);
            Check(vexl::IsValidUtf8(V), "a text preference that is no UTF-8", Key);
            if (P.Kind == TPreferenceKind::FontName)
                Check(!vexl::Trim(V).empty(), "a blank font name", Key);
            break;
        }
        case TPreferenceKind::Number: {
            const Extended V = P.GetNumber(DM);
            Check(std::isfinite(V) && std::fabs(V) <= static_cast<Extended>(DBL_MAX),
                  "a number preference outside the double range", Key);
            break;
        }
        case TPreferenceKind::Date: {
            const Extended V = P.GetNumber(DM);
            Check(std::isfinite(V), "a date preference that is not finite", Key);
            if (V != 0) {
                TDateTime Back = 0;
                Check(DigitsToDate(DateToDigits(static_cast<TDateTime>(V)), Back) && Back == V,
                      "a date preference that is no day of the years 1 to 9999", Key);
            }
            break;
        }
        }
    }
    const std::vector<Extended>& History = DM.DS().ResultHistory;
    Check(History.size() <= MaxResultHistory, "more results in the history than it keeps");
    for (Extended X : History) Check(std::isfinite(X), "a result in the history is not finite");
}

// What the program does with the preferences at start: load them, then the start-up keys.
void Start(TGeneralDM& DM) {
    LoadPreferences(DM);
    CheckRanges(DM);
    const Extended Memory = LoadStartupMemory(DM);
    Check(std::isfinite(Memory), "the start-up memory is not finite", ExactText(Memory));
    DM.VexlCalculator->SetMemory(Memory);
    LoadStartupPaperVisible(DM, 768);
}

void Exercise(const uint8_t* Data, size_t Size) {
    const TPaths& P = Paths();
    vexl::TFormatSettings Format = vexl::InvariantFormatSettings();
    if (Data[0] & 1) {
        Format.DecimalSeparator = ",";
        Format.ThousandSeparator = "\xE2\x80\xAF";
    }
    vexl::DefaultFormatSettings() = Format;
    std::error_code Ignored;
    std::filesystem::remove(P.File + CorruptFileSuffix, Ignored);
    WriteFile(P.File, Data + 1, Size - 1);

    TSnapshot Loaded;
    std::string Saved;
    {
        TGeneralDS DS;
        TGeneralDM DM(DS);
        Start(DM);
        Loaded = Snapshot(DM);
        SavePreferences(DM);
        DM.FlushPreferences();
        Saved = ReadFile(P.File);
    }
    {
        TGeneralDS DS;
        TGeneralDM DM(DS);
        Check(!DM.CorruptFileSetAside(), "the saved file was set aside as damaged");
        Start(DM);
        const std::string Changed = Difference(Loaded, Snapshot(DM));
        Check(Changed.empty(), "the saved preferences load otherwise", Changed);
        SavePreferences(DM);
        DM.FlushPreferences();
        Check(ReadFile(P.File) == Saved, "saving the reloaded preferences changed the file");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    fuzz::NoEscape([&] { Exercise(Data, Size); });
    return 0;
}
