// Damage, MP damage and healing.
#include "battle/battle_log.h"
#include "battle/executor.h"
#include "battle/targets.h"
#include "shell/game_window.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace cw {
namespace {

constexpr int AbilityAttackUp = 0;
constexpr int AbilityMagicUp = 1;
constexpr int AbilityPhysicalGuard = 2;
constexpr int AbilityMagicGuard = 3;

// Equipment bonus entries read here.
constexpr int BonusBlock = 8;
constexpr int BonusBetterGuard = 9;
constexpr int BonusCritical = 10;

// The sound of an amount row by damage kind.
int hitSound(int kind) {
    if (kind == DmgPhysical) return 1;
    if (kind >= 1 && kind <= 9) return field("104/103/102/000/000/000/000/000/119/", kind);
    return 0;
}

}  // namespace

// Each listed target gets its own rolls and rows; the return names the last target that took
// damage and survived.
std::string btfnak(Window1& w, int actor, int targetCode, int line, int powerBonus, int spread,
                   int kind, int hitChance, int criticalChance, int retargetMode) {
    const bool hasActor = actor >= 0 && actor <= 19;
    std::string result;
    const std::string targets = btftage(w, targetCode, retargetMode);
    for (const char ch : targets) {
        const int t = static_cast<unsigned char>(ch);
        // Statistics and ability levels follow from save files, so the power and
        // the modifier are formed in 64 bits; every later step works in doubles.
        std::int64_t m = 0;
        int c = 0;
        std::int64_t p = powerBonus;
        if (hasActor) {
            // The actor's MoraleCurse sets m at -40 a point, so raised morale (negative) adds and
            // a curse subtracts; without an actor slot, p is the bonus alone and m starts at 0.
            m = -40 * std::int64_t{w.pbcijo(actor, MoraleCurse)};
            if (kind == DmgPhysical) {
                p = std::int64_t{w.pbcsta(actor, Attack)} + powerBonus;
                m += 30 * std::int64_t{w.pbcab(actor, AbilityAttackUp)};
            } else {
                p = std::int64_t{w.pbcsta(actor, Magic)} + powerBonus;
                m += 30 * std::int64_t{w.pbcab(actor, AbilityMagicUp)};
            }
        }

        i32 raw = 0;
        if (kind == DmgPhysical) {
            int d = w.pbcsta(t, Defence);
            m -= 30 * std::int64_t{w.pbcab(t, AbilityPhysicalGuard)};
            // A critical needs a positive chance and an actor, adds the actor's critical bonus to
            // the chance, raises power by 30 % and halves defence.
            if (criticalChance > 0 && hasActor) {
                if (w.rnd() * 100 < criticalChance + std::int64_t{w.pbcskill(actor, BonusCritical)}) {
                    c = 1;
                    p = toInt(p * 1.3);
                    d = toInt(d / 2.0);
                }
            }
            // E.g. p 50, d 20, spread 0, a roll term of 100 and a rate of 100: 40·100·100 =
            // 400000, which the scaling below turns into 20 at m 0.
            raw = toInt((p - d / 2.0) * (spread + 90 + w.rnd() * 20) * w.pbcztai(t, 0));
        } else if (kind == DmgHeal) {
            raw = toInt((p / 2.0) * (spread + 90 + w.rnd() * 20) * 100);
        } else {
            const int d = w.pbcsta(t, Magic);
            m -= 30 * std::int64_t{w.pbcab(t, AbilityMagicGuard)};
            const int element = (kind >= 1 && kind <= 3) ? w.pbcztai(t, kind) : 100;
            raw = toInt((p / 2.0 - d / 4.0) * (spread + 90 + w.rnd() * 20) * element);
        }

        // The modifier scales raw/20000 up by (120+m)/120 or down by 120/(120−m): a raw/20000 of
        // 120 gives 150 at m 30 and 90 at m -40.
        int amount = m >= 0 ? toInt((raw / 20000.0 * (120 + m)) / 120)
                            : toInt((raw / 20000.0 * 120) / (120 - m));
        // Guarding halves damage, or quarters it with the better-guard bonus; heals and kinds from
        // DmgHeal on are not cut.
        if (w.pbcsen(t, GuardFlag) > 0 && kind < DmgHeal)
            amount = w.pbcskill(t, BonusBetterGuard) > 0 ? toInt(amount / 4.0) : toInt(amount / 2.0);
        // An amount below 1 becomes 1 on half the rolls; otherwise the target gets the no-damage
        // line below.
        if (amount < 1 && w.rnd() * 2 < 1) amount = 1;

        if (w.rnd() * 100 >= hitChance) {
            btkekkadai(w, line, LogSystemLine, 2, 0, 0, 0, 0);
            continue;
        }
        if (amount <= 0) {
            btkekkadai(w, line, LogSubjectLine, 11, 0, t, 0, 0);
            continue;
        }
        // Heal and MP rows only log the amount; ShadowHP changes only for damage.
        if (kind == DmgHeal) {
            btkekkadai(w, line, LogAmount, 1, 118, t, amount, 0);
            continue;
        }
        if (kind == DmgMP) {
            btkekkadai(w, line, LogAmount, 2, 119, t, amount, 0);
            continue;
        }
        // Only damage that hit can be blocked, by a roll on the target's block bonus.
        if (w.rnd() * 100 < w.pbcskill(t, BonusBlock)) {
            btkekkadai(w, line, LogSubjectLine, 10, 33, t, 0, 0);
            continue;
        }
        // A critical logs its line first and pushes the amount and defeat rows one line down.
        if (c == 1) btkekkadai(w, line, LogSystemLine, 12, 18, 0, 0, 0);
        btkekkadai(w, line + c, LogAmount, 0, hitSound(kind), t, amount, 0);
        w.pbcsen(t, ShadowHP) = clampInt32(std::int64_t{w.pbcsen(t, ShadowHP)} - amount);
        if (!hanbc(w, t, 2)) {
            btkekkadai(w, line + 1 + c, LogDefeat, 0, 0, t, 0, 0);
        } else {
            result.assign(1, static_cast<char>(t));
            result.push_back(static_cast<char>(c));
        }
    }
    return result;
}

}  // namespace cw
