#pragma once
// The calculator's help: HTML pages compiled in under :/help/, shown in one help window with
// its contents, a search over the pages' text, and back and forward. Windows and controls
// carry a help context number (property "helpContext", looked up from the focused control
// outwards); F1 opens the page of the focused control, Shift+F1 and the "Help" buttons the
// page of their window. The keyboard-shortcuts page is made from the keyboard map itself.
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace quillon {

// Help context numbers.
inline constexpr int HelpContents = 100100;
inline constexpr int HelpKeys = 100110;
inline constexpr int HelpPaperTrail = 100120;
inline constexpr int HelpMenus = 100130;
inline constexpr int HelpPreferences = 100140;
inline constexpr int HelpDesktop = 100150;
inline constexpr int HelpDms = 100160;
inline constexpr int HelpRounding = 100165;
inline constexpr int HelpHex = 100215;
inline constexpr int HelpFractions = 100220;
inline constexpr int HelpKeyboardShortcuts = 100235;
inline constexpr int HelpStatistics = 100255;
inline constexpr int HelpTimeBetween = 100260;

// The page (and anchor) of a context number, as a URL under qrc:/help/; the contents page
// for a number without a page of its own.
QString HelpUrlFor(int Context);
// The context number of Widget: its own "helpContext" property or its nearest parent's;
// the contents when none has one.
int HelpContextOf(const QWidget* Widget);
// The keyboard-shortcuts page: every key of both levels of the keyboard map.
QString KeyboardShortcutsHtml();

// The help window (one per application), opened at the page of Context and raised.
void ShowHelp(int Context);
// F1 anywhere in the application opens the page of the focused control (installed once).
void InstallHelpKey();

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    THelpWindow();
    void Open(const QString& Url);
    QTextBrowser* Browser() const { return FBrowser; }
    QListWidget* Contents() const { return FContents; }
    QLineEdit* Search() const { return FSearch; }

private:
    void Filter(const QString& Text);

    QTextBrowser* FBrowser = nullptr;
    QListWidget* FContents = nullptr;
    QLineEdit* FSearch = nullptr;
    QToolButton* FBack = nullptr;
    QToolButton* FForward = nullptr;
    QStringList FPageTexts; // the plain text of each page of the contents, for the search
};

// The open help window, or null.
THelpWindow* HelpWindow();

} // namespace quillon
