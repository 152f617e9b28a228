/*
 * Turns a label into a clickable link. UrlLinkText builds the address from the label's text and
 * URL type, and a click or double-click opens it through a replaceable process-wide opener or,
 * when none is set, the desktop's URL handler. A press is tracked, so only a left press and
 * release inside the label counts as a click.
 */
#include "Vexl.VCL.Labels.URL.h"

#include "Vexl.SysUtils.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace vexl {

namespace {

TVexlUrlOpener& Opener() {
    static TVexlUrlOpener Instance;
    return Instance;
}

std::string Prefixed(const std::string& Text, const std::string& Prefix) {
    if (Text.size() >= Prefix.size() &&
        AsciiLower(Text.substr(0, Prefix.size())) == AsciiLower(Prefix))
        return Text;
    return Prefix + Text;
}

} // namespace

void SetUrlOpener(TVexlUrlOpener Value) {
    Opener() = std::move(Value);
}

std::string UrlLinkText(const std::string& Text, TVexlUrlType Type,
                        const std::string& CustomPrefix) {
    // Empty text gives no link, which OpenLink treats as nothing to open.
    if (Text.empty()) return "";
    switch (Type) {
    case urlHTTP: return Prefixed(Text, "http://");
    case urlHTTPS: return Prefixed(Text, "https://");
    case urlMailTo: return Prefixed(Text, "mailto:");
    case urlFTP: return Prefixed(Text, "ftp://");
    case urlNews: return Prefixed(Text, "news://");
    case urlNNTP: return Prefixed(Text, "nntp://");
    case urlTelnet: return Prefixed(Text, "telnet://");
    case urlFile: return Prefixed(Text, "file://");
    case urlCustom: return Text;
    case urlCustomPrefix: return Prefixed(Text, CustomPrefix);
    }
    return Text;
}

TVexlUrlLabel::TVexlUrlLabel(QWidget* Parent) : TVexlLabel(Parent) {
    QFont Underlined = font();
    Underlined.setUnderline(true);
    setFont(Underlined);
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Palette.color(QPalette::Active, QPalette::Highlight));
    setPalette(Palette);
    setCursor(Qt::PointingHandCursor);
}

bool TVexlUrlLabel::OpenLink() {
    const std::string Link = UrlLinkText(URL, URLType, CustomPrefix);
    if (Link.empty()) return false;
    const QUrl Url(QString::fromStdString(Link));
    if (Opener()) return Opener()(Url);
    return QDesktopServices::openUrl(Url);
}

void TVexlUrlLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) FPressed = true;
    TVexlLabel::mousePressEvent(Event);
}

void TVexlUrlLabel::mouseReleaseEvent(QMouseEvent* Event) {
    TVexlLabel::mouseReleaseEvent(Event);
    // The release must end a left press that began on the label and lie inside its rect, so
    // dragging off cancels the click.
    const bool Clicked = FPressed && Event->button() == Qt::LeftButton &&
                         rect().contains(Event->position().toPoint());
    FPressed = false;
    if (!Clicked) return;
    if (OnClick) OnClick(this);
    if (SingleClick) OpenLink();
}

void TVexlUrlLabel::mouseDoubleClickEvent(QMouseEvent* Event) {
    TVexlLabel::mouseDoubleClickEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    if (OnDblClick) OnDblClick(this);
    // A double-click opens only with SingleClick off, so the two modes do not both open the link.
    if (!SingleClick) OpenLink();
}

} // namespace vexl
