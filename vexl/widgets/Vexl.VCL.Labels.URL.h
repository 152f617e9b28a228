// TVexlUrlLabel: a label that opens a link when clicked (or double-clicked, without
// SingleClick). The link is URL with the prefix of its URLType in front unless it already
// begins with it ("http://", "https://", "mailto:", "ftp://", "news://", "nntp://",
// "telnet://", "file://", CustomPrefix; urlCustom takes URL as it is), opened through the
// desktop (QDesktopServices). The label is drawn underlined in the highlight colour with a
// pointing-hand cursor.
#pragma once

#include "Vexl.Globals.h"
#include "Vexl.VCL.Labels.h"

#include <QUrl>

#include <functional>
#include <string>

namespace vexl {

// Opens a link; true on success. The default asks QDesktopServices.
using TVexlUrlOpener = std::function<bool(const QUrl& Url)>;
// Replaces the opener (tests); an empty function restores QDesktopServices.
void SetUrlOpener(TVexlUrlOpener Opener);

// The link text for Text and Type: empty for an empty Text; see the unit's comment.
std::string UrlLinkText(const std::string& Text, TVexlUrlType Type,
                        const std::string& CustomPrefix = "");

class TVexlUrlLabel : public TVexlLabel {
    Q_OBJECT
public:
    explicit TVexlUrlLabel(QWidget* Parent = nullptr);

    std::string URL;
    TVexlUrlType URLType = urlHTTP;
    std::string CustomPrefix;
    bool SingleClick = true;

    // Opens the link; false for an empty URL or when the desktop cannot open it.
    bool OpenLink();

    std::function<void(QWidget* Sender)> OnClick;
    std::function<void(QWidget* Sender)> OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    bool FPressed = false;
};

} // namespace vexl
