// Resolving 5 000 upper-case DOS names against one folder of mixed-case host names in
// one operation: the folder is listed once and each name found through the index.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_folder.h"
#include "platform/host_file_system.h"

namespace qm::bench {
namespace {

const int kNames = 5000;

const std::vector<std::string>& MixedCaseFolder() {
  static std::vector<std::string> dosNames = [] {
    std::vector<std::string> names;
    for (int i = 1; i <= kNames; ++i) {
      std::string n = std::to_string(i);
      std::string host = (i % 2 ? "Module_" : "mODULE_") + n + (i % 3 ? ".Bas" : ".bAS");
      WriteHostFile(BenchFolder() + "/Mixed/" + host, "x");
      names.push_back("C:\\MIXED\\MODULE_" + n + ".BAS");
    }
    return names;
  }();
  return dosNames;
}

void BM_ResolveMixedCaseNames(benchmark::State& state) {
  const std::vector<std::string>& names = MixedCaseFolder();
  HostFileSystem fs(nullptr, BenchFolder());
  fs.MapDrive('C', BenchFolder());
  int listings = 0;
  size_t found = 0;
  for (auto _ : state) {
    int before = fs.DirectoryListings();
    found = 0;
    {
      FileSystemOperation op(fs);
      for (const std::string& name : names) found += fs.Stat(name).has_value();
    }
    listings += fs.DirectoryListings() - before;
  }
  state.counters["found"] = static_cast<double>(found);
  // C:\ and C:\MIXED
  state.counters["listings_per_folder"] =
      static_cast<double>(listings) / static_cast<double>(state.iterations()) / 2;
  state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_ResolveMixedCaseNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm::bench
