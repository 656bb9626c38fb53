#pragma once
// The storage screen "倉庫": the stored items by category tab and page, the bag
// beneath them.

namespace cw {

class Window1;

// Paints the storage screen into BaseFrame and registers its regions; also
// repairs FocusKeyPos when the focused line has gone.
void paintStorageScreen(Window1& w);

// Lines on one page of storage tab `tab` (15 on the consumables tab, else 10).
int storagePageSize(int tab);

}  // namespace cw
