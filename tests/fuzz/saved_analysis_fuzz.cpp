// A saved analysis beside a small project, read in step with its file table.
#include "fuzz_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  qm::fuzz::FuzzContext f;
  const qm::DateTime saved{1996, 3, 4, 10, 22, 33};
  f.fs.AddFile("C:\\P\\P.MAK", "A.BAS\r\nB.BAS\r\nFORM1.FRM\r\n", saved);
  f.fs.AddFile("C:\\P\\A.BAS", "Sub Main ()\r\n    Helper\r\nEnd Sub\r\n", saved);
  f.fs.AddFile("C:\\P\\B.BAS", "Sub Helper ()\r\nEnd Sub\r\n", {1997, 1, 2, 3, 4, 5});
  f.fs.AddFile("C:\\P\\FORM1.FRM", "VERSION 2.00\r\nBegin Form Form1\r\nEnd\r\n", saved);
  f.fs.AddFile("C:\\P\\P.ANL", qm::fuzz::Bytes(data, size));
  qm::OpenProject(f.ctx, "C:\\P\\P.ANL");
  return 0;
}
