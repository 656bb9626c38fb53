#pragma once
// The drawing primitives every painter uses on the offscreen buffers.
// Argument order: the rectangle first, then the buffer index, then the colour
// or style code; kngf names the destination buffer before the source buffer.
// After every primitive the pen of the buffer it used is black.

#include <string>

namespace cw {

class Window1;

// Colour codes of knnuri.
inline constexpr int FillWhite = 0;
inline constexpr int FillBlack = 1;
inline constexpr int FillRed = 2;
inline constexpr int FillLightGrey = 3;
inline constexpr int FillGreen = 4;
inline constexpr int FillBlue = 5;

// Creates buffer b of width x height (opaque; transparency 1 makes white transparent when drawn).
void knoff(Window1& w, int width, int height, int b, int transparency);
// Fills the rectangle in one of six colours (any other code: the pen as found, black).
void knnuri(Window1& w, int x, int y, int width, int height, int b, int colour);
// One line of text, baseline at y; style = alignment * 10 + colour digit.
void knstr(Window1& w, const std::string& text, int x, int y, int style, int b);
// Copies a source rectangle of buffer src into a rectangle of buffer dst, scaled.
void kngf(Window1& w, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int dst, int src);

// The offset knstr subtracts from x for a style and a measured text width.
int textAlignOffset(int style, double measuredWidth);

}  // namespace cw
