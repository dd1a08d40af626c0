/*
 * Checks how files enter the project's table and how their records turn into text for the view.
 * AddFile appends a record, returns its index counted from one, and passes a row and the new total
 * to the view. It leaves the kind flags unset, so the caption test sets them by hand before asking
 * for display names, labels and icons. The remaining tests cover the table's limit, the choice of
 * Basic source by extension, and the version and line count texts.
 */
#include "project/file_table.h"

#include <gtest/gtest.h>

#include "support/test_context.h"

namespace qm {
namespace {

// The returned index, the count and the AllFiles label have to stay in step. Starting at one
// leaves 0 free to report a refused file.
TEST(FileTable, NumbersFilesFromOne) {
  test::TestContext t;
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(AddFile(t.ctx, "C:\\P\\F" + std::to_string(i) + ".BAS"), i);
  EXPECT_EQ(t.ctx.files.Count(), 32);
  EXPECT_EQ(t.ctx.files[32].Name, "C:\\P\\F32.BAS");
  EXPECT_EQ(t.view.labels["AllFiles"], "32");
}

// A row is name, date and size with tabs between. Sizes are rounded to whole kB with halves going
// up: 1600 / 1024 = 1.56 gives 2, 400 / 1024 = 0.39 gives 0, and 512 / 1024 = 0.5 gives 1.
TEST(FileTable, RowShowsNameDateAndSize) {
  test::TestContext t;
  t.fs.AddFile("C:\\P\\Big.frm", std::string(1600, 'x'), {1995, 11, 7, 8, 0, 0});
  // Files added without a date get the fake file system's default, 1996-03-04.
  t.fs.AddFile("C:\\P\\SMALL.BAS", std::string(400, 'x'));
  t.fs.AddFile("C:\\P\\HALF.BAS", std::string(512, 'x'));
  struct Case { const char *name, *row; } cases[] = {
      {"C:\\P\\BIG.FRM", "BIG.FRM\t1995-11-07\t2 kB"},
      {"C:\\P\\SMALL.BAS", "SMALL.BAS\t1996-03-04\t0 kB"},
      {"C:\\P\\HALF.BAS", "HALF.BAS\t1996-03-04\t1 kB"},
      {"C:\\P\\MISSING.BAS", "MISSING.BAS\tNot found\t"},
      {"KERNEL", "KERNEL\t\t"},  // a library named only by its bare name
      {"GDI", "GDI\tNot found\t"},
      {"C:\\P", "P\tNot found\t"},  // a directory is no file
  };
  for (const auto& c : cases) {
    int index = AddFile(t.ctx, c.name);
    // Stops the test here if no row was added, since back() on an empty vector is undefined.
    ASSERT_EQ(t.view.fileRows.size(), static_cast<size_t>(index));
    EXPECT_EQ(t.view.fileRows.back().first, c.row) << c.name;
    EXPECT_EQ(t.view.fileRows.back().second, index) << c.name;
    EXPECT_EQ(t.ctx.files[index].Name, c.name);
    EXPECT_FALSE(t.ctx.files[index].IsBasic);  // kinds are the parser's to decide
  }
}

// Resize fills the table to its limit in one step. The next AddFile must then return 0, leave the
// count alone and show one message with the file's name in the title.
TEST(FileTable, RefusesAFileBeyondTheSixteenBitLimit) {
  test::TestContext t;
  t.ctx.files.Resize(kMaxFiles);
  EXPECT_EQ(AddFile(t.ctx, "C:\\P\\ONE.BAS"), 0);
  EXPECT_EQ(t.ctx.files.Count(), kMaxFiles);
  ASSERT_EQ(t.dialogs.messages().size(), 1u);
  EXPECT_EQ(t.dialogs.messages()[0].title, "Error adding new file C:\\P\\ONE.BAS");
  EXPECT_EQ(t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
}

// The test works by exclusion: extensions on the list of other kinds are refused in either case,
// while an unknown one or none at all counts as Basic. In "C:\P.RES\A" the dot belongs to the
// directory, so the file has no extension.
TEST(FileTable, BasicSourceIsDecidedByExtension) {
  struct Case { const char* name; bool basic; } cases[] = {
      {"A.FRX", false}, {"A.mak", false}, {"A.VBX", false}, {"A.ocx", false}, {"A.DLL", false},
      {"A.EXE", false}, {"A.DRV", false}, {"A.286", false}, {"A.386", false}, {"A.RES", false},
      {"A.BAS", true},  {"A.frm", true},  {"A.CLS", true},  {"A.TXT", true},  {"README", true},
      {"C:\\P.RES\\A", true},
      {"A.CTX", false}, {"A.pgx", false}, {"A.DOX", false}, {"A.DCA", false}, {"A.TLB", false},
      {"A.OLB", false}, {"A.VBP", false}, {"A.VBG", false},
      {"A.CTL", true},  {"A.PAG", true},  {"A.DOB", true},  {"A.DSR", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBasicFileName(c.name, CodePage::Windows1252()), c.basic) << c.name;
}

// Several flags can be set on one record, and the more specific one decides: GAUGE.CTL has IsForm
// and IsUserControl and must show as a user control, without the form icon.
TEST(FileTable, DisplayNameAndKindCaption) {
  test::TestContext t;
  // Setup runs after AddFile has made the record, and the index is returned for later lookups.
  auto add = [&](const char* name, auto setup) {
    int i = AddFile(t.ctx, name);
    setup(t.ctx.files[i]);
    return i;
  };
  int res = add("C:\\P\\PROJ.RES", [](FileRecord&) {});
  // The blanks around the name must be trimmed for display.
  int mod = add("C:\\P\\UTIL.BAS", [](FileRecord& f) { f.ModuleName = " Utilities "; });
  // A module name that begins with a NUL counts as none, so the display falls back to the file
  // name in lower case. The string is built from two parts because a plain literal would end at
  // the NUL.
  int nul = add("C:\\P\\ODD.BAS", [](FileRecord& f) { f.ModuleName = std::string(1, '\0') + "x"; });
  int lib = add("C:\\WINDOWS\\SYSTEM\\USER.EXE", [](FileRecord& f) { f.IsLibrary = true; });
  int mdi = add("C:\\P\\MAIN.FRM", [](FileRecord& f) {
    f.IsForm = f.IsMDIForm = true;
    f.FormName = "frmMain";
  });
  int child = add("C:\\P\\DOC.FRM", [](FileRecord& f) {
    f.IsForm = f.IsMDIChild = true;
    f.FormName = "frmDoc";
  });
  int form = add("C:\\P\\ABOUT.FRM", [](FileRecord& f) {
    f.IsForm = true;
    f.FormName = "frmAbout";
  });
  int gauge = add("C:\\P\\GAUGE.CTL", [](FileRecord& f) {
    f.IsForm = f.IsUserControl = true;
    f.FormName = "Gauge";
  });
  int page = add("C:\\P\\OPTS.PAG", [](FileRecord& f) {
    f.IsForm = f.IsPropertyPage = true;
    f.FormName = "ppOpts";
  });
  int doc = add("C:\\P\\DOC.DOB", [](FileRecord& f) {
    f.IsForm = f.IsUserDocument = true;
    f.FormName = "udDoc";
  });
  int designer = add("C:\\P\\DE.DSR", [](FileRecord& f) {
    f.IsForm = f.IsDesigner = true;
    f.FormName = "deMain";
  });
  int cls = add("C:\\P\\STACK.CLS", [](FileRecord& f) {
    f.IsClass = true;
    f.FormName = "CStack";
    f.ModuleName = "CStack";
  });
  // As a class file's header leaves it: no form name, the VB_Name as module name.
  int attributed = add("C:\\P\\QUEUE.CLS", [](FileRecord& f) {
    f.IsClass = true;
    f.ModuleName = "CQueue";
  });

  EXPECT_EQ(FileDisplayName(t.ctx, res), "proj.res");
  EXPECT_EQ(FileDisplayName(t.ctx, mod), "Utilities");
  EXPECT_EQ(FileDisplayName(t.ctx, nul), "odd.bas");

  // Caption and nameShown can differ: a library or module caption has the file name as stored,
  // "USER.EXE", while nameShown is the display name, "user.exe" or "Utilities". A class without a
  // form name uses its module name in both.
  struct Case {
    int index;
    const char *label, *caption, *shown;
    FileKindIcon icon;
    bool formIcon;
  } cases[] = {
      {mdi, "MDI Form:", "Form: frmMain", "frmMain", FileKindIcon::MdiParent, true},
      {child, "MDI Child:", "Form: frmDoc", "frmDoc", FileKindIcon::MdiChild, true},
      {form, "Form:", "Form: frmAbout", "frmAbout", FileKindIcon::Form, true},
      {cls, "Class:", "Class: CStack", "CStack", FileKindIcon::Class, false},
      {attributed, "Class:", "Class: CQueue", "CQueue", FileKindIcon::Class, false},
      {lib, "Library:", "Library: USER.EXE", "user.exe", FileKindIcon::Module, false},
      {mod, "Module:", "Module: UTIL.BAS", "Utilities", FileKindIcon::Module, false},
      {gauge, "User Control:", "User Control: Gauge", "Gauge", FileKindIcon::UserControl, false},
      {page, "Property Page:", "Property Page: ppOpts", "ppOpts", FileKindIcon::PropertyPage, false},
      {doc, "User Document:", "User Document: udDoc", "udDoc", FileKindIcon::UserDocument, false},
      {designer, "Designer:", "Designer: deMain", "deMain", FileKindIcon::Designer, false},
  };
  for (const auto& c : cases) {
    FileKindTexts k = FileKindCaption(t.ctx, c.index);
    EXPECT_EQ(k.kindLabel, c.label) << c.caption;
    EXPECT_EQ(k.caption, c.caption);
    EXPECT_EQ(k.nameShown, c.shown) << c.caption;
    EXPECT_EQ(k.icon, c.icon) << c.caption;
    EXPECT_EQ(k.showsFormIcon, c.formIcon) << c.caption;
  }
}

// Whole versions get ".0" and fractions print in short form, so 1.1f must not show the extra
// digits of its binary value.
TEST(FileTable, DetailTexts) {
  EXPECT_EQ(FormatVersionText(0), "N/A");
  EXPECT_EQ(FormatVersionText(2), "2.0");
  EXPECT_EQ(FormatVersionText(1.1f), "1.1");
  EXPECT_EQ(FormatVersionText(1.25f), "1.25");
  FileRecord f;
  f.CodeLines = 120;
  EXPECT_EQ(LineCountText(f, 4), "120 (max 65534)");
  EXPECT_EQ(LineCountText(f, 5), "120");  // no 16-bit line numbers in Visual Basic 5/6
  // CodeLines is still 120 here; the library flag takes precedence over the count.
  f.IsLibrary = true;
  EXPECT_EQ(LineCountText(f, 4), "(DLL file)");
}

}  // namespace
}  // namespace qm
