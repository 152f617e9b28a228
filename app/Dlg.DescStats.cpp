/*
 * Reads a typed list of numbers into the shared statistics object and shows its descriptive
 * statistics, with one read-only edit and one return radio per result. Typing in the list only
 * marks it changed. Compute re-reads and sorts the list when it is marked, then fills the results,
 * so a Sample/Population switch recomputes from the stored values without parsing again. Activated
 * writes the stored values back into the list with FFilling set, so the refill is not taken as an
 * edit. Result reads the checked row through Rows(), which pairs each edit with its radio and its
 * trail label.
 */
#include "Dlg.DescStats.h"

#include "Main.Keys.h"
#include "Vexl.Formatters.Components.h"
#include "Vexl.Math.DescStats.h"
#include "Vexl.VCL.Edits.Numeric.h"
#include "Vexl.VCL.Memos.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace quillon {

// Splits on line feeds only and drops a single empty last part: "1\n2\n" gives "1" and "2",
// "1\n\n" gives "1" and "", and "\n" gives one empty line.
std::vector<std::string> ValueListLines(const QString& Text) {
    std::vector<std::string> Lines;
    if (Text.isEmpty()) return Lines;
    QStringList Parts = Text.split(QLatin1Char('\n'));
    if (Parts.size() > 1 && Parts.back().isEmpty()) Parts.removeLast();
    for (const QString& Line : Parts) Lines.push_back(Line.toStdString());
    return Lines;
}

TDescStatsForm::TDescStatsForm(TGeneralDM& DM, vexl::TVexlDescStats& Stats, QWidget* Parent)
    : TToolForm(DM, Parent, QStringLiteral("Descriptive Statistics"), HelpStatistics, false),
      FStats(Stats) {
    setObjectName(QStringLiteral("DescStatsForm"));
    ComputeBtn = AddToolButton("ComputeBtn", "Compute",
                               "<b>Computes</b> the Descriptive Statistics.<br>ShortCut: [Alt-C]",
                               Qt::Key_C);

    ValueList = new vexl::TVexlMemo(Panel);
    ValueList->setObjectName(QStringLiteral("ValueList"));
    ValueList->SetStoreValue(false);
    ValueList->SetFormatter(DM.DefFormatter);
    ValueList->SetUICtrl(DM.DefUICtrl);
    ValueList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ValueList->setMinimumWidth(170);
    ValueList->SetNull(true);
    SetHint(ValueList, "Enter a list of valid Floating point values.<br>Thousands Separators "
                       "and Expontential Notation allowed.");
    // The list spans rows 0 to 11 of column 0, the count row plus the eleven result rows beside
    // it.
    Grid()->addWidget(ValueList, 0, 0, 12, 1);

    NoValues = new vexl::TVexlIntEdit(Panel);
    SetupEdit(NoValues, "NoValues");
    NoValues->SetReadOnly(true);
    NoValues->setAlignment(Qt::AlignRight);
    SetHint(NoValues, "Number of Values");
    auto* CountLabel = new QLabel(QStringLiteral("No. of Values:"), Panel);
    CountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CountLabel->setBuddy(NoValues);
    Grid()->addWidget(CountLabel, 0, 1);
    Grid()->addWidget(NoValues, 0, 2);

    // One QButtonGroup for all eleven result radios keeps them exclusive, though each sits in its
    // own grid cell rather than in one box.
    FReturnGroup = new QButtonGroup(this);
    struct TDef {
        vexl::TVexlFloatEdit** Edit;
        QRadioButton** RB;
        const char* Name;
        const char* RBName;
        const char* Caption;
        const char* Hint;
    };
    const TDef Defs[] = {
        {&Mean, &MeanRB, "Mean", "MeanRB", "Mean:", "Arithmetic Mean or Average"},
        {&Median, &MedianRB, "Median", "MedianRB", "Median:", "Median (or Second Quartile)"},
        {&Mode, &ModeRB, "Mode", "ModeRB", "Mode:", "Mode (may not exist)"},
        {&Variance, &VarianceRB, "Variance", "VarianceRB", "Variance:", "Variance"},
        {&StdDev, &StdDevRB, "StdDev", "StdDevRB", "Std Dev:", "Standard Deviation"},
        {&Range, &RangeRB, "Range", "RangeRB", "Range:", nullptr},
        {&Skew, &SkewRB, "Skew", "SkewRB", "Skew:", "Skew or Skewness"},
        {&Kurtosis, &KurtosisRB, "Kurtosis", "KurtosisRB", "Kurtosis:", "Kurtosis"},
        {&Qtr1, &Qtr1RB, "Qtr1", "Qtr1RB", "1st Quartile:", "First Quartile"},
        {&Qtr3, &Qtr3RB, "Qtr3", "Qtr3RB", "3rd Quartile:", "Third Quartile"},
        {&IQR, &IQRRB, "IQR", "IQRRB", "IQR:", "Inter-Quartile Range"},
    };
    // Rows start at 1, below the count; after the loop Row is 12, the row the data type box takes.
    int Row = 1;
    for (const TDef& D : Defs) {
        auto* Edit = new vexl::TVexlFloatEdit(Panel);
        SetupEdit(Edit, D.Name);
        Edit->SetReadOnly(true);
        Edit->setAlignment(Qt::AlignRight);
        if (D.Hint) SetHint(Edit, D.Hint);
        auto* Label = new QLabel(QString::fromUtf8(D.Caption), Panel);
        Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label->setBuddy(Edit);
        auto* RB = new QRadioButton(Panel);
        RB->setObjectName(QString::fromLatin1(D.RBName));
        SetHint(RB, "Select Value to Return");
        FReturnGroup->addButton(RB);
        Grid()->addWidget(Label, Row, 1);
        Grid()->addWidget(Edit, Row, 2);
        Grid()->addWidget(RB, Row, 3);
        *D.Edit = Edit;
        *D.RB = RB;
        ++Row;
    }
    // Mean is the default pick, and also the fallback Compute checks when a chosen result turns
    // null.
    MeanRB->setChecked(true);

    DataTypeRG = new QGroupBox(QStringLiteral("Data Type"), Panel);
    DataTypeRG->setObjectName(QStringLiteral("DataTypeRG"));
    auto* RGLayout = new QHBoxLayout(DataTypeRG);
    SampleRB = new QRadioButton(QStringLiteral("Sample"), DataTypeRG);
    SampleRB->setObjectName(QStringLiteral("SampleRB"));
    PopulationRB = new QRadioButton(QStringLiteral("Population"), DataTypeRG);
    PopulationRB->setObjectName(QStringLiteral("PopulationRB"));
    SampleRB->setChecked(true);
    RGLayout->addWidget(SampleRB);
    RGLayout->addWidget(PopulationRB);
    RGLayout->addStretch(1);
    SetHint(DataTypeRG, "Controls whether the Data above is from a Sample or a "
                        "Population.<br>If changed then Compute is automatically done.");
    Grid()->addWidget(DataTypeRG, Row, 0, 1, 4);

    // Only typing marks the list changed; the SetText in Activated runs with FFilling set and
    // leaves FListChanged alone.
    connect(ValueList, &QPlainTextEdit::textChanged, this, [this] {
        if (!FFilling) FListChanged = true;
    });
    connect(ComputeBtn, &QPushButton::clicked, this, [this] { Guarded([this] { Compute(); }); });
    // toggled also fires for the button being switched off, so each handler acts only on On and a
    // switch recomputes once.
    connect(SampleRB, &QRadioButton::toggled, this, [this](bool On) {
        if (On) DataTypeChanged();
    });
    connect(PopulationRB, &QRadioButton::toggled, this, [this](bool On) {
        if (On) DataTypeChanged();
    });
}

// Built fresh on each call from the member pointers; Compute scans it to find an edit's radio, and
// Result scans it for the checked one, whose label starts the returned text.
std::vector<TDescStatsForm::TResultRow> TDescStatsForm::Rows() const {
    return {{Mean, MeanRB, "Mean: "},
            {Median, MedianRB, "Median: "},
            {Mode, ModeRB, "Mode: "},
            {Range, RangeRB, "Range: "},
            {Variance, VarianceRB, "Variance: "},
            {StdDev, StdDevRB, "StdDev: "},
            {Skew, SkewRB, "Skew: "},
            {Kurtosis, KurtosisRB, "Kurtosis: "},
            {Qtr1, Qtr1RB, "Qtr1: "},
            {Qtr3, Qtr3RB, "Qtr3: "},
            {IQR, IQRRB, "IQR: "}};
}

void TDescStatsForm::Compute() {
    // With no edit since the last read, the statistics object already holds the list's values and
    // only the results are refreshed, as after a data type switch.
    if (FListChanged) {
        FStats.Clear();
        // A null list reads as no lines, so the statistics are left empty.
        const std::vector<std::string> Lines = ValueList->Null()
                                                   ? std::vector<std::string>()
                                                   : ValueListLines(ValueList->toPlainText());
        // Text the formatter cannot read counts as 0.
        for (const std::string& Line : Lines)
            FStats.Add(vexl::Nullable<vexl::Extended>(DM().DefFormatter->StrToExtended(Line)));
        // Sorting follows every re-read, before any statistic is asked for.
        FStats.Sort();
        FListChanged = false;
    }
    NoValues->SetAsInteger(FStats.Count());
    // With no values the count shows 0 and the result edits keep whatever they showed before.
    if (FStats.Count() == 0) return;
    Mean->SetAsFloat(FStats.Mean());
    Median->SetAsFloat(FStats.Median());
    Range->SetAsFloat(FStats.Range());
    Qtr1->SetAsFloat(FStats.Quartile1());
    Qtr3->SetAsFloat(FStats.Quartile3());
    IQR->SetAsFloat(FStats.IQR());
    // These five results can come back null. Each such edit is shown null and its radio hidden,
    // and a hidden radio that was checked hands the choice to Mean, so Result reads Mean instead
    // of an empty field.
    const std::pair<vexl::TVexlFloatEdit*, vexl::Nullable<vexl::Extended>> Nullables[] = {
        {Mode, FStats.Mode()},
        {Variance, FStats.Variance()},
        {StdDev, FStats.StdDev()},
        {Skew, FStats.Skew()},
        {Kurtosis, FStats.Kurtosis()}};
    for (const auto& [Edit, Value] : Nullables) {
        Edit->SetAsNullable(Value);
        // Rows() is scanned to find the radio that belongs to this edit.
        for (const TResultRow& R : Rows())
            if (R.Edit == Edit) {
                R.RB->setVisible(Value.IsNotNull());
                if (Value.IsNull() && R.RB->isChecked()) MeanRB->setChecked(true);
            }
    }
}

// The statistics type is set before recomputing; the list is re-read only if it was edited.
void TDescStatsForm::DataTypeChanged() {
    FStats.SetStatsType(PopulationRB->isChecked() ? vexl::stPopulation : vexl::stSample);
    Guarded([this] { Compute(); });
}

// Clearing nulls the list and forces a re-read, so Compute empties the statistics and shows a
// count of 0.
void TDescStatsForm::ClearClick() {
    ValueList->SetNull(true);
    FListChanged = true;
    Compute();
    ValueList->setFocus();
}

void TDescStatsForm::Activated() {
    // FFilling is set across the refill so the textChanged handler does not mark the list edited;
    // each null value is written as 0.
    FFilling = true;
    if (FStats.Count() > 0) {
        // Each kept value in full (the shortest text that reads back as the same value): a
        // value shown at the display's places would be read back rounded once the list is
        // edited.
        const vexl::TFormatSettings Settings = DM().DefFormatter->FormatSettingsRecord();
        QStringList Lines;
        for (const vexl::Nullable<vexl::Extended>& V : FStats.Values())
            Lines << QString::fromStdString(ValueText(V.IsNotNull() ? V.Value() : 0, Settings));
        ValueList->SetText(Lines.join(QLatin1Char('\n')).toStdString());
    }
    FFilling = false;
    // Reset after the refill so the stored values are not parsed back. Checking Population then
    // emits toggled, which runs DataTypeChanged and computes; with Sample, Compute is called
    // directly, and only when there are values.
    FListChanged = false;
    // The results of the kept values show at once, whichever the data type.
    if (FStats.StatsType() == vexl::stPopulation)
        PopulationRB->setChecked(true); // computes
    else if (FStats.Count() > 0)
        Guarded([this] { Compute(); });
}

// Enter transfers only while the list lacks focus; inside the list, EnterElsewhere takes the key.
bool TDescStatsForm::EnterTransfers() {
    return !ValueList->hasFocus();
}

void TDescStatsForm::EnterElsewhere() {
    // In the list Enter starts a new line.
    if (ValueList->Null()) ValueList->SetText(std::string());
    // A null list is first given empty text, so the line break goes into real text; insertBlock
    // then splits the line at the cursor.
    ValueList->textCursor().insertBlock();
}

void TDescStatsForm::Result(vexl::Extended& Value, std::string& Text) const {
    // With no radio checked, Value stays 0 and Text stays empty. With one checked, Text is its
    // label followed by the edit's shown text, for example "Mean: " and the mean.
    Value = 0;
    Text.clear();
    for (const TResultRow& R : Rows())
        if (R.RB->isChecked()) {
            Value = R.Edit->AsFloat();
            Text = R.Label + R.Edit->Text();
        }
}

bool DescStatsDialog(TGeneralDM& DM, vexl::TVexlDescStats& Stats, QWidget* Parent,
                     vexl::Extended& Value, std::string& Text) {
    // No value is passed in; what the form shows comes from Stats.
    TDescStatsForm Form(DM, Stats, Parent);
    Text.clear();
    if (Form.exec() != QDialog::Accepted) return false;
    Form.Result(Value, Text);
    return true;
}

} // namespace quillon
