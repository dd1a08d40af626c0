// The binary search of the sorted name tables: a step that starts at the largest power
// of two not above the entry count and halves, so that which of two equal names is
// found depends only on the table's order.
#pragma once

namespace qm {

// Searches entries 1..n; compareAt(pos) is below, equal to or above 0 as entry pos sorts
// before, equals or sorts after the name sought. Returns the position found, or 0.
template <typename CompareAt>
int PowerOfTwoSearch(int n, CompareAt compareAt) {
  if (n <= 0) return 0;
  int step = 1;
  while (step <= n / 2) step *= 2;
  int pos = step;
  for (;;) {
    const int c = compareAt(pos);
    if (c == 0) return pos;
    if (c > 0) {
      step /= 2;
      pos -= step;
    } else {
      do step /= 2;
      while (step != 0 && pos + step > n);
      pos += step;
    }
    if (step == 0) return 0;
  }
}

}  // namespace qm
