#pragma once
// The game's built-in tables and rules, one header each.

#include "data/vocabulary.h"
#include "data/items.h"
#include "data/item_lists.h"
#include "data/treasure.h"
#include "data/achievements.h"
