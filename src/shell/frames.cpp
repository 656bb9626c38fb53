#include "shell/frames.h"

#include "shell/game_window.h"
#include "shell/resources.h"

namespace cw {

namespace {

// Where each look takes its pieces in the frame atlas, and its edge colour.
constexpr int AtlasNormal = 0, AtlasInactive = 35, AtlasLight = 70;

struct Look {
    int column;
    QColor edge;
    bool lightBody;
};

Look frameLook(int style) {
    if (style == 0) return {AtlasNormal, QColor(239, 239, 239), false};
    if (style == 1) return {AtlasInactive, QColor(72, 72, 72), false};
    return {AtlasLight, QColor(0, 0, 0), true};
}

// One unscaled piece of the atlas; nothing when the atlas is missing.
void piece(Picture& g, Picture* atlas, int x, int y, int sx, int sy, int sw, int sh) {
    if (atlas) g.drawPicture(*atlas, x, y, sw, sh, sx, sy, sw, sh);
}

}  // namespace

void knwaku(Window1& w, int x, int y, int width, int height, int tail, int style, int b) {
    Picture& g = w.offg(b);
    const Look look = frameLook(style);
    const int c = look.column;

    // 1. Body: two overlapping fills leave a 3 x 3 square free at each corner.
    if (look.lightBody) g.setPen(239, 239, 239);
    g.fillRect(x, y + 3, width, height - 6);
    g.fillRect(x + 3, y, width - 6, height);

    // 2. Edge line, stopping 4 pixels short of every corner.
    g.setPen(look.edge);
    g.fillRect(x + 4, y + 1, width - 8, 2);
    g.fillRect(x + 4, y + height - 3, width - 8, 2);
    g.fillRect(x + 1, y + 4, 2, height - 8);
    g.fillRect(x + width - 3, y + 4, 2, height - 8);

    // 3.
    g.setPen(0, 0, 0);

    // 4. Corners: top-left, top-right, bottom-left, bottom-right.
    Picture* atlas = iroiro(w);
    piece(g, atlas, x, y, c, 0, 4, 4);
    piece(g, atlas, x + width - 4, y, c + 4, 0, 4, 4);
    piece(g, atlas, x, y + height - 4, c + 8, 0, 4, 4);
    piece(g, atlas, x + width - 4, y + height - 4, c + 12, 0, 4, 4);

    // 5. Tail, by band from the top.
    if (tail > 4000) {
        piece(g, atlas, x + width - 3, y + (tail - 4000), c + 21, 42, 9, 15);
    } else if (tail > 3000) {
        piece(g, atlas, x - 13, y + (tail - 3000), c, 4, 16, 19);
    } else if (tail > 2000) {
        piece(g, atlas, x + (tail - 2000), y - 13, c + 16, 0, 19, 16);
    } else if (tail > 1000) {
        piece(g, atlas, x + (tail - 1000), y + height - 3, c + 16, 16, 19, 16);
    } else if (tail > 0) {
        piece(g, atlas, x + width - 3, y + tail, c, 23, 16, 19);
    }
}

void kntab(Window1& w, int kind, int x, int y, int length, int style, int b) {
    Picture& g = w.offg(b);
    const int c = style == 1 ? AtlasInactive : AtlasNormal;
    const QColor edge = style == 1 ? QColor(72, 72, 72) : QColor(239, 239, 239);
    const int n = length;
    Picture* atlas = iroiro(w);

    if (kind >= 0 && kind <= 3) {
        const int t = y - 19;
        const int depth = kind <= 1 ? 25 : 19;
        // 1. Body with the pen as found.
        g.fillRect(x, t + 3, n, depth - 3);
        g.fillRect(x + 3, t, n, depth);
        if (kind == 2) g.fillRect(x, y, 1, 2);
        // 2.-4. Edge lines.
        g.setPen(edge);
        g.fillRect(x + 4, t + 1, n - 3, 2);
        if (kind == 1) {
            g.fillRect(x + 1, t + 4, 2, 17);
            g.fillRect(x, y + 1, 3, 2);
        } else {
            g.fillRect(x + 1, t + 4, 2, depth - 4);
            if (kind == 2) g.fillRect(x + 1, y, 1, 1);
        }
        g.setPen(0, 0, 0);
        // 6.-7. Corner and end pieces.
        piece(g, atlas, x, t, c, 0, 4, 4);
        piece(g, atlas, x + n, y - 18, c, 42, 21, kind <= 1 ? 21 : 18);
        return;
    }

    if (kind == 10 || kind == 11) {
        const int l = x - 19;
        const int depth = kind == 11 ? 25 : 19;
        g.fillRect(l + 3, y, depth - 3, n);
        g.fillRect(l, y + 3, depth, n);
        g.setPen(edge);
        g.fillRect(l + 1, y + 4, 2, n - 3);
        if (kind == 11) {
            g.fillRect(l + 4, y + 1, 17, 2);
            g.fillRect(x + 1, y, 2, 3);
        } else {
            g.fillRect(l + 4, y + 1, 15, 2);
        }
        g.setPen(0, 0, 0);
        piece(g, atlas, l, y, c, 0, 4, 4);
        piece(g, atlas, x - 18, y + n, c, 105, kind == 11 ? 21 : 18, 21);
    }
    // No other kind is drawn.
}

}  // namespace cw
