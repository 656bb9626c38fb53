#pragma once
// The game's built-in tables and rules, one header each.

#include "data/vocabulary.h"
#include "data/items.h"
#include "data/item_lists.h"
#include "data/treasure.h"
#include "data/jobs.h"
#include "data/stats.h"
#include "data/abilities.h"
#include "data/commands.h"
#include "data/achievements.h"
