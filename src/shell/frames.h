#pragma once
// Rounded frames and index tabs, cut from the frame atlas picture.

namespace cw {

class Window1;

// A rounded frame on buffer b: style 0..2, optional speech-bubble tail (0 or -1 for none).
void knwaku(Window1& w, int x, int y, int width, int height, int tail, int style, int b);
// An index tab on buffer b.
void kntab(Window1& w, int kind, int x, int y, int length, int style, int b);

}  // namespace cw
