#pragma once
// Helpers of the overlay tests: the build's pictures beside a test game, black
// frames to draw on, and the comparison of two buffers over the game half.

#include "fixture.h"
#include "shell/drawing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <string>

namespace cw::screens_d_test {

// The rendered resource pictures of this build, placed beside a test game.
inline void installResources(test::GameFixture& f) {
    const QDir from(QStringLiteral(CW_BUILD_DIR "/resources"));
    const QString to = f.dir.filePath(QStringLiteral("resources"));
    QDir().mkpath(to);
    for (const QString& name : from.entryList(QDir::Files)) QFile::copy(from.filePath(name), to + "/" + name);
}

// BaseFrame and ShownFrame filled black.
inline void blackFrames(Window1& w) {
    knnuri(w, 0, 0, 800, 600, BaseFrame, FillBlack);
    knnuri(w, 0, 0, 800, 600, ShownFrame, FillBlack);
}

// "" when buffers a and b agree over the game half, else the first pixel that differs.
inline std::string firstDifference(Window1& w, int a = BaseFrame, int b = ShownFrame) {
    const QImage& x0 = w.offg(a).image();
    const QImage& x1 = w.offg(b).image();
    for (int y = 0; y < 600; ++y) {
        const QRgb* l0 = reinterpret_cast<const QRgb*>(x0.constScanLine(y));
        const QRgb* l1 = reinterpret_cast<const QRgb*>(x1.constScanLine(y));
        for (int x = 0; x < 400; ++x)
            if (l0[x] != l1[x]) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
    return "";
}

}  // namespace cw::screens_d_test
