/*
 * Fills the identifier tables through the add functions, or by appending records directly, and
 * checks the stored records, the lookups by name, the tying of types to modules and the
 * declaration text built from a record. A file is added before its procedures, and both before
 * their identifiers, because an identifier refers to them by index. Indexes count from 1; a result
 * of 0 means that nothing was found or added. Module identifiers and locals live in separate
 * tables of one record type, and a file or procedure owns a run of consecutive entries there.
 */
#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "support/test_context.h"
#include "symbols/identifier_tables.h"
#include "unit/symbols/symbol_fixtures.h"

namespace qm {
namespace {

TEST(AddModuleIdentifier, KeywordDecidesScopeAndKind) {
  // Case and outer blanks of the keyword do not matter, so " public " counts as global. Const is a
  // separate flag: "Const" alone gives a constant that is not global, "Global Const" sets both.
  struct Case { const char* keyword; bool global; bool isConst; } cases[] = {
      {"Global", true, false},          {" public ", true, false},
      {"Global Const", true, true},     {"PUBLIC CONST", true, true},
      {"Const", false, true},           {"Private Const", false, true},
      {"Dim", false, false},            {"Private", false, false},
      {"Static", false, false},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    int file = test::AddTestFile(t.ctx, "C:\\P\\A.BAS");
    int i = AddModuleIdentifier(t.ctx, file, c.keyword, "x", "", "");
    EXPECT_EQ(t.ctx.idents[i].IsGlobal, c.global) << c.keyword;
    EXPECT_EQ(t.ctx.idents[i].IsConst, c.isConst) << c.keyword;
  }
}

TEST(AddModuleIdentifier, RecordsRangeOfFile) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int a = test::AddTestFile(ctx, "C:\\P\\A.BAS");
  int b = test::AddTestFile(ctx, "C:\\P\\B.BAS");
  // File a takes entries 1 to 60 and file b the next 41, so b starts at 61 and ends at 61 + 41 - 1
  // = 101, the entry inspected below. A first index and a count can describe a file only while its
  // identifiers are added without those of another file in between.
  for (int i = 0; i < 60; ++i) AddModuleIdentifier(ctx, a, "Dim", "a" + std::to_string(i), "", "");
  for (int i = 0; i < 41; ++i)
    AddModuleIdentifier(ctx, b, "Dim", "b" + std::to_string(i), "(1 To 9)", "Integer");
  EXPECT_EQ(ctx.files[a].FirstGlobalIdent, 1);
  EXPECT_EQ(ctx.files[a].GlobalIdentCount, 60);
  EXPECT_EQ(ctx.files[b].FirstGlobalIdent, 61);
  EXPECT_EQ(ctx.files[b].GlobalIdentCount, 41);
  EXPECT_EQ(ctx.idents[101].SelfIndex, 101);
  EXPECT_EQ(ctx.idents[101].Bounds, "(1 To 9)");
  EXPECT_EQ(ctx.idents[101].TypeName, "Integer");
}

TEST(AddLocalIdentifier, RecordsRangeOfProcedure) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int file = test::AddTestFile(ctx, "C:\\P\\A.BAS");
  int p1 = test::AddTestProc(ctx, file, "One");
  int p2 = test::AddTestProc(ctx, file, "Two");
  // AddLocalIdentifier is given a procedure but no file, so the FileIndex checked below has to
  // come from the procedure's record. One owns entries 1 and 2; Two has a single local, so its
  // first and last index are both 3.
  AddLocalIdentifier(ctx, p1, "Parameter", "n", "", "Long", kByValParameter);
  AddLocalIdentifier(ctx, p1, "Const", "K", "5", "", 0);
  AddLocalIdentifier(ctx, p2, "Dim", "s", "", "String", 0);
  EXPECT_EQ(ctx.procs[p1].FirstLocal, 1);
  EXPECT_EQ(ctx.procs[p1].LastLocal, 2);
  EXPECT_EQ(ctx.procs[p2].FirstLocal, 3);
  EXPECT_EQ(ctx.procs[p2].LastLocal, 3);
  EXPECT_EQ(ctx.locals[1].ParamKind, kByValParameter);
  EXPECT_FALSE(ctx.locals[1].IsConst);
  EXPECT_TRUE(ctx.locals[2].IsConst);
  EXPECT_EQ(ctx.locals[3].FileIndex, file);
  EXPECT_EQ(ctx.locals[3].ProcIndex, p2);
}

// The local table holds 32767 entries; the next local shows the message once in the
// whole run of the program (not once per project) and is dropped.
TEST(AddLocalIdentifier, LimitDropsLaterLocalsWithOneMessagePerRun) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int last = 0;
  // Fills the table exactly to its limit. A new procedure starts at 1, 1001, 2001 and so on up to
  // 32001, and the final one stays in last, so the overflowing calls below go to the owner of
  // locals 32001 to 32767. The returned index equals i only if the table was empty at the start. A
  // failing ASSERT in here leaves the lambda, not the whole test.
  auto fill = [&] {
    int file = test::AddTestFile(ctx, "C:\\P\\BIG.BAS");
    for (int i = 1; i <= kMaxLocals; ++i) {
      if (i % 1000 == 1) last = test::AddTestProc(ctx, file, "P" + std::to_string(i));
      ASSERT_EQ(AddLocalIdentifier(ctx, last, "Dim", "v" + std::to_string(i), "", "", 0), i);
    }
  };
  fill();
  EXPECT_TRUE(t.dialogs.messages().empty());

  // A refused local returns 0 and changes neither the table nor the procedure's LastLocal, so the
  // range still ends at a real entry. The second refusal adds no message.
  EXPECT_EQ(AddLocalIdentifier(ctx, last, "Dim", "over1", "", "", 0), 0);
  EXPECT_EQ(AddLocalIdentifier(ctx, last, "Dim", "over2", "", "", 0), 0);
  // This is an ASSERT because the next line reads message 0, which must exist.
  ASSERT_EQ(t.dialogs.messages().size(), 1u);
  const auto& m = t.dialogs.messages()[0];
  EXPECT_EQ(m.text, "Local identifier table exhausted (>32767 identifiers). Analysis will be incomplete.");
  EXPECT_EQ(m.title, "Out of memory");
  EXPECT_EQ(m.icon, MessageIcon::Exclamation);
  EXPECT_EQ(ctx.locals.Count(), kMaxLocals);
  EXPECT_EQ(ctx.locals[kMaxLocals].Name, "v32767");
  EXPECT_EQ(ctx.procs[last].LastLocal, kMaxLocals);
  EXPECT_EQ(FindLocalIdentifier(ctx, "over1", last), 0);

  // ResetProject has to empty the locals, or fill would not get index 1 for its first one. What it
  // must keep is the memory that the message was shown: the count stays at 1 after the second
  // overflow.
  ResetProject(ctx);
  fill();
  EXPECT_EQ(AddLocalIdentifier(ctx, last, "Dim", "over", "", "", 0), 0);
  EXPECT_EQ(t.dialogs.messages().size(), 1u) << "shown once per run of the program";
}

// The reference answers: the scans of the table that the indexes replace.
int ScanModule(const Context& ctx, std::string_view name, int file) {
  // The lowest index wins, whether it matches by file or by IsGlobal, so an earlier global of
  // another file hides a later identifier of the file itself. Stored names are trimmed on the
  // right before the comparison; the name asked for is not.
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const auto& r = ctx.idents[i];
    if (TextEquals(RightTrim(r.Name), name) && (r.FileIndex == file || r.IsGlobal)) return i;
  }
  return 0;
}
int ScanFile(const Context& ctx, std::string_view name, int file) {
  // Unlike in ScanModule, a global of another file does not count here.
  for (int i = 1; i <= ctx.idents.Count(); ++i)
    if (ctx.idents[i].FileIndex == file && TextEquals(RightTrim(ctx.idents[i].Name), name)) return i;
  return 0;
}
int ScanLocals(const Context& ctx, std::string_view name, int proc) {
  // The test i >= 1 ends the loop at once for a procedure whose FirstLocal is 0, before entry 0
  // could be read.
  for (int i = ctx.procs[proc].FirstLocal; i >= 1 && i <= ctx.procs[proc].LastLocal; ++i)
    if (TextEquals(RightTrim(ctx.locals[i].Name), name)) return i;
  return 0;
}

TEST(FindIdentifier, IndexesReturnTheFirstMatchOfATableScan) {
  test::TestContext t;
  Context& ctx = t.ctx;
  // Several names differ only in case, two of them in the accented letters C9 and E9 of
  // Windows-1252, so one query can fit several records and table order decides between them.
  const char* names[] = {"Count", "count", "Total", "\xC9t\xE9", "x", "COUNT", "\xE9T\xC9", "total"};
  const char* keywords[] = {"Dim", "Global", "Private", "Public Const", "Const"};
  for (int f = 1; f <= 4; ++f) test::AddTestFile(ctx, "C:\\P\\F" + std::to_string(f) + ".BAS");
  int k = 0;
  for (int f = 1; f <= 4; ++f) {
    int proc = test::AddTestProc(ctx, f, "P" + std::to_string(f));
    for (int n = 0; n < 8; ++n, ++k) {
      if ((k * 7 + f) % 3 == 0) continue;  // leave gaps so not every file has every name
      // k runs on across the files while n restarts, and 8 names against 5 keywords shift the
      // pairing: "Count" is declared with Dim in file 1 (k = 0), Public Const in file 2 (k = 8),
      // Global in file 3 (k = 16) and Const in file 4 (k = 24).
      AddModuleIdentifier(ctx, f, keywords[k % 5], names[n], "", "");
      // The names are rotated by f, so the first local is names[1] in file 1 and names[4] in file
      // 4, and the two tables differ in order.
      AddLocalIdentifier(ctx, proc, "Dim", names[(n + f) % 8], "", "", 0);
    }
  }
  // "coun" and "counts" are one letter shorter and longer than a stored name, so a lookup that
  // compared only a prefix would show up here.
  const char* queries[] = {"count", "TOTAL", "\xE9t\xE9", "X", "y", "coun", "counts", ""};
  for (const char* q : queries) {
    // Files 0 and 5 do not exist. A module lookup from there can still return a global, but a file
    // lookup has nothing to return.
    for (int f = 0; f <= 5; ++f) {
      EXPECT_EQ(FindModuleIdentifier(ctx, q, f), ScanModule(ctx, q, f)) << q << " in file " << f;
      EXPECT_EQ(FindFileIdentifier(ctx, q, f), ScanFile(ctx, q, f)) << q << " in file " << f;
    }
    for (int p = 1; p <= ctx.ProcCount(); ++p)
      EXPECT_EQ(FindLocalIdentifier(ctx, q, p), ScanLocals(ctx, q, p)) << q << " in proc " << p;
  }
}

TEST(FindIdentifier, FindsRecordsAppendedOrReplacedDirectly) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int f = test::AddTestFile(ctx, "C:\\P\\A.BAS");
  // Looking up in the empty table first gives an index the chance to be built too early. Append
  // below bypasses AddModuleIdentifier, so the next lookup has to notice the new record by itself.
  EXPECT_EQ(FindModuleIdentifier(ctx, "late", f), 0);
  IdentRecord r;
  r.Name = "Late";
  r.FileIndex = f;
  ctx.idents.Append(r);
  EXPECT_EQ(FindModuleIdentifier(ctx, "late", f), 1) << "appended after an earlier lookup";

  ctx.idents.Clear();
  EXPECT_EQ(FindFileIdentifier(ctx, "late", f), 0) << "emptied table";
  // This record takes position 1 again under another name, so an index kept from before Clear
  // would answer wrongly.
  r.Name = "Other";
  ctx.idents.Append(r);
  EXPECT_EQ(FindFileIdentifier(ctx, "other", f), 1);
}

TEST(SetIdentTypes, TiesTypesToFormAndClassModules) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int form1 = test::AddTestFile(ctx, "C:\\P\\MAIN.FRM", {.form = true}, "frmMain");
  int cls = test::AddTestFile(ctx, "C:\\P\\ACCOUNT.CLS", {.cls = true}, "Account");
  // FRMMAIN equals frmMain once case is ignored, so two forms fit the type "frmMain" in the first
  // row below.
  int copy = test::AddTestFile(ctx, "C:\\P\\MAIN2.FRM", {.form = true}, "FRMMAIN");
  test::AddTestFile(ctx, "C:\\P\\UTIL.BAS", {}, "Util");
  test::AddTestFile(ctx, "C:\\P\\NONAME.CLS", {.cls = true}, "");  // no VB_Name
  int proc = test::AddTestProc(ctx, form1, "Form_Load");

  struct Case { const char* type; int file; } cases[] = {
      {"frmMain", copy},  // the last matching file wins
      {"account", cls},
      {"Integer", 0},
      {"Util", 0},        // a standard module is not a type
      {"", 0},            // an untyped identifier stays untied
  };
  // Each row adds one entry to each table, in step, so entry i of both tables belongs to cases[i -
  // 1] in the checks. SetIdentTypes runs after all files and identifiers are in place.
  for (const auto& c : cases) {
    AddModuleIdentifier(ctx, form1, "Dim", "m", "", c.type);
    AddLocalIdentifier(ctx, proc, "Dim", "l", "", c.type, 0);
  }
  SetIdentTypes(ctx);
  for (int i = 1; i <= 5; ++i) {
    const auto& c = cases[i - 1];
    for (const auto* table : {&ctx.idents, &ctx.locals}) {
      EXPECT_EQ((*table)[i].TypeFile, c.file) << "As " << c.type;
      EXPECT_EQ((*table)[i].TypeIsModule, c.file ? 1 : 0) << "As " << c.type;
    }
  }
}

TEST(IdentDeclText, DescribesDeclarationsByVersion) {
  test::TestContext t;
  // For a constant, bounds holds the value, written after " = "; otherwise it holds array bounds,
  // written right behind the name. param picks the table: 0 means a module identifier, a parameter
  // constant or -1 a local. The version matters for a plain constant, "Const A = 5" in 3 but
  // "Private Const A = 5" in 4, whereas Dim reads as Private in both.
  struct Case {
    float version; const char* keyword; const char* name; const char* bounds; const char* type;
    int param; const char* text;
  } cases[] = {
      {4, "Public Const", "MAX", "10", "", 0, "Public Const MAX = 10"},
      {3, "Global Const", "MAX", "10", "", 0, "Global Const MAX = 10"},
      {3, "Const", "A", "5", "", 0, "Const A = 5"},
      {4, "Const", "A", "5", "", 0, "Private Const A = 5"},
      {4, "Dim", "Grid", "(1 To 9)", "Integer", 0, "Private Grid(1 To 9) As Integer"},
      {3, "Global", "Counter", "", "", 0, "Global Counter"},
      {4, "Public", "Counter", "", "Long", 0, "Public Counter As Long"},
      {3, "Parameter", "n", "", "Long", kByValParameter, "Parameter ByVal n As Long"},
      {4, "Parameter", "s", "()", "String", kByRefParameter, "Parameter ByRef s() As String"},
      {3, "Dim", "local", "", "", -1, "Private local"},  // -1: a local variable
  };
  for (const auto& c : cases) {
    t.ctx.project.VbVersion = c.version;
    int f = test::AddTestFile(t.ctx, "C:\\P\\A.BAS");
    IdentRecord r;
    if (c.param == 0) {
      r = t.ctx.idents[AddModuleIdentifier(t.ctx, f, c.keyword, c.name, c.bounds, c.type)];
    } else {
      int p = test::AddTestProc(t.ctx, f, "P");
      r = t.ctx.locals[AddLocalIdentifier(t.ctx, p, c.keyword, c.name, c.bounds, c.type,
                                           c.param < 0 ? 0 : c.param)];
    }
    EXPECT_EQ(IdentDeclText(t.ctx, r), c.text) << "version " << c.version;
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST(IdentDeclText, EventsAndEnumMembersOfVersion5) {
  test::TestContext t;
  t.ctx.project.VbVersion = 5;
  int f = test::AddTestFile(t.ctx, "C:\\P\\A.CLS");
  // For an enum member, type holds the enum and goes in front of the name, and " = " appears only
  // where there is a value: "eColor.ecRed = &HFF" but "eSecret.esOne". For an event, bounds holds
  // the parameter list with its parentheses.
  struct Case { const char* keyword; const char* name; const char* bounds; const char* type; std::uint8_t kind; const char* text; } cases[] = {
      {"event", "Changed", "", "", kEventIdent, "Public Event Changed"},
      {"event", "Moved", "(ByVal X As Single, Shift As Integer)", "", kEventIdent,
       "Public Event Moved(ByVal X As Single, Shift As Integer)"},
      {"public const", "ecRed", "&HFF", "eColor", kEnumMemberIdent, "Public eColor.ecRed = &HFF"},
      {"private const", "esOne", "", "eSecret", kEnumMemberIdent, "Private eSecret.esOne"},
  };
  for (const auto& c : cases) {
    // AddModuleIdentifier takes no kind, so it is set afterwards, through a reference to the
    // stored record.
    IdentRecord& r = t.ctx.idents[AddModuleIdentifier(t.ctx, f, c.keyword, c.name, c.bounds, c.type)];
    r.Kind = c.kind;
    EXPECT_EQ(IdentDeclText(t.ctx, r), c.text);
  }
}

}  // namespace
}  // namespace qm
