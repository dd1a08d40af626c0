// Times one analysis in the desktop program's main window (its MainView, its event
// pump) and, with --headless, the same analysis in the same process with nothing shown:
//   desktop_analysis_bench [--threads N] [MODE] PROJECT.VBP   (QT_QPA_PLATFORM=offscreen
//   or a display; the analysis on the cores available unless --threads says otherwise)
// --window-only keeps the window's view without the event pump, --pump-only the pump
// without the view: which of the two the desktop's extra time goes to. --compare N runs
// both N times in turn in one process and prints the medians and the ratios. --stop N
// runs N analyses in the window, each stopped by a click on Stop at another point of a
// complete analysis's time, and prints how long each took to show "User Break". A single
// run and --stop also print the longest stretches in which the analysis did not offer
// to handle events, and where they were.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/open_project.h"
#include "app/desktop/desktop_program.h"
#include "app/startup_paths.h"
#include "platform/allocator_tuning.h"
#include "platform/available_cores.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "pump_gaps.h"
#include "stop_latency.h"

// The time the analysis spent running, without the time it waited (for the disk, for
// the reader thread): tells a slower window from a noisy machine.
static double MainThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int main(int argc, char** argv) {
  qm::TuneAllocatorForLargeTables();
  QApplication app(argc, argv);
  // QUILLMAP_PUMP_MS replaces the event pump's interval: under a profiler that slows
  // the run a hundredfold, a hundredfold interval keeps the number of pumps real.
  const char* pumpMs = std::getenv("QUILLMAP_PUMP_MS");
  std::vector<std::string> args(argv + 1, argv + argc);
  // --threads N first: the analysis on N threads (else on the cores available, as both
  // programs run it).
  int threads = qm::AvailableCores();
  if (args.size() > 2 && args[0] == "--threads") {
    threads = std::max(1, std::atoi(args[1].c_str()));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) {
    std::fprintf(stderr,
                 "usage: desktop_analysis_bench [--threads N] [--headless | --window-only | "
                 "--pump-only | --compare N | --stop N] PROJECT\n");
    return 2;
  }
  const std::string mode = args.size() > 1 ? args[0] : "";
  const int compareRuns = mode == "--compare" && args.size() > 2 ? std::atoi(args[1].c_str()) : 0;
  const int stopRuns = mode == "--stop" && args.size() > 2 ? std::atoi(args[1].c_str()) : 0;
  const bool headless = mode == "--headless";
  const bool shows = !headless && mode != "--pump-only";
  const bool pumps = !headless && mode != "--window-only";
  const std::string projectArg = args.back();
  qm::PathEnvironment env = qm::PathEnvironment::FromProcess();
  qm::ProgramPaths paths = qm::DiscoverProgramPaths(env);
  qm::IniFile settings(qm::SettingsFilePath("", env, paths.startDir));
  qm::HostFileSystem fs(&settings);
  qm::QtDialogs dialogs(fs);
  qm::QtEventPump events = pumpMs ? qm::QtEventPump(std::atoi(pumpMs)) : qm::QtEventPump();
  // A large project may fill the reference table; its message is answered at once, as
  // the command line answers it, so that the time is the analysis's own.
  qm::Context ctx;
  ctx.svc.fs = &fs;
  ctx.svc.settings = &settings;
  ctx.svc.dialogs = &dialogs;
  qm::NullEventPump noEvents;
  // Between the analysis and the window's pump, except in the timed comparison: notes
  // the stretches in which the analysis did not offer to pump.
  qm::bench::PumpGapRecorder gaps(events, ctx.status);
  qm::EventPump* windowPump = compareRuns > 0 ? static_cast<qm::EventPump*>(&events) : &gaps;
  ctx.svc.events = pumps ? windowPump : &noEvents;
  qm::SetProgramFolders(ctx.svc, fs, paths);
  ctx.run.threads = threads;
  // Wired as the desktop's main wires it: the report commands take part in an analysis.
  qm::DesktopProgram program(ctx);
  qm::MainWindow& window = program.window();
  dialogs.SetParent(&window);
  qm::MainView nothingShown;
  ctx.svc.view = shows ? static_cast<qm::MainView*>(&window) : &nothingShown;
  if (!headless) window.show();
  QApplication::processEvents();

  auto project = fs.ToDosPath(projectArg);
  if (!project) return 1;
  // A timer that fires as often as it can: the longest time between two of its shots
  // during the analysis is the longest a click on Stop could have waited.
  QTimer ticker;
  std::chrono::steady_clock::time_point lastTick;
  double longestWait = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    auto now = std::chrono::steady_clock::now();
    longestWait = std::max(longestWait, std::chrono::duration<double>(now - lastTick).count());
    lastTick = now;
  });
  auto analyse = [&](bool windowShows, bool pumpRuns, double& wall, double& cpu) {
    ctx.svc.view = windowShows ? static_cast<qm::MainView*>(&window) : &nothingShown;
    ctx.svc.events = pumpRuns ? windowPump : &noEvents;
    for (int i = 0; i < 8; ++i) dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    auto start = std::chrono::steady_clock::now();
    lastTick = start;
    longestWait = 0;
    ticker.start(1);
    gaps.Start();
    const double cpuStart = MainThreadCpuSeconds();
    bool read = qm::OpenProject(ctx, *project);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = MainThreadCpuSeconds() - cpuStart;
    ticker.stop();
    QApplication::processEvents();
    return read && ctx.status.Processed_OK;
  };

  if (stopRuns > 0) {
    double complete = 0, cpu = 0;
    if (!analyse(true, true, complete, cpu)) return 1;
    gaps.Print(10, 12);
    std::vector<qm::bench::StopSample> samples;
    for (int k = 0; k < stopRuns; ++k) {
      double clickAt = complete * (k + 0.5) / stopRuns;
      samples.push_back(qm::bench::StopOnce(ctx, window, clickAt, [&] {
        for (int i = 0; i < 8; ++i) dialogs.QueueAnswer(qm::MessageAnswer::Ok);
        return qm::OpenProject(ctx, *project);
      }));
    }
    std::printf("complete analysis %.3f s\n", complete);
    qm::bench::PrintStopLatencies(samples);
    return 0;
  }

  if (compareRuns > 0) {
    // Both kinds of run in turn in one process, which goes first alternating: the
    // machine's drift between processes (another core, a colder cache) and the order
    // do not enter the ratios. Each pair gives a ratio; their median and spread are
    // printed, of the wall time and of the main thread's time.
    std::vector<double> desktop, headlessRuns, wallRatios, cpuRatios;
    for (int i = 0; i < compareRuns; ++i) {
      double desktopWall = 0, desktopCpu = 0, headlessWall = 0, headlessCpu = 0;
      bool ok = i % 2 == 0 ? analyse(true, true, desktopWall, desktopCpu) &&
                                 analyse(false, false, headlessWall, headlessCpu)
                           : analyse(false, false, headlessWall, headlessCpu) &&
                                 analyse(true, true, desktopWall, desktopCpu);
      if (!ok) return 1;
      desktop.push_back(desktopWall);
      headlessRuns.push_back(headlessWall);
      wallRatios.push_back(desktopWall / headlessWall);
      cpuRatios.push_back(desktopCpu / headlessCpu);
    }
    auto sorted = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    auto median = [&](const std::vector<double>& v) { return sorted(v)[v.size() / 2]; };
    // "median (lowest, quartiles, highest)" of a ratio over the pairs.
    auto spread = [&](const std::vector<double>& ratios) {
      std::vector<double> v = sorted(ratios);
      char text[96];
      std::snprintf(text, sizeof text, "%.3f (%.3f, %.3f-%.3f, %.3f)", v[v.size() / 2], v.front(),
                    v[v.size() / 4], v[(3 * v.size()) / 4], v.back());
      return std::string(text);
    };
    std::printf("desktop %.3f s, headless %.3f s (medians of %d); desktop/headless per pair, median "
                "(lowest, quartiles, highest): wall %s, main thread %s\n",
                median(desktop), median(headlessRuns), compareRuns, spread(wallRatios).c_str(),
                spread(cpuRatios).c_str());
    return 0;
  }

  double seconds = 0, cpuSeconds = 0;
  bool complete = analyse(shows, pumps, seconds, cpuSeconds);
  std::printf("%s analysis: %.3f s, main thread cpu %.3f s, longest wait for events %.0f ms (%s)\n",
              headless ? "headless" : mode.empty() ? "desktop" : mode.c_str() + 2, seconds, cpuSeconds,
              longestWait * 1e3, complete ? "complete" : "incomplete");
  if (pumps) gaps.Print(10, 12);
  return complete ? 0 : 1;
}
