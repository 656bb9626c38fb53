/*
 * Loads the shipped pictures on demand into the game object's per-resource cache and draws cells
 * cut from them. bundlePicture is the single loader. Each of the thirty accessors generated by the
 * macro forwards its Res value to it, and the draw helpers take the resulting pointer and skip
 * drawing when it is null.
 */
#include "shell/resources.h"

#include "shell/game_window.h"

#include <QString>
#include <cstdint>

namespace cw {

Picture* bundlePicture(Window1& w, Res r) {
    const auto i = static_cast<std::size_t>(r);
    PicturePtr& cached = w.bundlePictures.at(i);
    if (!cached) {
        const ResourceInfo& info = ResourceTable[i];
        const QString file = QString::fromUtf8(info.file.data(), qsizetype(info.file.size()));
        const QString path = w.path(QStringLiteral("resources/") + file);
        // A file that did not decode is not decoded again (nor reported again)
        // until it changes.
        std::optional<FileStamp>& undecoded = w.undecodedPictures.at(i);
        if (undecoded && regularFileStamp(path) == undecoded) return nullptr;
        // A missing or unreadable file leaves the cache empty: the next call tries again.
        std::optional<FileStamp> read;
        cached = Picture::load(path, info.white, &read);
        // The stamp that load reported is kept only when no picture came back, and it is cleared
        // on success, so the stamp check above applies only to files that were read but failed to
        // decode.
        undecoded = cached ? std::nullopt : read;
    }
    return cached.get();
}

void drawPictureCell(Window1& w, int b, Picture* pic, int x, int y, int width, int height,
                     int sx, int sy, int sw, int sh) {
    if (pic) w.offg(b).drawPicture(*pic, x, y, width, height, sx, sy, sw, sh);
}

void drawFaceCell(Window1& w, int b, int p, int x, int y, int top, int height) {
    Picture* pic = face(w);
    // This rejects a negative portrait, or one whose sheet row starts at or below the picture's
    // bottom. For example, p 23 with top 0 starts at y 160, which lies outside a 160-high sheet.
    // The 64-bit product keeps p / 10 * 80 from overflowing.
    if (!pic || p < 0 || static_cast<std::int64_t>(p / 10) * 80 + top >= pic->height()) return;
    drawPictureCell(w, b, pic, x, y, 80, height, (p % 10) * 80, (p / 10) * 80 + top, 80, height);
}

#define CW_BUNDLE_PICTURE(name) \
    Picture* name(Window1& w) { return bundlePicture(w, Res::name); }

CW_BUNDLE_PICTURE(CPGF)
CW_BUNDLE_PICTURE(face)
CW_BUNDLE_PICTURE(OBJ)
CW_BUNDLE_PICTURE(tyeki)
CW_BUNDLE_PICTURE(tool)
CW_BUNDLE_PICTURE(itemgf)
CW_BUNDLE_PICTURE(iroiro)
CW_BUNDLE_PICTURE(icon)
CW_BUNDLE_PICTURE(ie)
CW_BUNDLE_PICTURE(fukuro)
CW_BUNDLE_PICTURE(titlegf)
CW_BUNDLE_PICTURE(atamanage)
CW_BUNDLE_PICTURE(botoru)
CW_BUNDLE_PICTURE(bushi)
CW_BUNDLE_PICTURE(daikon)
CW_BUNDLE_PICTURE(FPS)
CW_BUNDLE_PICTURE(furanken)
CW_BUNDLE_PICTURE(hitosarai)
CW_BUNDLE_PICTURE(madoushi)
CW_BUNDLE_PICTURE(mukade)
CW_BUNDLE_PICTURE(neko)
CW_BUNDLE_PICTURE(nowloading)
CW_BUNDLE_PICTURE(clickstart)
CW_BUNDLE_PICTURE(eventgf1)
CW_BUNDLE_PICTURE(CAVE)
CW_BUNDLE_PICTURE(INNgf)
CW_BUNDLE_PICTURE(mehtab3)
CW_BUNDLE_PICTURE(mehtab2)
CW_BUNDLE_PICTURE(mehtab1)
CW_BUNDLE_PICTURE(purlo)

#undef CW_BUNDLE_PICTURE

}  // namespace cw
