#pragma once
// The faces of the cave walls, painted procedurally at 360 x 360, and the door
// face rendered from its drawing. Every face is deterministic: the same build
// always paints the same pixels.

#include <QImage>
#include <QString>

namespace wallgen {

// Wall kind 0: grey granite ashlar in large dressed blocks.
// Wall kind 1: rough brown fieldstone set in earthen mortar.
// Wall kind 2: dark green slate laid dry in thin courses, overgrown with moss.
// An opaque 360 x 360 face (Format_ARGB32), without a single white pixel.
QImage paintWallFace(int kind);

// The door face: transparent outside the door rectangle (x 90..269, y 90..359),
// the door drawing (an SVG file) inside it, given a wood grain.
// A null image when the drawing cannot be read.
QImage paintDoorFace(const QString& svgPath);

}  // namespace wallgen
