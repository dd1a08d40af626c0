/*
 * Writes project files into the in-memory file system, reads them with ReadProjectFile and checks
 * the file table, the project's settings and what the view was told. Two formats are covered: the
 * .MAK list of bare file names followed by keys, and the .VBP, in which files are given as
 * key=value entries too. The extension alone does not decide, since a .MAK whose first line has an
 * equals sign is read as a .VBP. Other tests cover version detection, unreadable files and very
 * large or malformed input, and the last one calls ReadVbpKeys directly.
 */
#include "project/project_reader.h"

#include <gtest/gtest.h>

#include "analysis/open_project.h"
#include "project/file_table.h"
#include "support/test_context.h"

namespace qm {
namespace {

// Walks the table by its one-based indices, so comparing the result checks order as well as
// content.
std::vector<std::string> FileNames(const Context& ctx) {
  std::vector<std::string> names;
  for (int i = 1; i <= ctx.files.Count(); ++i) names.push_back(ctx.files[i].Name);
  return names;
}

// Joins lines with the given line end.
std::string Lines(std::initializer_list<const char*> lines, const std::string& eol) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + eol;
  return s;
}

// File names count only up to the first key line: LATE.BAS comes after ProjWinSize and is not
// added. The blank line is skipped, and MISSING.BAS is listed although it is not on disk.
// FORM1.FRX is never named in the project; it is added because it exists beside its form, while
// FORM2 has none.
TEST(ProjectReader, MakListsFilesInOrderThenKeys) {
  for (std::string eol : {"\r\n", "\n", "\r"}) {
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\PROJ\\GLOBAL.BAS", "");
    t.fs.AddFile("C:\\VB\\PROJ\\Form1.frm", "");
    t.fs.AddFile("C:\\VB\\PROJ\\Form1.frx", "");
    t.fs.AddFile("C:\\VB\\PROJ\\FORM2.FRM", "");
    t.fs.AddFile("C:\\VB\\COMMON\\Util.bas", "");
    t.fs.AddFile("C:\\VB\\PROJ\\P.MAK", Lines({"GLOBAL.BAS", "form1.frm", "FORM2.FRM",
                                               "..\\COMMON\\UTIL.BAS",
                                               "C:\\WINDOWS\\SYSTEM\\THREED.VBX", "",
                                               "MISSING.BAS", "ProjWinSize=152,402,248,215",
                                               "Title=\"My App\"", "IconForm=\"Form1\"",
                                               "LATE.BAS", "Title=Last"}, eol));
    // Gives failure messages a readable name for the line end, which would otherwise print as
    // blank space.
    std::string name = eol == "\r\n" ? "CRLF" : eol == "\n" ? "LF" : "CR";

    ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\PROJ\\P.MAK")) << name;
    EXPECT_EQ(FileNames(t.ctx), (std::vector<std::string>{
                                    "C:\\VB\\PROJ\\GLOBAL.BAS",
                                    "C:\\VB\\PROJ\\FORM1.FRM",
                                    "C:\\VB\\PROJ\\FORM1.FRX",  // right after its form
                                    "C:\\VB\\PROJ\\FORM2.FRM",
                                    "C:\\VB\\COMMON\\UTIL.BAS",
                                    "C:\\WINDOWS\\SYSTEM\\THREED.VBX",
                                    "C:\\VB\\PROJ\\MISSING.BAS",
                                }))
        << name;
    // Key lines drop their first and last characters, quotes or not.
    EXPECT_EQ(t.ctx.project.Title, "as") << name;
    // Of the two titles the last one stands: "Last" without its first and last characters is "as".
    EXPECT_TRUE(t.ctx.project.TitleGiven);
    EXPECT_EQ(t.ctx.project.IconForm, "Form1") << name;
    EXPECT_EQ(t.ctx.project.VbVersion, 3);
    // The view's rows count from zero, so row 5 is the sixth file.
    EXPECT_EQ(t.view.fileRows[5].first, "THREED.VBX\tNot found\t") << name;
    EXPECT_EQ(t.view.labels["AllFiles"], "7");
    EXPECT_EQ(t.view.labels["ProjectTitle"], "as");
    EXPECT_EQ(t.view.firstFileSelected, 1);
  }
}

TEST(ProjectReader, TitleQuotes) {
  struct Case { const char *file, *text, *title; } cases[] = {
      {"P.MAK", "A.BAS\nTitle=\"MyApp\"\n", "MyApp"},
      {"P.MAK", "A.BAS\nTitle=MyApp\n", "yAp"},  // first and last characters always go
      {"P.MAK", "A.BAS\nTitle=M\n", "M"},
      {"P.VBP", "Title=MyApp\n", "MyApp"},       // a .VBP takes an unquoted value whole
      {"P.VBP", "Title=\"MyApp\"\n", "MyApp"},
      {"P.VBP", "Title=\"\n", "\""},
      {"P.VBP", "Name=\"Other\"\n", "P"},        // no title: the base name
  };
  for (const auto& c : cases) {
    test::TestContext t;
    std::string path = std::string("C:\\VB\\") + c.file;
    t.fs.AddFile(path, c.text);
    ASSERT_TRUE(ReadProjectFile(t.ctx, path)) << c.text;
    EXPECT_EQ(t.ctx.project.Title, c.title) << c.text;
  }
}

// Module, Class and Object entries carry the file after a semicolon, and the part before it is not
// used for the path. The Reference line adds no file here, because nothing in this text marks the
// project as version 5.
TEST(ProjectReader, VbpEntries) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\PROJ\\Form1.frm", "");
  t.fs.AddFile("C:\\VB\\PROJ\\Form1.frx", "");
  t.fs.AddFile("C:\\VB\\SHARED\\About.frm", "");
  t.fs.AddFile("C:\\VB\\PROJ\\Module1.bas", "");
  t.fs.AddFile("C:\\VB\\PROJ\\Class1.cls", "");
  // Being in the project folder decides where this control is listed; THREED32.OCX is absent there
  // and gets the system directory.
  t.fs.AddFile("C:\\VB\\PROJ\\GRID16.OCX", "");
  t.fs.AddFile("C:\\VB\\PROJ\\Proj.res", "");
  t.fs.AddFile("C:\\VB\\PROJ\\P.VBP",
               "Form=Form1.frm\r\n"
               "Form=..\\shared\\About.frm\r\n"
               "Module=Module1; Module1.bas\r\n"
               "Class=Class1; Class1.cls\r\n"
               "Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; THREED32.OCX\r\n"
               "Object={5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0; GRID16.OCX\r\n"
               "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\WINDOWS\\SYSTEM\\"
               "STDOLE2.TLB#OLE Automation\r\n"
               "ResFile32=\"Proj.res\"\r\n"
               "VBX=C:\\VB\\GRID.VBX\r\n"
               " IconForm =\"Form1\"\r\n"
               "Startup=\"Form1\"\r\n"
               "Title=\"Demo Project\"\r\n"
               "MajorVer=1\r\n"
               "MinorVer=2\r\n"
               "RevisionVer=30\r\n"
               "VersionProductName=\"Quill Demo\"\r\n");

  ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\PROJ\\P.VBP"));
  EXPECT_EQ(FileNames(t.ctx), (std::vector<std::string>{
                                  "C:\\VB\\PROJ\\FORM1.FRM",
                                  "C:\\VB\\PROJ\\FORM1.FRX",
                                  "C:\\VB\\SHARED\\ABOUT.FRM",
                                  "C:\\VB\\PROJ\\MODULE1.BAS",
                                  "C:\\VB\\PROJ\\CLASS1.CLS",
                                  // not in the project folder: the system directory's
                                  "C:\\WINDOWS\\SYSTEM\\THREED32.OCX",
                                  "C:\\VB\\PROJ\\GRID16.OCX",
                                  "C:\\VB\\PROJ\\PROJ.RES",
                                  "C:\\VB\\GRID.VBX",
                              }));
  // Only the fifth file, CLASS1.CLS, came from a Class entry. The FRX that follows its form also
  // takes up an index.
  for (int i = 1; i <= t.ctx.files.Count(); ++i)
    EXPECT_EQ(t.ctx.files[i].IsClass, i == 5) << t.ctx.files[i].Name;
  const ProjectInfo& p = t.ctx.project;
  EXPECT_EQ(p.VbVersion, 4);
  EXPECT_EQ(p.Title, "Demo Project");
  EXPECT_EQ(p.IconForm, "Form1");  // keys are trimmed
  // Put together from three separate keys, in the order major, minor, revision.
  EXPECT_EQ(p.Version, "1.2.30");
  EXPECT_EQ(p.VersionProductName, "Quill Demo");
  EXPECT_EQ(t.view.labels["ProjectTitle"], "Demo Project");
}

// In a *\G reference the path is the fourth field between # signs. The directory given for
// stdole2.tlb, System32, is not kept: the file is looked for in the project folder and otherwise
// placed in the system directory. A *\A reference names another project directly, relative to this
// one.
TEST(ProjectReader, Vb5ProjectEntries) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\P6\\Gauge.ctl", "");
  // The companions .ctx, .dox and .dca are added after their owner only when they are on disk, as
  // with the .frx of a form.
  t.fs.AddFile("C:\\VB\\P6\\Gauge.ctx", "");
  t.fs.AddFile("C:\\VB\\P6\\Opts.pag", "");
  t.fs.AddFile("C:\\VB\\P6\\Doc.dob", "");
  t.fs.AddFile("C:\\VB\\P6\\Doc.dox", "");
  t.fs.AddFile("C:\\VB\\P6\\DE.dsr", "");
  t.fs.AddFile("C:\\VB\\P6\\DE.dca", "");
  t.fs.AddFile("C:\\VB\\P6\\Local.tlb", "");
  t.fs.AddFile("C:\\VB\\P6\\P.VBP",
               "Type=OleDll\r\n"
               "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#"
               "C:\\Windows\\System32\\stdole2.tlb#OLE Automation\r\n"
               "Reference=*\\G{11111111-0000-0000-C000-000000000046}#1.0#0#Local.tlb#Mine\r\n"
               "Reference=*\\A..\\Lib\\Lib.vbp\r\n"
               "UserControl=Gauge.ctl\r\n"
               "PropertyPage=Opts.pag\r\n"
               "UserDocument=Doc.dob\r\n"
               "Designer=DE.dsr\r\n"
               "Startup=\"Sub Main\"\r\n"
               "Name=\"Widgets\"\r\n"
               "[MS Transaction Server]\r\n"
               "AutoRefresh=1\r\n"
               "Module=Late; Late.bas\r\n");
  ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\P6\\P.VBP"));
  EXPECT_EQ(FileNames(t.ctx), (std::vector<std::string>{
                                  // not in the project folder: the system directory's
                                  "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB",
                                  "C:\\VB\\P6\\LOCAL.TLB",
                                  "C:\\VB\\LIB\\LIB.VBP",
                                  "C:\\VB\\P6\\GAUGE.CTL",
                                  "C:\\VB\\P6\\GAUGE.CTX",
                                  "C:\\VB\\P6\\OPTS.PAG",  // no companion on disk
                                  "C:\\VB\\P6\\DOC.DOB",
                                  "C:\\VB\\P6\\DOC.DOX",
                                  "C:\\VB\\P6\\DE.DSR",
                                  "C:\\VB\\P6\\DE.DCA",
                              }));  // the keys of another tool's section are not ours
  const ProjectInfo& p = t.ctx.project;
  EXPECT_EQ(p.VbVersion, 5);
  EXPECT_EQ(p.ProjectType, "OleDll");
  EXPECT_EQ(p.Startup, "Sub Main");
  EXPECT_EQ(p.ProjectName, "Widgets");
  // There is no Title key, so the title is the file's base name. Name does not replace it but is
  // shown after it in the label.
  EXPECT_EQ(p.Title, "P");
  EXPECT_EQ(t.view.labels["ProjectTitle"], "P (Widgets)");
}

// Each key that only Visual Basic 5/6 writes makes a version-5 project; a Visual Basic 4
// project keeps its Name and Reference lines unread.
TEST(ProjectReader, Vb5ProjectIsRecognisedByItsKeys) {
  // The deciding key may come after others, as PropertyPage does here. Startup, Name and Reference
  // do not decide, because version 4 projects may have them too. In the last row Type stands below
  // a section header and so does not count.
  struct Case { const char* text; float version; int files; } cases[] = {
      {"Type=Exe\n", 5, 0},
      {"UserControl=A.ctl\n", 5, 1},
      {"Form=F.frm\nPropertyPage=A.pag\n", 5, 2},
      {"UserDocument=A.dob\n", 5, 1},
      {"Designer=A.dsr\n", 5, 1},
      {"Form=F.frm\nName=\"N\"\nStartup=\"F\"\n"
       "Reference=*\\G{0}#2.0#0#X.TLB#x\n", 4, 1},
      {"Form=F.frm\n[Section]\nType=Exe\n", 4, 1},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\P.VBP", c.text);
    ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\P.VBP")) << c.text;
    EXPECT_EQ(t.ctx.project.VbVersion, c.version) << c.text;
    EXPECT_EQ(t.ctx.files.Count(), c.files) << c.text;
    // The keys are present in one of these texts, but the values must stay empty for a version 4
    // project.
    if (c.version == 4) {
      EXPECT_EQ(t.ctx.project.ProjectName, "") << c.text;
      EXPECT_EQ(t.ctx.project.Startup, "") << c.text;
    }
  }
}

// The version keeps both dots when parts are missing: major 1 alone gives "1..", and minor 0 with
// revision 7 gives ".0.7". The order of the keys does not matter.
TEST(ProjectReader, VbpVersionAndEmptyEntries) {
  struct Case { const char *text, *version; int files; } cases[] = {
      {"MajorVer=1\n", "1..", 0},
      {"RevisionVer=7\nMinorVer=0\n", ".0.7", 0},
      // an entry without a value does not stop the reading
      {"Module=\nForm=\nClass=Bare\nModule=M; M.BAS\nMajorVer=2\n", "2..", 4},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\P.VBP", c.text);
    ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\P.VBP")) << c.text;
    EXPECT_EQ(t.ctx.project.Version, c.version) << c.text;
    ASSERT_EQ(t.ctx.files.Count(), c.files) << c.text;
    // In the row with files, the three entries before M.BAS, two of them empty, each take a place
    // in the table, so M.BAS is number 4. Rows with no files have no record to look at.
    if (c.files) {
      EXPECT_EQ(t.ctx.files[c.files].Name, "C:\\VB\\M.BAS");
    }
  }
}

TEST(ProjectReader, MakWhoseFirstLineHasAnEqualsSignIsAVbp) {
  // A Visual Basic 4 project saved with the extension .mak
  test::TestContext t;
  // The blank in the name must survive as part of the path, in the table and in the view's row.
  t.fs.AddFile("C:\\VB\\MY PROJ\\Main Form.frm", "");
  t.fs.AddFile("C:\\VB\\MY PROJ\\OLD.MAK",
               "Form=Main Form.frm\nModule=Mod; Mod.bas\nTitle=Old\n");
  ASSERT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\MY PROJ\\OLD.MAK"));
  EXPECT_EQ(t.ctx.project.VbVersion, 4);
  // The title shows which rules were used: as a .MAK key, "Old" would lose its outer characters
  // and become "l".
  EXPECT_EQ(t.ctx.project.Title, "Old");
  EXPECT_EQ(FileNames(t.ctx), (std::vector<std::string>{"C:\\VB\\MY PROJ\\MAIN FORM.FRM",
                                                        "C:\\VB\\MY PROJ\\MOD.BAS"}));
  EXPECT_EQ(t.view.fileRows[0].first, "MAIN FORM.FRM\t1996-03-04\t0 kB");
}

TEST(ProjectReader, UnreadableProjectFileShowsTheSystemError) {
  struct Case { const char* path; const char* error; } cases[] = {
      {"C:\\VB\\NONE.VBP", "File not found"},
      {"C:\\VB", "Path/File access error"},  // a directory
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddDirectory("C:\\VB");
    AddFile(t.ctx, "C:\\OLD\\LEFT.BAS");  // from a previous project
    EXPECT_FALSE(ReadProjectFile(t.ctx, c.path)) << c.path;
    ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.path;
    EXPECT_EQ(t.dialogs.messages()[0].text, c.error);
    EXPECT_EQ(t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
    // The file left from the previous project must be gone even though the read failed, and the
    // label must follow.
    EXPECT_EQ(t.ctx.files.Count(), 0) << c.path;
    EXPECT_EQ(t.view.labels["AllFiles"], "0");
  }
}

// Input of this size or shape has to be read to a normal end with a true result, at most one
// message and nothing written to disk.
TEST(ProjectReader, BadProjectFilesAreReadWithoutHarm) {
  std::string binary;
  // Since 37 is odd, the formula runs through all 256 byte values, NUL and line ends included, 16
  // times over. The sequence is the same on every run.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  std::string manyKeys;
  for (int i = 0; i < 100000; ++i) manyKeys += "Key" + std::to_string(i) + "=x\n";
  std::string manyFiles;
  for (int i = 0; i < 100000; ++i) manyFiles += "F" + std::to_string(i) + ".BAS\n";
  std::string deepLine;
  for (int i = 0; i < 350000; ++i) deepLine += "A\\";
  std::string upDown;
  // Each step goes two directories down and one up, so the path still ends up 100,000 levels deep.
  for (int i = 0; i < 100000; ++i) upDown += "A\\B\\..\\";

  // A count of -1 means that the number of files is not checked. The key lines and the Form entry
  // have an equals sign in their first line, so they go through the .VBP rules despite the name
  // P.MAK.
  struct Case { const char* what; std::string text; int files; } cases[] = {
      {"empty", "", 0},
      {"binary", binary, -1},
      {"100 000 key lines", manyKeys, 0},
      {"100 000 file lines: stops at the table's limit", manyFiles, 32767},
      {"1 MB file line", "X.BAS\n" + std::string(1 << 20, 'x') + "\n", 2},
      {"deep 1 MB line", deepLine + "F.BAS\n", 1},
      {"1 MB line of parent steps", upDown + "F.BAS\n", 1},
      {"1 MB .VBP entry", "Form=" + std::string(1 << 20, '\\') + "F.FRM\n", 1},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\P.MAK", c.text);
    EXPECT_TRUE(ReadProjectFile(t.ctx, "C:\\VB\\P.MAK")) << c.what;
    if (c.files >= 0) {
      EXPECT_EQ(t.ctx.files.Count(), c.files) << c.what;
    }
    // With 100,000 file names and room for 32,767, reading must stop at the first refusal; going
    // on would show a message for each of the other lines.
    EXPECT_LE(t.dialogs.messages().size(), 1u) << c.what;
    EXPECT_FALSE(t.fs.AnythingWritten()) << c.what;
  }
}

TEST(ProjectReader, ReadVbpKeysStartsAgainAtTheFirstLine) {
  test::TestContext t;
  // Set by hand because ReadProjectFile is not called here; the entries are resolved against this
  // file's directory.
  t.ctx.project.File = "C:\\VB\\P.VBP";
  SourceReader reader("Module=M; M.BAS\nClass=C; C.CLS\n");
  std::string line;
  // Consumes the Module line, as a look at the first line would. ReadVbpKeys has to go back to the
  // start, or M.BAS would be missing from the table.
  reader.ReadLine(line);
  ReadVbpKeys(t.ctx, reader);
  EXPECT_EQ(FileNames(t.ctx), (std::vector<std::string>{"C:\\VB\\M.BAS", "C:\\VB\\C.CLS"}));
  EXPECT_TRUE(t.ctx.files[2].IsClass);
}

}  // namespace
}  // namespace qm
