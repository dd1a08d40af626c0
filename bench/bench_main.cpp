// Runs the benchmarks and states the growth of project reading from 500 to 5 000
// entries against its limit.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> realTime;
  std::map<std::string, bool> read;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, aggregate rows such as the mean arrive here too; only measured runs are
      // kept, a later one replacing an earlier one of the same name.
      if (run.run_type != Run::RT_Iteration) continue;
      realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
      auto counter = run.counters.find("read");
      // A benchmark without the counter is stored as not read.
      read[run.benchmark_name()] = counter != run.counters.end() && counter->second.value > 0;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string small = "BM_ReadProjectFile/500", large = "BM_ReadProjectFile/5000";
  int status = 0;
  // A filter that leaves out either size gives no ratio, and the exit status stays 0.
  if (reporter.realTime.count(small) && reporter.realTime.count(large)) {
    if (!reporter.read[small] || !reporter.read[large]) {
      std::cout << "The project reader did not read the generated projects: no time ratio.\n";
      status = 2;
    } else {
      // Linear growth gives 10, so the limit leaves a tenth to spare: 20 ms and 210 ms give 10.5
      // and pass, 20 ms and 230 ms give 11.5 and exit with 2.
      double ratio = reporter.realTime[large] / reporter.realTime[small];
      std::cout << "Project of 5000 entries / 500 entries: time ratio " << ratio << " (limit 11): "
                << (ratio <= 11 ? "ok" : "TOO SLOW") << "\n";
      status = ratio <= 11 ? 0 : 2;
    }
  }
  benchmark::Shutdown();
  return status;
}
