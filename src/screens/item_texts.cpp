// The bonus and effect texts of an item, read from its catalogue record.
#include "screens/item_texts.h"

#include "data/commands.h"
#include "data/items.h"
#include "data/vocabulary.h"
#include "shell/game_window.h"
#include "shell/text.h"

namespace cw {

namespace {

// Vocabulary kinds these texts use.
constexpr int VocEffectLabel = 9;
constexpr int VocStatus = 10;
constexpr int VocAttackRange = 11;
constexpr int VocShortStat = 13;
constexpr int VocElement = 15;
constexpr int VocMagnitude = 16;

// Values of catalogue field 1, the item kind; for equipment, field 9 holds the effect code, and
// EffectSpellBook marks a spell book.
constexpr int KindEquipment = 1;
constexpr int KindConsumable = 2;
constexpr int EffectSpellBook = 1;

// Every catalogue field is fetched with datitem and converted with ival; n picks the field.
int itemField(int item, int n) { return ival(datitem(n, item)); }

// The text of a consumable effect that follows its number of uses; `known`
// turns false for a code without a template.
std::string consumableTemplate(Window1& w, int code, int power, bool& known) {
    // known is set first so each returning case leaves it true, and only the fall-through paths
    // reach the false below. Code 27 with a power other than 1 to 3 counts as having no template.
    known = true;
    const auto element = [&](int e) { return datstr(w, VocElement, e); };
    const auto status = [&](int s) { return datstr(w, VocStatus, s); };
    const auto magnitude = [&] { return datstr(w, VocMagnitude, power); };
    switch (code) {
    case 0: return "回復：単体(" + magnitude() + ")";
    case 1: return "回復：全体(" + magnitude() + ")";
    case 2: return "戦闘離脱　100%";
    case 3: return "回座標確認";
    case 4: return "MP回復：単体(" + magnitude() + ")";
    case 5: return "MP回復：全体(" + magnitude() + ")";
    case 6: case 7: case 8: case 9:
        // Each group of four codes indexes the element vocabulary from 0: code 8 and code 16 both
        // name element 2.
        return "回攻撃：単体【" + element(code - 6) + "】";
    case 10: case 11: case 12: case 13:
        return "回攻撃：同種【" + element(code - 10) + "】";
    case 14: case 15: case 16: case 17:
        return "回攻撃：全体【" + element(code - 14) + "】";
    case 18: return "回付得：" + status(power) + "(単体)";
    case 19: return "回付得：" + status(power) + "(同種)";
    case 20: return "回付得：" + status(power) + "(全体)";
    case 21: return "回付加：" + status(power) + "(単体)";
    case 22: return "回付加：" + status(power) + "(同種)";
    case 23: return "回付加：" + status(power) + "(全体)";
    case 24: return "異常回復：単体";
    case 25: return "異常回復：同種";
    case 26: return "異常回復：全体";
    case 27:
        if (power == 1) return "回復活：単体(微)";
        if (power == 2) return "回復活：単体(中)";
        if (power == 3) return "回復活：単体(全快)";
        break;
    case 28: return "回　洞窟から帰還";
    default: break;
    }
    known = false;
    return {};
}

}  // namespace

// Returns "" for code 0 or below before any lookup. A spell book describes the command numbered
// value, and the other codes start from their effect-label word.
std::string equipmentEffectText(Window1& w, int code, int value) {
    const auto label = [&] { return datstr(w, VocEffectLabel, code); };
    if (code <= 0) return {};
    switch (code) {
    case EffectSpellBook: return datcom(-1, value);
    // These codes name a status, with the value counting from 1: value 3 names status 2.
    case 6: case 7: case 24: return label() + datstr(w, VocStatus, value - 1);
    case 9: case 10: case 12: case 13: case 20: case 21: case 22: case 23:
        // A plus sign is added only for zero and above: value 15 gives the label followed by
        // "+15%".
        return label() + (value >= 0 ? "+" : "") + str(value) + "%";
    case 25: return datstr(w, VocAttackRange, value);
    default: return label();
    }
}

// Example: 5 uses with code 6 give "5" followed by the code-6 template, while a code with no
// template, such as 40, gives just "5".
std::string consumableEffectText(Window1& w, int uses, int code, int power) {
    bool known = false;
    const std::string tail = consumableTemplate(w, code, power, known);
    return known ? str(uses) + tail : str(uses);
}

std::vector<std::string> ItemBonusTexts(Window1& w, int item) {
    std::vector<std::string> texts;
    if (itemField(item, 1) != KindEquipment) return texts;
    // A spell book shows one text, the MP read from field 4 of the command in field 10, instead of
    // stat bonuses.
    if (itemField(item, 9) == EffectSpellBook) {
        texts.push_back("MP:" + str(ival(datcom(4, itemField(item, 10)))));
        return texts;
    }
    // Attack and defence first, the order a buyer reads them in.
    for (const int stat : {2, 3, 0, 1, 4, 5}) {
        // Stat s is read from field 3 + s, so this order reads fields 5, 6, 3, 4, 7 and 8; bonuses
        // of zero or less are left out.
        const int bonus = itemField(item, 3 + stat);
        if (bonus > 0) texts.push_back(datstr(w, VocShortStat, stat) + "+" + str(bonus));
    }
    return texts;
}

std::string ItemEffectText(Window1& w, int item) {
    const int kind = itemField(item, 1);
    // Equipment passes its effect code and value from fields 9 and 10; a consumable passes its
    // uses, code and power from fields 4, 5 and 6.
    if (kind == KindEquipment) return equipmentEffectText(w, itemField(item, 9), itemField(item, 10));
    if (kind != KindConsumable) return {};
    return consumableEffectText(w, itemField(item, 4), itemField(item, 5), itemField(item, 6));
}

}  // namespace cw
