#pragma once
// The game loop: the tick, the mouse handlers, the keyboard poll and hit-test
// dispatch, start-up and shutdown. It may use every floor below it (platform,
// shell, data, cave, encounters, map tool, screens, battle, controller); the two
// front ends (the Qt window and the script driver) reach the game through here.

#include "controller/controller.h"  // the name-entry dialog's answers
#include "game/input.h"
#include "game/startup.h"
#include "game/tick.h"
#include "shell/game_window.h"
#include "shell/sound.h"  // the volume menu
