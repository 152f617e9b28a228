#pragma once
// The tray icon and the system-wide hot key of the main window.
//
// The rules live in TMainTray; the desktop's part (the tray icon itself, the key grab) sits
// behind TDesktopHooks, so the rules run the same with a fake desktop in the tests.
//
// - The tray icon is active while "Use Tray Icon" is set and the desktop has a system tray.
//   Where it has none, closing ends the application as if "Use Tray Icon" were off, so the
//   calculator is never hidden beyond reach.
// - Closing the main window while the icon is active hides the calculator to the tray;
//   minimising does too. A double-click on the icon restores it; the icon's menu has "&Show"
//   (show when hidden or minimised, else hide to the tray) and "e&xit" (really ends).
// - The hot key of "Show Calc Key" restores the calculator and brings it to the front. Where
//   it cannot be registered the paper trail says so once and the calculator goes on.
#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quillon {

class TMainForm;

// The application's icon in its sizes (windows and the tray icon).
QIcon ApplicationIcon();

// The tool tip of the tray icon.
inline constexpr const char* TrayToolTip = "Quillon Pro Scientific Calculator";

// The combination of "Show Calc Key": 0 (and any other value) Ctrl+Alt+M, 1 Ctrl+Alt+C,
// 2 Ctrl+F12, 3 Shift+Ctrl+F12.
QKeySequence HotKeyFor(int ShowCalcKey);

// What the tray logic needs of the desktop.
class TDesktopHooks {
public:
    virtual ~TDesktopHooks() = default;
    // Whether the desktop shows tray icons at all.
    virtual bool TrayAvailable() const = 0;
    virtual void SetTrayIconVisible(bool Visible) = 0;
    // Registers Key system-wide in place of the one registered before; false when it cannot
    // (no X11 display, the combination taken by another program).
    virtual bool GrabHotKey(const QKeySequence& Key) = 0;
    virtual void ReleaseHotKey() = 0;

    // Set by TMainTray: a double-click on the icon, its two menu items, the hot key.
    std::function<void()> OnIconDoubleClicked;
    std::function<void()> OnShowItem;
    std::function<void()> OnExitItem;
    std::function<void()> OnHotKey;
};

// The real desktop: QSystemTrayIcon with its menu, and a key grab on the X11 root window;
// or what the factory set by SetDesktopHooksFactory makes (the tests' fake desktop).
std::unique_ptr<TDesktopHooks> MakeDesktopHooks(QObject* Parent);
using TDesktopHooksFactory = std::function<std::unique_ptr<TDesktopHooks>(QObject* Parent)>;
void SetDesktopHooksFactory(TDesktopHooksFactory Factory);

class TMainTray : public QObject {
    Q_OBJECT
public:
    TMainTray(TMainForm& Form, std::unique_ptr<TDesktopHooks> Hooks);
    ~TMainTray() override; // releases the hot key

    // The icon on ("Use Tray Icon") or off; stays off where there is no system tray.
    void SetActive(bool Active);
    bool Active() const { return FActive; }
    // Whether closing (or minimising) the main window hides it to the tray instead.
    bool HidesOnClose() const;

    // Registers the hot key of ShowCalcKey; a failure is written to the paper trail, once.
    void SetShowCalcKey(int ShowCalcKey);
    bool HotKeyRegistered() const { return FHotKeyRegistered; }

    void HideToTray();
    // Restored from minimised, shown and brought to the front (double-click, hot key).
    void Restore();
    // "&Show": restores a hidden or minimised calculator, hides a shown one to the tray.
    void ShowOrHide();
    // "e&xit": the icon off, then the main window closes and the application ends.
    void Exit();

    TDesktopHooks& Hooks() const { return *FHooks; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TMainForm& FForm;
    std::unique_ptr<TDesktopHooks> FHooks;
    bool FActive = false;
    bool FHotKeyRegistered = false;
    bool FHotKeyFailureShown = false;
};

} // namespace quillon
