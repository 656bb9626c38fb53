// The bonus and effect texts of items, exactly as the lists and tooltips show them.
#include "fixture.h"
#include "screens/item_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cw {
namespace {

struct ItemTextCase {
    int item;
    std::vector<std::string> bonuses;
    std::string effect;
};

class ItemTexts : public ::testing::Test {
protected:
    test::GameFixture f;
    Window1& w = f.game();
};

TEST_F(ItemTexts, CatalogueItems) {
    const std::vector<ItemTextCase> cases = {
        // Equipment: bonuses in the order attack, defence, HP, MP, magic, speed.
        {1, {"攻+7"}, ""},
        {21, {"攻+6", "MP+2"}, ""},
        {46, {"攻+8", "MP+15"}, "付得：士気"},
        {86, {"防+13", "魔+9"}, "耐性：呪詛"},
        {6, {"攻+15"}, "付加：炎"},
        {8, {"攻+32"}, "付加：眠り"},
        {279, {"攻+5"}, "付加：再攻撃"},
        {9, {"攻+65"}, "命中率-18%"},
        {107, {"防+14", "魔+23"}, "MP消費-15%"},
        {109, {"防+26", "魔+42"}, "MP消費-40%"},
        {69, {"防+42"}, "ダメージ無効+15%"},
        {131, {"攻+11"}, "必殺率+10%"},
        {66, {"防+15"}, "炎耐性+50%"},
        {49, {"攻+5", "MP+42"}, "全体攻撃"},
        {264, {"攻+8", "MP+3"}, "同種攻撃"},
        // Spell books: the cost of their spell and its description.
        {181, {"MP:4"}, "攻撃：単体【炎】"},
        // Consumables: the catalogue's uses joined to the template.
        {301, {}, "1回復：単体(小)"},
        {303, {}, "9回復：単体(微)"},
        {312, {}, "3MP回復：単体(小)"},
        {304, {}, "1回復：全体(中)"},
        {305, {}, "1回復：単体(大)"},
        {307, {}, "1回復：全体(特大)"},
        {321, {}, "2戦闘離脱　100%"},
        {331, {}, "2回座標確認"},
        {341, {}, "1回攻撃：単体【炎】"},
        {343, {}, "1回攻撃：同種【雷】"},
        {342, {}, "1回攻撃：全体【氷】"},
        {361, {}, "2回付得：士気(単体)"},
        {371, {}, "5回付加：呪詛(単体)"},
        {372, {}, "2回付加：眠り(単体)"},
        {362, {}, "2異常回復：単体"},
        {381, {}, "1回復活：単体(微)"},
        {382, {}, "1回復活：単体(中)"},
        {383, {}, "1回復活：単体(全快)"},
        {391, {}, "1回　洞窟から帰還"},
        // Anything else (here a number the catalogue does not know) has neither.
        {999, {}, ""},
    };
    for (const ItemTextCase& c : cases) {
        EXPECT_EQ(ItemBonusTexts(w, c.item), c.bonuses) << "item " << c.item;
        EXPECT_EQ(ItemEffectText(w, c.item), c.effect) << "item " << c.item;
    }
}

TEST_F(ItemTexts, EquipmentEffectsOutsideTheCatalogue) {
    struct Case {
        int code, value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 50, ""},
        {-3, 0, ""},
        {13, 0, "命中率+0%"},
        {20, -18, "物理耐性-18%"},
        {22, 100, "氷耐性+100%"},
        {11, 0, "防御強化"},
        {6, 4, "付加：魔封"},
        {24, 1, "耐性：士気"},
        {25, 0, "同種攻撃"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipmentEffectText(w, c.code, c.value), c.text) << "code " << c.code << " value " << c.value;
}

TEST_F(ItemTexts, ConsumableTemplatesAndMagnitudeBoundaries) {
    struct Case {
        int uses, code, power;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1, 0, 10, "1回復：単体(微)"},
        {1, 0, 11, "1回復：単体(小)"},
        {1, 0, 20, "1回復：単体(小)"},
        {1, 0, 30, "1回復：単体(中)"},
        {1, 5, 40, "1MP回復：全体(大)"},
        {1, 5, 41, "1MP回復：全体(特大)"},
        {5, 7, 0, "5回攻撃：単体【炎】"},
        {3, 10, 0, "3回攻撃：同種【無】"},
        {3, 17, 0, "3回攻撃：全体【雷】"},
        {2, 19, 3, "2回付得：魔封(同種)"},
        {2, 20, 2, "2回付得：眠り(全体)"},
        {2, 22, 0, "2回付加：士気(同種)"},
        {2, 23, 3, "2回付加：魔封(全体)"},
        {1, 25, 0, "1異常回復：同種"},
        {1, 26, 0, "1異常回復：全体"},
        // Without a template the number of uses stands alone.
        {1, 27, 0, "1"},
        {1, 27, 4, "1"},
        {4, 29, 0, "4"},
        {4, -1, 0, "4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(consumableEffectText(w, c.uses, c.code, c.power), c.text) << "code " << c.code;
}

}  // namespace
}  // namespace cw
