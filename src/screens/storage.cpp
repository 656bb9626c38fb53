#include "screens/storage.h"

#include "shell/game_window.h"

namespace cw {

void paintStorageScreen(Window1&) {}
int storagePageSize(int tab) { return tab == 0 ? 15 : 10; }

}  // namespace cw
