// Temporary file names in the program's writable folder.
#include "app/temp_files.h"

#include <gtest/gtest.h>

#include "support/test_context.h"

namespace qm::test {
namespace {

// Under 932 the folder "C:\ヂ" (83 61) keeps the second byte 61 of its character, which
// the Windows-1252 capitals would turn into "ア" (83 41), another folder; and a folder
// "C:\表" (95 5C) ends in no backslash.
TEST(TempFiles, NamesKeepTheFoldersTwoByteCharacters) {
  const struct Case {
    const char* folder;
    const char* first;
  } cases[] = {
      {"C:\\\x83\x61", "C:\\\x83\x61\\~QM0001.TXT"},
      {"C:\\\x95\x5C", "C:\\\x95\x5C\\~QM0001.TXT"},
      {"C:\\QUILLMAP", "C:\\QUILLMAP\\~QM0001.TXT"},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.ctx.run.codePage = CodePage(932);
    t.ctx.svc.writableDir = c.folder;
    EXPECT_EQ(NewTempFileName(t.ctx, "~qm", "txt"), c.first) << c.folder;
    EXPECT_EQ(NewTempFileName(t.ctx, "~qm", "txt"), std::string(c.first).replace(std::string(c.first).size() - 5, 1, "2"))
        << c.folder;
  }
}

}  // namespace
}  // namespace qm::test
