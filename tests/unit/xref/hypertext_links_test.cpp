// The links of the hypertext view: hit testing, descriptions, where following a link
// leads, the pop-up menus' items and the callers list.
#include <gtest/gtest.h>

#include "support/test_context.h"
#include "xref/hypertext_links.h"

namespace qm {
namespace {

// The length comes from the name, as hit testing needs it to find the last column. The subKind
// matters for names in a declarations section, where 1 is a declared procedure and 0 an
// identifier.
DisplayRef Ref(int line, int column, const std::string& name, std::uint8_t kind, int target,
               std::uint8_t subKind = 0) {
  DisplayRef r;
  r.line = line;
  r.column = column;
  r.name = name;
  r.length = static_cast<int>(name.size());
  r.kind = kind;
  r.target = target;
  r.subKind = subKind;
  return r;
}

// Two modules and a library: MAIN.BAS (declarations 1, Sub Start 2, Function Total 3),
// UTIL.BAS (declarations 4, Sub Helper 5), USER.EXE with the declared GetTick (6).
struct LinkProject {
  test::TestContext t;
  // Refers into t, so t has to be declared, and thereby constructed, before it.
  Context& ctx = t.ctx;

  // Tables count from 1, so the count after an append is the index of the new record. The other
  // Add functions that return an index rely on this too.
  int AddFile(const std::string& name, const std::string& module, bool library = false) {
    FileRecord f;
    f.Name = name;
    f.ModuleName = module;
    f.IsBasic = !library;
    f.IsLibrary = library;
    ctx.files.Append(f);
    return ctx.files.Count();
  }
  int AddProc(const std::string& name, int file, bool declarations = false, bool function = false) {
    ProcRecord p;
    p.Name = name;
    p.FileIndex = file;
    p.IsDeclarations = declarations;
    p.IsFunction = function;
    ctx.procs.Append(p);
    // Links to module-level names and to Declares lead to this entry, so the file must be in its
    // table before its declarations section is added.
    if (declarations) ctx.files[file].DeclProc = ctx.procs.Count();
    return ctx.procs.Count();
  }
  // A proc of 0 stands for a module-level identifier. The indexes of idents and locals are
  // independent, so both tables have an entry 1.
  int AddIdent(Table<IdentRecord>& table, const std::string& name, int file, int proc) {
    IdentRecord i;
    i.Name = name;
    i.TypeName = "Integer";
    i.FileIndex = file;
    i.ProcIndex = proc;
    table.Append(i);
    return table.Count();
  }
  void AddUse(int proc, bool local, int ident, bool reference) {
    // Only the reference table grows; the use and assignment counts in the identifier's record
    // stay as they are.
    ctx.identRefs.Append({proc, local, ident, reference});
  }

  // The tests name files, procedures and identifiers by number, so the order of these calls is
  // fixed: a procedure added in the middle would shift all later indexes.
  LinkProject() {
    ctx.project.VbVersion = 4;
    int main = AddFile("C:\\P\\MAIN.BAS", "Main");
    int util = AddFile("C:\\P\\UTIL.BAS", "Util");
    int user = AddFile("USER.EXE", "", true);
    AddProc("(declarations)", main, true);
    AddProc("Start", main);
    AddProc("Total", main, false, true);
    AddProc("(declarations)", util, true);
    AddProc("Helper", util);
    DeclareRecord d;
    d.EntryName = "GetTick";
    d.Proc.Name = "GetTick";
    // The procedure belongs to the library, file 3, while its Declare stands in UTIL.BAS, file 2.
    // The record goes into both tables: procs gives it the index 6 that links use, and declares
    // keeps the file to go to.
    d.Proc.FileIndex = user;
    d.Proc.IsDeclare = true;
    d.Proc.IsFunction = true;
    d.DeclaringFile = util;
    ctx.declares.Append(d);
    ctx.procs.Append(d.Proc);
    AddIdent(ctx.idents, "Count", util, 0);    // 1: module-level in UTIL
    AddIdent(ctx.locals, "i", main, 2);        // 1: local of Start
  }
};

TEST(HypertextLinks, HitTestFindsTheReferenceUnderAColumn) {
  // Hits are positions counted from 1, and -1 means no hit. Total starts at column 5 and is 5
  // long, so it covers columns 5 to 9 and column 10 is outside. A highlight without a target and a
  // file name are in the list but are no hits.
  DisplayList list;
  list.refs.push_back(Ref(2, 5, "Total", kDisplaySameFileProc, 3));
  list.refs.push_back(Ref(2, 12, "Nothing", kDisplayHighlightOnly, -1));
  list.refs.push_back(Ref(3, 1, "Main", kDisplayFileName, 1));
  list.refs.push_back(Ref(3, 6, "Count", kDisplayModuleIdent, 1));
  struct Row { int line, column, expected; const char* why; };
  const Row rows[] = {{2, 5, 1, "first column"},       {2, 9, 1, "last column"},
                      {2, 10, -1, "just after"},        {2, 4, -1, "just before"},
                      {2, 13, -1, "highlight only"},    {3, 2, -1, "module name"},
                      {3, 6, 4, "second line"},         {1, 5, -1, "line without links"},
                      {4, 6, -1, "after the last line"}};
  for (const Row& row : rows) EXPECT_EQ(HitTest(list, row.line, row.column), row.expected) << row.why;
}

TEST(HypertextLinks, DescriptionsByKind) {
  LinkProject p;
  struct Row { DisplayRef ref; const char* descr; const char* file; };
  const Row rows[] = {
      {Ref(1, 1, "Total", kDisplaySameFileProc, 3), "Public Function Total", ""},
      {Ref(1, 1, "Helper", kDisplayOtherFileProc, 5), "Public Sub Helper", "File: UTIL.BAS"},
      {Ref(1, 1, "i", kDisplayLocalIdent, 1), "Dim i As Integer", "local"},
      {Ref(1, 1, "Main", kDisplayFileName, 1), "", ""},
  };
  for (const Row& row : rows) {
    LinkDescription d = DescribeLink(p.ctx, row.ref, 1);
    EXPECT_EQ(d.file, row.file) << row.ref.name;
    // A row with a description asks only that the name occurs in it; a row without one asks for an
    // empty text, as for a file name.
    if (!std::string(row.descr).empty()) {
      EXPECT_NE(d.descr.find(row.ref.name), std::string::npos) << d.descr;
    } else {
      EXPECT_EQ(d.descr, "");
    }
  }
  // In a label or menu a single & marks the access key and is not shown, so the & in a name has to
  // be doubled.
  p.ctx.procs[5].Name = "A&B";
  EXPECT_NE(DescribeLink(p.ctx, Ref(1, 1, "A&B", kDisplayOtherFileProc, 5), 1).descr.find("A&&B"),
            std::string::npos);
}

TEST(HypertextLinks, FollowingALinkLeadsToItsDeclaration) {
  LinkProject p;
  struct Row { const char* why; DisplayRef ref; bool moves; int file, proc; const char* highlight; };
  // A procedure is opened as it is, without a highlight. A DLL procedure has no body to show, so
  // its link goes to the declarations section of the file with its Declare, procedure 4 of file 2,
  // with the name highlighted there. A name clicked in a declarations section stays in the file
  // and procedure passed in, 1 and 2.
  const Row rows[] = {
      {"same-file procedure", Ref(1, 1, "Total", kDisplaySameFileProc, 3), true, 1, 3, ""},
      {"procedure elsewhere", Ref(1, 1, "Helper", kDisplayOtherFileProc, 5), true, 2, 5, ""},
      {"DLL procedure: its Declare", Ref(1, 1, "GetTick", kDisplayDllProc, 6), true, 2, 4, "GetTick"},
      {"module-level identifier", Ref(1, 1, "Count", kDisplayModuleIdent, 1), true, 2, 4, "Count"},
      {"local identifier", Ref(1, 1, "i", kDisplayLocalIdent, 1), true, 1, 2, "i"},
      {"name in declarations", Ref(1, 1, "Cnt", kDisplayInDeclarations, 1), true, 1, 2, "Cnt"},
      {"highlight only", Ref(1, 1, "Cnt", kDisplayHighlightOnly, -1), false, 0, 0, ""},
  };
  for (const Row& row : rows) {
    HypertextDestination to = FollowLinkDestination(p.ctx, row.ref, 1, 2);
    EXPECT_EQ(to.moves, row.moves) << row.why;
    // Without a move the destination has no meaning, so its fields are not compared.
    if (!row.moves) continue;
    EXPECT_EQ(to.file, row.file) << row.why;
    EXPECT_EQ(to.proc, row.proc) << row.why;
    EXPECT_EQ(to.highlight, row.highlight) << row.why;
  }
}

TEST(HypertextLinks, RightClickChoosesThePopup) {
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayDllProc, 1)), LinkMenuKind::Procedure);
  // For a name in a declarations section the kind is not enough: subKind decides between the
  // procedure and the identifier menu.
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayInDeclarations, 1, 1)), LinkMenuKind::Procedure);
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayInDeclarations, 1, 0)), LinkMenuKind::Identifier);
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayGlobalIdent, 1)), LinkMenuKind::Identifier);
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayLocalIdent, 1)), LinkMenuKind::LocalIdentifier);
  EXPECT_EQ(LinkMenuOf(Ref(1, 1, "x", kDisplayFileName, 1)), LinkMenuKind::None);
}

TEST(HypertextLinks, ProcedurePopupHidesTheDeclarationInADeclarationsSection) {
  LinkProject p;
  ProcPopupContent inBody = BuildProcPopup(p.ctx, 5, false);
  EXPECT_EQ(inBody.declCaption, "&Declaration of Helper");
  EXPECT_EQ(inBody.refCaption, "&References to Helper...");
  EXPECT_TRUE(inBody.declVisible);
  // The same procedure as above; only the flag for a click in a declarations section differs.
  EXPECT_FALSE(BuildProcPopup(p.ctx, 5, true).declVisible);
}

TEST(HypertextLinks, IdentifierPopupListsItsUsesUpToFiftyOne) {
  struct Row { int uses; size_t items; bool further; };
  // 51 uses still fit and leave further false; the 52nd is not listed but sets it.
  const Row rows[] = {{0, 0, false}, {51, 51, false}, {52, 51, true}, {80, 51, true}};
  for (const Row& row : rows) {
    LinkProject p;
    // Added first, so it would be the first item, and the only one in the row with 0 uses, if
    // locals were not told apart.
    p.AddUse(2, true, 1, true);  // a local with the same index is another identifier
    // Even n are uses in Start and odd n in Helper, and every third one from 0 is an assignment.
    // So use 0 is an assignment in Start and use 1 a reference in Helper, as the captions below
    // expect.
    for (int n = 0; n < row.uses; ++n) p.AddUse(n % 2 ? 5 : 2, false, 1, n % 3 != 0);
    IdentPopupContent popup = BuildIdentPopup(p.ctx, 1, false);
    EXPECT_EQ(popup.references.size(), row.items) << row.uses;
    EXPECT_EQ(popup.further, row.further) << row.uses;
    if (row.uses == 0) continue;
    EXPECT_EQ(popup.references[0].caption, "Assignment: Start\t[Main]");
    EXPECT_EQ(popup.references[0].proc, 2);
    EXPECT_EQ(popup.references[1].caption, "Reference: Helper\t[Util]");
  }
}

TEST(HypertextLinks, IdentifierPopupHeadItems) {
  LinkProject p;
  p.AddUse(2, true, 1, false);
  IdentPopupContent local = BuildIdentPopup(p.ctx, 1, true);
  EXPECT_TRUE(local.local);
  // The tab divides the caption into two columns, and only the part from the tab on is compared.
  EXPECT_EQ(local.headCaption.substr(local.headCaption.find('\t')), "\t[local]");
  ASSERT_EQ(local.references.size(), 1u);
  EXPECT_EQ(local.references[0].caption, "Assignment: Start");  // no file for a local

  // Index 1 again, but now in the module-level table, where it is Count of UTIL.BAS. The blank
  // after the bracket is part of the caption.
  IdentPopupContent moduleLevel = BuildIdentPopup(p.ctx, 1, false);
  EXPECT_EQ(moduleLevel.headCaption.substr(moduleLevel.headCaption.find('\t')),
            "\t[declared in Util] ");
}

TEST(HypertextLinks, CallersListEachCallingProcedureOnce) {
  LinkProject p;
  auto call = [&](int from, int to) {
    ProcRecord& caller = p.ctx.procs[from];
    // Slot 0 of the list is unused, so the count goes up before the callee is stored. Writing to
    // the record directly allows the same callee twice, which AddCall would refuse.
    caller.Callees[static_cast<size_t>(++caller.CalleeCount)] = to;
  };
  call(5, 3);
  call(2, 5);
  call(2, 3);
  call(2, 3);
  // Start calls procedure 3 twice but gets one line, whereas CallersOf would repeat it. Start
  // comes before Helper, although Helper's call was entered first, because the order is that of
  // the procedure table. The call to procedure 5 does not show.
  std::vector<CallerLine> callers = CalledByLines(p.ctx, 3);
  ASSERT_EQ(callers.size(), 2u);
  EXPECT_EQ(callers[0].text, "Start\tMain");
  EXPECT_EQ(callers[0].proc, 2);
  EXPECT_EQ(callers[1].text, "Helper\tUtil");
  EXPECT_EQ(CalledByCaption(p.ctx, 3), "Procedures that call Total");
}

}  // namespace
}  // namespace qm
