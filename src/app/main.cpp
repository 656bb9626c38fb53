// The game's entry point.
//
//   cryptwright [--root DIR] [--seed N]               play
//   cryptwright --script FILE [--root DIR] [--seed N] run a script headless
//
// --seed N fixes the random stream (the script driver's default is 1; the window
// otherwise seeds from the clock): the same N and the same actions give the same
// draws in both.

#include "app/auto_repeat.h"
#include "app/main_window.h"
#include "driver/script_driver.h"
#include "platform/sdl_sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

struct Options {
    QString root;
    QString script;
    std::optional<std::uint64_t> seed;
    bool ok = true;
};

Options parse(int argc, char** argv) {
    Options o;
    o.root = qEnvironmentVariable("CRYPTWRIGHT_ROOT");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--root" && hasValue) o.root = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--script" && hasValue) o.script = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--seed" && hasValue) {
            try {
                o.seed = std::stoull(argv[++i]);
            } catch (...) {
                o.ok = false;
            }
        } else {
            o.ok = false;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails like any other write (the save
    // reports it and keeps the old file) instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const Options opt = parse(argc, argv);
    if (!opt.ok) {
        std::cerr << "usage: cryptwright [--root DIR] [--seed N] [--script FILE]\n";
        return 2;
    }
    if (!opt.script.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QString root = opt.root.isEmpty() ? QCoreApplication::applicationDirPath() : opt.root;
        return cw::runScript(opt.script, root, opt.seed.value_or(1), std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cryptwright"));
    cw::askForDetectableAutoRepeat();  // a held key is one press however long it is held
    const QString root = opt.root.isEmpty() ? QCoreApplication::applicationDirPath() : opt.root;
    cw::MainWindow window(root, std::make_unique<cw::SdlSound>(), opt.seed);
    window.show();
    window.activateWindow();  // keys reach the game from the start, also without a window manager
    return app.exec();
}
