/*
 * Permutes 0..n-1 in place, then shifts the values to slot numbers, which leaves 0 free to mean no
 * tile.
 */
#include "path_sums/tray_order.h"

#include <algorithm>
#include <utility>

namespace path_rules {

TrayOrder shuffledTray(int tileCount, const rules::RandomSource& random) {
  const int n = std::clamp(tileCount, 0, kMaxTiles);
  TrayOrder order{};
  for (int j = 0; j < n; ++j) order[j] = j;
  // An entry may swap with itself; without that some orders could not occur.
  for (int j = n - 1; j >= 1; --j) std::swap(order[j], order[random() % static_cast<std::uint32_t>(j + 1)]);
  for (int j = 0; j < n; ++j) order[j] += 1;
  return order;
}

}  // namespace path_rules
