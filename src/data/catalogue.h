#pragma once
// The game's built-in tables and rules, one header each.

#include "data/vocabulary.h"
