#include "Vexl.Math.DescStats.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.Math.Tools.h"

#include <algorithm>
#include <cmath>

namespace vexl {

namespace {

// One step of Kahan's compensated summation. False (and the sums left as they were)
// when the term or the new sum leaves the Extended range.
bool KahanAdd(Extended& Sum, Extended& Compensation, Extended X) {
    const Extended Y = X - Compensation;
    const Extended T = Sum + Y;
    if (!std::isfinite(X) || !std::isfinite(T)) return false;
    Compensation = (T - Sum) - Y;
    Sum = T;
    return true;
}

// The first pass's sums must hold: beyond the range is the platform's overflow.
void KahanAddOrRaise(Extended& Sum, Extended& Compensation, Extended X) {
    if (!KahanAdd(Sum, Compensation, X)) throw EOverflow();
}

// Q = v[lo] + f x (v[hi] - v[lo]) for the quartile at P of the sorted Values (n >= 2).
Extended Quartile(const std::vector<Extended>& V, Extended P, TVexlQuartileType Type) {
    const Int64 N = static_cast<Int64>(V.size());
    Extended Position = 0;
    switch (Type) {
    case qtDefault: Position = N * P + 0.5L; break;
    case qtExcelInc: Position = (N - 1) * P; break;
    case qtExcelExc: Position = (N + 1) * P; break;
    }
    const Int64 K = static_cast<Int64>(std::trunc(Position));
    const Extended F = Position - K;
    Int64 Lo = 0, Hi = 0;
    if (Type == qtExcelInc) {
        Lo = K;
        Hi = K + 1 >= N ? K : K + 1;
    } else {
        Lo = K - 1;
        Hi = K >= N ? K - 1 : K;
    }
    // The positions keep the indices inside the list for every n >= 2 (n >= 3 for
    // qtExcelExc); the clamp only guards that reasoning.
    Lo = std::clamp<Int64>(Lo, 0, N - 1);
    Hi = std::clamp<Int64>(Hi, 0, N - 1);
    return V[Lo] + F * (V[Hi] - V[Lo]);
}

// Stores Value in Field; false when it was there already.
template <typename T>
bool Change(T& Field, T Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

} // namespace

TVexlDescStats::TVexlDescStats() {
    TVexlDescStats::Reset();
}

TVexlDescStats::~TVexlDescStats() {
    SetFormatter(nullptr);
}

void TVexlDescStats::Reset() {
    TVexlBaseClass::Reset();
    FStatsType = stSample;
    FQuartileType = qtDefault;
    FComputed = false;
}

void TVexlDescStats::Invalidate() {
    FComputed = false;
    FSorted = false;
}

Integer TVexlDescStats::Add(const Nullable<Extended>& Value) {
    if (Value.IsNotNull()) CheckFinite(Value.FValue);
    FValues.push_back(Value);
    Invalidate();
    return static_cast<Integer>(FValues.size() - 1);
}

void TVexlDescStats::Clear() {
    FValues.clear();
    Invalidate();
}

void TVexlDescStats::Sort() {
    // A strict order (the tolerance comparison is not transitive): absent values first,
    // then ascending; equal values keep their order.
    std::stable_sort(FValues.begin(), FValues.end(),
                     [](const Nullable<Extended>& A, const Nullable<Extended>& B) {
                         if (A.IsNull() || B.IsNull()) return A.IsNull() && B.IsNotNull();
                         return A.FValue < B.FValue;
                     });
    FSorted = true;
}

Integer TVexlDescStats::Count() const {
    return OnSetItem ? FVirtualCount : static_cast<Integer>(FValues.size());
}

void TVexlDescStats::SetCount(Integer Value) {
    if (Value < 0) Value = 0;
    if (Value == Count()) return;
    if (OnSetItem)
        FVirtualCount = Value;
    else
        FValues.resize(static_cast<size_t>(Value));
    Invalidate();
}

// Both options change the results only: the values stay as they are.
void TVexlDescStats::SetStatsType(TVexlStatsType Value) {
    if (Change(FStatsType, Value)) FComputed = false;
}

void TVexlDescStats::SetQuartileType(TVexlQuartileType Value) {
    if (Change(FQuartileType, Value)) FComputed = false;
}

void TVexlDescStats::SetFormatter(TVexlFloatFormatter* Value) {
    if (Value == FFormatter) return;
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
}

void TVexlDescStats::ObservedFreed(TVexlBaseClass* Sender) {
    if (Sender == FFormatter) FFormatter = nullptr;
}

void TVexlDescStats::ObservedChanged(TVexlBaseClass* Sender) {
    if (Sender == FFormatter) NotifyObservers();
}

// ---------------------------------------------------------------------------

std::vector<Extended> TVexlDescStats::CollectValues() const {
    std::vector<Extended> Values;
    if (OnSetItem) {
        Values.reserve(static_cast<size_t>(FVirtualCount));
        for (Integer I = 0; I < FVirtualCount; ++I) {
            Extended Value = 0;
            OnSetItem(const_cast<TVexlDescStats*>(this), I, Value);
            Values.push_back(CheckFinite(Value));
        }
        // The event is asked for ascending values; sorting costs little for those and
        // keeps the order-based results right for any others.
        if (!std::is_sorted(Values.begin(), Values.end())) std::sort(Values.begin(), Values.end());
        return Values;
    }
    for (const auto& Entry : FValues)
        if (Entry.IsNotNull()) Values.push_back(Entry.FValue);
    // A sorted list already holds its present values in ascending order.
    if (!FSorted) std::sort(Values.begin(), Values.end());
    return Values;
}

void TVexlDescStats::Ensure() const {
    if (!FComputed || OnSetItem) Compute();
}

void TVexlDescStats::Compute() const {
    // 1. Reset.
    FComputed = false;
    FMean = FSum = FSumSq = FMin = FMax = FMedian = 0;
    FQuartile1 = FQuartile3 = FIQR = FFenceLower = FFenceUpper = 0;
    FSumDiffMean3 = FSumDiffMean4 = 0;
    FCompensationSum = FCompensationSumSq = FCompensationSum3 = FCompensationSum4 = 0;
    FNoValues = 0;
    FModalFreq = 0;
    FMode = FVariance = FStdDev = FSkew = FKurtosis = Nullable<Extended>();

    // 2. The values, ascending.
    const std::vector<Extended> V = CollectValues();
    const size_t Size = V.size();
    if (Size == 0) return;
    const Extended N = static_cast<Extended>(Size);
    FNoValues = static_cast<Integer>(Size);

    // 3. Sums, extremes and the mode by runs of equal neighbours.
    bool Tie = false;
    Extended ModeValue = 0;
    Integer Run = 1;
    auto Judge = [&](Integer Length, Extended Value) {
        if (Length < 2) return;
        if (Length == FModalFreq) {
            Tie = true;
        } else if (Length > FModalFreq) {
            ModeValue = Value;
            FModalFreq = Length;
            Tie = false;
        }
    };
    for (size_t I = 0; I < Size; ++I) {
        const Extended X = V[I];
        KahanAddOrRaise(FSum, FCompensationSum, X);
        KahanAddOrRaise(FSumSq, FCompensationSumSq, X * X);
        if (I == 0) {
            FMin = FMax = X;
        } else {
            if (X > FMax)
                FMax = X;
            else if (X < FMin)
                FMin = X;
            if (FloatSame(X, V[I - 1], ExtendedTolerance)) {
                ++Run;
            } else {
                Judge(Run, V[I - 1]);
                Run = 1;
            }
        }
    }
    if (Size == 1) {
        ModeValue = V[0];
        FModalFreq = 1;
    } else {
        Judge(Run, V[Size - 1]);
    }
    CheckFinite(FMax - FMin); // the range

    // 4. Median.
    if (Size % 2 == 1)
        FMedian = V[Size / 2];
    else
        FMedian = (V[Size / 2 - 1] + V[Size / 2]) / 2;
    CheckFinite(FMedian);

    // 5. Quartiles. The exclusive method has none below three values (they stay 0, a
    // single value included); the others give a single value as both quartiles.
    if (!(FQuartileType == qtExcelExc && Size <= 2)) {
        if (Size == 1) {
            FQuartile1 = FQuartile3 = V[0];
        } else {
            FQuartile1 = CheckFinite(Quartile(V, 0.25L, FQuartileType));
            FQuartile3 = CheckFinite(Quartile(V, 0.75L, FQuartileType));
        }
    }

    // 6. Finish.
    FMean = FSum / N;
    if (!Tie && FModalFreq > 0) FMode = ModeValue;
    const Extended Divisor = FStatsType == stPopulation ? N : N - 1;
    if (Divisor > 0) {
        // Equal values have no spread at all; rounding must not invent one (or push the
        // variance below 0, where its root is not defined).
        Extended Variance = FMin == FMax ? 0 : (FSumSq - FSum * FSum / N) / Divisor;
        if (Variance < 0) Variance = 0;
        FVariance = CheckFinite(Variance);
        FStdDev = std::sqrt(Variance);
    }
    FIQR = CheckFinite(FQuartile3 - FQuartile1);
    FFenceLower = CheckFinite(FQuartile1 - 1.5L * FIQR);
    FFenceUpper = CheckFinite(FQuartile3 + 1.5L * FIQR);
    FComputed = true;

    // 7. Second pass: third and fourth powers of the deviations.
    bool InRange = true;
    for (const Extended X : V) {
        const Extended D = X - FMean;
        const Extended D2 = D * D;
        InRange = InRange && KahanAdd(FSumDiffMean3, FCompensationSum3, D2 * D) &&
                  KahanAdd(FSumDiffMean4, FCompensationSum4, D2 * D2);
    }

    // 8. Shape; not defined without spread, and left null beyond the Extended range.
    if (!InRange || FVariance.IsNull() || FVariance.FValue <= 0) return;
    const Extended Var = FVariance.FValue, Sd = FStdDev.FValue;
    const Extended M3 = FSumDiffMean3, M4 = FSumDiffMean4;
    auto SetIfFinite = [](Nullable<Extended>& Result, Extended Value) {
        if (std::isfinite(Value)) Result = Value;
    };
    const bool Population = FStatsType == stPopulation;
    if (Size > 2)
        SetIfFinite(FSkew,
                    Population ? M3 / (N * Var * Sd) : N * M3 / (Var * (N - 1) * (N - 2) * Sd));
    if (Size > 3)
        SetIfFinite(FKurtosis, Population
                                   ? M4 / (N * Var * Var) - 3
                                   : N * (N + 1) * M4 / (Var * Var * (N - 1) * (N - 2) * (N - 3)) -
                                         3 * (N - 1) * (N - 1) / ((N - 2) * (N - 3)));
}

// ---------------------------------------------------------------------------

#define VEXL_STATS_RESULT(Type, Name, Field)                                                       \
    Type TVexlDescStats::Name() const {                                                            \
        Ensure();                                                                                  \
        return Field;                                                                              \
    }

VEXL_STATS_RESULT(Integer, NoValues, FNoValues)
VEXL_STATS_RESULT(Integer, ModalFreq, FModalFreq)
VEXL_STATS_RESULT(Extended, Sum, FSum)
VEXL_STATS_RESULT(Extended, SumSq, FSumSq)
VEXL_STATS_RESULT(Extended, Mean, FMean)
VEXL_STATS_RESULT(Extended, Minimum, FMin)
VEXL_STATS_RESULT(Extended, Maximum, FMax)
VEXL_STATS_RESULT(Extended, Range, FMax - FMin)
VEXL_STATS_RESULT(Extended, Median, FMedian)
VEXL_STATS_RESULT(Extended, Quartile1, FQuartile1)
VEXL_STATS_RESULT(Extended, Quartile3, FQuartile3)
VEXL_STATS_RESULT(Extended, IQR, FIQR)
VEXL_STATS_RESULT(Extended, FenceLower, FFenceLower)
VEXL_STATS_RESULT(Extended, FenceUpper, FFenceUpper)
VEXL_STATS_RESULT(Nullable<Extended>, Mode, FMode)
VEXL_STATS_RESULT(Nullable<Extended>, Variance, FVariance)
VEXL_STATS_RESULT(Nullable<Extended>, StdDev, FStdDev)
VEXL_STATS_RESULT(Nullable<Extended>, Skew, FSkew)
VEXL_STATS_RESULT(Nullable<Extended>, Kurtosis, FKurtosis)

#undef VEXL_STATS_RESULT

} // namespace vexl
