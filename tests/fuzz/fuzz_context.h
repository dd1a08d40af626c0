// What every fuzz target runs the engine in: the unit tests' in-memory context, with an
// analysis error trap taken for the fault it is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/test_context.h"

namespace qm::fuzz {

inline std::string ReadSourceFile(const char* relative) {
  std::ifstream in(std::string(QUILLMAP_SOURCE_DIR "/") + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test context; an analysis error trap shown during the run is a fault, not
// something to Abort: the run ends in an abort so that libFuzzer keeps the input.
struct FuzzContext : test::TestContext {
  ~FuzzContext() {
    for (const RecordedMessage& m : dialogs.messages()) {
      if (m.buttons != MessageButtons::AbortRetryIgnore) continue;
      std::fprintf(stderr, "error trap: %s (%s)\n", m.text.c_str(), m.title.c_str());
      std::abort();
    }
  }
};

inline std::string Bytes(const std::uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The extension a source file's text asks for: a class, a form or a module.
inline const char* SourceExtension(const std::string& text) {
  if (text.rfind("VERSION 1.0 CLASS", 0) == 0) return ".CLS";
  if (text.rfind("VERSION", 0) == 0) return ".FRM";
  return ".BAS";
}

}  // namespace qm::fuzz
