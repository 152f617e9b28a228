#include "Main.Tray.h"

#include "General.DS.h"
#include "Main.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <array>
#include <vector>

// Xlib and xcb last: their macros (None, KeyPress, Bool) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

static void InitIconResources() {
    Q_INIT_RESOURCE(quillon);
}

namespace quillon {

QIcon ApplicationIcon() {
    InitIconResources();
    QIcon Icon;
    for (int Size : {16, 32, 64, 256})
        Icon.addFile(QStringLiteral(":/icons/quillon-%1.png").arg(Size), QSize(Size, Size));
    return Icon;
}

QKeySequence HotKeyFor(int ShowCalcKey) {
    switch (ShowCalcKey) {
    case 1: return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C);
    case 2: return QKeySequence(Qt::CTRL | Qt::Key_F12);
    case 3: return QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12);
    default: return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M);
    }
}

namespace {

// A system-wide key grab on the X11 root window, through Qt's own xcb connection. The key is
// grabbed once for every combination of the lock keys (Caps Lock, Num Lock), so it works
// whatever their state.
class TX11HotKey : public QAbstractNativeEventFilter {
public:
    // Called with the server time of the key press.
    std::function<void(uint32_t)> OnPressed;

    ~TX11HotKey() override { Release(); }

    bool Grab(const QKeySequence& Key) {
        Release();
        if (Key.isEmpty()) return false;
        auto* X11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!X11 || !X11->connection() || !X11->display()) return false;
        xcb_connection_t* Connection = X11->connection();
        const QKeyCombination Combination = Key[0];
        const KeySym Sym = KeySymOf(Combination.key());
        if (Sym == NoSymbol) return false;
        const KeyCode Code = XKeysymToKeycode(X11->display(), Sym);
        if (Code == 0) return false;
        uint16_t Modifiers = 0;
        const Qt::KeyboardModifiers Mods = Combination.keyboardModifiers();
        if (Mods & Qt::ControlModifier) Modifiers |= XCB_MOD_MASK_CONTROL;
        if (Mods & Qt::AltModifier) Modifiers |= XCB_MOD_MASK_1;
        if (Mods & Qt::ShiftModifier) Modifiers |= XCB_MOD_MASK_SHIFT;
        const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;

        std::vector<xcb_void_cookie_t> Cookies;
        for (uint16_t Locks : LockVariants)
            Cookies.push_back(xcb_grab_key_checked(Connection, 1, Root, Modifiers | Locks, Code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        bool Failed = false;
        for (const xcb_void_cookie_t& Cookie : Cookies)
            if (xcb_generic_error_t* Error = xcb_request_check(Connection, Cookie)) {
                Failed = true; // another program holds the combination
                free(Error);
            }
        FConnection = Connection;
        FRoot = Root;
        FCode = Code;
        FModifiers = Modifiers;
        if (Failed) {
            Release();
            return false;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    // Gives Window the input focus as of the key press. Qt's own activation would use the
    // time of the last event it handled itself, which the X server may take for stale.
    void Focus(WId Window, uint32_t Time) {
        if (!FConnection || !Window) return;
        xcb_set_input_focus(FConnection, XCB_INPUT_FOCUS_POINTER_ROOT,
                            static_cast<xcb_window_t>(Window), Time);
        xcb_flush(FConnection);
    }

    void Release() {
        if (!FConnection) return;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        for (uint16_t Locks : LockVariants)
            xcb_ungrab_key(FConnection, FCode, FRoot, FModifiers | Locks);
        xcb_flush(FConnection);
        FConnection = nullptr;
    }

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
        if (Type != "xcb_generic_event_t" || !FConnection) return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
        const auto* Press = static_cast<const xcb_key_press_event_t*>(Message);
        const uint16_t Relevant =
            XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;
        if (Press->detail != FCode || (Press->state & Relevant) != FModifiers) return false;
        if (OnPressed) {
            const uint32_t Time = Press->time;
            QTimer::singleShot(0, qApp, [this, Time] {
                if (OnPressed) OnPressed(Time);
            });
        }
        return true;
    }

private:
    static constexpr std::array<uint16_t, 4> LockVariants = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                             XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

    static KeySym KeySymOf(int Key) {
        if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return XK_a + (Key - Qt::Key_A);
        if (Key >= Qt::Key_F1 && Key <= Qt::Key_F35) return XK_F1 + (Key - Qt::Key_F1);
        return NoSymbol;
    }

    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FRoot = 0;
    xcb_keycode_t FCode = 0;
    uint16_t FModifiers = 0;
};

class TQtDesktopHooks : public TDesktopHooks {
public:
    explicit TQtDesktopHooks(QObject* Parent) : FWindow(qobject_cast<QWidget*>(Parent)) {
        FHotKey.OnPressed = [this](uint32_t Time) {
            Call(OnHotKey);
            if (FWindow && FWindow->isVisible()) FHotKey.Focus(FWindow->winId(), Time);
        };
    }
    ~TQtDesktopHooks() override {
        if (FIcon) FIcon->setContextMenu(nullptr);
    }

    bool TrayAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void SetTrayIconVisible(bool Visible) override {
        // The icon is made when it is first shown: making it asks the session bus for a
        // status-notifier host, which costs start-up time when no icon is wanted.
        if (!FIcon && !Visible) return;
        if (!FIcon) CreateIcon();
        FIcon->setVisible(Visible);
    }
    bool GrabHotKey(const QKeySequence& Key) override { return FHotKey.Grab(Key); }
    void ReleaseHotKey() override { FHotKey.Release(); }

private:
    static void Call(const std::function<void()>& F) {
        if (F) F();
    }
    void CreateIcon() {
        FIcon = std::make_unique<QSystemTrayIcon>(ApplicationIcon());
        FIcon->setObjectName(QStringLiteral("TrayIcon"));
        FIcon->setToolTip(QString::fromUtf8(TrayToolTip));
        FMenu = std::make_unique<QMenu>();
        FMenu->setObjectName(QStringLiteral("TrayPM"));
        QObject::connect(FMenu->addAction(QStringLiteral("&Show")), &QAction::triggered,
                         [this] { Call(OnShowItem); });
        QObject::connect(FMenu->addAction(QStringLiteral("e&xit")), &QAction::triggered,
                         [this] { Call(OnExitItem); });
        FIcon->setContextMenu(FMenu.get());
        QObject::connect(FIcon.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason Reason) {
                             // A StatusNotifier tray (KDE, GNOME's AppIndicator) reports
                             // every activation as a single click and never a double one.
                             if (Reason == QSystemTrayIcon::DoubleClick ||
                                 Reason == QSystemTrayIcon::Trigger)
                                 Call(OnIconDoubleClicked);
                         });
    }
    QPointer<QWidget> FWindow; // the window the hot key brings back
    std::unique_ptr<QSystemTrayIcon> FIcon;
    std::unique_ptr<QMenu> FMenu;
    TX11HotKey FHotKey;
};

} // namespace

namespace {
TDesktopHooksFactory& HooksFactory() {
    static TDesktopHooksFactory Factory;
    return Factory;
}
} // namespace

void SetDesktopHooksFactory(TDesktopHooksFactory Factory) {
    HooksFactory() = std::move(Factory);
}

std::unique_ptr<TDesktopHooks> MakeDesktopHooks(QObject* Parent) {
    if (HooksFactory()) return HooksFactory()(Parent);
    return std::make_unique<TQtDesktopHooks>(Parent);
}

TMainTray::TMainTray(TMainForm& Form, std::unique_ptr<TDesktopHooks> Hooks)
    : QObject(&Form), FForm(Form), FHooks(std::move(Hooks)) {
    setObjectName(QStringLiteral("MainTray"));
    FHooks->OnIconDoubleClicked = [this] { Restore(); };
    FHooks->OnShowItem = [this] { ShowOrHide(); };
    FHooks->OnExitItem = [this] { Exit(); };
    FHooks->OnHotKey = [this] { Restore(); };
    FForm.installEventFilter(this);
}

TMainTray::~TMainTray() {
    if (FActive) QGuiApplication::setQuitOnLastWindowClosed(true);
    FHooks->ReleaseHotKey();
    FHooks->SetTrayIconVisible(false);
}

void TMainTray::SetActive(bool Active) {
    FActive = Active && FHooks->TrayAvailable();
    FHooks->SetTrayIconVisible(FActive);
    // While the calculator may sit in the tray, closing another window (the help) must not
    // end the application; "e&xit" ends it then.
    QGuiApplication::setQuitOnLastWindowClosed(!FActive);
}

bool TMainTray::HidesOnClose() const {
    // Without a system tray a hidden calculator could not be called back: closing then ends.
    return FActive && FForm.DM().DS().Preferences.UseTrayIcon && FHooks->TrayAvailable();
}

void TMainTray::SetShowCalcKey(int ShowCalcKey) {
    const QKeySequence Key = HotKeyFor(ShowCalcKey);
    FHotKeyRegistered = FHooks->GrabHotKey(Key);
    if (!FHotKeyRegistered && !FHotKeyFailureShown) {
        FHotKeyFailureShown = true;
        FForm.AddLB(QStringLiteral("Hot key %1 could not be registered")
                        .arg(Key.toString(QKeySequence::PortableText)));
    }
}

void TMainTray::HideToTray() {
    FForm.hide();
}

void TMainTray::Restore() {
    if (FForm.isMinimized()) FForm.setWindowState(FForm.windowState() & ~Qt::WindowMinimized);
    FForm.show();
    FForm.raise();
    FForm.activateWindow();
}

void TMainTray::ShowOrHide() {
    if (FForm.isHidden() || FForm.isMinimized())
        Restore();
    else
        HideToTray();
}

void TMainTray::Exit() {
    SetActive(false);
    // A window closed while hidden in the tray does not count as the last one closed, so the
    // application is told to end as well.
    if (FForm.close()) QCoreApplication::quit();
}

bool TMainTray::eventFilter(QObject* Watched, QEvent* Event) {
    // Minimising sends the calculator to the tray while the icon is active; hidden after the
    // state change is done, so the window comes back in its normal state.
    if (Watched == &FForm && Event->type() == QEvent::WindowStateChange && FForm.isMinimized() &&
        HidesOnClose())
        QTimer::singleShot(0, this, [this] {
            if (FForm.isMinimized() && HidesOnClose()) {
                FForm.hide();
                FForm.setWindowState(FForm.windowState() & ~Qt::WindowMinimized);
            }
        });
    return QObject::eventFilter(Watched, Event);
}

} // namespace quillon
