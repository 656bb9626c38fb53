/*
 * Implements the drawing primitives on the offscreen buffers. Each primitive sets the pen it
 * needs, draws on the buffer's context and resets the pen to black.
 */
#include "shell/drawing.h"

#include "shell/game_window.h"

namespace cw {

void knoff(Window1& w, int width, int height, int b, int transparency) {
    auto pic = Picture::create(width, height);
    // Any transparency value other than 1 leaves the buffer opaque.
    if (transparency == 1) pic->setWhiteTransparent(true);
    // at() throws std::out_of_range for a buffer index past offp's ten.
    w.offp.at(static_cast<std::size_t>(b)) = pic;
}

void knnuri(Window1& w, int x, int y, int width, int height, int b, int colour) {
    static const QColor fills[] = {{255, 255, 255}, {0, 0, 0},   {255, 0, 0},
                                   {239, 239, 239}, {0, 255, 0}, {0, 0, 255}};
    Picture& g = w.offg(b);
    // A colour code outside 0..5 leaves the pen as it was found.
    if (colour >= 0 && colour <= 5) g.setPen(fills[colour]);
    g.fillRect(x, y, width, height);
    g.setPen(0, 0, 0);
}

int textAlignOffset(int style, double measuredWidth) {
    // Style 15 gives align 1 and half the width. Style -15 gives align -1 and no offset.
    const int align = style / 10;  // truncates toward zero
    if (align == 1) return static_cast<int>(measuredWidth) / 2;
    if (align == 2) return static_cast<int>(measuredWidth);
    return 0;
}

void knstr(Window1& w, const std::string& text, int x, int y, int style, int b) {
    static const QColor colours[] = {{72, 72, 72},   {131, 129, 185}, {120, 120, 120},
                                     {30, 255, 30},  {255, 30, 30},   {0, 0, 0}};
    Picture& g = w.offg(b);
    g.setPen(255, 255, 255);
    // A negative style gives a negative digit, which leaves the text white.
    const int digit = style % 10;  // the remainder that goes with truncating division
    if (digit >= 1 && digit <= 6) g.setPen(colours[digit - 1]);
    const int align = style / 10;
    // The text is measured only for align 1 or 2. A width of 81.6 at style 10 becomes 81, and 81 /
    // 2 gives an offset of 40.
    const int offset = (align == 1 || align == 2) ? textAlignOffset(style, g.textWidth(text)) : 0;
    g.drawText(text, x - offset, y);
    g.setPen(0, 0, 0);
}

void kngf(Window1& w, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int dst, int src) {
    w.offg(dst).drawPicture(w.offg(src), x, y, width, height, sx, sy, sw, sh);
}

}  // namespace cw
