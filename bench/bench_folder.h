// Generated project trees on a real temporary folder, shared by the benchmarks and
// removed when the benchmark program ends.
#pragma once

#include <string>

namespace qm::bench {

// A fresh folder for this run of the benchmarks; removed at exit.
const std::string& BenchFolder();
// Writes a file, creating its folders.
void WriteHostFile(const std::string& path, const std::string& bytes);

}  // namespace qm::bench
