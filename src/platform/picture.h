#pragma once
// Pictures and their drawing contexts.
//
// A Picture is an image plus the state the game's drawing needs: a pen colour
// and the white-is-transparent flag. The operations reproduce the pixel rules
// the game was designed with, which differ from Qt's own in a few places:
//   - a fill and an outline rectangle both cover x..x+w-1, y..y+h-1;
//   - a line includes both end points;
//   - scaled copies use nearest-neighbour sampling, shapes are never antialiased;
//   - text is drawn at a whole-number position on a baseline in the one
//     default font, and measured as a fractional width.
// Everything is clipped to the picture, and to the clip rectangle while one is set.

#include "platform/files.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace cw {

class Picture {
public:
    // An opaque buffer of the given size, filled white (new offscreen pictures start white).
    static std::shared_ptr<Picture> create(int width, int height);
    // A loaded picture; with whiteTransparent every exactly white pixel becomes transparent.
    static std::shared_ptr<Picture> fromImage(const QImage& image, bool whiteTransparent);
    // Loads a PNG; nullptr when the file is missing, is no regular file (nor a
    // link to one), cannot be read or does not decode. A file that was read but
    // does not decode is reported with one line on standard error. read, when
    // given, receives the stamp of the file whenever one was read.
    static std::shared_ptr<Picture> load(const QString& path, bool whiteTransparent,
                                         std::optional<FileStamp>* read = nullptr);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    bool whiteTransparent() const { return whiteTransparent_; }
    void setWhiteTransparent(bool on);

    // The pen: fills, outlines, lines and text use it.
    QColor pen() const { return pen_; }
    void setPen(QColor c) { pen_ = c; }
    void setPen(int r, int g, int b) { pen_ = QColor(r, g, b); }

    void fillRect(int x, int y, int w, int h);
    void drawRect(int x, int y, int w, int h);          // outline, 1 px, inside x..x+w-1
    void drawLine(int x1, int y1, int x2, int y2);      // both end points included
    void drawText(const std::string& utf8, int x, int baseline);
    double textWidth(const std::string& utf8) const;
    // Copies the source rectangle of src into the destination rectangle, scaled
    // with nearest-neighbour sampling; the source's transparency applies.
    void drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
    void drawPicture(const Picture& src, int x, int y);  // whole picture, unscaled

    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }

    // Keeps every later drawing inside r; an empty rectangle lifts the clip.
    void setClip(const QRect& r) { clip_ = r; }
    // The area drawing may reach: the clip rectangle within the picture.
    QRect drawable() const { return clip_.isEmpty() ? image_.rect() : clip_.intersected(image_.rect()); }

private:
    // The unscaled copy into an opaque buffer without a painter, where that gives
    // the painter's pixels exactly; false leaves the copy to the painter.
    bool copyUnscaled(const Picture& src, int x, int y, int w, int h, int sx, int sy);
    // Whether every pixel is either fully opaque or fully clear; worked out
    // once for each content of the image (its cache key changes with it).
    bool clearOrOpaque() const;

    QImage image_;
    QRect clip_;
    QColor pen_{0, 0, 0};
    bool whiteTransparent_ = false;
    mutable qint64 clearOrOpaqueKey_ = 0;
    mutable bool clearOrOpaque_ = false;
};

using PicturePtr = std::shared_ptr<Picture>;

// The one font every text is drawn and measured in.
const class QFont& gameFont();

}  // namespace cw
