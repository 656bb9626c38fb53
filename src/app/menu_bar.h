#pragma once
// The application's menu bar: "ファイル" (quit), "編集" (the standard editing
// items; the game attaches nothing to them) and "音量" (the five volume items).

#include <QMenuBar>
#include <array>
#include <functional>

class QAction;

namespace cw {

class MenuBar1 : public QMenuBar {
public:
    explicit MenuBar1(QWidget* parent = nullptr);

    // Volume item i (0..4), named "musicvol" with index i; null outside 0..4.
    QAction* musicvol(int i) const;
    // Moves the single check mark to volume item i (none outside 0..4).
    void checkVolumeItem(int i);

    // Called with the item's index when a volume item is chosen.
    std::function<void(int)> onVolume;
    // Called when "終了" is chosen.
    std::function<void()> onQuit;

private:
    void Untitled0();  // "ファイル"
    void Untitled1();  // "編集"
    void Untitled2();  // "音量"
    QAction* addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& key = {});

    std::array<QAction*, 5> volume_{};
};

}  // namespace cw
