// One source file through both phases of an analysis.
#include "fuzz_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string source = qm::fuzz::Bytes(data, size);
  const std::string name = std::string("F") + qm::fuzz::SourceExtension(source);
  qm::fuzz::FuzzContext f;
  f.fs.AddFile("C:\\P\\P.MAK", name + "\r\n");
  f.fs.AddFile("C:\\P\\" + name, source);
  qm::OpenProject(f.ctx, "C:\\P\\P.MAK");
  return 0;
}
