// libFuzzer target for the number <-> text conversions: every reader and the
// separator helpers get arbitrary bytes under two settings records (one with
// multi-byte separators), and the value read goes back through the writers. No
// exception may escape any of them, and the writers must always give text.
#include "FuzzSupport.h"
#include "Vexl.Math.Conversions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vexl;
using fuzz::Check;

namespace {

const TFormatSettings& Plain() {
    static const TFormatSettings S = InvariantFormatSettings();
    return S;
}

// Decimal "," with U+202F NARROW NO-BREAK SPACE between thousands.
const TFormatSettings& MultiByte() {
    static const TFormatSettings S = [] {
        TFormatSettings R = InvariantFormatSettings();
        R.DecimalSeparator = ",";
        R.ThousandSeparator = "\xE2\x80\xAF";
        return R;
    }();
    return S;
}

void Exercise(const std::string& Text, const TFormatSettings& S, int Places, bool Flag) {
    Extended E = 0;
    Double D = 0;
    Integer I = 0;
    Int64 L = 0;
    Cardinal C = 0;
    const bool FloatOk = ParseFloatText(Text, S, E);
    if (!FloatOk) Check(E == 0, "ParseFloatText failure leaves 0");
    if (!ParseDoubleText(Text, S, D)) Check(D == 0, "ParseDoubleText failure leaves 0");
    ParseIntText(Text, S, I);
    ParseInt64Text(Text, S, L);
    ParseHexText(Text, S, C);
    ParseBinaryText(Text, C);
    (void)InsertThousandSeparators(Text, S, Flag);
    (void)RemoveThousandSeparators(Text, S);
    (void)HexToBinaryText(Text);
    (void)BinaryToHexText(Text);

    const std::string Fixed = FloatToFixedText(E, Places, S, false, Flag, Flag, !Flag);
    const std::string Sci = FloatToSciText(E, Places, S, false, Flag, !Flag);
    const std::string Grouped = FloatToGroupedText(E, Places, S, false, Flag, !Flag, Flag, Flag);
    Check(!Fixed.empty() && !Sci.empty() && !Grouped.empty(), "writers give text");
    (void)DoubleToFixedText(D, Places, S, false, Flag);
    (void)DoubleToWidthText(Places, D, Places / 2, S, Flag, !Flag, Flag, !Flag);

    // A value that was read is written and read back without failing (away from
    // the top of the range, where rounding the digits up may overflow).
    if (FloatOk && E > -1e4000L && E < 1e4000L) {
        Extended Again = 0;
        Check(ParseFloatText(Fixed, S, Again), "fixed text reads back");
        Check(ParseFloatText(Sci, S, Again), "scientific text reads back");
        Check(ParseFloatText(Grouped, S, Again), "grouped text reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    // The first byte picks the decimal places and the option flags.
    const int Places = Data[0] % 24;
    const bool Flag = (Data[0] & 0x80) != 0;
    const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    fuzz::NoEscape([&] {
        Exercise(Text, Plain(), Places, Flag);
        Exercise(Text, MultiByte(), Places, Flag);
    });
    return 0;
}
