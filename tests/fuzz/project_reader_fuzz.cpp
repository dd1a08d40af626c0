// The project reader over any bytes, read as a Visual Basic 4 and as a Visual Basic 3
// project file.
#include "fuzz_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes = qm::fuzz::Bytes(data, size);
  for (const char* project : {"C:\\P\\P.VBP", "C:\\P\\P.MAK"}) {
    qm::fuzz::FuzzContext f;
    f.fs.AddFile(project, bytes);
    f.fs.AddFile("C:\\P\\MAIN.BAS", "Sub Main ()\r\nEnd Sub\r\n");
    f.fs.AddFile("C:\\P\\FORM1.FRX", std::string(16, '\0'));
    qm::ReadProjectFile(f.ctx, project);
  }
  return 0;
}
