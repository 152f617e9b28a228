// The window side of the data module: the application-wide style (the display style sheet
// with the colours of the preferences) and the tool-tip settings. The paper trail's save
// dialog belongs to its panel (Main.PaperTrail).
#pragma once

#include "General.DM.h"
#include "Vexl.Colors.h"

#include <QColor>
#include <QString>

namespace quillon {

// A stored colour (system colours resolved) as a Qt colour.
QColor ToQColor(vexl::TColor Color);

// The style sheet of the display style "Window Style" with the colours and fonts of the
// preferences (the value and memory displays take "Read Only Color"). Every display style
// uses the one default look until further looks exist.
QString StyleSheetFor(const TGeneralDM& DM);
// Applies StyleSheetFor to the application (the style is set once, on the application).
void UpdateStyle(const TGeneralDM& DM);
// Tool-tip look and timing of the preferences.
void UpdateHints(const TGeneralDM& DM);

} // namespace quillon
