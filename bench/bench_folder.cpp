/*
 * Makes one uniquely named directory at the first BenchFolder call and hands out its path; a
 * function-local static owns it, so the tree is deleted at normal exit.
 */
#include "bench_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qm::bench {
namespace {

struct Folder {
  std::string path;
  Folder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillmap-bench-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& BenchFolder() {
  static Folder folder;
  return folder.path;
}

void WriteHostFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace qm::bench
