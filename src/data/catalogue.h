#pragma once
// Floor 2, the data: the game's built-in tables and rules (items, jobs,
// statistics, abilities, commands, achievements). It uses the shell and platform.
//
// The game's built-in tables and rules, one header each.

#include "data/abilities.h"
#include "data/achievements.h"
#include "data/commands.h"
#include "data/item_lists.h"
#include "data/items.h"
#include "data/jobs.h"
#include "data/stats.h"
#include "data/treasure.h"
#include "data/vocabulary.h"
