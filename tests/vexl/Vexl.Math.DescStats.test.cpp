#include "Vexl.Math.DescStats.h"

#include "Vexl.Formatters.Numeric.h"
#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

using namespace vexl;
using namespace vexl::test;

namespace {

std::unique_ptr<TVexlDescStats> Of(std::initializer_list<Extended> Values,
                                   TVexlStatsType Type = stSample,
                                   TVexlQuartileType Quartiles = qtDefault) {
    auto S = std::make_unique<TVexlDescStats>();
    for (Extended V : Values) S->Add(V);
    S->SetStatsType(Type);
    S->SetQuartileType(Quartiles);
    return S;
}

// Near within Tol relative to the expected magnitude (absolute below 1).
void ExpectNear(Extended Actual, Extended Expected, Extended Tol = 1e-15L) {
    EXPECT_NEAR_EXT(Actual, Expected, Tol * std::max<Extended>(1, std::fabs(Expected)));
}

void ExpectNullable(const Nullable<Extended>& Actual, std::optional<Extended> Expected,
                    Extended Tol = 1e-15L) {
    ASSERT_EQ(Actual.IsNotNull(), Expected.has_value());
    if (Expected) ExpectNear(Actual.Value(), *Expected, Tol);
}

// ---------------------------------------------------------------------------
// A second, straightforward implementation: two-pass moments, a sorted copy, quartiles
// from 1-based positions h (Q = x(floor h) + frac(h) (x(floor h + 1) - x(floor h)),
// clamped to the ends), and the mode from a count of exact values.

struct TReference {
    Extended Mean = 0, Median = 0, Q1 = 0, Q3 = 0;
    std::optional<Extended> Mode, Variance, StdDev, Skew, Kurtosis;
};

Extended RefQuartile(const std::vector<Extended>& X, Extended P, TVexlQuartileType Type) {
    const Extended N = X.size();
    Extended H = Type == qtDefault    ? N * P + 0.5L
                 : Type == qtExcelInc ? (N - 1) * P + 1
                                      : (N + 1) * P;
    H = std::clamp<Extended>(H, 1, N);
    const size_t Lower = static_cast<size_t>(std::floor(H));
    const size_t Upper = std::min(Lower + 1, X.size());
    return X[Lower - 1] + (H - Lower) * (X[Upper - 1] - X[Lower - 1]);
}

TReference Reference(std::vector<Extended> X, TVexlStatsType Type, TVexlQuartileType Quartiles) {
    TReference R;
    std::sort(X.begin(), X.end());
    const size_t N = X.size();
    Extended Total = 0;
    for (Extended V : X) Total += V;
    R.Mean = Total / N;
    R.Median = N % 2 ? X[N / 2] : (X[N / 2 - 1] + X[N / 2]) / 2;
    if (Quartiles == qtExcelExc && N <= 2) {
        R.Q1 = R.Q3 = 0; // no exclusive quartiles below three values
    } else if (N == 1) {
        R.Q1 = R.Q3 = X[0];
    } else {
        R.Q1 = RefQuartile(X, 0.25L, Quartiles);
        R.Q3 = RefQuartile(X, 0.75L, Quartiles);
    }
    std::map<Extended, int> Counts;
    for (Extended V : X) ++Counts[V];
    int Best = 0, AtBest = 0;
    for (auto [V, C] : Counts) {
        if (C > Best) {
            Best = C;
            AtBest = 1;
            R.Mode = V;
        } else if (C == Best) {
            ++AtBest;
        }
    }
    if (N > 1 && (Best < 2 || AtBest > 1)) R.Mode.reset();
    Extended M2 = 0;
    for (Extended V : X) M2 += (V - R.Mean) * (V - R.Mean);
    const Extended Divisor = Type == stPopulation ? N : Extended(N) - 1;
    if (Divisor > 0) {
        R.Variance = M2 / Divisor;
        R.StdDev = std::sqrt(*R.Variance);
    }
    if (R.StdDev && *R.StdDev > 0) {
        Extended Z3 = 0, Z4 = 0;
        for (Extended V : X) {
            const Extended Z = (V - R.Mean) / *R.StdDev;
            Z3 += Z * Z * Z;
            Z4 += Z * Z * Z * Z;
        }
        const Extended n = N;
        if (Type == stPopulation) {
            if (N > 2) R.Skew = Z3 / n;
            if (N > 3) R.Kurtosis = Z4 / n - 3;
        } else {
            if (N > 2) R.Skew = n / ((n - 1) * (n - 2)) * Z3;
            if (N > 3)
                R.Kurtosis = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * Z4 -
                             3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
        }
    }
    return R;
}

} // namespace

TEST(DescStats, OneToFive) {
    auto S = Of({1, 2, 3, 4, 5});
    EXPECT_EQ(S->NoValues(), 5);
    EXPECT_EQ(S->Mean(), 3);
    EXPECT_EQ(S->Median(), 3);
    ExpectNullable(S->Variance(), 2.5L);
    ExpectNullable(S->StdDev(), 1.5811388300841896660L);
    ExpectNullable(S->Skew(), 0.0L);
    ExpectNullable(S->Kurtosis(), -1.2L);
    EXPECT_TRUE(S->Mode().IsNull());
    EXPECT_EQ(S->ModalFreq(), 0);
    EXPECT_EQ(S->Quartile1(), 1.75L);
    EXPECT_EQ(S->Quartile3(), 4.25L);
    EXPECT_EQ(S->IQR(), 2.5L);
    EXPECT_EQ(S->FenceLower(), -2);
    EXPECT_EQ(S->FenceUpper(), 8);
    EXPECT_EQ(S->Minimum(), 1);
    EXPECT_EQ(S->Maximum(), 5);
    EXPECT_EQ(S->Range(), 4);
    EXPECT_EQ(S->Sum(), 15);
    EXPECT_EQ(S->SumSq(), 55);
    S->SetQuartileType(qtExcelInc);
    EXPECT_EQ(S->Quartile1(), 2);
    EXPECT_EQ(S->Quartile3(), 4);
    S->SetQuartileType(qtExcelExc);
    EXPECT_EQ(S->Quartile1(), 1.5L);
    EXPECT_EQ(S->Quartile3(), 4.5L);
    S->SetStatsType(stPopulation);
    ExpectNullable(S->Variance(), 2.0L);
}

TEST(DescStats, QuartileMethodsOnFourValues) {
    struct Case {
        TVexlQuartileType Type;
        Extended Q1, Q3;
    } Cases[] = {{qtDefault, 1.5L, 3.5L}, {qtExcelInc, 1.75L, 3.25L}, {qtExcelExc, 1.25L, 3.75L}};
    for (const auto& C : Cases) {
        auto S = Of({4, 1, 3, 2}, stSample, C.Type);
        EXPECT_EQ(S->Median(), 2.5L);
        EXPECT_EQ(S->Quartile1(), C.Q1) << +C.Type;
        EXPECT_EQ(S->Quartile3(), C.Q3) << +C.Type;
    }
}

TEST(DescStats, ModeByRuns) {
    auto S = Of({2, 4, 4, 4, 5, 5, 7, 9}, stPopulation);
    EXPECT_EQ(S->Mean(), 5);
    ExpectNullable(S->Variance(), 4.0L);
    ExpectNullable(S->StdDev(), 2.0L);
    ExpectNullable(S->Mode(), 4.0L);
    EXPECT_EQ(S->ModalFreq(), 3);

    EXPECT_TRUE(Of({1, 1, 2, 2})->Mode().IsNull());
    EXPECT_TRUE(Of({1, 2, 3})->Mode().IsNull());
    ExpectNullable(Of({3, 1, 1, 2, 2, 2})->Mode(), 2.0L); // a longer run after a shorter
    ExpectNullable(Of({5, 5, 5, 1, 1})->Mode(), 5.0L);    // the last run shorter
    ExpectNullable(Of({1, 2, 9, 9})->Mode(), 9.0L);       // the run that ends the list
    // Equal within the relative tolerance 1e-17 counts as equal.
    ExpectNullable(Of({1, 1 + 1e-19L, 3})->Mode(), 1 + 1e-19L);
}

TEST(DescStats, SingleAndTwoValues) {
    auto S = Of({7});
    ExpectNullable(S->Mode(), 7.0L);
    EXPECT_EQ(S->ModalFreq(), 1);
    EXPECT_EQ(S->Median(), 7);
    EXPECT_EQ(S->Quartile1(), 7);
    EXPECT_EQ(S->Quartile3(), 7);
    EXPECT_TRUE(S->Variance().IsNull());
    EXPECT_TRUE(S->StdDev().IsNull());
    S->SetStatsType(stPopulation);
    ExpectNullable(S->Variance(), 0.0L);
    EXPECT_TRUE(S->Skew().IsNull());

    // The exclusive method has no quartiles for fewer than three values, one included.
    S->SetQuartileType(qtExcelExc);
    EXPECT_EQ(S->Quartile1(), 0);
    EXPECT_EQ(S->Quartile3(), 0);
    EXPECT_EQ(S->FenceUpper(), 0);
    EXPECT_EQ(S->Median(), 7);
    S->SetQuartileType(qtExcelInc);
    EXPECT_EQ(S->Quartile1(), 7);
    EXPECT_EQ(S->Quartile3(), 7);

    auto Two = Of({1, 3}, stSample, qtExcelExc);
    EXPECT_EQ(Two->Quartile1(), 0);
    EXPECT_EQ(Two->Quartile3(), 0);
    EXPECT_EQ(Two->IQR(), 0);
    EXPECT_TRUE(Two->Skew().IsNull());
}

TEST(DescStats, EqualValuesHaveNoSpreadAndNoShape) {
    // The shape formulas would divide by the zero variance: skewness and kurtosis are
    // not defined, and every other result is readable.
    for (Extended V : {5.0L, 0.1L, -1e300L, 1.0L / 3}) {
        auto S = Of({V, V, V, V, V});
        for (TVexlStatsType Type : {stSample, stPopulation}) {
            S->SetStatsType(Type);
            ExpectNullable(S->Variance(), 0.0L);
            ExpectNullable(S->StdDev(), 0.0L);
            EXPECT_TRUE(S->Skew().IsNull());
            EXPECT_TRUE(S->Kurtosis().IsNull());
            EXPECT_EQ(S->Mean(), V);
            ExpectNullable(S->Mode(), V);
        }
    }
}

TEST(DescStats, NoValues) {
    TVexlDescStats S;
    S.Add(nullptr);
    EXPECT_EQ(S.Count(), 1);
    EXPECT_EQ(S.NoValues(), 0);
    EXPECT_EQ(S.Mean(), 0);
    EXPECT_EQ(S.Median(), 0);
    EXPECT_EQ(S.Range(), 0);
    EXPECT_EQ(S.FenceUpper(), 0);
    EXPECT_TRUE(S.Mode().IsNull());
    EXPECT_TRUE(S.Variance().IsNull());
    EXPECT_TRUE(S.Kurtosis().IsNull());
    EXPECT_FALSE(S.Computed());
}

TEST(DescStats, NullEntriesOrderAndCache) {
    TVexlDescStats S;
    EXPECT_EQ(S.Add(3), 0);
    S.Add(nullptr);
    S.Add(1);
    EXPECT_EQ(S.Add(2), 3);
    EXPECT_EQ(S.Count(), 4);
    EXPECT_EQ(S.NoValues(), 3);
    EXPECT_EQ(S.Median(), 2);
    EXPECT_TRUE(S.Computed());
    EXPECT_FALSE(S.Sorted());
    // The stored order is untouched by the computation.
    std::vector<std::optional<Extended>> Stored;
    for (const auto& V : S) Stored.push_back(V.IsNull() ? std::nullopt : std::optional(V.FValue));
    EXPECT_EQ(Stored, (std::vector<std::optional<Extended>>{3, std::nullopt, 1, 2}));

    S.Sort();
    EXPECT_TRUE(S.Sorted());
    EXPECT_TRUE(S.Computed());
    Stored.clear();
    for (const auto& V : S) Stored.push_back(V.IsNull() ? std::nullopt : std::optional(V.FValue));
    EXPECT_EQ(Stored, (std::vector<std::optional<Extended>>{std::nullopt, 1, 2, 3}));
    EXPECT_EQ(S.Median(), 2);

    S.Add(10);
    EXPECT_FALSE(S.Computed());
    EXPECT_FALSE(S.Sorted());
    EXPECT_EQ(S.Median(), 2.5L);
    S.SetStatsType(stPopulation);
    EXPECT_FALSE(S.Computed());
    ExpectNullable(S.Variance(), 12.5L); // mean 4; (9 + 4 + 1 + 36) / 4
    S.SetQuartileType(qtExcelInc);
    EXPECT_FALSE(S.Computed());

    S.SetCount(6);
    EXPECT_EQ(S.Count(), 6);
    EXPECT_EQ(S.NoValues(), 4);
    S.SetCount(2); // keeps the first two entries: null and 1 (in sorted order)
    EXPECT_EQ(S.NoValues(), 1);
    EXPECT_EQ(S.Mean(), 1);
    S.SetCount(-5);
    EXPECT_EQ(S.Count(), 0);
    S.Add(1);
    S.Clear();
    EXPECT_EQ(S.Count(), 0);
    EXPECT_EQ(S.NoValues(), 0);
    S.Reset();
    EXPECT_EQ(S.StatsType(), stSample);
    EXPECT_EQ(S.QuartileType(), qtDefault);
}

TEST(DescStats, AgreesWithTheReferenceOnGeneratedData) {
    // Deterministic data: small integer ranges give repeated values (modes and ties),
    // wide ones give distinct values with fractions and negatives.
    uint64_t Seed = 12345;
    auto Next = [&Seed] {
        Seed = Seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(Seed >> 33);
    };
    for (int Round = 0; Round < 300; ++Round) {
        const size_t N = 1 + Next() % 40;
        const bool Coarse = Round % 2 == 0;
        std::vector<Extended> X;
        for (size_t I = 0; I < N; ++I)
            X.push_back(Coarse ? Extended(Next() % 7) - 2
                               : (Extended(Next()) - 2147483648.0L) / 1000.0L);
        std::vector<Extended> Ascending = X;
        std::sort(Ascending.begin(), Ascending.end());
        for (TVexlStatsType Type : {stSample, stPopulation})
            for (TVexlQuartileType Q : {qtDefault, qtExcelInc, qtExcelExc}) {
                SCOPED_TRACE(::testing::Message() << "round " << Round << " n " << N << " type "
                                                  << +Type << " quartiles " << +Q);
                const TReference R = Reference(X, Type, Q);
                // The same values stored in their order, stored with absent entries
                // between them and sorted, and delivered ascending by the virtual event.
                TVexlDescStats Stored, Sorted, Virtual;
                for (Extended V : X) {
                    Stored.Add(V);
                    Sorted.Add(nullptr);
                    Sorted.Add(V);
                }
                Sorted.Sort();
                Virtual.OnSetItem = [&Ascending](TObject*, const Integer Index, Extended& Value) {
                    Value = Ascending[static_cast<size_t>(Index)];
                };
                Virtual.SetCount(static_cast<Integer>(N));
                for (TVexlDescStats* S : {&Stored, &Sorted, &Virtual}) {
                    SCOPED_TRACE(S == &Stored ? "stored" : S == &Sorted ? "sorted" : "virtual");
                    S->SetStatsType(Type);
                    S->SetQuartileType(Q);
                    EXPECT_EQ(S->NoValues(), static_cast<Integer>(N));
                    ExpectNear(S->Mean(), R.Mean, 1e-15L);
                    EXPECT_EQ(S->Median(), R.Median);
                    ExpectNear(S->Quartile1(), R.Q1, 1e-15L);
                    ExpectNear(S->Quartile3(), R.Q3, 1e-15L);
                    ExpectNear(S->IQR(), R.Q3 - R.Q1, 1e-12L);
                    ExpectNear(S->FenceLower(), R.Q1 - 1.5L * (R.Q3 - R.Q1), 1e-12L);
                    ExpectNear(S->FenceUpper(), R.Q3 + 1.5L * (R.Q3 - R.Q1), 1e-12L);
                    ExpectNullable(S->Mode(), R.Mode);
                    ExpectNullable(S->Variance(), R.Variance, 1e-12L);
                    ExpectNullable(S->StdDev(), R.StdDev, 1e-12L);
                    ExpectNullable(S->Skew(), R.Skew, 1e-9L);
                    ExpectNullable(S->Kurtosis(), R.Kurtosis, 1e-9L);
                    EXPECT_EQ(S->Minimum(), Ascending.front());
                    EXPECT_EQ(S->Maximum(), Ascending.back());
                    EXPECT_EQ(S->Range(), Ascending.back() - Ascending.front());
                }
            }
    }
}

TEST(DescStats, CompensatedSums) {
    // Ascending order puts -1 first; each 1e-20 alone is below half a unit of the last
    // place of 1 and would vanish from a plain running sum.
    TVexlDescStats S;
    S.Add(-1);
    for (int I = 0; I < 10000; ++I) S.Add(1e-20L);
    ExpectNear(S.Sum(), -1 + 1e-16L, 1e-21L);
    EXPECT_NE(S.Sum(), -1);

    // The same for the squares: 1 first, then 10000 of 1e-20.
    TVexlDescStats Squares;
    Squares.Add(-1);
    for (int I = 0; I < 10000; ++I) Squares.Add(1e-10L);
    ExpectNear(Squares.SumSq(), 1 + 1e-16L, 1e-21L);
    EXPECT_NE(Squares.SumSq(), 1);
}

TEST(DescStats, VirtualMode) {
    TVexlDescStats S;
    std::vector<Extended> Source = {1, 2, 3, 4, 5};
    int Calls = 0;
    S.OnSetItem = [&](TObject* Sender, const Integer Index, Extended& Value) {
        EXPECT_EQ(Sender, &S);
        EXPECT_EQ(Value, 0);
        ++Calls;
        Value = Source[static_cast<size_t>(Index)];
    };
    S.SetCount(5);
    EXPECT_EQ(S.Count(), 5);
    EXPECT_EQ(S.Mean(), 3);
    EXPECT_EQ(Calls, 5);
    Source[4] = 10; // every read fetches again
    EXPECT_EQ(S.Mean(), 4);
    EXPECT_EQ(Calls, 10);
    // Values delivered out of order still give the order-based results.
    Source = {5, 1, 4, 2, 3};
    EXPECT_EQ(S.Median(), 3);
    EXPECT_EQ(S.Quartile1(), 1.75L);
    Source[0] = NaN;
    EXPECT_THROW(S.Mean(), EInvalidOp);
}

TEST(DescStats, ValuesBeyondTheRange) {
    TVexlDescStats S;
    EXPECT_THROW(S.Add(Inf), EOverflow);
    EXPECT_THROW(S.Add(NaN), EInvalidOp);
    EXPECT_EQ(S.Count(), 0);

    // Squares beyond the range: the reading getter raises the overflow.
    S.Add(1e3000L);
    S.Add(2e3000L);
    EXPECT_THROW(S.Mean(), EOverflow);
    EXPECT_FALSE(S.Computed());

    // Fourth powers beyond the range: the shape is left null, the rest is there.
    auto Wide = Of({-3e1300L, 1e1300L, 2e1300L, 4e1300L});
    ExpectNear(Wide->Mean() / 1e1300L, 1);
    EXPECT_TRUE(Wide->Variance().IsNotNull());
    EXPECT_TRUE(Wide->Kurtosis().IsNull());
    EXPECT_TRUE(Wide->Skew().IsNull());

    auto Extreme =
        Of({-std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::max()});
    EXPECT_THROW(Extreme->Range(), EOverflow);
}

TEST(DescStats, FormatterLink) {
    TCountingObserver Observer;
    TVexlDescStats S;
    S.RegisterForNotification(&Observer);
    auto Formatter = std::make_unique<TVexlFloatFormatter>();
    S.SetFormatter(Formatter.get());
    EXPECT_EQ(S.Formatter(), Formatter.get());
    Formatter->SetDecimalPlaces(7);
    EXPECT_EQ(Observer.Changes, 1);
    Formatter.reset();
    EXPECT_EQ(S.Formatter(), nullptr);
    S.UnregisterForNotification(&Observer);
}
