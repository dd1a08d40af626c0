// Reading a generated .VBP whose files all exist, named in upper case in the project and
// in mixed case on disk, through the host file system: the time should grow with the
// number of entries (5 000 at most 11 times 500), and each folder is listed once.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "analysis/open_project.h"
#include "bench_services.h"
#include "model/context.h"

namespace qm::bench {
namespace {

// The project's folders: its own and three below it.
const int kProjectFolders = 4;

// Writes PROJn\BIG.VBP with entries entries (forms with .FRX, modules, classes) and
// returns its DOS path on drive C:, which maps the benchmark folder.
std::string GenerateProject(int entries) {
  static std::map<int, std::string> made;
  if (auto it = made.find(entries); it != made.end()) return it->second;
  std::string folder = "Proj" + std::to_string(entries);
  std::string root = BenchFolder() + "/" + folder;
  std::string vbp = "Type=Exe\r\n";
  for (int i = 1; i <= entries; ++i) {
    std::string n = std::to_string(i);
    switch (i % 3) {
      case 0:
        vbp += "Form=FORMS\\FRMMAIN" + n + ".FRM\r\n";
        WriteHostFile(root + "/Forms/frmMain" + n + ".frm", "VERSION 4.00\r\nBegin VB.Form frmMain" + n + "\r\nEnd\r\n");
        WriteHostFile(root + "/Forms/frmMain" + n + ".frx", std::string(64, '\0'));
        break;
      case 1:
        vbp += "Module=Module" + n + "; MODULES\\MODULE" + n + ".BAS\r\n";
        WriteHostFile(root + "/Modules/Module" + n + ".Bas", "Attribute VB_Name = \"Module" + n + "\"\r\n");
        break;
      default:
        vbp += "Class=Class" + n + "; CLASSES\\CLASS" + n + ".CLS\r\n";
        WriteHostFile(root + "/Classes/class" + n + ".cls", "VERSION 1.0 CLASS\r\n");
        break;
    }
  }
  vbp += "Startup=\"frmMain3\"\r\nName=\"Big\"\r\n";
  WriteHostFile(root + "/Big.vbp", vbp);
  std::string dos = "C:\\PROJ" + std::to_string(entries) + "\\BIG.VBP";
  made[entries] = dos;
  return dos;
}

void BM_ReadProjectFile(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  std::string project = GenerateProject(entries);
  BenchServices services;
  HostFileSystem& fs = services.fs;
  auto ctx = services.NewContext();

  int listings = 0;
  bool read = false;
  for (auto _ : state) {
    ResetProject(*ctx);
    int before = fs.DirectoryListings();
    {
      FileSystemOperation op(fs);
      read = ReadProjectFile(*ctx, project);
    }
    listings += fs.DirectoryListings() - before;
    benchmark::DoNotOptimize(ctx->FileCount());
  }
  state.counters["read"] = read ? 1 : 0;
  state.counters["files"] = ctx->FileCount();
  // C:\ and the project's folders; at most one listing of each per reading.
  state.counters["listings_per_folder"] =
      static_cast<double>(listings) / static_cast<double>(state.iterations()) / (kProjectFolders + 1);
  state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ReadProjectFile)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm::bench
