#include "app/name_dialog.h"

#include "game/game.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cw {

namespace {

// How many characters the opening selection covers (a longer name stays partly unselected).
constexpr int OpeningSelection = 8;
// Where the dialog stands, from the main window's top-left corner.
constexpr QPoint PlaceBesideOwner(80, 200);

}  // namespace

NameDialog::NameDialog(QWidget* owner, Window1& game)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint),
      owner_(owner),
      game_(game) {
    setObjectName(QStringLiteral("Window3"));
    setWindowTitle(QStringLiteral("名称未設定"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    setMinimumSize(64, 64);
    resize(250, 250);

    // The controls keep their places at the top left when the dialog is resized.
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("TextField1"));
    field_->setGeometry(75, 30, 100, 22);

    auto* limit = new QLabel(QStringLiteral("６文字以内"), this);
    limit->setObjectName(QStringLiteral("Label1"));
    limit->setGeometry(75, 60, 100, 20);

    auto* prompt = new QLabel(QStringLiteral("プレイヤーの名前を代入して下さい"), this);
    prompt->setObjectName(QStringLiteral("Label2"));
    prompt->setGeometry(50, 100, 150, 50);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    accept_ = new QPushButton(QStringLiteral("決定"), this);
    accept_->setObjectName(QStringLiteral("PushButton1"));
    accept_->setGeometry(85, 160, 80, 20);
    accept_->setDefault(true);

    random_ = new QPushButton(QStringLiteral("ランダム名"), this);
    random_->setObjectName(QStringLiteral("PushButton2"));
    random_->setGeometry(85, 200, 80, 20);
    random_->setAutoDefault(false);

    setTabOrder(field_, accept_);
    setTabOrder(accept_, random_);

    connect(accept_, &QPushButton::clicked, this, [this] { acceptName(); });
    connect(random_, &QPushButton::clicked, this, [this] { randomName(); });
}

void NameDialog::showForName() {
    field_->setText(QString::fromStdString(game_.gomi(EditName)));
    field_->setSelection(0, OpeningSelection);
    // Both edges are those of the content areas (title bars and frames aside).
    setGeometry(QRect(owner_->geometry().topLeft() + PlaceBesideOwner, size()));
    show();
    raise();
    activateWindow();
    field_->setFocus();
}

void NameDialog::acceptName() {
    // The name exactly as typed; a refused one keeps the dialog open.
    if (nameDialogAccept(game_, field_->text().toStdString())) putAway();
}

void NameDialog::randomName() {
    nameDialogRandom(game_);
    putAway();
}

void NameDialog::putAway() {
    hide();
    // Without a window manager nobody else gives the keys back: the keyboard
    // focus would stay where the dialog left it (on the screen's root window)
    // and the game's keys would do nothing until the player clicked the window.
    owner_->activateWindow();
}

void NameDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        nameDialogDismiss(game_);
        putAway();
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace cw
