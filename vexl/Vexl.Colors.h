// Colour values of the library: 32-bit blue-green-red numbers as the settings store
// them, the "none" and "default" markers, and the system colours.
//
// A plain colour holds red in the low byte, then green, then blue ($0000FF is pure red).
// A system colour has the top byte 0xFF and the index of the system colour in the low
// byte; as a signed 32-bit number it is negative, which is how the settings file holds
// it (the tool-tip background 0xFF000018 is stored as -16777192). The system colours get
// fixed RGB values here (ColorToRGB), so the core never asks a window system.
#pragma once

#include <cstdint>

namespace vexl {

using TColor = int32_t;

// Converts an unsigned 32-bit colour pattern to the signed colour type (two's complement,
// well defined since C++20).
constexpr TColor ColorFromBits(uint32_t Bits) {
    return static_cast<TColor>(Bits);
}
constexpr uint32_t ColorBits(TColor Color) {
    return static_cast<uint32_t>(Color);
}

// Markers: "no colour" (the setting is switched off) and "the platform's default".
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// Plain colours used as defaults in the library.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// The blue-green-red value of the three channels.
constexpr TColor RGBColor(uint8_t Red, uint8_t Green, uint8_t Blue) {
    return static_cast<TColor>(static_cast<uint32_t>(Red) | (static_cast<uint32_t>(Green) << 8) |
                               (static_cast<uint32_t>(Blue) << 16));
}

// System colours: top byte 0xFF, the system colour index in the low byte.
inline constexpr uint32_t SystemColorMark = 0xFF000000u;
constexpr TColor SystemColor(uint8_t Index) {
    return ColorFromBits(SystemColorMark | Index);
}
constexpr bool IsSystemColor(TColor Color) {
    return (ColorBits(Color) & 0xFF000000u) == SystemColorMark;
}

inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);

// The plain blue-green-red value a colour stands for: plain colours unchanged, system
// colours by a fixed table (the classic desktop palette), an unknown system index black.
// The markers clNone and clDefault have no colour of their own and come back unchanged.
constexpr TColor ColorToRGB(TColor Color) {
    if (!IsSystemColor(Color)) return Color;
    constexpr TColor Table[] = {
        RGBColor(0xC8, 0xC8, 0xC8), // scroll bar
        RGBColor(0x00, 0x00, 0x00), // desktop background
        RGBColor(0x99, 0xB4, 0xD1), // active caption
        RGBColor(0xBF, 0xCD, 0xDB), // inactive caption
        RGBColor(0xF0, 0xF0, 0xF0), // menu
        RGBColor(0xFF, 0xFF, 0xFF), // window
        RGBColor(0x64, 0x64, 0x64), // window frame
        RGBColor(0x00, 0x00, 0x00), // menu text
        RGBColor(0x00, 0x00, 0x00), // window text
        RGBColor(0x00, 0x00, 0x00), // caption text
        RGBColor(0xB4, 0xB4, 0xB4), // active border
        RGBColor(0xF4, 0xF7, 0xFC), // inactive border
        RGBColor(0xAB, 0xAB, 0xAB), // application work space
        RGBColor(0x00, 0x78, 0xD7), // highlight
        RGBColor(0xFF, 0xFF, 0xFF), // highlight text
        RGBColor(0xF0, 0xF0, 0xF0), // button face
        RGBColor(0xA0, 0xA0, 0xA0), // button shadow
        RGBColor(0x6D, 0x6D, 0x6D), // grey text
        RGBColor(0x00, 0x00, 0x00), // button text
        RGBColor(0x00, 0x00, 0x00), // inactive caption text
        RGBColor(0xFF, 0xFF, 0xFF), // button highlight
        RGBColor(0x69, 0x69, 0x69), // 3D dark shadow
        RGBColor(0xE3, 0xE3, 0xE3), // 3D light
        RGBColor(0x00, 0x00, 0x00), // info text
        RGBColor(0xFF, 0xFF, 0xE1), // info background
    };
    const uint32_t Index = ColorBits(Color) & 0xFFu;
    if (Index < sizeof(Table) / sizeof(Table[0])) return Table[Index];
    return clBlack;
}

} // namespace vexl
