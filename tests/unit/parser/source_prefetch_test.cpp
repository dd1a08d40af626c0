#include "parser/source_prefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_file_system.h"
#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

// Drive C: over a folder of files A.BAS .. whose content is their own name, written
// with other case than the DOS names ask for.
class SourcePrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    for (int i = 1; i <= 40; ++i) tmp.AddFile("proj/file" + std::to_string(i) + ".bas");
    fs.MapDrive('C', tmp.path());
  }
  static std::string DosName(int i) { return "C:\\PROJ\\FILE" + std::to_string(i) + ".BAS"; }
  std::vector<SourcePrefetch::File> Files(int count) const {
    std::vector<SourcePrefetch::File> files;
    for (int i = 1; i <= count; ++i) files.push_back({i, DosName(i)});
    return files;
  }

  test::TempFolder tmp;
  HostFileSystem fs{nullptr, "/"};
};

TEST_F(SourcePrefetchTest, HandsOutWhatReadFileGivesOnceEach) {
  SourcePrefetch prefetch(fs, Files(40));
  for (int i = 1; i <= 40; ++i) {
    auto read = prefetch.Take(i, DosName(i));
    ASSERT_TRUE(read) << i;
    EXPECT_EQ(read->bytes, fs.ReadFile(DosName(i)).bytes);
    EXPECT_FALSE(prefetch.Take(i, DosName(i)));  // a retry reads the file itself
  }
}

TEST_F(SourcePrefetchTest, FilesPassedByTheLoopAreDroppedAndOthersLeftToTheCaller) {
  std::vector<SourcePrefetch::File> files = Files(30);
  files.push_back({31, "C:\\PROJ\\MISSING.BAS"});
  SourcePrefetch prefetch(fs, files);
  EXPECT_TRUE(prefetch.Take(20, DosName(20)));
  EXPECT_FALSE(prefetch.Take(5, DosName(5)));          // passed: dropped
  EXPECT_FALSE(prefetch.Take(21, "C:\\PROJ\\OTHER.BAS"));  // renamed since
  EXPECT_FALSE(prefetch.Take(31, "C:\\PROJ\\MISSING.BAS"));  // ReadFile gives its error
  EXPECT_FALSE(prefetch.Take(99, DosName(99)));         // never listed
  EXPECT_TRUE(prefetch.Take(30, DosName(30)));
}

TEST_F(SourcePrefetchTest, StopsCleanlyWithFilesNeverAskedFor) {
  { SourcePrefetch prefetch(fs, Files(40)); }
  SourcePrefetch prefetch(fs, Files(40));
  EXPECT_TRUE(prefetch.Take(1, DosName(1)));
}

}  // namespace
}  // namespace qm
