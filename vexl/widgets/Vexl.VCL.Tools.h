// Small bridges between the library's core types and Qt: texts, colours, the beep.
#pragma once

#include "Vexl.Colors.h"

#include <QColor>
#include <QString>

#include <string>

class QWidget;

namespace vexl {

inline QString ToQ(const std::string& Text) {
    return QString::fromStdString(Text);
}
inline std::string FromQ(const QString& Text) {
    return Text.toStdString();
}

// The Qt colour a library colour stands for. The window, window-text, button-face,
// highlight and grey-text system colours come from the application's palette so that the
// edits follow the desktop theme; other system colours use the library's fixed table.
QColor ToQColor(TColor Color);
// The library colour (blue-green-red) of a Qt colour.
TColor FromQColor(const QColor& Color);

// Whether dark text reads better than light text on Background (its relative luminance).
bool IsLightColour(const QColor& Background);

// Shows Background and Font on W, an edit or a memo whose style-sheet class is Selector,
// also under an application style sheet (which outranks the palette): a colour of W's own
// goes into W's own sheet. The window and button-face colours and the window text leave W
// to the application's look; on a background of its own the default text is black or
// white, whichever reads better.
void ShowOwnColours(QWidget* W, const char* Selector, TColor Background, TColor Font);

// The platform's warning sound.
void Beep();

} // namespace vexl
