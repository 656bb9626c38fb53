#pragma once
// The widget that shows the game's frames: a frame the tick presents is
// painted at once; a repaint the system asks for shows the resting frame
// (the window's: the composed scene).

#include <QImage>
#include <QWidget>

namespace cw {

class FrameCanvas : public QWidget {
public:
    explicit FrameCanvas(QWidget* parent = nullptr);

    // Paints frame at (0, 0), unscaled, straight from the caller's image, and
    // keeps nothing of it: a share of the image held here would make the
    // game's next drawing into its buffer copy the whole buffer first. A
    // canvas that cannot paint now (not yet on screen, minimised) skips it;
    // its next repaint shows the resting frame.
    void present(const QImage& frame);

protected:
    void paintEvent(QPaintEvent*) override;
    // What a repaint the system asks for shows; nothing when null.
    virtual const QImage* restingFrame() const { return nullptr; }

private:
    const QImage* presenting_ = nullptr;  // only while present() paints
};

}  // namespace cw
