#pragma once
// The five jobs (1 戦士, 2 騎士, 3 魔導士, 4 僧侶, 5 暗殺者): name, one-line
// description, growth grades and spell-slot count, the equipment categories the
// job may wear, and the abilities it may learn in the order they are listed.

#include <string>

namespace cw {

// One text of job `job` (1..5; any other job answers "" for every field):
//   field >= 300: entry field - 300 of the ability list ("000".."027", "-01" =
//     empty entry; "" past entry 29);
//   field 100..299: character field - 99 of the equipment permission string,
//     "1" or "0" for categories 0..33, "" beyond;
//   field 1..99: field n of the stat record: growth grades of HP, MP, attack,
//     defence, magic, speed (1..6), spell slots (7), and an unused 8th ("" beyond);
//   field -1: the description;
//   any other field: the name.
std::string datjob(int field, int job);

}  // namespace cw
