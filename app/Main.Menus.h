// The main window's drop-down menus: constants (ConstantsPM, with the sub-menus and the
// user's custom constants), functions (FnsPM), the last results (HistoryPM) and information
// (InfoPM). Each menu is built the first time it is needed, so none of them costs anything
// before the window shows. Items whose window does not exist yet are present and disabled.
#pragma once

#include "Vexl.SysUtils.h"

#include <QObject>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace quillon {

class TMainForm;

// One row of the constants menu.
struct TConstantDef {
    const char* Caption; // null for a separator
    vexl::Extended Value;
    void (*Enter)(TMainForm& Form); // the engine's own constant key, or null for InputValue
};
struct TConstantGroup {
    const char* Caption;
    std::span<const TConstantDef> Items;
};
// The sub-menus "&Angles", "&Mathematical", "&Physical", "Con&versions" in menu order.
std::span<const TConstantGroup> ConstantGroups();

// Tags of the history and custom-constant items.
inline constexpr int HistorySeparatorTag = -9999;
inline constexpr int HistoryClearTag = -1;
inline constexpr int CustomFixedTag = 100;

class TMainMenus : public QObject {
    Q_OBJECT
public:
    explicit TMainMenus(TMainForm& Form);
    ~TMainMenus() override;

    // The menus, built on first use.
    QMenu* ConstantsPM();
    QMenu* FnsPM();
    QMenu* HistoryPM();
    QMenu* InfoPM();

    // Drops a menu down below the named button (asynchronously in a nested loop).
    void Popup(QMenu* Menu, const char* ButtonName);

    // Rebuilds the custom constants items from the shared state's list.
    void UpdateCustomConstants();
    // Rebuilds the history items from the result history.
    void RebuildHistory();
    // The functions menu's random number ("D").
    void RandomNumber();
    // Chooses custom constant item Tag with caption Caption.
    void ChooseCustom(int Tag, const QString& Caption);
    // Chooses history entry Index.
    void ChooseHistory(int Index);
    // "&Clear List": asks, then empties the result history on "Yes".
    void ClearHistoryList();
    // "Last &Error": the information message.
    void ShowLastError();
    // The text "Last &Error" shows.
    QString LastErrorText() const;

    // Asks a yes/no question; replaceable so tests answer it.
    std::function<bool(const QString& Text)> Confirm;
    // Shows an information message; replaceable so tests read it.
    std::function<void(const QString& Text)> Inform;

private:
    QAction* AddEngineItem(QMenu* Menu, const char* Caption, void (*Op)(TMainForm&),
                           const char* EqnText);

    TMainForm& FForm;
    QMenu* FConstants = nullptr;
    QMenu* FCustom = nullptr;
    QAction* FCustomSeparator = nullptr;
    QMenu* FFunctions = nullptr;
    QMenu* FHistory = nullptr;
    QMenu* FInfo = nullptr;
};

} // namespace quillon
