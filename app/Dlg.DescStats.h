// The descriptive statistics dialog "Descriptive Statistics": a typed list of values (one
// per line) and their statistics; the checked radio button beside a result chooses the
// value (and its labelled text) handed back. The statistics object is the main window's,
// so the values stay from one opening to the next for the rest of the run.
#pragma once

#include "Dlg.ToolForm.h"

#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace vexl {
class TVexlDescStats;
class TVexlFloatEdit;
class TVexlIntEdit;
class TVexlMemo;
} // namespace vexl

namespace quillon {

class TDescStatsForm : public TToolForm {
    Q_OBJECT
public:
    TDescStatsForm(TGeneralDM& DM, vexl::TVexlDescStats& Stats, QWidget* Parent);

    vexl::TVexlMemo* ValueList = nullptr;
    vexl::TVexlIntEdit* NoValues = nullptr;
    vexl::TVexlFloatEdit *Mean = nullptr, *Median = nullptr, *Mode = nullptr, *Variance = nullptr,
                         *StdDev = nullptr, *Range = nullptr, *Skew = nullptr, *Kurtosis = nullptr,
                         *Qtr1 = nullptr, *Qtr3 = nullptr, *IQR = nullptr;
    QRadioButton *MeanRB = nullptr, *MedianRB = nullptr, *ModeRB = nullptr, *RangeRB = nullptr,
                 *VarianceRB = nullptr, *StdDevRB = nullptr, *SkewRB = nullptr,
                 *KurtosisRB = nullptr, *Qtr1RB = nullptr, *Qtr3RB = nullptr, *IQRRB = nullptr;
    QGroupBox* DataTypeRG = nullptr;
    QRadioButton* SampleRB = nullptr;
    QRadioButton* PopulationRB = nullptr;
    QPushButton* ComputeBtn = nullptr;

    // Reads the list when it changed, then shows the statistics.
    void Compute();
    // The value and text of the checked statistic.
    void Result(vexl::Extended& Value, std::string& Text) const;

protected:
    void ClearClick() override;
    void Activated() override;
    bool EnterTransfers() override;
    void EnterElsewhere() override;

private:
    struct TResultRow {
        vexl::TVexlFloatEdit* Edit;
        QRadioButton* RB;
        const char* Label; // the trail text's label
    };
    std::vector<TResultRow> Rows() const;
    void DataTypeChanged();

    vexl::TVexlDescStats& FStats;
    QButtonGroup* FReturnGroup = nullptr;
    bool FListChanged = false;
    bool FFilling = false;
};

// The lines of a value list as the list holds them: a line break at the very end starts
// no further line; a null (or empty) list has none.
std::vector<std::string> ValueListLines(const QString& Text);

// Shows the dialog over Stats; on "Transfer" Value and Text are the checked statistic's
// value and labelled text. On "Cancel" Text is emptied and false returned.
bool DescStatsDialog(TGeneralDM& DM, vexl::TVexlDescStats& Stats, QWidget* Parent,
                     vexl::Extended& Value, std::string& Text);

} // namespace quillon
