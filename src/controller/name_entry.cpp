// The name-entry dialog's side in the game: opening it pauses the tick, its
// buttons write the name (and for a random name the portrait and job) of the
// adventurer being created, and closing it resumes the tick.
#include "controller/controller.h"
#include "controller/handlers.h"

#include "shell/game_window.h"
#include "shell/sound.h"
#include "shell/text.h"

#include <array>

namespace cw {
namespace {

constexpr int LongestName = 6;

// Every portrait once; every job four times (1 戦士, 2 騎士, 3 魔導士, 4 僧侶, 5 暗殺者).
constexpr std::array<NamePreset, NamePresetCount> kPresets{{
    {"エルミナ", 6, 3},  {"ザイオン", 17, 3}, {"ローラン", 0, 2}, {"ガレス", 1, 2},
    {"セシリア", 2, 4},  {"アンセム", 3, 4},  {"ボルグ", 4, 1},   {"ダリオ", 5, 1},
    {"カゲロウ", 18, 5}, {"シェイド", 9, 5},  {"イグナス", 10, 2}, {"ヴァルド", 11, 2},
    {"ルミエル", 12, 4}, {"ノエル", 13, 4},  {"グラント", 14, 1}, {"ブレンダ", 15, 1},
    {"メルヴィ", 16, 3}, {"オルテガ", 7, 3}, {"ヤシャ", 8, 5},   {"ミスティ", 19, 5},
}};

void closeDialog(Window1& w) { w.ddd(LoopPaused) = 0; }

}  // namespace

const NamePreset& namePreset(int k) {
    return kPresets.at(static_cast<std::size_t>(k));
}

void openNameEntry(Window1& w) {
    w.ddd(LoopPaused) = 1;
    w.host().openNameDialog();
}

bool nameDialogAccept(Window1& w, const std::string& name) {
    const int n = lenChars(name);
    if (n < 1 || n > LongestName) {
        knoto(w, SoundRefused);
        return false;
    }
    w.gomi(EditName) = name;
    w.ddd(RedrawRequest) = 1;
    closeDialog(w);
    return true;
}

void nameDialogRandom(Window1& w) {
    const NamePreset& p = kPresets[static_cast<std::size_t>(toInt(w.rnd() * NamePresetCount)) % NamePresetCount];
    w.gomi(EditName) = p.name;
    w.ddd(CreatePortrait) = p.portrait;
    w.ddd(CreateJob) = p.job;
    w.ddd(RedrawRequest) = 1;
    closeDialog(w);
}

void nameDialogDismiss(Window1& w) { closeDialog(w); }

}  // namespace cw
