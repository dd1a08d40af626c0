/*
 * Checks how the start of a source file is read: which kind and version it is, what names, flags
 * and controls its description gives, and where the code begins. AddFileRecord makes the file
 * record, and ReadHeader runs the first pass over given bytes, fills the record and the shared
 * control table, and reports whether the file is text, whether its end was reached and the first
 * code line. SkipFileHeader is the later pass over the same bytes; it must stop at the same code
 * line, or the two passes would disagree about what is code. Other tests call ReadAttributes and
 * Unquote by themselves.
 */
#include "parser/form_header.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/ansi_text.h"

#include "form_test_support.h"

namespace qm {
namespace {

using test::AddFileRecord;
using test::ReadHeader;
using test::TestContext;

// The line end follows the last line too, so a text built here never stops in the middle of a
// line. Cases that need that, or that hold NUL bytes, build their bytes by hand.
std::string Lines(std::initializer_list<const char*> lines, const char* end = "\r\n") {
  std::string out;
  for (const char* l : lines) out += std::string(l) + end;
  return out;
}

// One row per first line: what the file becomes.
TEST(FormHeader, FirstLineDecidesKindAndVersion) {
  // The flag isClass is an input: it says how the file was listed before anything was read. The
  // fields after it are what the header must turn the record into. Version 0 means that no known
  // version was found, and the extension alone can still make the file a form, as in the row with
  // version 7.00.
  struct Case {
    const char* what;
    const char* name;
    // A std::string with an explicit length is needed where the bytes hold NULs, since a plain
    // literal would end at the first one.
    std::string bytes;
    bool isClass;
    bool text;
    bool isForm;
    float version;
    const char* formName;
    const char* moduleName;
    // An empty string is a real expectation here, as in the row with a blank first line, so "not
    // checked" needs a value of its own.
    std::optional<std::string> codeLine;  // none: nothing is left for the code
  } cases[] = {
      {"binary form 2", "C:\\P\\MAIN.FRM",
       std::string("\xFF\xCC\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0B\x0C\x0E\x0F") +
           "frmMain" + std::string("\0\x11\xFE", 3) + "\r\nrest",
       false, false, true, 2, "frmMain", "frmMain", std::nullopt},
      {"binary form 1", "C:\\P\\OLD.FRM", std::string("\x23\xCC\0\0Form1", 9), false, false,
       true, 1, "", "", std::nullopt},
      {"binary module 2", "C:\\P\\UTIL.BAS", std::string("\xFC\x05\x02\0\0\x10", 6), false,
       false, false, 2, "", "UTIL.BAS", std::nullopt},
      {"binary module 1", "C:\\P\\UTIL.BAS", std::string("\xFC\x01\x02\0", 4), false, false,
       false, 1, "", "UTIL.BAS", std::nullopt},
      {"class", "C:\\P\\CLASS1.CLS",
       Lines({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
              "Attribute VB_Name = \"Class1\"", "Option Explicit"}),
       true, true, false, 1, "", "Class1", "Option Explicit"},
      {"class header in a module listed as such", "C:\\P\\CLASS1.CLS",
       Lines({"VERSION 1.0 CLASS", "BEGIN", "END", "Sub A()"}), false, true, false, 1, "",
       "CLASS1.CLS", "Sub A()"},
      {"module with a blank first line", "C:\\P\\MODULE1.BAS",
       Lines({"", "Global X As Integer"}), false, true, false, 0, "", "MODULE1.BAS", ""},
      {"module with a .TXT extension", "C:\\P\\NOTES.TXT", Lines({"Sub Main()", "End Sub"}),
       false, true, false, 0, "", "NOTES.TXT", "Sub Main()"},
      {"a .BAS that is not Basic", "C:\\P\\SETUP.BAS", Lines({"#!/bin/sh", "echo hi"}), false,
       true, false, 0, "", "SETUP.BAS", "#!/bin/sh"},
      {"lower-case version line", "C:\\P\\F.FRM",
       Lines({"version 2.00", "Begin Form F", "End", "Sub A ()"}), false, true, true, 2, "F",
       "F", "Sub A ()"},
      {"Visual Basic 5/6 form", "C:\\P\\F.FRM",
       Lines({"VERSION 5.00", "Begin VB.Form F", "End", "Attribute VB_Name = \"frmF\"", "Sub A ()"}),
       false, true, true, 5, "F", "frmF", "Sub A ()"},
      {"an unknown version is plain code", "C:\\P\\F.FRM",
       Lines({"VERSION 7.00", "Begin VB.Form F", "End"}), false, true, true, 0, "", "",
       "VERSION 7.00"},
      {"VB4 module: name only from VB_Name", "C:\\P\\UTILS.BAS",
       Lines({"Attribute VB_Name = \"Utils\"", "Option Explicit"}), false, true, false, 0, "",
       "Utils", "Option Explicit"},
      {"NUL bytes in the first line: binary, of no known format", "C:\\P\\JUNK.BAS",
       std::string("MZ\x90\0\x03\0", 6) + "\r\nSub A()\r\n", false, false, false, 0, "", "JUNK.BAS",
       std::nullopt},
      {"a NUL byte past the first line", "C:\\P\\LATE.BAS", "Sub A()\r\n" + std::string("\0", 1), false,
       true, false, 0, "", "LATE.BAS", "Sub A()"},
  };
  for (const auto& c : cases) {
    TestContext t;
    // The listing as a class matters: the same kind of header gives the class name from VB_Name in
    // the row listed as a class, but keeps the file name in the row listed as a module without
    // that attribute.
    int f = AddFileRecord(t, c.name, c.isClass);
    auto r = ReadHeader(t, f, c.bytes);
    const FileRecord& file = t.ctx.files[f];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.text, c.text);
    // The kind is kept twice, in the result and in the record, and the two must be opposites.
    EXPECT_EQ(file.IsBinary, !c.text);
    EXPECT_EQ(file.IsForm, c.isForm);
    EXPECT_EQ(file.FormatVersion, c.version);
    EXPECT_EQ(file.FormName, c.formName);
    EXPECT_EQ(file.ModuleName, c.moduleName);
    if (c.codeLine) {
      EXPECT_EQ(r.codeLine, *c.codeLine);
    }
    std::string suffix = c.text ? "\tText" : "\tBinary";
    // The last row added to the view belongs to this file, and its text must end in a tab and the
    // kind.
    EXPECT_EQ(t.view.fileRows.back().first.substr(t.view.fileRows.back().first.size() - suffix.size()),
              suffix);
  }
}

// A view that only remembers colours. A control that was never coloured has no entry, so an empty
// map proves that no colour was set.
class ColourView final : public MainView {
 public:
  std::map<std::string, int> colours;
  void SetLabelColor(std::string_view control, int value) override {
    // The view is turned into an owned string for the key, and a later colour for the same control
    // replaces the earlier one.
    colours[std::string(control)] = value;
  }
};

// A form name of 63 letters and "ア" (83 41) is cut before the character, not after its
// first byte: under 932 the stored name holds whole characters only.
TEST(FormHeader, FormNamesAreCutBeforeATwoByteCharacter) {
  // 63 + 2 = 65 bytes, one more than the 64 that a form name can hold, so the limit falls inside
  // the two-byte character.
  const std::string longName = std::string(63, 'f') + "\x83\x41";
  const struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text form", Lines({"VERSION 4.00", ("Begin VB.Form " + longName).c_str(), "End"})},
      {"binary form", std::string("\xFF\xCC", 2) + std::string(13, '\x01') + longName + std::string("\0\x11", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same bytes are read under both code pages. In 1252 the byte 83 is a character by itself,
    // so it may stay and the name has 64 bytes; in 932 it is half of one, so the name ends after
    // 63.
    for (int codePage : {932, 1252}) {
      TestContext t;
      // Set before ReadHeader, because the name is cut while the header is being read.
      t.ctx.run.codePage = CodePage(codePage);
      int f = AddFileRecord(t, "C:\\P\\MAIN.FRM");
      ReadHeader(t, f, c.bytes);
      EXPECT_EQ(t.ctx.files[f].FormName, codePage == 932 ? longName.substr(0, 63) : longName.substr(0, 64));
    }
  }
}

TEST(FormHeader, BinaryFileTurnsTheBinaryCountRed) {
  TestContext t;
  ColourView view;
  // The view must be in place before the first header is read; a colour set earlier would not
  // reach the map.
  t.ctx.svc.view = &view;
  int text = AddFileRecord(t, "C:\\P\\A.BAS");
  ReadHeader(t, text, "Sub A()\r\n");
  // A text file must leave the colours alone, so the red seen below can only come from the binary
  // file.
  EXPECT_TRUE(view.colours.empty());
  int binary = AddFileRecord(t, "C:\\P\\B.BAS");
  ReadHeader(t, binary, "\xFC\x05\x02junk");
  // 255 is pure red where the low byte holds the red part, as in a Windows colour value. If the
  // label had not been coloured, the lookup would give 0 and the check would fail.
  EXPECT_EQ(view.colours["BinaryFiles"], 255);
  EXPECT_EQ(view.colours["BinaryFilesLabel"], 255);
}

TEST(FormHeader, Vb4FormDescription) {
  TestContext t;
  int f = AddFileRecord(t, "C:\\P\\MAIN.FRM");
  // The description mixes what counts with what must be passed over: an Object line before the
  // form, a font block with a name of its own, and attribute lines between the end of the form and
  // the code.
  auto r = ReadHeader(t, f, Lines({
      "VERSION 4.00",
      "Object = \"{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0\"; \"THREED32.OCX\"",
      "Begin VB.Form frmMain ",
      "   Caption         =   \"Main\"",
      "   Icon            =   \"Main.frx\":0032",
      "   MDIChild        =   -1  'True",
      "   MinButton       =   0   'False",
      "   BeginProperty Font ",
      "      name            =   \"MS Sans Serif\"",
      "   EndProperty",
      "   Begin VB.CommandButton cmdOK ",
      "      Index           =   2",
      "      MouseIcon       =   \"Main.frx\":\"01A0\"",
      "   End",
      "   Begin Threed.SSCommand Command3D1 ",
      "      Picture         =   \"Main.frx\":8A3C",
      "      Icon            =   \"Other.frx\":0000",
      "   End",
      "End",
      "Attribute VB_Name = \"frmMain\"",
      "Attribute VB_Creatable = False",
      "Option Explicit",
  }));
  EXPECT_TRUE(r.text);
  // The code starts only after the attribute lines, not directly after the End of the form.
  EXPECT_EQ(r.codeLine, "Option Explicit");
  const FileRecord& file = t.ctx.files[f];
  EXPECT_EQ(file.FormatVersion, 4);
  EXPECT_EQ(file.FormName, "frmMain");
  EXPECT_EQ(file.ModuleName, "frmMain");
  // A flag is true for -1 and false for 0, the numbers Visual Basic writes; the word after the
  // apostrophe is a comment.
  EXPECT_TRUE(file.IsMDIChild);
  EXPECT_FALSE(file.MinButton);
  EXPECT_FALSE(file.IsMDIForm);
  // These two are asserted because the checks below index the control table by the same numbers.
  // The form itself is control 1 and its children follow in the order of their Begin lines.
  ASSERT_EQ(file.FirstControl, 1);
  ASSERT_EQ(file.LastControl, 3);

  const ControlRecord& form = t.ctx.controls[1];
  // The prefix "VB." is dropped from built-in types, so "VB.Form" is stored as "Form", as a Visual
  // Basic 3 file would write it.
  EXPECT_EQ(form.TypeName, "Form");
  EXPECT_EQ(form.Level, 0);
  EXPECT_EQ(form.PictureProperty, "Icon");
  EXPECT_EQ(form.PictureFile, "Main.frx");
  // The offset after the colon is hexadecimal: 0032 is 3 * 16 + 2 = 50.
  EXPECT_EQ(form.PictureOffset, 50);

  const ControlRecord& ok = t.ctx.controls[2];
  EXPECT_EQ(ok.TypeName, "CommandButton");
  EXPECT_EQ(ok.Name, "cmdOK");
  EXPECT_EQ(ok.Level, 1);
  // An Index line is what makes a control a member of a control array, and the display name then
  // carries the number in brackets.
  EXPECT_TRUE(ok.IsArrayMember);
  EXPECT_EQ(ok.Index, 2);
  EXPECT_EQ(ok.DisplayName, "cmdOK(2)");
  EXPECT_EQ(ok.PictureProperty, "MouseIcon");
  // This offset is in quotes in the source and must be read as hexadecimal just like the bare
  // ones.
  EXPECT_EQ(ok.PictureOffset, 0x01A0);

  // A custom control keeps its qualified type; only the last picture property counts.
  const ControlRecord& custom = t.ctx.controls[3];
  EXPECT_EQ(custom.TypeName, "Threed.SSCommand");
  EXPECT_FALSE(custom.IsArrayMember);
  EXPECT_EQ(custom.DisplayName, "Command3D1");
  EXPECT_EQ(custom.PictureProperty, "Icon");
  EXPECT_EQ(custom.PictureFile, "Other.frx");
  // The Icon line comes after the Picture line, so its offset 0 replaces 8A3C. Zero is a valid
  // offset and does not mean that there is no picture.
  EXPECT_EQ(custom.PictureOffset, 0);
}

// The same Visual Basic 3 form with every kind of line end.
TEST(FormHeader, Vb3FormDescriptionWithAnyLineEnd) {
  // Version 2.00 writes types without a prefix and picture files without quotes. Index 0 and the
  // nested button are there for the array and level checks.
  const std::initializer_list<const char*> form = {
      "VERSION 2.00",
      "Begin MDIForm MDIForm1",
      "   Caption         =   \"Main\"",
      "   Picture         =   FORM1.FRX:0000",
      "   Icon            =   FORM1.FRX:0A3C",
      "   MinButton       =   -1  'True",
      "   Begin PictureBox Picture1",
      "      Index           =   0",
      "      Picture         =   FORM1.FRX:0100",
      "      Begin SSCommand Command3D1",
      "         Caption         =   \"Go\"",
      "      End",
      "   End",
      "   Begin PictureBox Picture1",
      "      Index           =   1",
      "   End",
      "End",
      "Sub Form_Load ()",
      "End Sub",
  };
  struct Case { const char* what; std::string bytes; } cases[] = {
      {"CR LF", Lines(form, "\r\n")},
      {"LF", Lines(form, "\n")},
      {"CR", Lines(form, "\r")},
  };
  // The line end is the only thing that differs between the rows, so the same expectations hold
  // for each of them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestContext t;
    int f = AddFileRecord(t, "C:\\P\\FORM1.FRM");
    auto r = ReadHeader(t, f, c.bytes);
    EXPECT_EQ(TrimBlanks(r.codeLine), "Sub Form_Load ()");
    const FileRecord& file = t.ctx.files[f];
    EXPECT_EQ(file.FormatVersion, 2);
    EXPECT_EQ(file.FormName, "MDIForm1");
    EXPECT_EQ(file.ModuleName, "MDIForm1");
    // The MDI form is recognised by its type in the Begin line, while IsMDIChild comes from a
    // property that this form does not have.
    EXPECT_TRUE(file.IsMDIForm);
    EXPECT_TRUE(file.MinButton);
    EXPECT_FALSE(file.IsMDIChild);
    ASSERT_EQ(t.ctx.controls.Count(), 4);
    EXPECT_EQ(t.ctx.controls[1].PictureProperty, "Icon");
    EXPECT_EQ(t.ctx.controls[1].PictureFile, "FORM1.FRX");
    // Picture at 0000 is replaced by the later Icon: 0A3C is 10 * 256 + 3 * 16 + 12 = 2620.
    EXPECT_EQ(t.ctx.controls[1].PictureOffset, 0x0A3C);
    // Index 0 still makes an array member. Testing the number instead of the presence of the line
    // would lose the "(0)".
    EXPECT_EQ(t.ctx.controls[2].DisplayName, "Picture1(0)");
    EXPECT_EQ(t.ctx.controls[2].PictureOffset, 0x100);
    EXPECT_EQ(t.ctx.controls[3].TypeName, "SSCommand");
    // The level counts the open Begin blocks around a control: the button lies in Picture1, which
    // lies in the form. After both End lines the second Picture1 is back at level 1.
    EXPECT_EQ(t.ctx.controls[3].Level, 2);
    EXPECT_EQ(t.ctx.controls[4].DisplayName, "Picture1(1)");
    EXPECT_EQ(t.ctx.controls[4].Level, 1);
  }
}

// Some editors indent the whole header; it is a header all the same, in both passes.
TEST(FormHeader, IndentedFormIsAForm) {
  TestContext t;
  int f = AddFileRecord(t, "C:\\P\\FORM1.FRM");
  std::string text = Lines({"  VERSION 2.00", "  Begin Form Form1", "  End", "  Sub A ()"});
  auto r = ReadHeader(t, f, text);
  // The blanks are ignored only for recognising the header; the first code line comes back with
  // its indentation.
  EXPECT_EQ(r.codeLine, "  Sub A ()");
  EXPECT_EQ(t.ctx.files[f].FormatVersion, 2);
  EXPECT_EQ(t.ctx.files[f].FormName, "Form1");
  EXPECT_EQ(t.ctx.controls.Count(), 1);
}

TEST(FormHeader, Vb5FormDescription) {
  TestContext t;
  int f = AddFileRecord(t, "C:\\P\\MAIN.FRM");
  // The image list nests one BeginProperty block in another. Each EndProperty must close its own
  // block, or the End lines that follow would close the wrong control.
  auto r = ReadHeader(t, f, Lines({
      "VERSION 5.00",
      "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"",
      "Begin VB.Form frmMain ",
      "   Icon            =   \"Main.frx\":0000",
      "   BeginProperty Font ",
      "      Name            =   \"Tahoma\"",
      "   EndProperty",
      "   Begin MSComctlLib.ImageList imlIcons ",
      "      BeginProperty Images {2C247F25-8591-11D1-B16A-00C0F0283628} ",
      "         NumListImages   =   1",
      "         BeginProperty ListImage1 {2C247F27-8591-11D1-B16A-00C0F0283628} ",
      "            Picture         =   \"Main.frx\":0442",
      "            Index           =   1",
      "         EndProperty",
      "      EndProperty",
      "   End",
      "   Begin VB.Frame fraOpts ",
      "      Begin VB.OptionButton optSize ",
      "         Index           =   1",
      "      End",
      "   End",
      "End",
      "Attribute VB_Name = \"frmMain\"",
      "Option Explicit",
  }));
  EXPECT_EQ(r.codeLine, "Option Explicit");
  const FileRecord& file = t.ctx.files[f];
  EXPECT_EQ(file.FormatVersion, 5);
  EXPECT_EQ(file.FormName, "frmMain");
  // A difference of 3 means four controls: the form, the image list, the frame and the option
  // button.
  ASSERT_EQ(file.LastControl - file.FirstControl, 3);  // BeginProperty blocks are no controls
  const ControlRecord& images = t.ctx.controls[2];
  EXPECT_EQ(images.TypeName, "MSComctlLib.ImageList");
  EXPECT_FALSE(images.IsArrayMember);  // the Index of a list image is the image's
  // A picture inside a property block is credited to the control around it, unlike an Index in the
  // same place.
  EXPECT_EQ(images.PictureFile, "Main.frx");
  EXPECT_EQ(images.PictureOffset, 0x442);
  EXPECT_EQ(t.ctx.controls[3].TypeName, "Frame");
  const ControlRecord& option = t.ctx.controls[4];
  // The form is level 0, the frame 1 and the button 2. The property blocks closed before it have
  // left no trace in the count.
  EXPECT_EQ(option.Level, 2);
  EXPECT_EQ(option.DisplayName, "optSize(1)");
}

// The form-like files of Visual Basic 5/6: their extension gives the kind, the
// description their name and controls.
TEST(FormHeader, Vb5FormLikeFiles) {
  // The last row has a class identifier in braces where the others have a type name; the name
  // after it must still be found.
  struct Case {
    const char* name;
    const char* begin;
    const char* formName;
    // A pointer to the one flag that the extension should set, so a single loop can check a
    // different member for each row.
    bool FileRecord::*flag;
  } cases[] = {
      {"C:\\P\\GAUGE.CTL", "Begin VB.UserControl ucGauge ", "ucGauge", &FileRecord::IsUserControl},
      {"C:\\P\\OPTS.PAG", "Begin VB.PropertyPage ppOpts ", "ppOpts", &FileRecord::IsPropertyPage},
      {"C:\\P\\DOC.DOB", "Begin VB.UserDocument udDoc ", "udDoc", &FileRecord::IsUserDocument},
      {"C:\\P\\DE.DSR", "Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} deMain ", "deMain",
       &FileRecord::IsDesigner},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestContext t;
    int f = AddFileRecord(t, c.name);
    std::string text = Lines({"VERSION 5.00", c.begin, "   Picture = \"x.ctx\":0010",
                              "   Begin VB.Timer tmr ", "   End", "End",
                              "Attribute VB_Name = \"Mod\"", "Attribute VB_Exposed = True",
                              "Sub A()"});
    auto r = ReadHeader(t, f, text);
    const FileRecord& file = t.ctx.files[f];
    EXPECT_EQ(r.codeLine, "Sub A()");
    // These files are also marked as forms, in addition to their own kind.
    EXPECT_TRUE(file.IsForm);
    EXPECT_TRUE(file.*c.flag);
    // Each flag adds 0 or 1, so a sum of 1 proves that the three other kinds stayed false.
    EXPECT_EQ(file.IsUserControl + file.IsPropertyPage + file.IsUserDocument + file.IsDesigner, 1);
    EXPECT_EQ(file.FormName, c.formName);
    EXPECT_EQ(file.ModuleName, "Mod");
    EXPECT_TRUE(file.IsExposed);
    // Two controls: the outer object and its timer. The Picture line comes before the timer
    // begins, so it belongs to the outer object.
    EXPECT_EQ(file.LastControl - file.FirstControl, 1);
    EXPECT_EQ(t.ctx.controls[file.FirstControl].PictureFile, "x.ctx");
    // A new reader over the same text takes the part of the later pass, which must arrive at the
    // same code line.
    SourceReader reader{std::string(text)};
    SkipFileHeader(t.ctx, reader, f);
    std::string line;
    reader.ReadLine(line);
    EXPECT_EQ(line, "Sub A()");
  }
}

// In the first row the single End closes the button, not the form, so the description is still
// open and takes "Sub A ()" with it. In the second row the search for BEGIN uses up the code. The
// third row has one line of 1,048,576 letters and a last line without a line end, which must still
// close the form.
TEST(FormHeader, BrokenHeadersEndAtTheEndOfTheFile) {
  struct Case { const char* what; const char* name; std::string bytes; size_t controls; } cases[] = {
      {"description that never ends", "C:\\P\\F.FRM",
       Lines({"VERSION 2.00", "Begin Form F", "Begin CommandButton C", "End", "Sub A ()"}), 2},
      {"class without BEGIN", "C:\\P\\C.CLS", Lines({"VERSION 1.0 CLASS", "Sub A()", "End Sub"}), 0},
      {"1 MB line in a description", "C:\\P\\G.FRM",
       "VERSION 2.00\r\nBegin Form G\r\n   Tag = \"" + std::string(1 << 20, 'x') + "\"\r\nEnd", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestContext t;
    int f = AddFileRecord(t, c.name);
    auto r = ReadHeader(t, f, c.bytes);
    EXPECT_TRUE(r.text);
    // The reader has to stop at the end of the input, even though the closing line it waits for
    // never comes in the first two rows.
    EXPECT_TRUE(r.atEnd);
    EXPECT_EQ(static_cast<size_t>(t.ctx.controls.Count()), c.controls);
  }
}

TEST(FormHeader, ControlsOfEachFormAreConsecutiveAndTheTableGrowsBy100) {
  TestContext t;
  std::string big = "VERSION 2.00\r\nBegin Form Big\r\n";
  // The labels are opened and closed one after another, so each is a direct child of the form.
  for (int i = 0; i < 100; ++i) big += "Begin Label L" + std::to_string(i) + "\r\nEnd\r\n";
  big += "End\r\n";
  int a = AddFileRecord(t, "C:\\P\\BIG.FRM");
  ReadHeader(t, a, big);
  // The form and its 100 labels make 101 entries, one past a round hundred, so the table has to
  // grow while a form is being read.
  EXPECT_EQ(t.ctx.controls.Count(), 101);
  int b = AddFileRecord(t, "C:\\P\\SMALL.FRM");
  ReadHeader(t, b, "VERSION 2.00\r\nBegin Form Small\r\nEnd\r\n");
  EXPECT_EQ(t.ctx.files[a].FirstControl, 1);
  EXPECT_EQ(t.ctx.files[a].LastControl, 101);
  // Both files share one table. The second form continues at 102, and as it has no children its
  // first and last control are the same.
  EXPECT_EQ(t.ctx.files[b].FirstControl, 102);
  EXPECT_EQ(t.ctx.files[b].LastControl, 102);
  // Reading the entry itself shows that the range points at the right record and not just at a
  // plausible number.
  EXPECT_EQ(t.ctx.controls[102].Name, "Small");
}

// The reference pass must start at the same line as the first pass did.
TEST(FormHeader, SkipFileHeaderStopsWhereTheFirstPassStopped) {
  // The rows cover headers of each length, down to none: a plain module, or a class without a
  // header, must not lose its first line to the skip.
  struct Case { const char* what; const char* name; bool isClass; std::string bytes; } cases[] = {
      {"VB3 form", "C:\\P\\F.FRM", false,
       Lines({"VERSION 2.00", "Begin Form F", "Begin Label L", "End", "End", "Sub A ()"})},
      {"VB4 form", "C:\\P\\F.FRM", false,
       Lines({"VERSION 4.00", "Begin VB.Form F", "BeginProperty Font", "EndProperty", "End",
              "Attribute VB_Name = \"F\"", "Private Sub Form_Load()"})},
      {"indented form", "C:\\P\\F.FRM", false,
       Lines({"  VERSION 2.00", "  Begin Form F", "  End", "  Sub A ()"})},
      {"class", "C:\\P\\C.CLS", true,
       Lines({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"C\"", "Sub A()"})},
      {"class listed without a header", "C:\\P\\C.CLS", true, Lines({"Sub A()", "End Sub"})},
      {"form without a version line", "C:\\P\\F.FRM", false,
       Lines({"Begin Form F", "End", "Sub A ()"})},
      {"module", "C:\\P\\M.BAS", false, Lines({"Attribute VB_Name = \"M\"", "Sub A()"})},
      {"plain module", "C:\\P\\M.BAS", false, Lines({"Sub A()"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestContext t;
    int f = AddFileRecord(t, c.name, c.isClass);
    // The first pass runs in the same context, so the later pass finds the file record as it would
    // in real use. Its code line is the reference for the comparison.
    auto first = ReadHeader(t, f, c.bytes);
    SourceReader reader(c.bytes);
    std::string line;
    reader.ReadLine(line);  // the reference pass may hold any position
    // The skip must work from the start of the text, whatever has been read before. If it went on
    // from the second line, it would miss the version line.
    SkipFileHeader(t.ctx, reader, f);
    reader.ReadLine(line);
    EXPECT_EQ(line, first.codeLine);
  }
}

TEST(FormHeader, SkipFileHeaderPassesOverBinaryFiles) {
  TestContext t;
  int f = AddFileRecord(t, "C:\\P\\B.FRM");
  // A line that looks like code follows the binary one. The skip must go past it to the end, so
  // that nothing in a binary file is taken for source text.
  SourceReader reader(std::string("\xFF\xCC\r\nSub A ()\r\n"));
  SkipFileHeader(t.ctx, reader, f);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FormHeader, AttributeLines) {
  // An attribute's key is matched in any case, and its value may come without quotes. A line
  // without an equals sign is passed over but changes nothing, and "Attributes" is a different
  // word, so that line is already code.
  struct Case { const char* what; std::string bytes; const char* moduleName; const char* codeLine; } cases[] = {
      {"VB_Name then more", Lines({"Attribute VB_Name = \"Utils\"", "Attribute VB_Exposed = False", "Sub A()"}),
       "Utils", "Sub A()"},
      {"key in any case, blanks around", Lines({"ATTRIBUTE   vb_name=Raw ", "Dim x"}), "Raw", "Dim x"},
      {"indented", Lines({"  Attribute VB_Name = \"Ind\"", "Dim x"}), "Ind", "Dim x"},
      {"no equals sign", Lines({"Attribute VB_Name", "Dim x"}), "KEEP", "Dim x"},
      {"not an attribute", Lines({"Attributes = 1", "Dim x"}), "KEEP", "Attributes = 1"},
      {"only attributes", Lines({"Attribute VB_Name = \"Last\""}), "Last", ""},
      {"class attributes", Lines({"Attribute VB_Name = \"C\"", "Attribute VB_PredeclaredId = True",
                                  "Attribute VB_Exposed = True", "Dim x"}), "C", "Dim x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestContext t;
    int f = AddFileRecord(t, "C:\\P\\M.BAS");
    // A marker value: if it is still there afterwards, no usable VB_Name was found.
    t.ctx.files[f].ModuleName = "KEEP";
    SourceReader reader(c.bytes);
    ReadAttributes(t.ctx, reader, f);
    std::string line;
    // Reading on shows that the line which ended the attributes was not used up. In the row with
    // only attributes there is nothing left, and the line stays empty.
    reader.ReadLine(line);
    EXPECT_EQ(t.ctx.files[f].ModuleName, c.moduleName);
    EXPECT_EQ(line, c.codeLine);
    // Only that row sets both attributes to True. The first row has VB_Exposed = False, which
    // shows that the value counts and not just the key. The comparison goes through string_view
    // because == on two char pointers would compare addresses.
    bool classAttributes = std::string_view(c.what) == "class attributes";
    EXPECT_EQ(t.ctx.files[f].IsExposed, classAttributes);
    EXPECT_EQ(t.ctx.files[f].IsPredeclared, classAttributes);
  }
}

TEST(FormHeader, Unquote) {
  // Quotes are removed only as a pair around the whole text. A lone quote is both first and last
  // character but not a pair, so it stays, and a quote in the middle is left as it is.
  struct Case { const char* in; const char* out; } cases[] = {
      {"\"Form1.frx\"", "Form1.frx"}, {"\"\"", ""}, {"\"", "\""}, {"x\"", "x\""},
      {"\"a\"b\"", "a\"b"}, {"plain", "plain"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Unquote(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qm
