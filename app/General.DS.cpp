#include "General.DS.h"

namespace quillon {

void TGeneralDS::AddResult(Extended Value) {
    ResultHistory.insert(ResultHistory.begin(), Value);
    if (ResultHistory.size() > MaxResultHistory) ResultHistory.resize(MaxResultHistory);
}

bool IsValidUtf8(std::string_view Text) {
    size_t I = 0;
    const size_t N = Text.size();
    while (I < N) {
        const auto C = static_cast<unsigned char>(Text[I]);
        if (C < 0x80) {
            ++I;
            continue;
        }
        size_t Length = 0;
        uint32_t Code = 0;
        uint32_t Min = 0;
        if (C >= 0xC2 && C <= 0xDF) {
            Length = 2;
            Code = C & 0x1Fu;
            Min = 0x80;
        } else if (C >= 0xE0 && C <= 0xEF) {
            Length = 3;
            Code = C & 0x0Fu;
            Min = 0x800;
        } else if (C >= 0xF0 && C <= 0xF4) {
            Length = 4;
            Code = C & 0x07u;
            Min = 0x10000;
        } else {
            return false;
        }
        if (N - I < Length) return false;
        for (size_t K = 1; K < Length; ++K) {
            const auto Next = static_cast<unsigned char>(Text[I + K]);
            if ((Next & 0xC0u) != 0x80u) return false;
            Code = (Code << 6) | (Next & 0x3Fu);
        }
        if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
        I += Length;
    }
    return true;
}

} // namespace quillon
