// The settings file over any bytes: read, written and read back from the disk.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz_context.h"
#include "platform/ini_file.h"

namespace {

// The static initialiser runs on the first call alone, so a process makes one directory and later
// inputs reuse the same file in it.
std::string FilePath() {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillmap-fuzz-XXXXXX";
    if (!::mkdtemp(dir.data())) std::abort();
    return dir + "/QUILLMAP.INI";
  }();
  return path;
}

// Aborts instead of returning a failure, because the fuzzer takes a crash, not a return value, as
// a finding.
void Expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "settings read-back: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string path = FilePath();
  // Truncation drops what the previous input left, and the temporary stream closes at the end of
  // this statement, before IniFile opens the path.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << qm::fuzz::Bytes(data, size);
  {
    qm::IniFile ini(path);
    ini.Read("Output", "Gray");
    ini.Read("Drives", "C");
    ini.Write("Fuzz", "Key", "first value");
    Expect(ini.Read("Fuzz", "Key") == "first value", "in memory");
    ini.Write("Output", "Gray", "-1");
    Expect(ini.Read("Output", "Gray") == "-1", "an existing section in memory");
  }
  // A new object has none of the first one's memory.
  qm::IniFile again(path);
  Expect(again.ReadError().empty(), "the written file reads");
  Expect(again.Read("Fuzz", "Key") == "first value", "from the file");
  Expect(again.Read("Output", "Gray") == "-1", "an existing section from the file");
  return 0;
}
