// The ten program fonts: all bold, addressed by number 0..9, their pixel
// heights following the main window's size (shell/fonts.h keeps them sized).
// The faces are the metric-compatible Liberation fonts of the classic three.
#pragma once

#include <array>
#include <cstdint>

enum FONT_FACE : uint8_t { FACE_ARIAL, FACE_TIMES_NEW_ROMAN, FACE_COURIER_NEW };

struct PROGRAM_FONT {
    int32_t baseHeight; // cell height in pixels on a window of the page's size
    FONT_FACE face;
};

inline constexpr int NUM_PROGRAM_FONTS = 10;
inline constexpr int FONT_NONE = -1;
inline constexpr int32_t FONT_WEIGHT = 700;

inline constexpr std::array<PROGRAM_FONT, NUM_PROGRAM_FONTS> PROGRAM_FONTS = {{
    {10, FACE_ARIAL},
    {12, FACE_ARIAL},
    {14, FACE_ARIAL},
    {21, FACE_ARIAL},
    {20, FACE_TIMES_NEW_ROMAN},
    {28, FACE_TIMES_NEW_ROMAN},
    {36, FACE_TIMES_NEW_ROMAN},
    {14, FACE_COURIER_NEW},
    {13, FACE_ARIAL},
    {48, FACE_ARIAL},
}};

// Not a program font: the font of the dialogs' own controls, for what a
// handler draws inside a dialog (list rows sized for that font).
inline constexpr int DIALOG_FONT = -1;

inline constexpr bool Valid_Font(int nFont) {
    return nFont >= 0 && nFont < NUM_PROGRAM_FONTS;
}

// The cell height in pixels the back ends draw font nFont with (its base
// height until the fonts are first sized; 0 for a bad number).
int32_t Program_Font_Height(int nFont);
void Set_Program_Font_Heights(const std::array<int32_t, NUM_PROGRAM_FONTS>& heights);

// Antialiased text unless the command line holds "NOFONTALIAS".
bool Font_Smoothing();
void Set_Font_Smoothing(bool bOn);
