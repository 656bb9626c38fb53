/*
 * Paints a presented frame at once, or else the resting frame, on an opaque widget.
 */
#include "app/frame_canvas.h"

#include <QPainter>

namespace cw {

FrameCanvas::FrameCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FrameCanvas::present(const QImage& frame) {
    presenting_ = &frame;
    repaint();
    // Cleared once repaint() returns, so later system repaints show the resting frame.
    presenting_ = nullptr;
}

void FrameCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (presenting_) p.drawImage(0, 0, *presenting_);
    else if (const QImage* resting = restingFrame()) p.drawImage(0, 0, *resting);
}

}  // namespace cw
