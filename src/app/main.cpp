// The game's entry point: the Qt application and the main window.

#include "app/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cryptwright"));
    QString root = qEnvironmentVariable("CRYPTWRIGHT_ROOT");
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--root")) root = args[i + 1];
    if (root.isEmpty()) root = QCoreApplication::applicationDirPath();

    cw::MainWindow window(root);
    window.show();
    return app.exec();
}
