// libFuzzer target for the key-name reader of the command line (ParseCalcKeys). The input
// is the run of names.
//
// Checked for every input:
//  * no exception escapes;
//  * a refused run leaves the keys already read untouched and gives a reason;
//  * an accepted run appends its keys after those already read, a digit key holds a digit,
//    and the keys' own names (CalcKeyPressName) read back as the same keys (a value key's
//    number to within its printed precision).
#include "FuzzSupport.h"
#include "Vexl.Calculator.Keys.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using vexl::TVexlCalcKey;
using vexl::TVexlCalcKeyPress;

namespace {

bool SameKey(const TVexlCalcKeyPress& A, const TVexlCalcKeyPress& B) {
    if (A.Key != B.Key || A.Number != B.Number) return false;
    if (A.Value == B.Value) return true;
    if (!std::isfinite(A.Value) || !std::isfinite(B.Value)) return false;
    return std::fabs(A.Value - B.Value) <= 1e-15L * std::fabs(A.Value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Run(reinterpret_cast<const char*>(Data), Size);
    const TVexlCalcKeyPress Earlier{TVexlCalcKey::Digit, 7, 0};
    std::vector<TVexlCalcKeyPress> Keys{Earlier};
    std::string Error;
    bool Accepted = false;
    fuzz::NoEscape([&] { Accepted = vexl::ParseCalcKeys(Run, Keys, Error); });
    fuzz::Check(!Keys.empty() && Keys.front() == Earlier, "keys read before were changed");
    if (!Accepted) {
        fuzz::Check(Keys.size() == 1, "a refused run appended keys", Run);
        fuzz::Check(!Error.empty(), "a refused run gave no reason", Run);
        return 0;
    }
    std::string Names;
    for (size_t I = 1; I < Keys.size(); ++I) {
        const TVexlCalcKeyPress& Key = Keys[I];
        if (Key.Key == TVexlCalcKey::Digit)
            fuzz::Check(Key.Number >= 0 && Key.Number <= 9, "digit key out of 0-9", Run);
        std::string Name;
        fuzz::NoEscape([&] { Name = vexl::CalcKeyPressName(Key); });
        fuzz::Check(!Name.empty(), "a key without a name", Run);
        Names += Name;
        Names += ' ';
    }
    std::vector<TVexlCalcKeyPress> Again;
    std::string AgainError;
    bool AgainAccepted = false;
    fuzz::NoEscape([&] { AgainAccepted = vexl::ParseCalcKeys(Names, Again, AgainError); });
    fuzz::Check(AgainAccepted, "the keys' own names were refused", Names + " / " + AgainError);
    fuzz::Check(Again.size() + 1 == Keys.size(), "the keys' names read as other keys", Names);
    for (size_t I = 0; I < Again.size(); ++I)
        fuzz::Check(SameKey(Again[I], Keys[I + 1]), "a key's name read as another key", Names);
    return 0;
}
