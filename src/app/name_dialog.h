#pragma once
// The name-entry dialog ("名称未設定"): a small window-modal dialog over the
// main window in which the player types the name of the adventurer being
// created, or takes a random name with its portrait and job. It is created at
// its first showing and only hidden afterwards; every showing fills the field
// with the name being edited and places the dialog beside the main window.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cw {

class Window1;

class NameDialog : public QDialog {
public:
    NameDialog(QWidget* owner, Window1& game);

    // Shows the dialog without blocking the event loop (the game's tick keeps
    // pacing while it is up).
    void showForName();

    QLineEdit* field() const { return field_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* randomButton() const { return random_; }

protected:
    // The close box dismisses the dialog; the window itself stays for the next showing.
    void closeEvent(QCloseEvent* event) override;
    // Neither button is a cancel button: Escape does nothing.
    void reject() override {}

private:
    void acceptName();
    void randomName();
    // Hides the dialog and makes the main window the active window again.
    void putAway();

    QWidget* owner_;
    Window1& game_;
    QLineEdit* field_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* random_ = nullptr;
};

}  // namespace cw
