/*
 * These tests fill the model's tables by hand, export them as JSON and check the result in two
 * ways. Some parse the document and look at single fields: conversions, omitted members and
 * damaged records. The others compare the raw text, which has to equal the JSON library's own
 * indented dump and stay the same however the work is cut into chunks and shared among threads.
 * The last test lets the output stream fail part of the way through. Model tables count from 1
 * while JSON arrays count from 0, so doc["files"][0] is the record with Index 1.
 */
#include "reports/json_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "support/model_json.h"
#include "support/test_context.h"

namespace qm {
namespace {

TEST(JsonExport, EveryTableWithIndexAndRecordFields) {
  test::TestContext t;
  Context& ctx = t.ctx;
  ctx.project.File = "C:\\P\\PROJ.VBP";
  // One byte above 0x7F, as in single-byte Windows text. It has to leave as the two UTF-8 bytes C3
  // A9, since JSON text must be valid UTF-8.
  ctx.project.Title = "Caf\xE9";
  ctx.project.VbVersion = 4;

  FileRecord form;
  form.Name = "C:\\P\\MAIN.FRM";
  form.IsBasic = form.IsForm = true;
  form.FormName = "frmMain";
  // The form owns controls 1 to 2 of the control table. The test gives the controls themselves no
  // file, yet expects FileIndex 1 for the second one, which lies in this range.
  form.FirstControl = 1;
  form.LastControl = 2;
  form.Calls[1] = 2;
  form.CallsCount = 1;
  ctx.files.Append(form);
  FileRecord lib;
  lib.Name = "USER";
  lib.IsLibrary = true;
  ctx.files.Append(lib);

  ProcRecord proc;
  proc.Name = "Form_Load";
  proc.StartLine = 12;
  proc.FilePos = 345;
  proc.LineCount = 4;
  proc.FileIndex = 1;
  proc.IsPublic = false;
  // Procedures 7 and 9 do not exist in this one-record table. Callees are exported as plain
  // numbers, without looking up their targets.
  proc.Callees[1] = 7;
  proc.Callees[2] = 9;
  proc.CalleeCount = 2;
  ctx.procs.Append(proc);

  IdentRecord ident;
  ident.Name = "Counter";
  ident.TypeName = "Integer";
  ident.IsGlobal = true;
  ident.FileIndex = 1;
  ctx.idents.Append(ident);
  IdentRecord local;
  local.Name = "n";
  local.ProcIndex = 1;
  local.ParamKind = kByValParameter;
  ctx.locals.Append(local);

  ControlRecord c;
  c.Name = "frmMain";
  c.TypeName = "Form";
  ctx.controls.Append(c);
  c.Name = "cmdOk";
  c.DisplayName = "cmdOk(3)";
  // This is the control's place in its control array, not in the table. In the document it is
  // called ArrayIndex, because Index there means the record's number: the second control has Index
  // 2 and ArrayIndex 3.
  c.Index = 3;
  c.IsArrayMember = true;
  ctx.controls.Append(c);

  DeclareRecord d;
  d.EntryName = "GetTickCount";
  d.Proc.Name = "GetTickCount";
  d.Proc.FileIndex = 2;
  d.Proc.IsDeclare = true;
  d.DeclaringFile = 1;
  // The blanks at both ends are there to be trimmed; the exported text starts at "Declare" and
  // ends at "Long".
  d.DeclText = "  Declare Function GetTickCount Lib \"USER\" () As Long  ";
  ctx.declares.Append(d);

  nlohmann::json doc = test::ModelJson(ctx);

  EXPECT_EQ(doc["project"]["Title"], "Caf\xC3\xA9");
  EXPECT_EQ(doc["project"]["VbVersion"], 4);
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0]["Index"], 1);
  EXPECT_EQ(doc["files"][0]["IsForm"], true);
  EXPECT_EQ(doc["files"][0]["Calls"], nlohmann::json::array({2}));
  // The form has no callers, and the member is still present as an empty array, so a reader need
  // not test for its absence.
  EXPECT_EQ(doc["files"][0]["CalledBy"], nlohmann::json::array());
  EXPECT_EQ(doc["files"][1]["IsLibrary"], true);
  EXPECT_EQ(doc["files"][1]["Index"], 2);

  const nlohmann::json& p = doc["procedures"][0];
  EXPECT_EQ(p["Index"], 1);
  EXPECT_EQ(p["Name"], "Form_Load");
  EXPECT_EQ(p["StartLine"], 12);
  EXPECT_EQ(p["FilePos"], 345);
  EXPECT_EQ(p["LineCount"], 4);
  EXPECT_EQ(p["FileIndex"], 1);
  EXPECT_TRUE(p["IsPublic"].is_boolean());
  EXPECT_EQ(p["Callees"], nlohmann::json::array({7, 9}));

  EXPECT_EQ(doc["identifiers"][0]["Name"], "Counter");
  EXPECT_EQ(doc["identifiers"][0]["IsGlobal"], true);
  // Enumerations leave as numbers: kByValParameter is written as 2. Renumbering the constants
  // would change the document for its readers.
  EXPECT_EQ(doc["locals"][0]["ParamKind"], 2);
  EXPECT_EQ(doc["locals"][0]["ProcIndex"], 1);

  EXPECT_EQ(doc["controls"][1]["Index"], 2);
  EXPECT_EQ(doc["controls"][1]["ArrayIndex"], 3);
  EXPECT_EQ(doc["controls"][1]["FileIndex"], 1);
  EXPECT_EQ(doc["controls"][1]["DisplayName"], "cmdOk(3)");

  EXPECT_EQ(doc["declares"][0]["DeclText"], "Declare Function GetTickCount Lib \"USER\" () As Long");
  EXPECT_EQ(doc["declares"][0]["Proc"]["IsDeclare"], true);
  // A table without records is still written, as an empty array.
  EXPECT_EQ(doc["identRefs"], nlohmann::json::array());
  EXPECT_EQ(doc["statistics"]["AllFiles"], 2);

  // The whole document serialises (every text valid UTF-8).
  EXPECT_NO_THROW(doc.dump());
}

TEST(JsonExport, BadBytesAndOverlongCountsStaySafe) {
  test::TestContext t;
  FileRecord f;
  // The explicit length is needed because the name holds a zero byte; built from the literal
  // alone, the string would end there.
  f.Name = std::string("C:\\P\\\x81\x00X.BAS", 10);
  // Just slots 1 to 3 are filled, so three numbers have to come out, whatever the far larger count
  // claims.
  for (int i = 1; i <= 3; ++i) f.CalledBy[static_cast<size_t>(i)] = 1;
  f.CalledByCount = 5000;  // more than the list holds
  t.ctx.files.Append(f);
  nlohmann::json doc = test::ModelJson(t.ctx);
  EXPECT_EQ(doc["files"][0]["CalledBy"].size(), 3u);
  // The library's dump throws on invalid UTF-8, so this passes only if the odd bytes in the name
  // were turned into valid text.
  EXPECT_NO_THROW(doc.dump());
}

// The document is written piece by piece; its text must be exactly the indented dump
// of the document it holds (members in byte order, one blank per level, escapes), as
// --json has always printed it.
TEST(JsonExport, TextIsTheIndentedDocumentItHolds) {
  // Some members are written for version 5 but not for version 4, as the tests below show. Running
  // an old and a new version checks that the order and the commas hold with either set of members.
  for (float version : {4.0f, 6.0f}) {
    test::TestContext t;
    Context& ctx = t.ctx;
    ctx.project.VbVersion = version;
    ctx.project.File = "C:\\P\\\"Q\"\\P.VBP";
    // A tab, a control character, DEL and two high bytes: the first two need escapes in JSON, DEL
    // does not, and the high bytes need conversion.
    ctx.project.Title = "Tab\there\x01 and \x7F\xE9\x81";
    ctx.project.ProjectType = "Exe";
    FileRecord f;
    f.Name = "C:\\P\\MAIN.FRM";
    f.IsForm = f.IsBasic = f.IsUserControl = true;
    f.FormatVersion = 1.1f;
    f.FirstControl = 1;
    // The control table gets a single record below, so the export has to stop at the table's end
    // instead of following this range to 9.
    f.LastControl = 9;  // past the table's end
    f.CalledBy[1] = 2;
    f.CalledByCount = 1;
    f.WithEventsNames = {"m_a", "m_b"};
    ctx.files.Append(f);
    ctx.files.Append();  // an empty record: empty arrays and texts
    ProcRecord& p = ctx.procs.Append();
    p.Name = "Main";
    p.IsFriend = true;
    p.Callees[1] = 1;
    p.CalleeCount = 1;
    IdentRecord& i = ctx.idents.Append();
    i.Kind = kEnumMemberIdent;
    i.TypeName = "eColor";
    ctx.locals.Append().Name = "n";
    ctx.controls.Append().Name = "frmMain";
    DeclareRecord& d = ctx.declares.Append();
    d.Proc.Name = "Beep";
    d.Proc.IsFriend = true;  // a Declare's procedure never shows it
    ctx.identRefs.Append().IsReference = true;
    SCOPED_TRACE(version);
    std::string text = test::ModelJsonText(ctx);
    // The library keeps object members sorted by key and drops repeated ones when parsing. Dumping
    // the parsed text again therefore gives the same bytes only if the exporter wrote each key
    // once, in byte order, with the same indent, escapes and number format.
    EXPECT_EQ(nlohmann::json::parse(text).dump(1), text);
  }
  // A model with no records has to pass the same comparison.
  test::TestContext empty;
  std::string text = test::ModelJsonText(empty.ctx);
  EXPECT_EQ(nlohmann::json::parse(text).dump(1), text);
}

// The facts of Visual Basic 5/6 are in a version-5 project's document only: an older
// project's document keeps its fields.
TEST(JsonExport, Version5FactsOnlyInVersion5Projects) {
  for (float version : {4.0f, 5.0f}) {
    test::TestContext t;
    t.ctx.project.VbVersion = version;
    t.ctx.project.ProjectType = "OleDll";
    t.ctx.project.Startup = "(None)";
    t.ctx.project.ProjectName = "Widgets";
    // Each row names a file, the flag to set on its record and the Kind expected for it. The flag
    // is a pointer to a member, applied with f.*k.flag; where it is null no kind flag is set, and
    // "Binary" or "Library" has to be found without one.
    struct Kind { const char* name; bool FileRecord::*flag; bool isForm; const char* kind; } kinds[] = {
        {"C:\\P\\G.CTL", &FileRecord::IsUserControl, true, "UserControl"},
        {"C:\\P\\O.PAG", &FileRecord::IsPropertyPage, true, "PropertyPage"},
        {"C:\\P\\D.DOB", &FileRecord::IsUserDocument, true, "UserDocument"},
        {"C:\\P\\E.DSR", &FileRecord::IsDesigner, true, "Designer"},
        {"C:\\P\\C.CLS", &FileRecord::IsClass, false, "Class"},
        {"C:\\P\\G.CTX", nullptr, false, "Binary"},
        {"C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB", nullptr, false, "Library"},
    };
    for (const Kind& k : kinds) {
      FileRecord f;
      f.Name = k.name;
      f.IsForm = k.isForm;
      f.IsBasic = k.flag != nullptr;
      if (k.flag) f.*k.flag = true;
      // Just the class row is exposed, so the checks below see both a true and a false value.
      f.IsExposed = k.flag == &FileRecord::IsClass;
      t.ctx.files.Append(f);
    }
    nlohmann::json doc = test::ModelJson(t.ctx);
    SCOPED_TRACE(version);
    // For version 4 the new members have to be missing altogether, not present with empty values.
    // The remaining checks do not apply, hence the continue.
    if (version == 4) {
      EXPECT_FALSE(doc["project"].contains("ProjectType"));
      EXPECT_FALSE(doc["files"][0].contains("Kind"));
      EXPECT_FALSE(doc["files"][0].contains("IsExposed"));
      continue;
    }
    EXPECT_EQ(doc["project"]["VbVersion"], 5);
    EXPECT_EQ(doc["project"]["ProjectType"], "OleDll");
    EXPECT_EQ(doc["project"]["Startup"], "(None)");
    EXPECT_EQ(doc["project"]["ProjectName"], "Widgets");
    // The files were appended in the order of the rows, so row i describes files[i].
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(doc["files"][i]["Kind"], kinds[i].kind);
    EXPECT_EQ(doc["files"][0]["IsUserControl"], true);
    EXPECT_EQ(doc["files"][3]["IsDesigner"], true);
    EXPECT_EQ(doc["files"][4]["IsExposed"], true);
    EXPECT_EQ(doc["files"][0]["IsExposed"], false);
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST(JsonExport, Version5LanguageFacts) {
  for (float version : {4.0f, 5.0f}) {
    test::TestContext t;
    t.ctx.project.VbVersion = version;
    FileRecord f;
    f.Name = "C:\\P\\OWNER.CLS";
    f.WithEventsNames = {"m_w"};
    f.ImplementsNames = {"IShape"};
    t.ctx.files.Append(f);
    ProcRecord p;
    p.Name = "Start";
    p.IsFriend = true;
    t.ctx.procs.Append(p);
    // The order fixes the positions checked below: 0 is the event, 1 the enum member and 2 the
    // plain identifier.
    for (std::uint8_t kind : {kEventIdent, kEnumMemberIdent, kPlainIdent}) {
      IdentRecord& i = t.ctx.idents.Append();
      i.Kind = kind;
      i.TypeName = kind == kEnumMemberIdent ? "eColor" : "";
    }
    nlohmann::json doc = test::ModelJson(t.ctx);
    SCOPED_TRACE(version);
    if (version == 4) {
      EXPECT_FALSE(doc["procedures"][0].contains("IsFriend"));
      EXPECT_FALSE(doc["identifiers"][0].contains("Keyword"));
      EXPECT_FALSE(doc["files"][0].contains("WithEvents"));
      continue;
    }
    EXPECT_EQ(doc["procedures"][0]["IsFriend"], true);
    EXPECT_EQ(doc["identifiers"][0]["Keyword"], "event");
    EXPECT_EQ(doc["identifiers"][1]["Keyword"], "enum");
    EXPECT_EQ(doc["identifiers"][1]["IsEnumMember"], true);
    // The enum's name is taken from TypeName, the field that holds the data type for other
    // identifiers.
    EXPECT_EQ(doc["identifiers"][1]["EnumName"], "eColor");
    // A plain identifier keeps the member, with an empty text.
    EXPECT_EQ(doc["identifiers"][2]["Keyword"], "");
    EXPECT_EQ(doc["files"][0]["WithEvents"], nlohmann::json::array({"m_w"}));
    EXPECT_EQ(doc["files"][0]["Implements"], nlohmann::json::array({"IShape"}));
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Tables of a few records, some of them empty, so that chunks of a few records begin
// and end on every kind of place: a table's head, its records, an empty table, the tail.
void FillSomeTables(Context& ctx, float version) {
  // The identifier and declare tables are left empty on purpose, between tables that have records.
  // The largest table has five.
  ctx.project.VbVersion = version;
  ctx.project.Title = "Caf\xE9";
  for (int i = 1; i <= 3; ++i) ctx.controls.Append().Name = "c" + std::to_string(i);
  for (int i = 1; i <= 2; ++i) {
    FileRecord& f = ctx.files.Append();
    f.Name = "C:\\P\\M" + std::to_string(i) + ".BAS";
    // Both files claim controls 1 to 3, so the ranges overlap; the export has to give the same
    // answer for them on every run.
    f.FirstControl = 1;
    f.LastControl = 3;
  }
  for (int i = 1; i <= 5; ++i) ctx.identRefs.Append().IdentIndex = i;
  ctx.locals.Append().Name = " n ";
  for (int i = 1; i <= 4; ++i) ctx.procs.Append().Name = "P" + std::to_string(i);
}

TEST(JsonExport, ChunksMadeOnSeveralThreadsAreTheSameDocument) {
  for (float version : {4.0f, 6.0f}) {
    test::TestContext t;
    FillSomeTables(t.ctx, version);
    // The text from the usual export is the reference. It is checked against the library first, so
    // that the comparisons below do not merely repeat a shared mistake.
    const std::string whole = test::ModelJsonText(t.ctx);
    EXPECT_EQ(nlohmann::json::parse(whole).dump(1), whole);
    for (int helpers : {1, 3}) {
      // With 1 per chunk every record stands alone, with 2 the three controls split into 2 and 1,
      // and 100 is more than any table here holds. Who makes a chunk and when must not show in the
      // output.
      for (size_t perChunk : {1u, 2u, 3u, 5u, 100u}) {
        std::ostringstream out;
        WriteModelJson(t.ctx, out, helpers, perChunk);
        EXPECT_EQ(out.str(), whole) << version << ", " << helpers << " helpers, " << perChunk << " per chunk";
      }
    }
  }
  test::TestContext empty;
  // With nothing to share out, three helpers must still finish and give the same text as the usual
  // export.
  std::ostringstream out;
  WriteModelJson(empty.ctx, out, 3, 1);
  EXPECT_EQ(out.str(), test::ModelJsonText(empty.ctx));
}

// Takes the first room bytes, then fails as a full disk does.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(size_t room) : room_(room) {}
  std::string taken;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // taken never grows beyond room_, so the unsigned subtraction cannot wrap. With room for 10
    // and 8 taken, a write of 5 stores 2 and returns 2; std::ostream::write sees the short count
    // and sets the stream's bad bit.
    const size_t take = std::min(room_ - taken.size(), static_cast<size_t>(n));
    taken.append(s, take);
    return static_cast<std::streamsize>(take);
  }
  int_type overflow(int_type c) override {
    // Single characters follow the same limit. Returning eof is how a stream buffer reports
    // failure to its stream.
    if (traits_type::eq_int_type(c, traits_type::eof()) || taken.size() == room_) return traits_type::eof();
    taken += traits_type::to_char_type(c);
    return c;
  }

 private:
  size_t room_;
};

TEST(JsonExport, AFailedWriteEndsTheDocumentWhereTheStreamStopped) {
  test::TestContext t;
  FillSomeTables(t.ctx, 6);
  const std::string whole = test::ModelJsonText(t.ctx);
  for (int helpers : {0, 3}) {
    // A third of the text puts the failure well inside the document, with chunks still to come
    // after it.
    FullAfter full(whole.size() / 3);
    std::ostream out(&full);
    WriteModelJson(t.ctx, out, helpers, 2);
    EXPECT_TRUE(out.fail()) << helpers << " helpers";
    // What was taken has to be an exact beginning of the document, so no chunk may be written
    // ahead of its turn, with or without helpers.
    EXPECT_EQ(full.taken, whole.substr(0, whole.size() / 3)) << helpers << " helpers";
  }
}

}  // namespace
}  // namespace qm
