#pragma once
// Wall and door pictures.
//
// The first-person view never scales a wall while drawing: each of the sixteen
// places where a wall or door can appear has its own pre-rendered picture, the
// size variant. The pictures live in fdat/ beside the application
// ("kabeKVV.png" for wall kind K, "tobira0VV.png" for the door) and are loaded
// into w.ofkp[kind][variant] by the loading screen, one kind per loading step.
//
// The same rules that say what each variant shows are used at build time to
// derive the variant pictures from a 360 x 360 face (deriveWallVariant).

#include <QImage>
#include <QSize>
#include <string>

namespace cw {

class Window1;
class Picture;

inline constexpr int WallKindCount = 20;     // kinds 0..9 walls, 10..19 overlays
inline constexpr int WallVariantCount = 16;  // size variants 0..15
inline constexpr int DoorKind = 10;          // the only overlay kind that has pictures
inline constexpr int WallFaceSize = 360;     // the face every variant is derived from

// The picture size of a size variant (0..15); an empty size for any other number.
QSize wallVariantSize(int variant);

// The file name, inside fdat/, of the picture of (kind, variant):
// kind 2 variant 7 -> "kabe207.png", any overlay kind, variant 3 -> "tobira003.png".
std::string wallPictureFile(int kind, int variant);

// Loads the picture file of (kind, variant) into w.ofkp[kind][variant].
// width and height are the variant's size as the caller knows it; the picture
// keeps the size of its file. mode 1 makes white transparent. A missing fdat
// folder, a missing file or a folder in its place leaves the slot as it was; a
// file that is not a readable picture leaves it empty. Never fails.
void knoff3(Window1& w, int width, int height, int kind, int variant, int mode);

// The drawing context kept beside ofkp[kind][variant] (the picture itself
// carries it); nullptr for an empty slot.
Picture* ofkg(Window1& w, int kind, int variant);

// One loading step: the sixteen variants of one kind, in variant order, each
// with its variant's size and white transparent.
void loadWallPictureKind(Window1& w, int kind);

// ---- Deriving the variants from a face ------------------------------------

// True for the side variants (4..15), whose picture is a trapezoid.
bool wallVariantIsSide(int variant);
// True when the near (tall) edge of a side variant is its left edge.
bool wallVariantNearLeft(int variant);
// The inset of picture column x of a variant: column x is painted from row
// inset to row height - 1 - inset. 0 for the front variants (0..3).
int wallVariantInset(int variant, int x);

// The face columns shown by picture column x of a side variant, as
// [first, first + count). Variants 4 and 5 read the face at 360, the other
// side variants the face scaled to 288.
struct FaceBand {
    int first = 0;
    int count = 0;
};
FaceBand wallVariantBand(int variant, int x);

// Renders size variant `variant` of a 360 x 360 face. The face's alpha says
// where it is painted (a wall face is opaque everywhere, a door face only on
// the door). The result is opaque: every pixel outside the trapezoid, or where
// the face is mostly transparent, is exactly white, and no painted pixel is.
QImage deriveWallVariant(const QImage& face, int variant);

}  // namespace cw
