#include "Vexl.VCL.Tools.h"

#include <QApplication>
#include <QPalette>

namespace vexl {

QColor ToQColor(TColor Color) {
    if (IsSystemColor(Color)) {
        const QPalette Palette = QApplication::palette();
        if (Color == clWindow) return Palette.color(QPalette::Active, QPalette::Base);
        if (Color == clWindowText) return Palette.color(QPalette::Active, QPalette::Text);
        if (Color == clBtnFace) return Palette.color(QPalette::Active, QPalette::Button);
        if (Color == clHighlight) return Palette.color(QPalette::Active, QPalette::Highlight);
        if (Color == clGrayText) return Palette.color(QPalette::Disabled, QPalette::Text);
    }
    const uint32_t Bits = ColorBits(ColorToRGB(Color));
    return QColor(static_cast<int>(Bits & 0xFF), static_cast<int>((Bits >> 8) & 0xFF),
                  static_cast<int>((Bits >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) {
    return RGBColor(static_cast<uint8_t>(Color.red()), static_cast<uint8_t>(Color.green()),
                    static_cast<uint8_t>(Color.blue()));
}

void Beep() {
    QApplication::beep();
}

} // namespace vexl
