#pragma once
// A game object set up for battle rules: combatants written straight into the
// battle records, scripted random draws, and the battle log as plain rows.

#include "fixture.h"

#include "battle/battle_log.h"
#include "battle/executor.h"
#include "shell/game_window.h"

#include <QFile>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace cw::test {

// One battle-log row: line, class, code, effect, subject, value.
struct Row {
    int line, cls, code, effect, subject, value;
    bool operator==(const Row&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "(" << r.line << ", " << r.cls << ", " << r.code << ", " << r.effect << ", "
              << r.subject << ", " << r.value << ")";
}

struct Fighter {
    int kind = 1;
    int hp = 100;
    int mp = 50;
    int attack = 40;
    int defence = 20;
    int magic = 30;
    int speed = 10;
};

struct BattleFixture : GameFixture {
    BattleFixture() {
        Window1& w = game();
        for (int s = 0; s < 20; ++s) {
            w.pbcsta(s, CombatantKind) = 0;
            for (int c = 0; c < 10; ++c) {
                w.pbcsen(s, c) = 0;
                w.pbcijo(s, c) = 0;
                w.pbcztai(s, c) = 100;
                w.pbcitai(s, c) = 100;
            }
            for (int a = 0; a < 50; ++a) w.pbcab(s, a) = 0;
            for (int e = 0; e < 20; ++e) w.pbcskill(s, e) = 0;
        }
        for (int r = 0; r < 20; ++r) w.pcom(r, QueueActor) = -1;
        w.ddd(BattleLogCount) = 0;
    }

    Window1& put(int slot, const Fighter& f, const std::string& name = "") {
        Window1& w = game();
        w.pbcsta(slot, CombatantKind) = f.kind;
        w.pbcsta(slot, MaxHP) = f.hp;
        w.pbcsta(slot, HP) = f.hp;
        w.pbcsta(slot, MaxMP) = f.mp;
        w.pbcsta(slot, MP) = f.mp;
        w.pbcsta(slot, Attack) = f.attack;
        w.pbcsta(slot, Defence) = f.defence;
        w.pbcsta(slot, Magic) = f.magic;
        w.pbcsta(slot, Speed) = f.speed;
        w.pbcsen(slot, ShadowHP) = f.hp;
        w.pbct(slot, CombatantName) = name.empty() ? "S" + std::to_string(slot) : name;
        return w;
    }

    // Shadow HP as the executor sets it at the start of an action.
    void shadow() {
        for (int s = 0; s < 20; ++s) game().pbcsen(s, ShadowHP) = game().pbcsta(s, HP);
    }

    void draws(std::initializer_list<double> v) { random.push(v); }

    std::vector<Row> rows() {
        std::vector<Row> out;
        Window1& w = game();
        for (int k = 0; k < LogRows && w.pkekka(k, MessageLine) != 0; ++k)
            out.push_back({w.pkekka(k, MessageLine), w.pkekka(k, LogClass), w.pkekka(k, LogCode),
                           w.pkekka(k, LogEffect), w.pkekka(k, LogSubject), w.pkekka(k, LogValue)});
        return out;
    }

    // Links the built content (cave maps, sounds, pictures) into the root folder.
    void linkContent() {
        for (const char* sub : {"fdat", "resources"})
            QFile::link(QStringLiteral(CW_BUILD_DIR "/") + sub, dir.path() + "/" + sub);
    }

    // The sound numbers started since the last call.
    std::vector<int> soundsPlayed() {
        std::vector<int> out;
        for (const auto& p : sound.played) {
            const QString name = p.file.section('/', -1);  // "otoNN.wav"
            out.push_back(name.mid(3, name.size() - 7).toInt());
        }
        sound.played.clear();
        return out;
    }

    // Writes row r of the action queue.
    void queueRow(int r, int actor, int command, int target = 10) {
        Window1& w = game();
        w.pcom(r, QueueActor) = actor;
        w.pcom(r, QueueCommand) = command;
        w.pcom(r, QueueTarget) = target;
    }

    // Runs one action as the only row of a fresh queue.
    void runOnly(int actor, int command, int target) {
        Window1& w = game();
        for (int r = 0; r < 20; ++r) w.pcom(r, QueueActor) = -1;
        queueRow(0, actor, command, target);
        w.ddd(ActionCursor) = 0;
        btfms(w);
    }

    // Starts a log the way the executor does, for rules called on their own.
    void freshLog() {
        clearBattleLog(game());
        shadow();
    }
};

}  // namespace cw::test
