#include "app/command_line.h"

#include <set>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CommandLine, WordsAreSwitchesOrTheProjectFile) {
  const std::set<std::string> existing = {"/home/me/p/PROJ.VBP", "/NOUSER32"};
  // The match is exact, case included. "/NOUSER32" is listed as a file too, so that one row meets
  // a word that could be read both ways.
  auto exists = [&](const std::string& p) { return existing.count(p) > 0; };
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string project;
    std::string flags;  // D debug output offered, U used, T tmp32, S shell32, R user32, N noctl3d, C ctl3d
  } cases[] = {
      {"nothing", {}, "", ""},
      {"relative file and a switch", {"proj.vbp", "/NOCTL3D"}, "/start/proj.vbp", "N"},
      {"a name with - is kept whole", {"my-proj.vbp"}, "/start/my-proj.vbp", ""},
      {"a name with blanks is kept whole", {"My Project.vbp"}, "/start/My Project.vbp", ""},
      {"an empty word does not end the line", {"a.vbp", "", "/debugwin"}, "/start/a.vbp", "D"},
      {"switches ignore case", {"/UseDebugWin", "/notmp32", "/NoShell32 "}, "", "DUTS"},
      {"-- in place of /", {"--nouser32", "--CTL3D", "--debugwin"}, "", "RCD"},
      {"existing absolute file", {"/home/me/p/PROJ.VBP"}, "/home/me/p/PROJ.VBP", ""},
      {"an existing path wins over a switch", {"/NOUSER32"}, "/NOUSER32", ""},
      {"a missing absolute path is still a file", {"/home/me/gone.vbp"}, "/home/me/gone.vbp", ""},
      {"unknown switches are ignored", {"/FAST", "--verbose", "x.mak"}, "/start/x.mak", ""},
      {"the last file wins", {"a.vbp", "/NOUSER32x", "b.mak"}, "/start/b.mak", ""},
      {"CTL3D alone", {"/ctl3d"}, "", "C"},
  };
  for (const auto& c : cases) {
    StartupOptions o = ParseCommandLine(c.words, "/start", exists);
    std::string flags;
    auto add = [&](bool on, char f) { if (on) flags += f; };
    add(o.ShowDebugWindowOutput, 'D');
    add(o.UseDebugWindow, 'U');
    add(o.NoTmp32, 'T');
    add(o.NoShell32, 'S');
    add(o.NoUser32, 'R');
    add(o.NoCtl3d, 'N');
    add(o.Ctl3d, 'C');
    std::string want = c.flags;
    // Both strings are sorted, so a row may list its letters in any order: "DUTS" and the
    // collected letters both become "DSTU".
    std::sort(want.begin(), want.end());
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(o.ProjectFile, c.project) << c.name;
    EXPECT_EQ(flags, want) << c.name;
    // Parsing leaves this unset in each row, even where /ctl3d turns Ctl3d on.
    EXPECT_FALSE(o.Ctl3dActive) << c.name;
  }
}

TEST(CommandLine, CodePageTakesTheNextWord) {
  // With no path existing, "/CODEPAGE" cannot be taken for a file.
  auto none = [](const std::string&) { return false; };
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int codePage;
    // Holds the refused word: "850" gives code page 0 and is kept here, and p.vbp after it is
    // still read as the project.
    std::optional<std::string> bad;
    std::string project;
  } cases[] = {
      {"slash form", {"/CODEPAGE", "1253", "p.vbp"}, 1253, std::nullopt, "/start/p.vbp"},
      {"dashes and lower case", {"p.vbp", "--codepage", "932"}, 932, std::nullopt, "/start/p.vbp"},
      {"with an equals sign", {"--codepage=1251"}, 1251, std::nullopt, ""},
      {"no ANSI code page", {"/codepage", "850", "p.vbp"}, 0, "850", "/start/p.vbp"},
      {"the value missing", {"p.vbp", "/CODEPAGE"}, 0, "", "/start/p.vbp"},
  };
  for (const Case& c : cases) {
    StartupOptions o = ParseCommandLine(c.words, "/start", none);
    EXPECT_EQ(o.CodePage, c.codePage) << c.name;
    EXPECT_EQ(o.BadCodePage, c.bad) << c.name;
    EXPECT_EQ(o.ProjectFile, c.project) << c.name;
  }
}

}  // namespace
}  // namespace qm
