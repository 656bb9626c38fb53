// Writes the wall and door pictures of the first-person view: the sixteen size
// variants of each of the three wall faces and of the door face, derived by the
// same rules the game's loader names them by.
//
//   cw_wall_gen ASSETS_DIR OUT_DIR [FACES_DIR]
//
// ASSETS_DIR holds door.svg; OUT_DIR receives kabeKVV.png and tobira0VV.png;
// FACES_DIR, when given, also receives the four 360 x 360 faces for a look.
#include "cave/wall_pictures.h"
#include "wall_faces.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

bool writeVariants(const QImage& face, int kind, const QDir& out) {
    for (int v = 0; v < cw::WallVariantCount; ++v) {
        const QImage picture = cw::deriveWallVariant(face, v);
        const QString name = QString::fromStdString(cw::wallPictureFile(kind, v));
        if (!picture.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "cw_wall_gen: cannot write %s\n", qPrintable(out.filePath(name)));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: cw_wall_gen ASSETS_DIR OUT_DIR [FACES_DIR]\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cw_wall_gen: cannot create %s\n", argv[2]);
        return 1;
    }
    const QImage door = wallgen::paintDoorFace(assets.filePath("door.svg"));
    if (door.isNull()) {
        std::fprintf(stderr, "cw_wall_gen: cannot read %s\n", qPrintable(assets.filePath("door.svg")));
        return 1;
    }
    QImage faces[4];
    for (int kind = 0; kind < 3; ++kind) faces[kind] = wallgen::paintWallFace(kind);
    faces[3] = door;
    for (int kind = 0; kind < 3; ++kind)
        if (!writeVariants(faces[kind], kind, out)) return 1;
    if (!writeVariants(door, cw::DoorKind, out)) return 1;
    if (argc > 3) {
        QDir facesDir(QString::fromLocal8Bit(argv[3]));
        facesDir.mkpath(".");
        const char* names[] = {"face0.png", "face1.png", "face2.png", "door.png"};
        for (int i = 0; i < 4; ++i) faces[i].save(facesDir.filePath(names[i]), "PNG");
    }
    return 0;
}
