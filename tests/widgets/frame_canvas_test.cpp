#include "app/frame_canvas.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

namespace cw {
namespace {

// A canvas on screen whose resting frame is plain grey.
struct Canvas : FrameCanvas {
    QImage resting{40, 30, QImage::Format_RGB32};
    Canvas() {
        resting.fill(qRgb(90, 90, 90));
        setFixedSize(40, 30);
        show();
        while (!windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const QImage* restingFrame() const override { return &resting; }
    // What the canvas shows now.
    QImage shown() {
        QPaintDevice* device = backingStore()->paintDevice();
        if (device->devType() != QInternal::Image) return {};
        return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32).copy(rect());
    }
};

TEST(FrameCanvas, PaintsAPresentedFrameAtOnceAndKeepsNoShareOfIt) {
    Canvas canvas;
    std::optional<QImage> frame(std::in_place, 40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) frame->setPixel(x, y, qRgb(6 * x, 8 * y, 77));

    canvas.present(*frame);
    EXPECT_EQ(canvas.shown(), *frame);
    // Nothing shares the frame's pixels: the game's next drawing into it copies nothing.
    EXPECT_TRUE(frame->isDetached());

    // A later repaint (an expose) shows the resting frame, the presented one gone.
    frame.reset();
    canvas.repaint();
    EXPECT_EQ(canvas.shown(), canvas.resting);
}

}  // namespace
}  // namespace cw
