// TCustomConstantsForm, "Define Custom Constants": a grid of the custom constants, one row
// per list line, with the columns "Name of Constant" and "Value". Names and values can be
// edited; rows can be neither added nor deleted. "Clear" (Alt+L) puts the ten placeholder
// lines in place of all rows, "Done" (Enter anywhere in the dialog) confirms, "Cancel" (Esc)
// cancels.
//
// A name is refused (the cell shows the name it had, the refusal is shown under the grid)
// when another row already uses it, letter case ignored as the menu finds names that way,
// or when it holds "=", which would move the boundary between name and value in the file.
// A line without "=" that is left alone keeps its text.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace quillon {

class TMainForm;

class TCustomConstantsForm : public QDialog {
    Q_OBJECT
public:
    TCustomConstantsForm(const std::vector<std::string>& Lines, QWidget* Owner = nullptr);
    ~TCustomConstantsForm() override;

    // The grid's lines.
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& Lines);

    QTableWidget* ValueList = nullptr;
    QLabel* RefusalLbl = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void done(int Result) override;

private:
    void ItemChanged(QTableWidgetItem* Item);

    bool FFilling = false;
    // A name was refused since "Done" was last asked for (and no rename succeeded since):
    // "Done" then keeps the dialog open once, so the refusal is seen.
    bool FRefused = false;
    std::vector<std::string> FOriginal; // the text of each row as loaded
};

// The main window's "&Configure...": the dialog over a copy of the list; on "Done" the list
// takes the grid's lines, the file is written (a failed write is reported) and the custom
// menu is rebuilt. Returns whether the user confirmed.
bool ExecuteCustomConstants(TMainForm& Form);

} // namespace quillon
