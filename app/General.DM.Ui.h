// The window side of the data module: the application-wide style (the display style sheet
// with the colours of the preferences), the tool-tip settings, the save-file dialog of the
// paper trail and the folders the windows start in.
#pragma once

#include "General.DM.h"
#include "Vexl.Colors.h"

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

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
// Tool-tip look and timing of the preferences.
void UpdateHints(const TGeneralDM& DM);

// The folder the save dialog starts in: the user's documents folder, or the executable's
// folder when there is none; with a trailing "/".
QString SaveDialogFolder(const TGeneralDM& DM);
// The paper trail's save dialog: file name "quillon-papertrail.txt" in Folder, default
// extension ".txt", filter "Text File", asks before overwriting. Empty when cancelled.
QString ExecuteSaveDialog(QWidget* Parent, const QString& Folder);

} // namespace quillon
