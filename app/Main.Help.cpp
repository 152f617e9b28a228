/*
 * Shows the calculator's help in a single window. Most pages are HTML read from the compiled-in
 * resources. The keyboard-shortcuts page has no file: KeyboardShortcutsHtml builds it from the key
 * tables, and both ReadPage and THelpBrowser::loadResource serve it in place of a file. A help
 * context number found on a widget or its parents is mapped through Topics to a page URL. ShowHelp
 * opens that URL in the one THelpWindow, created on demand and kept in a QPointer that clears when
 * the closed window deletes itself. While a modal dialog is open, FollowModal reparents the window
 * to it so it stays usable, and InstallHelpKey, called once a QCoreApplication exists, turns an
 * unmodified F1 into ShowHelp for the focused control.
 */
#include "Main.Help.h"

#include "Main.Keys.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// The pages are compiled into the static library: registered by name so the linker keeps
// them.
static void InitHelpResources() {
    Q_INIT_RESOURCE(quillon);
}

namespace quillon {

namespace {

// Pairs a help context number with the page that HelpUrlFor opens for it.
struct THelpTopic {
    int Context;
    const char* Page; // under qrc:/help/, with an anchor where the topic is a section
};

// HelpUrlFor scans these rows in order and takes the first whose Context matches, so HelpRounding
// gives qrc:/help/tools.html#rounding, and a number not listed falls back to index.html.
constexpr THelpTopic Topics[] = {
    {HelpContents, "index.html"},
    {HelpKeys, "keys.html"},
    {HelpPaperTrail, "papertrail.html"},
    {HelpMenus, "menus.html"},
    {HelpPreferences, "preferences.html"},
    {HelpDesktop, "desktop.html"},
    {HelpDms, "tools.html#dms"},
    {HelpRounding, "tools.html#rounding"},
    {HelpHex, "tools.html#hex"},
    {HelpFractions, "tools.html#fractions"},
    {HelpKeyboardShortcuts, "shortcuts.html"},
    {HelpStatistics, "tools.html#statistics"},
    {HelpTimeBetween, "tools.html#between"},
};

// The pages of the contents list, in reading order.
constexpr const char* ContentsPages[] = {"index.html",   "keys.html",     "papertrail.html",
                                         "menus.html",   "tools.html",    "preferences.html",
                                         "desktop.html", "shortcuts.html"};

// The prefix of every help URL: HelpUrlFor, the contents items and the sourceChanged handler all
// build or compare URLs with it, so the contents row follows the page only while they share this
// root.
QString HelpRoot() {
    return QStringLiteral("qrc:/help/");
}

// Returns the page's HTML decoded as UTF-8, or an empty string when the resource cannot be opened;
// the constructor then gets an empty title and empty search text for that row.
QString ReadPage(const QString& Page) {
    // The shortcuts page is built from the tables on every call instead of read from a file.
    if (Page == QLatin1String("shortcuts.html")) return KeyboardShortcutsHtml();
    // The constructor's contents loop reads index.html first, so the resources are registered
    // before the browser loads any qrc: page.
    InitHelpResources();
    QFile File(QStringLiteral(":/help/") + Page);
    if (!File.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(File.readAll());
}

// The text shown for a key of the keyboard map: what the row does.
QString ButtonText(const char* Target) {
    // A null Target gives an empty text, and a name missing from the key table is shown as the
    // name itself.
    const TKeyDef* Key = Target ? FindKey(Target) : nullptr;
    if (!Key) return QString::fromLatin1(Target ? Target : "");
    // The hint loses its parenthesised shortcut: "Copy the display (Ctrl+C)" becomes "Copy the
    // display", while "Backspace" has no " (" and stays whole. Paren > 0 keeps a hint that would
    // start with " (".
    if (Key->Hint) {
        QString Hint = QString::fromUtf8(Key->Hint);
        const qsizetype Paren = Hint.indexOf(QStringLiteral(" ("));
        return Paren > 0 ? Hint.left(Paren) : Hint;
    }
    // Keys without a hint, such as the digits, are named by caption: SevenBtn reads "the 7 key".
    return QStringLiteral("the %1 key").arg(QString::fromUtf8(Key->Caption));
}

// Then is used only for PressButton, naming a second key pressed after the first: the '@' row
// reads "Inverse functions, then Power", built from the two keys' hints.
QString ActionText(TShortcutAction Action, const char* Target, const char* Then) {
    using S = TShortcutAction;
    switch (Action) {
    case S::PressButton:
        return Then ? QStringLiteral("%1, then %2").arg(ButtonText(Target), ButtonText(Then))
                    : ButtonText(Target);
    case S::KeypadDecimal: return QStringLiteral("Decimal separator (numeric keypad)");
    case S::DeleteEntry: return QStringLiteral("Clear the entry");
    case S::SavePaper: return QStringLiteral("Save the paper trail");
    case S::TransferPaper: return QStringLiteral("Transfer the selected trail line's value");
    case S::CloseWindow: return QStringLiteral("Close the calculator");
    case S::OpenInfoMenu: return QStringLiteral("Information menu");
    case S::OpenConstants: return QStringLiteral("Constants menu");
    case S::TogglePaper: return QStringLiteral("Show or hide the paper trail");
    case S::ClearPaper: return QStringLiteral("Clear the paper trail and the calculation");
    case S::CopyPaperLine: return QStringLiteral("Copy the selected trail line");
    case S::CopyPaperAll: return QStringLiteral("Copy the whole paper trail");
    case S::RandomNumber: return QStringLiteral("Random number");
    case S::PaperComment: return QStringLiteral("Add a comment to the paper trail");
    case S::EscapeKey: return QStringLiteral("Close (with \"Esc as Exit\")");
    case S::OpenFunctionMenu: return QStringLiteral("Functions menu");
    }
    // Reached only for a value outside the listed enumerators; the row then has an empty
    // description.
    return QString();
}

// Any and None add no prefix, so an F2 row reads just "F2", while CtrlOnly with Qt::Key_C reads
// "Ctrl+C" once KeyboardShortcutsHtml appends the key name.
QString ModifierText(TModifierRule Rule) {
    switch (Rule) {
    case TModifierRule::CtrlOnly: return QStringLiteral("Ctrl+");
    case TModifierRule::ShiftOnly: return QStringLiteral("Shift+");
    case TModifierRule::AltOnly: return QStringLiteral("Alt+");
    case TModifierRule::Any:
    case TModifierRule::None: break;
    }
    return QString();
}

QString CharText(char Ch) {
    switch (Ch) {
    case '\b': return QStringLiteral("Backspace");
    case '\r': return QStringLiteral("Enter");
    case '\x1b': return QStringLiteral("Esc");
    default: break;
    }
    // FindChar folds letters to upper case, so both cases are listed: 'S' reads "S or s", the
    // lower case being 32 code points above the upper in ASCII.
    if (Ch >= 'A' && Ch <= 'Z') return QStringLiteral("%1 or %2").arg(QChar(Ch), QChar(Ch + 32));
    return QString(QChar(Ch));
}

// Both cells are HTML-escaped, so the quotes in Close (with "Esc as Exit") or a '<' key show
// literally instead of being read as markup.
QString Row(const QString& Key, const QString& Does) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
        .arg(Key.toHtmlEscaped(), Does.toHtmlEscaped());
}

// QPointer turns null when the window, closed with WA_DeleteOnClose, is deleted; that is how
// ShowHelp knows to build a new one and HelpWindow reports none.
QPointer<THelpWindow>& TheHelpWindow() {
    static QPointer<THelpWindow> Window;
    return Window;
}

// The help pages, with the keyboard-shortcuts page made on request.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Any HTML request whose file name is shortcuts.html, whatever its directory, gets freshly
    // generated HTML; every other resource, the qrc: pages included, goes to the default loader.
    QVariant loadResource(int Type, const QUrl& Name) override {
        if (Type == QTextDocument::HtmlResource &&
            Name.fileName() == QLatin1String("shortcuts.html"))
            return KeyboardShortcutsHtml();
        return QTextBrowser::loadResource(Type, Name);
    }
};

// F1 wherever the focus is.
class THelpKeyFilter : public QObject {
protected:
    // Installed on the application, this sees each key press before the widget it is sent to. Only
    // F1 with no modifier is taken, so Shift+F1 goes on to the shortcut table's Help button;
    // non-widget receivers are left alone because the cast below needs a widget.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            if (Key->key() == Qt::Key_F1 && Key->modifiers() == Qt::NoModifier &&
                Watched->isWidgetType()) {
                // The focused control of the window the key went to (a dialog's "Help"
                // button sends its F1 to the dialog itself).
                auto* Target = static_cast<QWidget*>(Watched);
                // A window with nothing focused gives a null focus widget, and the context is then
                // looked up from the receiver itself.
                QWidget* Focus = Target->window()->focusWidget();
                ShowHelp(HelpContextOf(Focus ? Focus : Target));
                // Consuming the press keeps F1 from also reaching the focused control.
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

QString HelpUrlFor(int Context) {
    for (const THelpTopic& Topic : Topics)
        if (Topic.Context == Context) return HelpRoot() + QString::fromLatin1(Topic.Page);
    return HelpRoot() + QStringLiteral("index.html");
}

// Walks from Widget up its parents. The first property that converts to a positive int wins, so a
// missing property, a non-numeric value or zero defers to the parent. A null Widget, or a chain
// with no such value, gives HelpContents.
int HelpContextOf(const QWidget* Widget) {
    for (const QWidget* W = Widget; W; W = W->parentWidget()) {
        bool Ok = false;
        const int Context = W->property("helpContext").toInt(&Ok);
        if (Ok && Context > 0) return Context;
    }
    return HelpContents;
}

// The title in the head is what the contents list shows for this page, read back through
// QTextDocument::metaInformation in the constructor.
QString KeyboardShortcutsHtml() {
    QString Html = QStringLiteral(
        "<html><head><title>Keyboard shortcuts</title></head><body>\n"
        "<h1>Keyboard shortcuts</h1>\n"
        "<p>The calculator sees every key first, wherever the focus is. Keys held with Ctrl, "
        "Alt or Shift, and the function keys:</p>\n<table cellpadding=\"3\">\n");
    // Shortcut rows never chain a second key, hence nullptr for Then; the key name is
    // QKeySequence's native text for the platform.
    for (const TShortcutDef& S : ShortcutTable())
        Html +=
            Row(ModifierText(S.Modifiers) + QKeySequence(S.Key).toString(QKeySequence::NativeText),
                ActionText(S.Action, S.Target, nullptr));
    Html += QStringLiteral("</table>\n<p>Characters typed (letters in either case):</p>\n"
                           "<table cellpadding=\"3\">\n");
    // Character rows pass their own Then, which gives '@' its two-key description.
    for (const TCharDef& C : CharTable())
        Html += Row(CharText(C.Ch), ActionText(C.Action, C.Target, C.Then));
    Html += QStringLiteral("</table>\n<p>F1 opens help for the focused control.</p>\n"
                           "</body></html>\n");
    return Html;
}

// Parentless with Qt::Window, so the help is its own top-level window until FollowModal reparents
// it.
THelpWindow::THelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Quillon Pro Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help left open does not keep the program running once the calculator is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 560);

    FBack = new QToolButton(this);
    FBack->setObjectName(QStringLiteral("HelpBack"));
    FBack->setText(QStringLiteral("Back"));
    FBack->setToolTip(QStringLiteral("Back (Alt+Left)"));
    FBack->setShortcut(QKeySequence::Back);
    FForward = new QToolButton(this);
    FForward->setObjectName(QStringLiteral("HelpForward"));
    FForward->setText(QStringLiteral("Forward"));
    FForward->setToolTip(QStringLiteral("Forward (Alt+Right)"));
    FForward->setShortcut(QKeySequence::Forward);
    FSearch = new QLineEdit(this);
    FSearch->setObjectName(QStringLiteral("HelpSearch"));
    FSearch->setPlaceholderText(QStringLiteral("Search"));
    FSearch->setClearButtonEnabled(true);
    FSearch->setAccessibleName(QStringLiteral("Search the help"));

    FContents = new QListWidget(this);
    FContents->setObjectName(QStringLiteral("HelpContents"));
    FContents->setAccessibleName(QStringLiteral("Help contents"));
    FBrowser = new THelpBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setAccessibleName(QStringLiteral("Help page"));
    FBrowser->setOpenExternalLinks(true);

    for (const char* Page : ContentsPages) {
        const QString Html = ReadPage(QString::fromLatin1(Page));
        QTextDocument Doc;
        Doc.setHtml(Html);
        auto* Item =
            new QListWidgetItem(Doc.metaInformation(QTextDocument::DocumentTitle), FContents);
        // The full URL stays with the row, for Open and for the sourceChanged match below.
        Item->setData(Qt::UserRole, HelpRoot() + QString::fromLatin1(Page));
        FPageTexts << Doc.toPlainText();
    }

    auto* Bar = new QHBoxLayout;
    Bar->addWidget(FBack);
    Bar->addWidget(FForward);
    Bar->addStretch();
    Bar->addWidget(FSearch);
    auto* Split = new QSplitter(this);
    Split->addWidget(FContents);
    Split->addWidget(FBrowser);
    Split->setStretchFactor(1, 3);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Bar);
    Layout->addWidget(Split);
    setTabOrder(FSearch, FContents);
    setTabOrder(FContents, FBrowser);
    setTabOrder(FBrowser, FBack);
    setTabOrder(FBack, FForward);

    connect(FBack, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(FForward, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QToolButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QToolButton::setEnabled);
    // Both start disabled; the browser's availability signals enable them once there is history.
    FBack->setEnabled(false);
    FForward->setEnabled(false);
    // Activation and a plain click both open the row's page, so the keyboard and a single mouse
    // click each work.
    connect(FContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* Item) { Open(Item->data(Qt::UserRole).toString()); });
    connect(FContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { Open(Item->data(Qt::UserRole).toString()); });
    connect(FSearch, &QLineEdit::textChanged, this, &THelpWindow::Filter);
    // Keeps the contents selection on the page shown, however it was reached. The fragment is
    // dropped, so qrc:/help/tools.html#hex selects the tools row; the list's signals are blocked
    // while the row is set.
    connect(FBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& Url) {
        const QString Page = Url.adjusted(QUrl::RemoveFragment).toString();
        for (int I = 0; I < FContents->count(); ++I)
            if (FContents->item(I)->data(Qt::UserRole).toString() == Page) {
                const QSignalBlocker Block(FContents);
                FContents->setCurrentRow(I);
            }
    });
}

// Loads through THelpBrowser::loadResource, so the generated shortcuts page opens like a file, and
// the browser's history drives Back and Forward.
void THelpWindow::Open(const QString& Url) {
    FBrowser->setSource(QUrl(Url));
}

void THelpWindow::Filter(const QString& Text) {
    // Pages whose text holds every word typed stay in the contents.
    const QStringList Words = Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Empty text, or only spaces, gives no words, so every row is shown again; "round hex" keeps
    // only pages whose text holds both words in any case. Words are split on single spaces only.
    for (int I = 0; I < FContents->count(); ++I) {
        bool Match = true;
        for (const QString& Word : Words)
            Match = Match && FPageTexts[I].contains(Word, Qt::CaseInsensitive);
        FContents->item(I)->setHidden(!Match);
    }
}

THelpWindow* HelpWindow() {
    return TheHelpWindow();
}

namespace {

// A modal dialog blocks every window of the program that is not its own. While one is open
// the help window is made a window of that dialog, so it can be read, scrolled and closed
// beside it; when the dialog closes, the help window goes to the next modal dialog out, or
// stands alone again, where it was and as it was.
void FollowModal(THelpWindow* Window, QWidget* Modal) {
    // Returning when already parented here also keeps a second finished connection from being
    // made.
    if (Window->parentWidget() == Modal) return;
    // setParent hides a widget, so its visibility and position are taken first and restored
    // afterwards.
    const bool Shown = Window->isVisible();
    const QPoint At = Window->pos();
    // A null Modal makes the window top-level again.
    Window->setParent(Modal, Qt::Window);
    Window->move(At);
    if (Shown) Window->show();
    // Only a QDialog is hooked for closing; under another kind of modal widget the window stays
    // until a later ShowHelp moves it.
    if (auto* Dialog = qobject_cast<QDialog*>(Modal))
        QObject::connect(
            Dialog, &QDialog::finished, Window,
            [Window, Dialog] {
                // Skips the handoff if the window has already moved to another parent.
                if (Window->parentWidget() != Dialog) return;
                // The closing dialog can still be the active modal widget while finished is
                // emitted; the window then goes top-level instead of back to it, otherwise it
                // follows the next modal out.
                QWidget* Next = QApplication::activeModalWidget();
                FollowModal(Window, Next == Dialog ? nullptr : Next);
            },
            Qt::SingleShotConnection);
}

} // namespace

// Creates the window on first use and follows any open modal before showing it, so the modal does
// not block it. It then opens the context's page and brings the window forward.
void ShowHelp(int Context) {
    QPointer<THelpWindow>& Window = TheHelpWindow();
    if (!Window) Window = new THelpWindow;
    FollowModal(Window, QApplication::activeModalWidget());
    Window->Open(HelpUrlFor(Context));
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void InstallHelpKey() {
    static THelpKeyFilter* Filter = nullptr;
    // A call before the QCoreApplication exists does nothing and leaves a later call free to
    // install; once installed, further calls do nothing.
    if (Filter || !QCoreApplication::instance()) return;
    Filter = new THelpKeyFilter;
    // Parented to the application, so it is deleted along with it.
    Filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Filter);
}

} // namespace quillon
