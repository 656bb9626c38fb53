// Entry point of the tests on a Wayland compositor: a widget application on
// the platform the environment picks (natively on Wayland).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
