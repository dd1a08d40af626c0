#include "tools/archiver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_launcher.h"
#include "support/test_context.h"

namespace qm {
namespace {

struct ArchiveFixture {
  test::TestContext t;
  RecordingLauncher launcher;

  ArchiveFixture() {
    // The context keeps a pointer to a member of this same fixture, so a copied fixture would
    // still launch through the original one.
    t.ctx.svc.launcher = &launcher;
    t.ctx.project.File = "C:\\VB\\PROJ\\PROJ.MAK";
    for (const char* path : {"C:\\VB\\PROJ\\MAIN.FRM", "C:\\VB\\PROJ\\MAIN.FRX", "C:\\VB\\PROJ\\UTIL.BAS",
                             "C:\\VB\\PROJ\\NOTES.DOC", "C:\\VB\\PROJ\\PROJ.RES", "C:\\VB\\PROJ\\GRID.VBX",
                             "C:\\VB\\PROJ\\README.TXT"}) {
      FileRecord f;
      f.Name = path;
      t.ctx.files.Append(f);
      t.fs.AddFile(path, "x");
    }
    t.fs.AddDirectory("C:\\OUT");
  }
  // Files count from 1 but the items of a packing list from 0: file(4) and items[3] are both
  // NOTES.DOC.
  FileRecord& file(int i) { return t.ctx.files[i]; }
};

std::vector<std::string> Selected(const PackingList& list) {
  std::vector<std::string> out;
  for (const PackingItem& item : list.items)
    if (item.selected) out.push_back(item.path);
  return out;
}

TEST(PackingList, ListsFilesInOrderWithTheProjectLastAndPreselects) {
  ArchiveFixture f;
  // The project file has no record among the files; the list takes it from project.File and puts
  // it last.
  PackingList before = OpenPackingList(f.t.ctx);
  std::vector<std::string> all;
  for (const PackingItem& item : before.items) all.push_back(item.path);
  EXPECT_EQ(all, (std::vector<std::string>{
                     "c:\\vb\\proj\\main.frm", "c:\\vb\\proj\\main.frx", "c:\\vb\\proj\\util.bas",
                     "c:\\vb\\proj\\notes.doc", "c:\\vb\\proj\\proj.res", "c:\\vb\\proj\\grid.vbx",
                     "c:\\vb\\proj\\readme.txt", "c:\\vb\\proj\\proj.mak"}));
  // Before an analysis the extension decides.
  EXPECT_EQ(Selected(before), (std::vector<std::string>{
                                  "c:\\vb\\proj\\main.frm", "c:\\vb\\proj\\main.frx",
                                  "c:\\vb\\proj\\util.bas", "c:\\vb\\proj\\proj.res",
                                  "c:\\vb\\proj\\readme.txt", "c:\\vb\\proj\\proj.mak"}));
  EXPECT_EQ(before.listFile, "(temporary)");
  EXPECT_FALSE(before.listFilesOnlyEnabled);
  // Neither command names an archive or a list file, because Pack appends both as further
  // arguments.
  EXPECT_EQ(before.arjCommand, "ARJ a -jm -q");
  EXPECT_EQ(before.zipCommand, "PKZIP -ex -P ");

  // After one the kind found by the parser decides: README.TXT turned out not to be Basic,
  // NOTES.DOC did.
  f.file(1).IsBasic = true;
  f.file(3).IsBasic = true;
  f.file(4).IsBasic = true;
  // The list is opened again after this change, since the preselection is made on opening.
  // MAIN.FRX and PROJ.RES stay selected without IsBasic, so the flag does not decide for companion
  // and resource files.
  f.t.ctx.status.AnalysisState = kPhase1Finished;
  EXPECT_EQ(Selected(OpenPackingList(f.t.ctx)),
            (std::vector<std::string>{"c:\\vb\\proj\\main.frm", "c:\\vb\\proj\\main.frx",
                                      "c:\\vb\\proj\\util.bas", "c:\\vb\\proj\\notes.doc",
                                      "c:\\vb\\proj\\proj.res", "c:\\vb\\proj\\proj.mak"}));
}

// A Visual Basic 5/6 project's user controls and the other form-like files go with their
// binary companions, before an analysis and after one.
TEST(PackingList, Version5FormLikeFilesAndCompanionsArePreselected) {
  ArchiveFixture f;
  f.t.ctx.project.VbVersion = 5;
  for (const char* path : {"C:\\VB\\PROJ\\GAUGE.CTL", "C:\\VB\\PROJ\\GAUGE.CTX", "C:\\VB\\PROJ\\DE.DSR",
                           "C:\\VB\\PROJ\\DE.DCA", "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB"}) {
    FileRecord file;
    file.Name = path;
    f.t.ctx.files.Append(file);
  }
  const std::vector<std::string> expected = {"c:\\vb\\proj\\gauge.ctl", "c:\\vb\\proj\\gauge.ctx",
                                             "c:\\vb\\proj\\de.dsr", "c:\\vb\\proj\\de.dca"};
  // The new records hold nothing but a path, so in the second round, too, the extension has to be
  // enough to select them. The type library stays out in both rounds.
  for (bool analysed : {false, true}) {
    f.t.ctx.status.AnalysisState = analysed ? kPhase1Finished : kPhase1NotFinished;
    std::vector<std::string> selected = Selected(OpenPackingList(f.t.ctx));
    for (const std::string& path : expected)
      EXPECT_NE(std::find(selected.begin(), selected.end(), path), selected.end()) << path << analysed;
    EXPECT_EQ(std::find(selected.begin(), selected.end(), "c:\\windows\\system\\stdole2.tlb"), selected.end());
  }
}

TEST(PackingList, AddingAListedFileChangesNothing) {
  ArchiveFixture f;
  PackingList list = OpenPackingList(f.t.ctx);
  // With the item unselected first, the test can tell that adding it again does not select it. The
  // path added is in capitals and the listed one is not, so the comparison must work on the
  // lower-cased form.
  list.items[3].selected = false;  // notes.doc stays unselected
  size_t count = list.items.size();
  EXPECT_FALSE(AddToPackingList(list, "C:\\VB\\PROJ\\NOTES.DOC", CodePage::Windows1252()));
  EXPECT_FALSE(AddToPackingList(list, "c:\\vb\\proj\\main.frm", CodePage::Windows1252()));
  EXPECT_EQ(list.items.size(), count);
  EXPECT_FALSE(list.items[3].selected);
  EXPECT_TRUE(AddToPackingList(list, "C:\\VB\\OTHER\\HELP.BAS", CodePage::Windows1252()));
  EXPECT_EQ(list.items.back().path, "c:\\vb\\other\\help.bas");
  EXPECT_TRUE(list.items.back().selected);
}

// Under 932 "\x83\x41" is one character whose trail byte looks like 'A'; folding it as
// a letter would name another character.
TEST(PackingList, PathsAreLowerCasedByTheCodePagesRule) {
  struct {
    int codePage;
    const char* path;
    const char* listed;
  } const cases[] = {
      {932, "C:\\VB\\\x83\x41.BAS", "c:\\vb\\\x83\x41.bas"},
      {936, "C:\\\xB0\x5A\\A.FRM", "c:\\\xB0\x5A\\a.frm"},
      {1252, "C:\\\xC9T\xC9.BAS", "c:\\\xE9t\xE9.bas"},
  };
  for (const auto& c : cases) {
    ArchiveFixture f;
    f.t.ctx.run.codePage = CodePage(c.codePage);
    // Renaming the first file brings the path to the front of the opened list. The second check
    // reaches the same folding through AddToPackingList, which takes the code page as an argument.
    f.file(1).Name = c.path;
    EXPECT_EQ(OpenPackingList(f.t.ctx).items.front().path, c.listed) << c.codePage;
    PackingList list;
    EXPECT_TRUE(AddToPackingList(list, c.path, f.t.ctx.run.codePage));
    EXPECT_EQ(list.items.back().path, c.listed) << c.codePage;
  }
}

TEST(PackingList, AddFilesTakesListFilesAndSplitsTheDialogAnswer) {
  ArchiveFixture f;
  // Entries are relative to the folder of the list file, so "..\SHARED\A.BAS" becomes
  // c:\vb\shared\a.bas, while an absolute path stays as it is. The blank line is skipped, UTIL.BAS
  // is already listed and adds nothing, and the last line counts without a line end.
  f.t.fs.AddFile("C:\\VB\\LISTS\\EXTRA.LST",
                 "..\\SHARED\\A.BAS\r\n  \r\nB.BAS\r\nC:\\VB\\PROJ\\UTIL.BAS\r\nc:\\abs\\c.frm");
  PackingList list = OpenPackingList(f.t.ctx);
  size_t before = list.items.size();
  // The answer is a folder followed by names, separated by blanks. The .lst file is replaced by
  // its entries, and new.frm is joined to the folder after them.
  f.t.dialogs.QueueFileName("c:\\vb\\lists extra.lst new.frm");
  AddFilesCommand(f.t.ctx, list);
  EXPECT_EQ(f.t.dialogs.fileRequests().back().title, "Add files to packing list");
  std::vector<std::string> added;
  for (size_t i = before; i < list.items.size(); ++i) added.push_back(list.items[i].path);
  EXPECT_EQ(added, (std::vector<std::string>{"c:\\vb\\shared\\a.bas", "c:\\vb\\lists\\b.bas",
                                             "c:\\abs\\c.frm", "c:\\vb\\lists\\new.frm"}));

  // A single name with a blank is one file when it exists.
  f.t.fs.AddFile("C:\\VB\\MY FILES\\X.BAS", "");
  EXPECT_EQ(SplitDialogSelection(f.t.ctx.run.codePage, f.t.fs, "C:\\VB\\MY FILES\\X.BAS"),
            (std::vector<std::string>{"C:\\VB\\MY FILES\\X.BAS"}));
}

// Under 932 the folder "表" (95 5C) ends in a byte 5C that is no backslash, and the second
// byte 61 of "ヂ" (83 61) is no small letter.
TEST(PackingList, TheDialogAnswerKeepsTwoByteCharactersWhole) {
  // In the first row the folder needs a backslash added, because its final 5C belongs to a
  // character; the second row's folder already ends in one and gets no other. Letters are raised
  // to capitals, but byte 61 inside 83 61 stays. Under 1252 the same 95 5C ends in a real
  // backslash, so A.BAS follows directly.
  const struct Case {
    int codePage;
    const char* returned;
    std::vector<std::string> paths;
  } cases[] = {
      {932, "c:\\vb\\\x95\x5C a.bas \x83\x61.frm", {"C:\\VB\\\x95\x5C\\A.BAS", "C:\\VB\\\x95\x5C\\\x83\x61.FRM"}},
      {932, "c:\\vb\\ a.bas", {"C:\\VB\\A.BAS"}},
      {932, "c:\\vb\\\x95\x5C\\x.bas", {"C:\\VB\\\x95\x5C\\X.BAS"}},
      {1252, "c:\\vb\\\x95\x5C a.bas", {"C:\\VB\\\x95\x5C" "A.BAS"}},  // there 5C is a backslash
  };
  for (const Case& c : cases) {
    ArchiveFixture f;
    EXPECT_EQ(SplitDialogSelection(CodePage(c.codePage), f.t.fs, c.returned), c.paths) << c.returned;
  }
}

TEST(PackingList, WritesHostPathsOfSelectedItemsToANewTemporaryFile) {
  ArchiveFixture f;
  PackingList list = OpenPackingList(f.t.ctx);
  for (PackingItem& item : list.items) item.selected = false;
  // Selected in reverse, yet the file written below has MAIN.FRM first: the order of the list
  // decides, not that of the selection.
  list.items[2].selected = true;
  list.items[0].selected = true;
  std::string first = WritePackingList(f.t.ctx, list);
  EXPECT_EQ(first, "C:\\QUILLMAP\\~ARC0001.TMP");
  EXPECT_EQ(f.t.fs.Written(first),
            "/memory/C:\\VB\\PROJ\\MAIN.FRM\r\n/memory/C:\\VB\\PROJ\\UTIL.BAS\r\n");
  EXPECT_EQ(WritePackingList(f.t.ctx, list), "C:\\QUILLMAP\\~ARC0002.TMP");
  // Both go at exit with the other temporary files.
  EXPECT_EQ(f.t.ctx.run.temporaryFiles,
            (std::vector<std::string>{"C:\\QUILLMAP\\~ARC0001.TMP", "C:\\QUILLMAP\\~ARC0002.TMP"}));

  // No answer is queued, so the command returns false and leaves the list as it was.
  ASSERT_TRUE(SelectListFileCommand(f.t.ctx, list) == false);  // cancelled
  EXPECT_FALSE(list.listFilesOnlyEnabled);
  f.t.dialogs.QueueFileName("C:\\OUT\\PROJ.LST");
  ASSERT_TRUE(SelectListFileCommand(f.t.ctx, list));
  EXPECT_EQ(f.t.dialogs.fileRequests().back().title, "Save file list to");
  EXPECT_TRUE(list.listFilesOnlyEnabled);
  // Once a list file is chosen, it is written instead of a new temporary file, with the same
  // content.
  EXPECT_EQ(WritePackingList(f.t.ctx, list), "C:\\OUT\\PROJ.LST");
  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\PROJ.LST"), f.t.fs.Written(first));
}

TEST(PackingList, EmptySelectionWritesAnEmptyListAndStartsNothing) {
  ArchiveFixture f;
  PackingList list = OpenPackingList(f.t.ctx);
  for (PackingItem& item : list.items) item.selected = false;
  // The dialog does get an answer, so what keeps the archiver from starting is the empty selection
  // and not a cancelled dialog.
  f.t.dialogs.QueueFileName("C:\\OUT\\PROJ.ARJ");
  PackResult r = PackCommand(f.t.ctx, list, Archiver::Arj);
  EXPECT_EQ(r.listFile, "");
  EXPECT_FALSE(r.started);
  EXPECT_TRUE(f.launcher.launches().empty());
  EXPECT_TRUE(f.t.fs.Stat("C:\\QUILLMAP\\~ARC0001.TMP").has_value());  // created, empty
}

TEST(CommandWords, SplitsAtBlanksAndKeepsShellCharacters) {
  // Double quotes keep blanks inside a word and are themselves removed; a quoted part joins the
  // text it touches, so a"b c"d gives "ab cd". An empty pair makes an empty word, and an unclosed
  // quote runs to the end. A tab separates like a blank. Characters such as ; | > and $ are plain
  // text.
  struct Case {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"ARJ a -jm -q", {"ARJ", "a", "-jm", "-q"}},
      {"  PKZIP -ex -P ", {"PKZIP", "-ex", "-P"}},
      {"7z\ta \"-pmy secret\"", {"7z", "a", "-pmy secret"}},
      {"arj a $HOME;rm -rf `x` >out |y &", {"arj", "a", "$HOME;rm", "-rf", "`x`", ">out", "|y", "&"}},
      {"zip \"\" a\"b c\"d", {"zip", "", "ab cd"}},
      {"arj \"unclosed quote", {"arj", "unclosed quote"}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandWords(c.text), c.words) << c.text;
}

TEST(Pack, StartsTheArchiverWithTheListAsOneArgument) {
  ArchiveFixture f;
  f.t.fs.AddDirectory("C:\\MY ARCHIVES");
  PackingList list = OpenPackingList(f.t.ctx);
  // The archive path holds a blank and a semicolon and still has to arrive as one argument. It
  // follows the words of the command, and the list file comes last, marked with "!" for ARJ and
  // "@" for ZIP.
  PackResult arj = Pack(f.t.ctx, list, Archiver::Arj, "C:\\MY ARCHIVES\\A;B.ARJ");
  ASSERT_TRUE(arj.started) << arj.error;
  EXPECT_EQ(f.launcher.launches().back(),
            (std::vector<std::string>{"ARJ", "a", "-jm", "-q", "/memory/C:\\MY ARCHIVES\\A;B.ARJ",
                                      "!/memory/C:\\QUILLMAP\\~ARC0001.TMP"}));

  // A changed command is split anew, so "7z" becomes the program and "a" its first argument.
  list.zipCommand = "7z a";
  f.t.dialogs.QueueFileName("C:\\OUT\\P.ZIP");
  PackResult zip = PackCommand(f.t.ctx, list, Archiver::Zip);
  ASSERT_TRUE(zip.started) << zip.error;
  EXPECT_EQ(f.t.dialogs.fileRequests().back().filter, "ZIP files|*.zip|All files|*.*");
  EXPECT_EQ(f.t.dialogs.fileRequests().back().defaultExt, "zip");
  EXPECT_EQ(f.launcher.launches().back(),
            (std::vector<std::string>{"7z", "a", "/memory/C:\\OUT\\P.ZIP",
                                      "@/memory/C:\\QUILLMAP\\~ARC0002.TMP"}));

  // The launcher's message is passed on in error, while listFile still names the list written
  // before the failed start.
  f.launcher.FailNextLaunch("ARJ: program not found");
  PackResult failed = Pack(f.t.ctx, list, Archiver::Arj, "C:\\OUT\\P.ARJ");
  EXPECT_FALSE(failed.started);
  EXPECT_EQ(failed.error, "ARJ: program not found");
  EXPECT_NE(failed.listFile, "");  // the list stays for the user

  // Earlier launches stay recorded, so the count is taken first and must not change when the
  // dialog is cancelled.
  size_t launches = f.launcher.launches().size();
  EXPECT_FALSE(PackCommand(f.t.ctx, list, Archiver::Arj).started);  // dialog cancelled
  EXPECT_EQ(f.launcher.launches().size(), launches);
}

}  // namespace
}  // namespace qm
