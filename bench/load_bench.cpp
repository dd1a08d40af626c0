// Whole analyses (both phases, as quillmap-cli runs them) of generated Visual Basic 3
// projects: procedures in one file and spread over files. The time per procedure
// should stay flat as the counts double; "peak_mb" is the process's peak resident size
// so far, to hold against "source_mb" (at most 4 times it plus 50 MB).
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "analysis/open_project.h"
#include "bench_services.h"
#include "model/context.h"

namespace qm::bench {
namespace {

struct Generated {
  std::string dosProject;
  double sourceBytes = 0;
};

// LOADp_f\P.MAK with f modules of p / f procedures each; each procedure keeps a local
// and calls the next one of its module.
Generated GenerateLoadProject(int procedures, int files) {
  static std::map<std::pair<int, int>, Generated> made;
  if (auto it = made.find({procedures, files}); it != made.end()) return it->second;
  const std::string folder = "LOAD" + std::to_string(procedures) + "_" + std::to_string(files);
  const std::string root = BenchFolder() + "/" + folder;
  Generated g;
  std::string mak;
  const int each = procedures / files;
  for (int f = 1; f <= files; ++f) {
    const std::string m = "M" + std::to_string(f) + "_";
    std::string module;
    for (int p = 1; p <= each; ++p)
      module += "Sub " + m + std::to_string(p) + " ()\r\n    Dim n As Integer\r\n    n = n + 1\r\n    " + m +
                std::to_string(p % each + 1) + "\r\nEnd Sub\r\n";
    const std::string name = "MOD" + std::to_string(f) + ".BAS";
    WriteHostFile(root + "/" + name, module);
    g.sourceBytes += static_cast<double>(module.size());
    mak += name + "\r\n";
  }
  WriteHostFile(root + "/P.MAK", mak);
  g.dosProject = "C:\\" + folder + "\\P.MAK";
  made[{procedures, files}] = g;
  return g;
}

double PeakResidentMegabytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Analyse(benchmark::State& state, int procedures, int files) {
  Generated project = GenerateLoadProject(procedures, files);
  BenchServices services;
  bool complete = false;
  for (auto _ : state) {
    auto ctx = services.NewContext();
    OpenProject(*ctx, project.dosProject);
    complete = ctx->status.Processed_OK;
    benchmark::DoNotOptimize(ctx->ProcCount());
  }
  state.counters["complete"] = complete ? 1 : 0;
  state.counters["source_mb"] = project.sourceBytes / (1024.0 * 1024.0);
  state.counters["peak_mb"] = PeakResidentMegabytes();
  state.SetItemsProcessed(state.iterations() * procedures);
}

void BM_ProceduresInOneFile(benchmark::State& state) {
  Analyse(state, static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_ProceduresInOneFile)->Arg(40000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMillisecond);

void BM_ProceduresInThousandFiles(benchmark::State& state) {
  Analyse(state, static_cast<int>(state.range(0)), 1000);
}
BENCHMARK(BM_ProceduresInThousandFiles)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace qm::bench
