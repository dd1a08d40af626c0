// The host file system under code pages other than Windows-1252: DOS names in the
// project's code page find the UTF-8 names on disk, and host paths come back as DOS
// paths that find them again.
#include <gtest/gtest.h>

#include "platform/host_file_system.h"
#include "support/memory_settings.h"
#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

using test::TempFolder;

// Names as the projects write them, and the files on disk in UTF-8.
struct Case {
  const char* name;
  int codePage;
  std::string dos;   // below C:\, in the code page
  std::string host;  // below the drive's folder
} const kCases[] = {
    {"Greek capitals without accents", 1253, "\xD7\xC7\xCC\xC9\xCA\xC1.BAS",  // ΧΗΜΙΚΑ.BAS
     "\xCE\xA7\xCE\xB7\xCE\xBC\xCE\xB9\xCE\xBA\xCE\xAC.bas"},                 // Χημικά.bas
    {"Greek small letters", 1253, "\xEB\xEF\xE3\xEF\xF2\\\xE1.frm",  // λογος\α.frm
     "\xCE\x9B\xCE\x9F\xCE\x93\xCE\x9F\xCE\xA3/\xCE\x91.FRM"},      // ΛΟΓΟΣ/Α.FRM
    {"Japanese with trail bytes that look like letters", 932, "\x83\x66\x81\x5B\x83\x5E.BAS",  // データ.BAS
     "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF.bas"},
    {"Cyrillic", 1251, "\xC4\xC0\xCD\xCD\xDB\xC5.BAS",  // ДАННЫЕ.BAS
     "\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5.bas"},
};

TEST(HostFileSystemCodePage, ProjectNamesFindTheUtf8NamesOnDisk) {
  for (const Case& c : kCases) {
    TempFolder tmp;
    tmp.AddFile(c.host);
    HostFileSystem fs{nullptr, "/"};
    CodePage codePage(c.codePage);
    fs.UseCodePage(&codePage);
    fs.MapDrive('C', tmp.path());
    EXPECT_EQ(fs.ToHostPath("C:\\" + c.dos).value_or(""), tmp / c.host) << c.name;
    EXPECT_TRUE(fs.Stat("C:\\" + c.dos)) << c.name;
    // The DOS path of the host file leads back to it.
    std::string dos = fs.ToDosPath(tmp / c.host).value_or("");
    EXPECT_EQ(fs.ToHostPath(dos).value_or(""), tmp / c.host) << c.name << ": " << dos;
  }
}

TEST(HostFileSystemCodePage, Windows1252DoesNotTakeOtherScripts) {
  TempFolder tmp;
  tmp.AddFile(kCases[0].host);
  HostFileSystem fs{nullptr, "/"};
  fs.MapDrive('C', tmp.path());
  EXPECT_FALSE(fs.Stat("C:\\" + kCases[0].dos));
  CodePage greek(1253);
  fs.UseCodePage(&greek);
  EXPECT_TRUE(fs.Stat("C:\\" + kCases[0].dos));
}

// Under 932 the short name "ヂ長~1.TXT" stands for "ヂ長い名前.txt", not for "ア長い名前.txt",
// whose first character differs only in the second byte 41 that 1252 capitals make of 61.
TEST(HostFileSystemCodePage, ShortNamesKeepTwoByteCharactersApart) {
  TempFolder tmp;
  tmp.AddFile("ア長い名前.txt");
  tmp.AddFile("ヂ長い名前.txt");
  HostFileSystem fs{nullptr, "/"};
  CodePage japanese(932);
  fs.UseCodePage(&japanese);
  fs.MapDrive('C', tmp.path());
  EXPECT_EQ(fs.ToHostPath("C:\\\x83\x61\x92\xB7~1.TXT").value_or(""), tmp / "ヂ長い名前.txt");
  EXPECT_EQ(fs.ToHostPath("C:\\\x83\x41\x92\xB7~1.TXT").value_or(""), tmp / "ア長い名前.txt");
}

// 932's "\x95\x5C" ends in the byte of a backslash but is one character: the folder
// keeps it, and letters in trail bytes are not capitalised.
TEST(HostFileSystemCodePage, WindowsDirectoryKeepsATwoByteCharacterThatEndsIn5C) {
  struct {
    const char* setting;
    std::string windowsDir;
  } const cases[] = {
      {"c:\\\x95\x5C", "C:\\\x95\x5C"},
      {"c:\\\x95\x5C\\", "C:\\\x95\x5C"},
      {"c:\\\x83\x61/", "C:\\\x83\x61"},
  };
  CodePage japanese(932);
  for (const auto& c : cases) {
    test::MemorySettings settings;
    settings.Write("Directories", "WindowsDir", c.setting);
    HostFileSystem fs(&settings, "/");
    fs.UseCodePage(&japanese);
    EXPECT_EQ(fs.WindowsDirectory(), c.windowsDir) << c.setting;
  }
}

}  // namespace
}  // namespace qm
