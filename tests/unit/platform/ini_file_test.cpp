#include "platform/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

using test::TempFolder;

TEST(IniFile, FindsSectionsAndKeysCaseInsensitively) {
  TempFolder tmp;
  std::string text =
      "; settings\r\n"
      "[Output]\r\n"
      "Gray = 1 \r\n"
      "File type=2\r\n"
      "Command=a=b\r\n"
      "Empty=\r\n"
      ";WinWord=True\r\n"
      "[output]\r\n"
      "Gray=0\r\n"
      "WinWord=True\r\n"
      "[WindowPosition]\r\n"
      "Quillmap.Left=1200\r\n";
  tmp.AddFile("QUILLMAP.INI", &text);
  IniFile ini(tmp / "QUILLMAP.INI");
  struct Case { const char* section; const char* key; std::optional<std::string> value; } cases[] = {
      {"Output", "Gray", "1"},               // blanks around the value removed
      {"OUTPUT", "gray", "1"},               // the first of two sections of one name wins
      {"Output", "FILE TYPE", "2"},          // a key with a blank
      {"Output", "Command", "a=b"},
      {"Output", "Empty", ""},
      {"Output", "WinWord", "True"},         // from the second section; the comment is none
      {"windowposition", "QUILLMAP.LEFT", "1200"},
      {"Output", "Missing", std::nullopt},
      {"Missing", "Gray", std::nullopt},
      {"WindowPosition", "Gray", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.Read(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniFile, WritingAValueKeepsEveryOtherLine) {
  TempFolder tmp;
  std::string text =
      "; Quillmap settings\r\n"
      "[Output]\r\n"
      "Gray=1\r\n"
      "junk line\r\n"
      "\r\n"
      "[Printer]\r\n"
      "FontName=Courier New\r\n";
  tmp.AddFile("QUILLMAP.INI", &text);
  IniFile ini(tmp / "QUILLMAP.INI");
  ini.Write("output", "GRAY", "0");           // replaced where it is, the key as written now
  ini.Write("Output", "File type", "2");      // added at the end of its section
  ini.Write("Options", "DblClick", "1");      // a new section at the end
  EXPECT_EQ(tmp.Content("QUILLMAP.INI"),
            "; Quillmap settings\r\n"
            "[Output]\r\n"
            "GRAY=0\r\n"
            "junk line\r\n"
            "File type=2\r\n"
            "\r\n"
            "[Printer]\r\n"
            "FontName=Courier New\r\n"
            "\r\n"
            "[Options]\r\n"
            "DblClick=1\r\n");
  EXPECT_EQ(IniFile(tmp / "QUILLMAP.INI").Read("Output", "file type"), "2");
  EXPECT_EQ(ini.Read("Options", "dblclick"), "1");
}

TEST(IniFile, ANewFileAndItsFoldersAreCreatedWithoutTemporaryLeftovers) {
  TempFolder tmp;
  IniFile ini(tmp / "config/quillmap/QUILLMAP.INI");
  EXPECT_EQ(ini.Read("Output", "Gray"), std::nullopt);
  ini.Write("Output", "Gray", "1");
  ini.Write("Output", "Bad", "two\nlines");  // a line end cannot split the entry
  EXPECT_EQ(ini.LastWriteError(), "");
  EXPECT_EQ(tmp.Content("config/quillmap/QUILLMAP.INI"), "[Output]\nGray=1\nBad=two lines\n");
  EXPECT_EQ(tmp.Names("config/quillmap"), std::vector<std::string>{"QUILLMAP.INI"});
}

TEST(IniFile, ADeviceOrPipeIsNeitherReadNorReplaced) {
  TempFolder tmp;
  ASSERT_EQ(::mkfifo((tmp / "PIPE.INI").c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), tmp / "PIPE.INI"}) {
    IniFile ini(path);
    EXPECT_EQ(ini.ReadError(), "Not a regular file") << path;
    ini.Write("Output", "Gray", "1");
    EXPECT_EQ(ini.LastWriteError(), "Not a regular file") << path;
  }
  EXPECT_EQ(tmp.Names(), std::vector<std::string>{"PIPE.INI"});
  EXPECT_EQ(IniFile(tmp / "NEW.INI").ReadError(), "");  // a missing file is a new one
}

TEST(IniFile, AWriteReplacesTheWholeFileOrNothing) {
  TempFolder tmp;
  std::string text = "[Output]\nGray=1\n";
  tmp.AddFile("QUILLMAP.INI", &text);
  // A second name for the old file: a write in place would change what it shows.
  ASSERT_EQ(::link((tmp / "QUILLMAP.INI").c_str(), (tmp / "old.ini").c_str()), 0);
  IniFile ini(tmp / "QUILLMAP.INI");
  ini.Write("Output", "Gray", "0");
  EXPECT_EQ(tmp.Content("old.ini"), "[Output]\nGray=1\n");
  EXPECT_EQ(tmp.Content("QUILLMAP.INI"), "[Output]\nGray=0\n");

  // A settings file reached through a link stays a link.
  ASSERT_EQ(::symlink((tmp / "QUILLMAP.INI").c_str(), (tmp / "link.ini").c_str()), 0);
  IniFile linked(tmp / "link.ini");
  linked.Write("Output", "WinWord", "True");
  struct stat st {};
  ASSERT_EQ(::lstat((tmp / "link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(tmp.Content("QUILLMAP.INI"), "[Output]\nGray=0\nWinWord=True\n");

  // A write that cannot be done keeps the value for this run and says why.
  tmp.AddFile("file");
  IniFile blocked(tmp / "file/QUILLMAP.INI");
  blocked.Write("Output", "Gray", "1");
  EXPECT_EQ(blocked.LastWriteError(), "Not a directory");
  EXPECT_EQ(blocked.Read("Output", "Gray"), "1");
}

}  // namespace
}  // namespace qm
