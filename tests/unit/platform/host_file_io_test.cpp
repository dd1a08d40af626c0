// Files written in pieces while their bytes are made: all of them or the old file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host_file_io.h"
#include "temp_folder.h"

namespace qm {
namespace {

std::string Read(const std::string& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadHostFile(path, bytes, &error)) << error;
  return bytes;
}

TEST(HostFileIo, PiecesMakeOneFileOrLeaveTheOldOne) {
  test::TempFolder folder;
  const std::string path = folder / "out.sarif";
  const std::string old = "old";
  folder.AddFile("out.sarif", &old);
  std::string error;
  // Both pieces are written before the producer returns false, so this is a late failure: the
  // finished bytes must still not take the place of the old file.
  auto twoPiecesThenFail = [](const PieceWriter& write) { return write("new ") && write("text") && false; };
  EXPECT_FALSE(WriteFileAtomically(path, twoPiecesThenFail, false, &error, false));
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "the temporary file is removed";

  // The same two pieces with a true result replace the old content, joined in the order written.
  auto twoPieces = [](const PieceWriter& write) { return write("new ") && write("text"); };
  EXPECT_TRUE(WriteFileAtomically(path, twoPieces, false, &error, false)) << error;
  EXPECT_EQ(Read(path), "new text");
  // The producer itself would succeed here; the missing folder alone makes the write fail.
  EXPECT_FALSE(WriteFileAtomically(folder / "no-such-folder/x", twoPieces, false, &error, false));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qm
