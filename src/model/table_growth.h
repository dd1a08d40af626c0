// Growing a project table as the files are entered one after the other.
#pragma once

#include <algorithm>

#include "model/table.h"

namespace qm {

// Room in table for n more entries, the entries of file fileIndex of fileCount. A table
// that must grow takes what the files entered so far forecast for the whole project, at
// least double its need and at most 16 times, never above limit: growing by doubling
// alone copied a large project's tables many times over, each time into memory the
// system had to map first.
template <typename T>
void ReserveByForecast(Table<T>& table, long long n, int fileIndex, int fileCount, long long limit) {
  const long long needed = static_cast<long long>(table.Count()) + n;
  if (needed <= table.Capacity() || needed > limit) return;
  const long long forecast = needed * fileCount / std::max(fileIndex, 1) * 9 / 8;
  const long long room = std::min(std::clamp(forecast, 2 * needed, 16 * needed), limit);
  table.Reserve(static_cast<int>(room));
}

}  // namespace qm
