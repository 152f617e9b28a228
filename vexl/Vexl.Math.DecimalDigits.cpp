#include "Vexl.Math.DecimalDigits.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace vexl {

namespace {

using U128 = unsigned __int128;

struct TPower {
    uint64_t Hi; // 10^n ~= (Hi * 2^64 + Lo) * 2^Exp, Hi's top bit set
    uint64_t Lo;
    int Exp;
};

constexpr int PowerStep = 56;
constexpr int PowerLow = -89;

// 10^(56a), a = -89..89, rounded to nearest.
constexpr TPower CoarsePowers[] = {
#include "Vexl.Math.DecimalPowers.inc"
};

// 10^b = 5^b * 2^b exactly for b < 56 (5^55 < 2^128), normalised like CoarsePowers.
struct TFinePowers {
    TPower P[PowerStep];
    constexpr TFinePowers() : P{} {
        U128 Five = 1;
        for (int b = 0; b < PowerStep; ++b) {
            const auto High = static_cast<uint64_t>(Five >> 64);
            const int Shift = High != 0 ? std::countl_zero(High)
                                        : 64 + std::countl_zero(static_cast<uint64_t>(Five));
            const U128 M = Five << Shift;
            P[b] = {static_cast<uint64_t>(M >> 64), static_cast<uint64_t>(M), b - Shift};
            Five *= 5;
        }
    }
};
constexpr TFinePowers FinePowers;

// 10^n with a relative error below 2^-126: the product's top 128 bits, truncated.
TPower PowerOfTen(int n) {
    int a = n >= 0 ? n / PowerStep : -((-n + PowerStep - 1) / PowerStep);
    const int b = n - a * PowerStep;
    const TPower& C = CoarsePowers[a - PowerLow];
    const TPower& F = FinePowers.P[b];
    if (b == 0) return C;
    if (a == 0) return F; // the everyday magnitudes: exact, no product
    // 256-bit product of two 128-bit mantissas.
    const U128 LL = static_cast<U128>(C.Lo) * F.Lo;
    const U128 LH = static_cast<U128>(C.Lo) * F.Hi;
    const U128 HL = static_cast<U128>(C.Hi) * F.Lo;
    const U128 HH = static_cast<U128>(C.Hi) * F.Hi;
    const U128 Mid = (LL >> 64) + static_cast<uint64_t>(LH) + static_cast<uint64_t>(HL);
    U128 Top = HH + (LH >> 64) + (HL >> 64) + (Mid >> 64);
    uint64_t Below = static_cast<uint64_t>(Mid);
    int Exp = C.Exp + F.Exp + 128;
    if ((Top >> 127) == 0) {
        Top = (Top << 1) | (Below >> 63);
        Below <<= 1;
        --Exp;
    }
    return {static_cast<uint64_t>(Top >> 64), static_cast<uint64_t>(Top), Exp};
}

// ---------------------------------------------------------------------------
// Exact comparison for the values within a hair of a half: unsigned integers of 32-bit
// limbs, least significant first.

using TBig = std::vector<uint32_t>;

void MulSmall(TBig& X, uint32_t Factor) {
    uint64_t Carry = 0;
    for (uint32_t& Limb : X) {
        const uint64_t P = static_cast<uint64_t>(Limb) * Factor + Carry;
        Limb = static_cast<uint32_t>(P);
        Carry = P >> 32;
    }
    if (Carry) X.push_back(static_cast<uint32_t>(Carry));
}

void MulPow10(TBig& X, int n) {
    for (; n >= 9; n -= 9) MulSmall(X, 1000000000u);
    uint32_t Rest = 1;
    for (; n > 0; --n) Rest *= 10;
    if (Rest != 1) MulSmall(X, Rest);
}

void ShiftLeft(TBig& X, int Bits) {
    const size_t Limbs = static_cast<size_t>(Bits / 32);
    const int Rest = Bits % 32;
    if (Rest) {
        uint32_t Carry = 0;
        for (uint32_t& Limb : X) {
            const uint32_t Next = Limb >> (32 - Rest);
            Limb = (Limb << Rest) | Carry;
            Carry = Next;
        }
        if (Carry) X.push_back(Carry);
    }
    X.insert(X.begin(), Limbs, 0u);
}

TBig FromU64(uint64_t V) {
    TBig X{static_cast<uint32_t>(V), static_cast<uint32_t>(V >> 32)};
    while (!X.empty() && X.back() == 0) X.pop_back();
    return X;
}

int Compare(TBig A, TBig B) {
    while (!A.empty() && A.back() == 0) A.pop_back();
    while (!B.empty() && B.back() == 0) B.pop_back();
    if (A.size() != B.size()) return A.size() < B.size() ? -1 : 1;
    for (size_t i = A.size(); i-- > 0;)
        if (A[i] != B[i]) return A[i] < B[i] ? -1 : 1;
    return 0;
}

// Sign of Mant * 2^Exp2 * 10^n - (Q + 1/2).
int CompareWithHalf(uint64_t Mant, int Exp2, int n, uint64_t Q) {
    TBig Left = FromU64(Mant);
    ShiftLeft(Left, 1);
    TBig Right = FromU64(Q);
    ShiftLeft(Right, 1);
    Right[0] |= 1u; // 2Q + 1
    if (n >= 0)
        MulPow10(Left, n);
    else
        MulPow10(Right, -n);
    if (Exp2 >= 0)
        ShiftLeft(Left, Exp2);
    else
        ShiftLeft(Right, -Exp2);
    return Compare(std::move(Left), std::move(Right));
}

constexpr uint64_t Pow10_17 = 100000000000000000u;
constexpr uint64_t Pow10_18 = 1000000000000000000u;

} // namespace

bool ExtendedDecimalDigits(Extended M, TDecimalDigits18& Result) {
    static_assert(std::numeric_limits<Extended>::digits == 64, "x87 80-bit long double");
    if (!(M > 0) || !std::isfinite(M)) return false;
    // M = Mant * 2^Exp2 with Mant's top bit set.
    unsigned char Bytes[sizeof(Extended)] = {};
    std::memcpy(Bytes, &M, 10);
    uint64_t Mant = 0;
    std::memcpy(&Mant, Bytes, 8);
    const int Biased = (Bytes[8] | (Bytes[9] << 8)) & 0x7FFF;
    if (Mant == 0) return false;
    int Exp2 = (Biased == 0 ? 1 : Biased) - 16383 - 63;
    const int Lead = std::countl_zero(Mant);
    Mant <<= Lead;
    Exp2 -= Lead;

    // First guess of the decimal exponent from the binary one (M < 2^(Exp2 + 64)); the
    // scaled value then lies within a factor ten of the digits' range and is corrected once.
    int Exponent = static_cast<int>(std::floor((Exp2 + 63) * 0.30102999566398119521));
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        const int n = 17 - Exponent; // scale by 10^n
        const TPower P = PowerOfTen(n);
        // Mant * P: the top 128 bits of the 192-bit product in X2:X1 (the lowest 64 bits
        // only ever reach the fraction's last bit through a carry, within the margin below).
        const U128 Low = static_cast<U128>(Mant) * P.Lo;
        const U128 High = static_cast<U128>(Mant) * P.Hi + (Low >> 64);
        const uint64_t X1 = static_cast<uint64_t>(High);
        const uint64_t X2 = static_cast<uint64_t>(High >> 64);
        // Scaled value = X * 2^-Shift with X in [2^190, 2^192).
        const int Shift = -(Exp2 + P.Exp);
        if (Shift <= 128) { // the integer part is at least 2^62 > 10^18
            ++Exponent;
            continue;
        }
        if (Shift >= 192) { // below 1
            --Exponent;
            continue;
        }
        const int s = Shift - 128; // 1..63: the integer part is X2's top bits
        const uint64_t Q = X2 >> s;
        if (Q >= Pow10_18) {
            ++Exponent;
            continue;
        }
        // The fraction's top 64 bits.
        const uint64_t Frac = (X2 << (64 - s)) | (X1 >> s);
        if (Q < Pow10_17) {
            // Within 0.04 below 10^17 at this scale (the approximation may fall either
            // side of an exact 10^17): ten times it, at the next lower scale, is within 0.4
            // of 10^18 and rounds up to it, which is 10^17 here. Any threshold between 0.95
            // and 1 less the error would do.
            constexpr uint64_t NearlyOne = 0xF5C28F5C28F5C28Fu; // 0.96
            if (Q == Pow10_17 - 1 && Frac >= NearlyOne) {
                Result.Digits = Pow10_17;
                Result.Exponent = Exponent;
                return true;
            }
            --Exponent;
            continue;
        }
        constexpr uint64_t Half = uint64_t{1} << 63;
        // The scaled value is known to within 2^-66; only a fraction this close to a half
        // needs the exact comparison.
        constexpr uint64_t Margin = uint64_t{1} << 8;
        bool Up;
        if (Frac > Half + Margin) {
            Up = true;
        } else if (Frac < Half - Margin) {
            Up = false;
        } else {
            const int Sign = CompareWithHalf(Mant, Exp2, n, Q);
            Up = Sign > 0 || (Sign == 0 && (Q & 1) != 0);
        }
        uint64_t Digits = Q + (Up ? 1 : 0);
        if (Digits == Pow10_18) {
            Digits = Pow10_17;
            ++Exponent;
        }
        Result.Digits = Digits;
        Result.Exponent = Exponent;
        return true;
    }
    return false;
}

} // namespace vexl
