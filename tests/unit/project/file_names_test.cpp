/*
 * Runs the path functions on tables of DOS-style names and compares the results as plain strings.
 * Splitting, joining, changing an extension and cutting off components or tokens work on the text
 * alone, so their tests need no file system. Resolving a path, adding a backslash and looking for
 * files also depend on what is on disk, which a TestContext supplies through its in-memory file
 * system t.fs. Those tests build their own context, so files and current directories set up in one
 * do not reach another. The last test follows the project directory into the settings and back.
 */
#include "project/file_names.h"

#include <gtest/gtest.h>

#include "support/test_context.h"

namespace qm {
namespace {

// The joined column differs from the name where splitting normalises it: "X." loses its dot, outer
// blanks go, and "C:\VB\.." gains a backslash because its ".." belongs to the directory and the
// file name is empty.
TEST(FileNames, SplitAndJoin) {
  struct Case {
    const char* name;
    bool valid;
    const char *drive, *dir, *nameExt, *base, *ext;
    const char* joined;  // JoinFileName of the parts
  } cases[] = {
      {"C:\\VB\\PROJ\\MAIN.FRM", true, "C:", "C:\\VB\\PROJ", "MAIN.FRM", "MAIN", "FRM",
       "C:\\VB\\PROJ\\MAIN.FRM"},
      // surrounding blanks ignored; a root keeps its backslash
      {"  C:\\MAIN.FRM ", true, "C:", "C:\\", "MAIN.FRM", "MAIN", "FRM", "C:\\MAIN.FRM"},
      {"C:FOO.BAS", true, "C:", "", "FOO.BAS", "FOO", "BAS", "C:FOO.BAS"},
      {"\\LIB\\A.BAS", true, "", "\\LIB", "A.BAS", "A", "BAS", "\\LIB\\A.BAS"},
      {"\\A.BAS", true, "", "\\", "A.BAS", "A", "BAS", "\\A.BAS"},
      {"MAIN", true, "", "", "MAIN", "MAIN", "", "MAIN"},
      {"A.B.C", true, "", "", "A.B.C", "A.B", "C", "A.B.C"},
      {"X.", true, "", "", "X", "X", "", "X"},
      {"C:\\VB\\", true, "C:", "C:\\VB", "", "", "", "C:\\VB\\"},
      // a trailing ".." stays part of the directory, separated like any component
      {"C:\\VB\\..", true, "C:", "C:\\VB\\..", "", "", "", "C:\\VB\\..\\"},
      {"..", true, "", "..", "", "", "", "..\\"},
      // devices
      {"LPT1:", true, "LPT1:", "", "", "", "", "LPT1:"},
      {"PRN:", true, "PRN:", "", "", "", "", "PRN:"},
      // invalid: everything empty
      {"AB:C", false, "", "", "", "", "", ""},
      {"LPT12:", false, "", "", "", "", "", ""},
      {".BAS", false, "", "", "", "", "", ""},
      {"C:\\VB\\.BAS", false, "", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    FileNameParts p;
    EXPECT_EQ(SplitFileName(c.name, p, CodePage::Windows1252()), c.valid) << c.name;
    // The parts are compared even when the split fails, because an invalid name must leave all
    // five empty and so join to an empty string.
    EXPECT_EQ(p.Drive, c.drive) << c.name;
    EXPECT_EQ(p.Dir, c.dir) << c.name;
    EXPECT_EQ(p.NameExt, c.nameExt) << c.name;
    EXPECT_EQ(p.BaseName, c.base) << c.name;
    EXPECT_EQ(p.Ext, c.ext) << c.name;
    EXPECT_EQ(JoinFileName(p, CodePage::Windows1252()), c.joined) << c.name;
    // GetFileDir and GetFileExt must agree with the split, down to the empty results for names
    // such as "AB:C".
    EXPECT_EQ(GetFileDir(c.name, CodePage::Windows1252()), c.dir) << c.name;
    EXPECT_EQ(GetFileExt(c.name, CodePage::Windows1252()), c.ext) << c.name;
  }
}

// The drive comparison ignores case: "c:" with "C:\VB" must not become "c:C:\VB\A.BAS". With an
// empty directory no backslash goes in, since "C:A.BAS" is relative to the current directory of C:
// while "C:\A.BAS" lies in its root.
TEST(FileNames, JoinAddsTheDriveOnlyWhenTheDirectoryLacksIt) {
  EXPECT_EQ(JoinFileName({"C:", "\\VB", "A.BAS", "A", "BAS"}, CodePage::Windows1252()), "C:\\VB\\A.BAS");
  EXPECT_EQ(JoinFileName({"c:", "C:\\VB", "A.BAS", "A", "BAS"}, CodePage::Windows1252()), "C:\\VB\\A.BAS");
  EXPECT_EQ(JoinFileName({"C:", "", "A.BAS", "A", "BAS"}, CodePage::Windows1252()), "C:A.BAS");
}

// The new extension is taken over in the case it is given, and an empty one removes the dot as
// well. Names that SplitFileName rejects, such as ".BAS", give an empty result.
TEST(FileNames, ChangeExtension) {
  struct Case { const char *name, *ext, *expected; } cases[] = {
      {"C:\\P\\X.ANL", "vbp", "C:\\P\\X.vbp"},
      {"C:\\P\\X", "mak", "C:\\P\\X.mak"},
      {"C:\\P\\X.FRM", "", "C:\\P\\X"},
      {"FORM1.FRM", "frx", "FORM1.frx"},
      {".BAS", "frx", ""},
      {"AB:C", "vbp", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChangeExtension(c.name, c.ext, CodePage::Windows1252()), c.expected) << c.name;
}

// Both functions cut a piece off the front of the string passed in and leave the remainder there.
// A component loses the one separator after it, so "A\\B" leaves "\B", which begins like a rooted
// path. A leading drive is dropped: "C:\VB\X" yields the root "\" and leaves "VB\X".
TEST(FileNames, NextPathComponentAndGetToken) {
  struct Comp { const char *path, *comp, *rest; } comps[] = {
      {"C:\\VB\\X", "\\", "VB\\X"},
      {"VB\\X", "VB", "X"},
      {"X", "X", ""},
      {"\\", "\\", ""},
      {"D:X.BAS", "X.BAS", ""},
      {"A\\\\B", "A", "\\B"},
  };
  for (const auto& c : comps) {
    std::string path = c.path;
    EXPECT_EQ(NextPathComponent(path, CodePage::Windows1252()), c.comp) << c.path;
    EXPECT_EQ(path, c.rest) << c.path;
  }

  // Only the first delimiter is consumed and nothing is trimmed: "a==b" leaves "=b", and the blank
  // before Module1.bas survives. Without a delimiter the whole text is the token.
  struct Tok { const char *text, *delim, *token, *rest; } toks[] = {
      {"Module1; Module1.bas", ";", "Module1", " Module1.bas"},
      {"a==b", "=", "a", "=b"},
      {"abc", "=", "abc", ""},
      {"=x", "=", "", "x"},
  };
  for (const auto& c : toks) {
    std::string text = c.text;
    EXPECT_EQ(GetToken(text, c.delim), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// Expected paths are in upper case whatever the case of the input, including letters beyond ASCII
// in the code page.
TEST(FileNames, ResolvePath) {
  test::TestContext t;
  t.fs.AddDirectory("D:\\WORK");
  // Used by two rows: "D:X.BAS", which names the drive without a root, and the empty base.
  t.fs.SetCurrentDirectory("D:\\WORK");
  // The row whose base is P.VBP needs this file on disk, as the text alone does not tell a file
  // from a directory.
  t.fs.AddFile("C:\\VB\\PROJ\\P.VBP", "");
  // The accented literals are split in two because a hex escape takes in every hex digit that
  // follows it, and the letter d is one.
  struct Case { const char *base, *rel, *expected; } cases[] = {
      {"C:\\VB\\PROJ", "..\\COMMON\\UTIL.BAS", "C:\\VB\\COMMON\\UTIL.BAS"},
      {"C:\\VB\\PROJ", "\\LIB\\a.bas", "C:\\LIB\\A.BAS"},
      // the current directory of the named drive, not the base
      {"C:\\VB", "D:X.BAS", "D:\\WORK\\X.BAS"},
      {"C:\\VB", "E:X.BAS", "E:\\X.BAS"},  // drive that cannot be queried
      {"C:\\VB\\PROJ", "form1.frm", "C:\\VB\\PROJ\\FORM1.FRM"},
      {"C:\\VB\\PROJ", ".\\SUB\\.\\A.BAS", "C:\\VB\\PROJ\\SUB\\A.BAS"},
      {"C:\\VB", "..\\..\\..\\A.BAS", "C:\\A.BAS"},  // a root stays the root
      {"C:\\VB\\PROJ", "C:\\WINDOWS\\SYSTEM\\THREED.VBX", "C:\\WINDOWS\\SYSTEM\\THREED.VBX"},
      {"C:\\VB\\PROJ", "", "C:\\VB\\PROJ"},
      {"", "A.BAS", "D:\\WORK\\A.BAS"},  // empty base: the current directory
      // a base that is a file stands for its own directory
      {"C:\\VB\\PROJ\\P.VBP", "FORM1.FRM", "C:\\VB\\PROJ\\FORM1.FRM"},
      {"C:\\VB\\MY PROJ", "Main Form.frm", "C:\\VB\\MY PROJ\\MAIN FORM.FRM"},
      {"C:\\VB", "m\xF3" "dulo1.bas", "C:\\VB\\M\xD3" "DULO1.BAS"},
      {"C:\\VB\\PROJ", "A\\\\B.BAS", "C:\\B.BAS"},  // a doubled backslash restarts at the root
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolvePath(t.fs, c.base, c.rel), c.expected) << c.base << " + " << c.rel;
}

TEST(FileNames, AddBackslash) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\PROJ\\P.VBP", "");
  struct Case { const char *dir, *expected; } cases[] = {
      {"", ""},
      {"C:", "C:"},
      {"C:\\", "C:\\"},
      {"C:\\VB", "C:\\VB\\"},
      {"C:\\VB\\PROJ\\P.VBP", "C:\\VB\\PROJ\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddBackslash(t.fs, c.dir), c.expected) << c.dir;
}

// Only one plainly named file counts. The patterns *.FRX and FORM?.FRX would match Form1.frx, yet
// both must give false.
TEST(FileNames, FileExistsMatchesOneFileIgnoringCase) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\PROJ\\Form1.frx", "x");
  t.fs.SetCurrentDirectory("C:\\VB\\PROJ");
  struct Case { const char* name; bool exists; } cases[] = {
      {"C:\\VB\\PROJ\\FORM1.FRX", true},
      {"c:\\vb\\proj\\form1.frx", true},
      {"FORM1.FRX", true},  // relative to the current directory
      {"C:FORM1.FRX", true},
      {"C:\\VB\\PROJ\\*.FRX", false},
      {"C:\\VB\\PROJ\\FORM?.FRX", false},
      {"C:\\VB\\PROJ", false},  // a directory
      {"C:\\VB\\PROJ\\NONE.FRX", false},
      {"E:\\FORM1.FRX", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(t.fs, c.name), c.exists) << c.name;
}

// BOTH.DLL exists in the project directory and in C:\WINDOWS, and the project's copy wins. A name
// with a full path is found where it says, even in C:\BIN3, which the search for the bare name
// never reaches.
TEST(FileNames, FindOnSearchPathTakesTheFirstPlaceThatHasTheFile) {
  test::TestContext t;
  // The project's directory is taken from this path; P.VBP itself need not exist.
  t.ctx.project.File = "C:\\VB\\PROJ\\P.VBP";
  t.fs.AddFile("C:\\VB\\PROJ\\Both.dll", "");
  t.fs.AddFile("C:\\WINDOWS\\BOTH.DLL", "");
  t.fs.AddFile("C:\\WINDOWS\\SYSTEM\\Sys.dll", "");
  t.fs.AddFile("C:\\BIN2\\ONPATH.DLL", "");
  t.fs.AddFile("C:\\BIN3\\AFTERGAP.DLL", "");
  // BIN1 holds nothing, so finding ONPATH.DLL in BIN2 shows that a miss moves on to the next
  // entry.
  t.fs.SetSearchPath({"C:\\BIN1", "C:\\BIN2", "", "C:\\BIN3"});
  struct Case { const char *name, *found; } cases[] = {
      {"both.dll", "C:\\VB\\PROJ\\BOTH.DLL"},
      {"SYS.DLL", "C:\\WINDOWS\\SYSTEM\\SYS.DLL"},
      {"ONPATH.DLL", "C:\\BIN2\\ONPATH.DLL"},
      {"AFTERGAP.DLL", ""},  // the search ends at an empty PATH entry
      {"NOWHERE.DLL", ""},
      {"C:\\BIN3\\AFTERGAP.DLL", "C:\\BIN3\\AFTERGAP.DLL"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindOnSearchPath(t.ctx, c.name), c.found) << c.name;
}

// The steps build on one another: later expectations depend on the directory and the setting left
// by earlier ones.
TEST(FileNames, ProjectDirectoryIsRememberedInTheSettings) {
  test::TestContext t;
  t.ctx.svc.startDir = "C:\\START";
  t.fs.AddDirectory("C:\\START");
  t.fs.AddDirectory("C:\\VB\\PROJ");

  GoToProjectDirectory(t.ctx);  // nothing remembered yet: the start directory
  EXPECT_EQ(t.fs.CurrentDirectoryOf("C:"), "C:\\START");

  t.fs.ChangeDirectory("C:\\VB\\PROJ");
  SaveProjectDirectory(t.ctx);
  EXPECT_EQ(t.settings.Read("General", "ProjectDirectory"), "C:\\VB\\PROJ");

  // Moving away first makes the next call's effect visible; otherwise the directory would already
  // be the expected one.
  t.fs.ChangeDirectory("C:\\");
  GoToProjectDirectory(t.ctx);
  EXPECT_EQ(t.fs.CurrentDirectoryOf("C:"), "C:\\VB\\PROJ");

  // C:\GONE was never created, so the change fails and the current directory stays put, with no
  // fallback to C:\START.
  t.settings.Write("General", "ProjectDirectory", "C:\\GONE");  // errors are ignored
  GoToProjectDirectory(t.ctx);
  EXPECT_EQ(t.fs.CurrentDirectoryOf("C:"), "C:\\VB\\PROJ");
}

}  // namespace
}  // namespace qm
