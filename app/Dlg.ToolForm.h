// TToolForm: the frame every tool dialog shares. A tool bar of push buttons ("Clear",
// "Cancel", "Transfer", "Help" and, where the dialog has one, "Update", plus the dialog's
// own buttons) above a panel whose grid places each edit to the right of its label.
//
//  * "Transfer" is the default button and accepts; "Cancel" rejects.
//  * Keys reach the frame before its edits: Alt+L clicks "Clear", Alt+U "Update", Esc
//    "Cancel", and the dialog's own Alt+letter buttons likewise. Enter anywhere in the
//    dialog clicks "Transfer": the frame pushes its handler on the main window's Enter
//    stack while it lives and pops it when it goes.
//  * Before accepting, and before an Alt+letter button acts, the edit that has the focus
//    is left (its exit processing runs), so a value typed and not yet left still counts.
//  * The window is topmost or not by "StayOnTop" from the start. The first activation (or
//    the first show where no window manager activates it) shows the hints as rich-text
//    tool tips or not by "Hint State", takes "Font" / "FontSize", sizes the window to its
//    content and puts the focus in the first field.
//  * "Help" hands the dialog's help context number to ToolHelpHandler().
#pragma once

#include "General.DM.h"
#include "Main.Help.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vexl {
class TVexlBaseEdit;
}

namespace quillon {

// The hints of the shared buttons.
inline constexpr const char* ClearHint = "<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]";
inline constexpr const char* CancelHint =
    "<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]";
inline constexpr const char* TransferHint =
    "<b>Compute</b> expression<br>and transfer value.<br>ShortCut: [Enter]";
inline constexpr const char* HelpHint = "Open <b>Help.</b>";
inline constexpr const char* UpdateHint = "<b>Updates</b> the Values.<br>ShortCut: [Alt-U]";

// Where "Help" (and F1) of a dialog goes: called with the dialog's help context. By
// default the help window opens at that page (tests set their own).
using TToolHelpHandler = std::function<void(QWidget* Dialog, int HelpContext)>;
void SetToolHelpHandler(TToolHelpHandler Handler);
const TToolHelpHandler& ToolHelpHandler();

class TToolForm : public QDialog {
    Q_OBJECT
public:
    // WithUpdate: whether the tool bar carries "Update".
    TToolForm(TGeneralDM& DM, QWidget* Parent, const QString& Caption, int HelpContext,
              bool WithUpdate);
    ~TToolForm() override;

    TGeneralDM& DM() const { return FDM; }
    int HelpContext() const { return FHelpContext; }
    bool First = true;

    QWidget* ToolBar = nullptr;
    QWidget* Panel = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* UpdateBtn = nullptr; // null without "Update"

    // The first-activation work (also run by the first show); later calls do nothing.
    void FirstActivation();
    // Applies the hint state: each control's hint as its tool tip, or no tool tips.
    void UpdateHints();

protected:
    // A tool-bar button placed before "Help"; AltKey clicks it (0 for none).
    QPushButton* AddToolButton(const char* Name, const char* Caption, const char* Hint,
                               Qt::Key AltKey);
    // The panel's grid: labels in column 0, controls in column 1.
    QGridLayout* Grid() const { return FGrid; }
    // One row: a label (buddy Control) and Control; returns the label.
    QLabel* AddRow(const char* Caption, QWidget* Control, int Row);
    // Links an edit to the shared formatter and look, its value not stored.
    void SetupEdit(vexl::TVexlBaseEdit* Edit, const char* Name);
    // A control's hint, shown as a tool tip while hints are on.
    void SetHint(QWidget* Control, const char* Hint);
    // Runs Action; when it throws a library error, the error is reported as the edits report
    // theirs.
    void Guarded(const std::function<void()>& Action);
    // Dialog hooks.
    virtual void ClearClick() {}
    virtual void UpdateClick() {}
    // Raises a library error when the result cannot be handed back ("Transfer" then
    // reports it and keeps the dialog open).
    virtual void CheckTransfer() {}
    // First activation, after the shared steps.
    virtual void Activated() {}
    // Whether Enter clicks "Transfer" (a dialog may keep Enter for a control).
    virtual bool EnterTransfers() { return true; }
    virtual void EnterElsewhere() {}

    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void TransferClick();
    void LeaveFocusedEdit();
    void AddShortcut(Qt::Key AltKey, QPushButton* Button);

    TGeneralDM& FDM;
    int FHelpContext;
    QHBoxLayout* FToolLayout = nullptr;
    QGridLayout* FGrid = nullptr;
    QHash<QWidget*, QString> FHints;
};

} // namespace quillon
