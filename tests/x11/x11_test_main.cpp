// Entry point of the tests against a real X server (run_under_xvfb.sh starts a
// private one): a widget application on the X11 platform, asking the server
// for the key repeats the game asks for.
#include "app/auto_repeat.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    cw::askForDetectableAutoRepeat();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
