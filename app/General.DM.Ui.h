// The window side of the data module: the application-wide style (the display style sheet
// with the colours of the preferences) and the tool-tip settings. The paper trail's save
// dialog belongs to its panel (Main.PaperTrail).
#pragma once

#include "General.DM.h"
#include "Vexl.Colors.h"

#include <QColor>
#include <QList>
#include <QString>

namespace quillon {

// A stored colour (system colours resolved) as a Qt colour.
QColor ToQColor(vexl::TColor Color);

// The style sheet of the display style "Window Style" with the colours and fonts of the
// preferences (the value and memory displays take "Read Only Color", their text black or
// white, whichever reads better; the paper trail and the tool tips take their own colours).
QString StyleSheetFor(const TGeneralDM& DM);
// The style sheet of display style Index ("Window Style"): the shared base sheet with the
// style's colours put in; any index outside 0..13 gives style 1 ("Blue").
QString DisplayStyleSheet(int Index);
// The named colours of display style Index, as its style file defines them.
QList<std::pair<QString, QString>> DisplayStyleColours(int Index);
// Applies StyleSheetFor to the application (the style is set once, on the application).
void UpdateStyle(const TGeneralDM& DM);
// Tool-tip look and timings of the preferences ("Hint Pause", "Hint Hide Pause", "Hint Short
// Pause"); the timings take effect through InstallAppStyle, which it calls when not done.
void UpdateHints(const TGeneralDM& DM);
// Puts the application's style under a proxy that answers the tool-tip delays and draws the
// check box and radio button marks in the display style's text colour, and installs a
// filter that times each tip. Once per process; before the first window, it spares a
// repolish.
void InstallAppStyle();
// The windows' font size: "FontSize", or 9 points where it is 0 (no size of its own).
int WindowFontSize(const TPreferences& Preferences);

} // namespace quillon
