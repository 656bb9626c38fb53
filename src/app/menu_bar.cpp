#include "app/menu_bar.h"

#include "game/game.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>

namespace cw {

namespace {

// The application's style without the menu bar's keyboard mode: an Alt tap,
// or Escape out of one of its menus, would put the bar in that mode, where it
// takes the focus and with it the keys the game reads from the main window.
class NoMenuBarKeyboardMode : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar1"));
    // The bar holds the keys only while one of its menus is open.
    auto* style = new NoMenuBarKeyboardMode(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
    Untitled0();
    Untitled1();
    Untitled2();
}

QAction* MenuBar1::addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& key) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromUtf8(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

void MenuBar1::Untitled0() {
    QMenu* m = addMenu(QStringLiteral("ファイル"));
    m->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = addItem(m, "FileQuit", QStringLiteral("終了"));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [this] { if (onQuit) onQuit(); });
}

void MenuBar1::Untitled1() {
    QMenu* m = addMenu(QStringLiteral("編集"));
    m->setObjectName(QStringLiteral("EditMenu"));
    addItem(m, "EditUndo", QStringLiteral("元に戻す"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    m->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    addItem(m, "EditCut", QStringLiteral("カット"), QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(m, "EditCopy", QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(m, "EditPaste", QStringLiteral("貼り付け"), QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(m, "EditClear", QStringLiteral("削除"));
    m->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addItem(m, "EditSelectAll", QStringLiteral("すべてを選択"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

void MenuBar1::Untitled2() {
    QMenu* m = addMenu(QStringLiteral("音量"));
    m->setObjectName(QStringLiteral("音量Menu"));
    const QString texts[5] = {QStringLiteral("音量100%"), QStringLiteral("音量75%"), QStringLiteral("音量50%"),
                              QStringLiteral("音量25%"), QStringLiteral("音なし")};
    for (int i = 0; i < 5; ++i) {
        QAction* a = addItem(m, "musicvol", texts[i]);
        a->setData(i);
        a->setCheckable(true);  // unchecked until the window has read the settings
        // Qt toggles a checkable item by itself; the handler puts the one mark back.
        connect(a, &QAction::triggered, this, [this, i] { if (onVolume) onVolume(i); });
        volume_[static_cast<std::size_t>(i)] = a;
    }
}

QAction* MenuBar1::musicvol(int i) const {
    return i >= 0 && i < 5 ? volume_[static_cast<std::size_t>(i)] : nullptr;
}

void MenuBar1::checkVolumeItem(int i) {
    const auto marks = volumeCheckMarks(i);
    for (std::size_t k = 0; k < 5; ++k) volume_[k]->setChecked(marks[k]);
}

}  // namespace cw
