#include <gtest/gtest.h>

#include "analysis/error_traps.h"

namespace qm {
namespace {

// 932's "\x95\x5C" ends in the byte of a backslash but is one character.
TEST(JoinDosPath, AddsABackslashUnlessTheFolderEndsInOne) {
  struct {
    int codePage;
    const char* dir;
    const char* joined;
  } const cases[] = {
      {1252, "C:\\", "C:\\ERRPROC.LST"},
      {1252, "C:\\OUT", "C:\\OUT\\ERRPROC.LST"},
      {932, "C:\\\x95\x5C", "C:\\\x95\x5C\\ERRPROC.LST"},
      {932, "C:\\\x95\x5C\\", "C:\\\x95\x5C\\ERRPROC.LST"},
      {1252, "", "ERRPROC.LST"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JoinDosPath(c.dir, "ERRPROC.LST", CodePage(c.codePage)), c.joined) << c.dir;
}

}  // namespace
}  // namespace qm
