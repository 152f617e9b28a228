#pragma once
// What assistive technology and tool tips say about the main window: each key's accessible
// name (what it is, in words: "Square root", "Digit 7"), its description (what it does and
// its keyboard shortcut) and a tool tip for every key; names for the displays and the paper
// trail, whose changing text a screen reader announces.
#include <QString>

namespace quillon {

struct TKeyDef;
class TMainForm;

// The spoken name of a key: its hint without the shortcut, "Digit N" for the digits, else
// its caption.
QString KeyAccessibleName(const TKeyDef& Key);
// What the key does and its shortcut, for the accessible description and the tool tip.
QString KeyDescription(const TKeyDef& Key);

// Sets the names, descriptions and the focus order of Form's controls.
void DescribeForAccessibility(TMainForm& Form);

} // namespace quillon
