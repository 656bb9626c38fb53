#include "app/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(MainWindow, AFixedCanvasWithACloseBoxOnly) {
    QTemporaryDir dir;
    MainWindow win(dir.path(), std::make_unique<SilentSound>());
    EXPECT_EQ(win.windowTitle(), QStringLiteral("Cryptwright"));
    EXPECT_EQ(win.canvas()->size(), QSize(800, 600));
    win.show();
    EXPECT_EQ(win.minimumSize(), win.maximumSize());  // not resizable
    const auto flags = win.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(win.game().ver(ScreenCode), ScreenLoading);
}

TEST(MainWindow, ClosingWritesTheSettingsWhenTheSaveFolderExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("save")));
    {
        MainWindow win(dir.path(), std::make_unique<SilentSound>());
        win.game().setd(VolumeStep) = 3;
        win.close();
    }
    QFile f(dir.filePath(QStringLiteral("save/setd.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 46);

    MainWindow again(dir.path(), std::make_unique<SilentSound>());  // the next start reads it back
    EXPECT_EQ(again.game().setd(VolumeStep), 3);
}

}  // namespace
}  // namespace cw
