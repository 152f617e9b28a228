/*
 * Bridges library colours and Qt: system colours for window, text, button face, highlight and grey
 * text come from the application palette, others from ColorToRGB's packed bits. ShowOwnColours
 * uses ToQColor and IsLightColour to build a per-widget style sheet only when a colour differs
 * from the defaults.
 */
#include "Vexl.VCL.Tools.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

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
    // Red sits in the low byte, green next, blue in bits 16–23: 0x0000FF gives pure red.
    const uint32_t Bits = ColorBits(ColorToRGB(Color));
    return QColor(static_cast<int>(Bits & 0xFF), static_cast<int>((Bits >> 8) & 0xFF),
                  static_cast<int>((Bits >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) {
    return RGBColor(static_cast<uint8_t>(Color.red()), static_cast<uint8_t>(Color.green()),
                    static_cast<uint8_t>(Color.blue()));
}

// Pure green scores 0.7152 and counts as light; pure red scores 0.2126 and counts as dark.
bool IsLightColour(const QColor& Background) {
    return 0.2126 * Background.redF() + 0.7152 * Background.greenF() + 0.0722 * Background.blueF() >
           0.45;
}

void ShowOwnColours(QWidget* W, const char* Selector, TColor Background, TColor Font) {
    const bool OwnBackground = Background != clWindow && Background != clBtnFace;
    // A disabled edit's text is the style's dimmed one, whatever the sign.
    const bool OwnFont = Font != clWindowText && W->isEnabled();
    QString Sheet;
    // With neither colour its own, Sheet stays empty, which clears any sheet set earlier.
    if (OwnBackground || OwnFont) {
        const QColor Back = ToQColor(Background);
        QColor Text = ToQColor(Font);
        if (!OwnFont) {
            Text = IsLightColour(Back) ? QColor(Qt::black) : QColor(Qt::white);
            // The black or white replaces the style's dimmed text, so half alpha dims it instead.
            if (!W->isEnabled()) Text.setAlphaF(0.5);
        }
        // HexArgb keeps that alpha in the colour.
        Sheet = QStringLiteral("%1 { %2color: %3; }")
                    .arg(QLatin1StringView(Selector),
                         OwnBackground ? QStringLiteral("background-color: %1; ").arg(Back.name())
                                       : QString(),
                         Text.name(QColor::HexArgb));
    }
    // A new sheet repolishes W: only a changed one is set.
    if (W->styleSheet() != Sheet) W->setStyleSheet(Sheet);
}

void Beep() {
    QApplication::beep();
}

} // namespace vexl
