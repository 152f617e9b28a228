// Descriptive statistics of a list of values: count, sum, sum of squares, mean,
// minimum, maximum, range, median, mode, variance, standard deviation, skewness,
// (excess) kurtosis, quartiles by three methods, inter-quartile range and outlier
// fences, computed together on demand and cached.
//
// Values are Nullable: absent entries stay in the list (Count includes them) but are
// never used. Sums are Kahan-compensated in Extended. In virtual mode (OnSetItem set)
// the values are fetched through the event at every read instead of being stored.
//
// Numerical rules: the variance of values that are all equal is exactly 0, and a
// variance that rounding drives below 0 counts as 0; skewness and kurtosis are null
// when the variance is 0 (they are not defined) or when their power sums leave the
// Extended range. Non-finite values are refused by Add (and by the virtual event's
// reader) with the platform's floating-point error, and a sum or variance that leaves
// the Extended range raises EOverflow from the reading getter.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Math.Globals.h"
#include "Vexl.Nullables.h"
#include "Vexl.SysUtils.h"

#include <functional>
#include <vector>

namespace vexl {

class TVexlFloatFormatter;

class TVexlDescStats : public TVexlBaseClass {
public:
    // Virtual mode: called with the index (0 ... Count - 1) and a value preset to 0.
    using TSetItemEvent =
        std::function<void(TObject* Sender, const Integer Index, Extended& Value)>;
    using TValueList = std::vector<Nullable<Extended>>;

    TVexlDescStats();
    ~TVexlDescStats() override;

    // StatsType stSample and QuartileType qtDefault; the values stay.
    void Reset() override;

    // Appends Value (an absent one too) and returns its index; clears Sorted and
    // Computed. A present value that is not finite raises EInvalidOp / EOverflow.
    Integer Add(const Nullable<Extended>& Value);
    // Empties the list; clears Sorted and Computed.
    void Clear();
    // Sorts the stored list ascending, absent values first; sets Sorted.
    void Sort();

    // The stored values in list order.
    TValueList::const_iterator begin() const { return FValues.begin(); }
    TValueList::const_iterator end() const { return FValues.end(); }
    const TValueList& Values() const { return FValues; }

    // The virtual count in virtual mode, else the list's length. Setting a different
    // value resizes the list (new entries absent; a negative count counts as 0) or sets
    // the virtual count, and clears Computed and Sorted.
    Integer Count() const;
    void SetCount(Integer Value);

    TVexlStatsType StatsType() const { return FStatsType; }
    void SetStatsType(TVexlStatsType Value);
    TVexlQuartileType QuartileType() const { return FQuartileType; }
    void SetQuartileType(TVexlQuartileType Value);

    // A link kept for the owner: the statistics register with it, drop it when it is
    // freed and pass its changes on to their own observers. Not used by the computation.
    TVexlFloatFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TVexlFloatFormatter* Value);

    bool Sorted() const { return FSorted; }
    bool Computed() const { return FComputed; }

    TSetItemEvent OnSetItem;

    // Results; each runs the computation first when needed. With no values every plain
    // result is 0 and every nullable one null.
    Integer NoValues() const; // the present values used
    Integer ModalFreq() const;
    Extended Sum() const;
    Extended SumSq() const;
    Extended Mean() const;
    Extended Minimum() const;
    Extended Maximum() const;
    Extended Range() const;
    Extended Median() const;
    Extended Quartile1() const;
    Extended Quartile3() const;
    Extended IQR() const;
    Extended FenceLower() const;
    Extended FenceUpper() const;
    Nullable<Extended> Mode() const;
    Nullable<Extended> Variance() const;
    Nullable<Extended> StdDev() const;
    Nullable<Extended> Skew() const;
    Nullable<Extended> Kurtosis() const;

    void ObservedFreed(TVexlBaseClass* Sender) override;
    void ObservedChanged(TVexlBaseClass* Sender) override;

private:
    void Invalidate();
    // Runs the computation when the cache is not valid (always in virtual mode).
    void Ensure() const;
    void Compute() const;
    // The values to use, ascending.
    std::vector<Extended> CollectValues() const;

    TValueList FValues;
    TVexlStatsType FStatsType = stSample;
    TVexlQuartileType FQuartileType = qtDefault;
    TVexlFloatFormatter* FFormatter = nullptr;
    Integer FVirtualCount = 0;
    bool FSorted = false;

    // The cache.
    mutable bool FComputed = false;
    mutable Integer FNoValues = 0;
    mutable Integer FModalFreq = 0;
    mutable Extended FMean = 0, FSum = 0, FSumSq = 0, FMin = 0, FMax = 0, FMedian = 0;
    mutable Extended FQuartile1 = 0, FQuartile3 = 0, FIQR = 0, FFenceLower = 0, FFenceUpper = 0;
    mutable Extended FSumDiffMean3 = 0, FSumDiffMean4 = 0;
    mutable Extended FCompensationSum = 0, FCompensationSumSq = 0;
    mutable Extended FCompensationSum3 = 0, FCompensationSum4 = 0;
    mutable Nullable<Extended> FMode, FVariance, FStdDev, FSkew, FKurtosis;
};

} // namespace vexl
