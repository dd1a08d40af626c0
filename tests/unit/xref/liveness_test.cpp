// Entry points, event procedures, live marking and the events of a control, over
// tables built directly in a test context.
#include "xref/liveness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "support/test_context.h"

namespace qm {
namespace {

// Small projects are assembled record by record with ProjectBuilder, without parsing any source,
// and then handed to the liveness functions. A file goes in first, since its procedures need its
// index, and calls are added once both ends exist. The tests go from the startup procedure and
// event names, which are the roots, to the marking of what the roots reach, and end with the
// lookup of a control's events. Indexes into the tables count from 1, and 0 stands for none.
enum class Kind { Form, Class, Module, Library };

// Builds the file, procedure and control tables the way phase 1 and 2 leave them.
struct ProjectBuilder {
  Context& ctx;

  // Returns the index of the new file. Its controls are appended to the table shared by all files,
  // and FirstControl and LastControl bracket the run that belongs to this file; without controls
  // both keep their initial values.
  int File(Kind kind, std::initializer_list<const char*> controls = {}) {
    FileRecord f;
    f.IsBasic = kind != Kind::Library;
    f.IsLibrary = kind == Kind::Library;
    f.IsForm = kind == Kind::Form;
    f.IsClass = kind == Kind::Class;
    for (const char* name : controls) {
      ControlRecord c;
      c.Name = name;
      ctx.controls.Append(c);
      // Set by the first control only, while LastControl moves on with each one: a first form with
      // three controls gets the range 1 to 3.
      if (f.FirstControl == 0) f.FirstControl = ctx.controls.Count();
      f.LastControl = ctx.controls.Count();
    }
    ctx.files.Append(f);
    int index = ctx.files.Count();
    // Every file but a library gets a declarations section as its first procedure record, so the
    // procedures added by a test never start at index 1 in such a project.
    if (kind != Kind::Library) {
      ProcRecord decl;
      decl.Name = "(declarations)";
      decl.FileIndex = index;
      decl.IsDeclarations = true;
      ctx.procs.Append(decl);
      // The file is already in the table when its section's index becomes known, so the stored
      // record is changed and not the local copy f.
      ctx.files.Last().DeclProc = ctx.procs.Count();
    }
    return index;
  }

  // Returns the index in the procedure table, which the tests keep for Calls and for their checks.
  int Proc(int file, const char* name, bool isDeclare = false) {
    ProcRecord p;
    p.Name = name;
    p.FileIndex = file;
    p.IsDeclare = isDeclare;
    ctx.procs.Append(p);
    return ctx.procs.Count();
  }

  void Calls(int caller, std::initializer_list<int> callees) {
    ProcRecord& p = ctx.procs[caller];
    // The callee list is filled from slot 1, so the count is raised before it is used as the
    // index. A further call for the same caller appends to its list.
    for (int c : callees) p.Callees[static_cast<size_t>(++p.CalleeCount)] = c;
  }
};

// Names are a set, so procedures of the same name in different files fall together; where that
// matters, a test checks the record by its index as well.
std::set<std::string> LiveNames(const Context& ctx) {
  std::set<std::string> live;
  for (int p = 1; p <= ctx.procs.Count(); ++p)
    if (ctx.procs[p].IsLive) live.insert(ctx.procs[p].Name);
  return live;
}

TEST(FindStartupProcedure, ChosenByTheFirstFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<Kind, std::vector<const char*>>> files;  // kind, procedure names
    int expected;  // the expected procedure, counting all listed names from 1; 0 = none
  };
  const std::vector<Case> cases = {
      {"empty project", {}, 0},
      {"first form's Form_Load", {{Kind::Form, {"Helper", "Form_Load"}}, {Kind::Module, {"Main"}}}, 2},
      {"MDI form", {{Kind::Form, {"MDIForm_Load", "Form_Load"}}}, 1},
      {"case and blanks ignored", {{Kind::Form, {" FORM_LOAD "}}}, 1},
      {"startup form without Form_Load ignores Sub Main",
       {{Kind::Form, {"Form_Click"}}, {Kind::Module, {"Main"}}}, 0},
      {"Form_Load of a later form is no startup", {{Kind::Module, {"Helper"}}, {Kind::Form, {"Form_Load"}}}, 0},
      {"module first: Sub Main", {{Kind::Module, {"Helper", "main"}}}, 2},
      {"Main in a form is not looked for", {{Kind::Module, {"Helper"}}, {Kind::Form, {"Main"}}}, 0},
      {"last module's Main wins",
       {{Kind::Module, {"Main"}}, {Kind::Form, {"Main"}}, {Kind::Module, {"Main"}}, {Kind::Module, {"Other"}}},
       3},
      {"a module's first Main counts", {{Kind::Module, {"Main", "Main"}}}, 1},
  };
  for (const Case& c : cases) {
    test::TestContext t;
    ProjectBuilder b{t.ctx};
    // The 0 in front makes expected usable as an index and lets 0 mean no startup. Listed numbers
    // are not table indexes, because each file adds a section: in the case where the last module's
    // Main wins, the third listed name is record 6, after three sections and two procedures.
    std::vector<int> procs{0};
    for (const auto& [kind, names] : c.files) {
      int f = b.File(kind);
      for (const char* n : names) procs.push_back(b.Proc(f, n));
    }
    EXPECT_EQ(FindStartupProcedure(t.ctx), procs[static_cast<size_t>(c.expected)]) << c.name;
  }
}

// The part before the last underscore must equal a control of the file, or Form, MDIForm or Class,
// without regard to case. The part after it is not checked against known events, so cmdOK_Anything
// counts too.
TEST(IsEventProcedure, ByTheNameBeforeTheLastUnderscore) {
  struct Case {
    const char* name;
    Kind kind;
    std::initializer_list<const char*> controls;
    const char* proc;
    bool expected;
  };
  const Case cases[] = {
      {"control event in a form", Kind::Form, {"cmdOK"}, "cmdOK_Click", true},
      {"case-insensitive", Kind::Form, {"cmdOK"}, "CMDOK_click", true},
      {"no such control", Kind::Form, {"cmdCancel"}, "cmdOK_Click", false},
      {"event name not checked", Kind::Form, {"cmdOK"}, "cmdOK_Anything", true},
      {"control array member", Kind::Form, {"optSize", "optSize", "optSize"}, "optSize_Click", true},
      {"control with underscores", Kind::Form, {"cmd_OK"}, "cmd_OK_Click", true},
      {"last underscore decides", Kind::Form, {"cmd"}, "cmd_OK_Click", false},
      {"no underscore", Kind::Form, {"cmdOK"}, "cmdOK", false},
      {"form event", Kind::Form, {}, "Form_Resize", true},
      {"MDI form event", Kind::Form, {}, "mdiform_Unload", true},
      {"class event", Kind::Class, {}, "Class_Initialize", true},
      {"control event in a class", Kind::Class, {"tmr"}, "tmr_Timer", true},
      {"module is never an event", Kind::Module, {}, "Form_Load", false},
      {"module: control-like name", Kind::Module, {}, "cmdOK_Click", false},
  };
  for (const Case& c : cases) {
    test::TestContext t;
    ProjectBuilder b{t.ctx};
    int p = b.Proc(b.File(c.kind, c.controls), c.proc);
    EXPECT_EQ(IsEventProcedure(t.ctx, p), c.expected) << c.name;
  }
}

// Under 932 a control "陰" (89 41) has no event "餌_Click" (89 61): the Windows-1252
// folding took them for one name. A second byte 5F ("ダ" is 83 5F) is no underscore.
TEST(IsEventProcedure, TwoByteCharactersUnderADoubleByteCodePage) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> controls;
    const char* proc;
    int codePage;
    bool expected;
  };
  // In the last two rows the bytes after "cmd" are 5F 83 5F. Read under 932, the final 5F belongs
  // to the character begun by 83, so the name splits at the first 5F and gives control "cmd". A
  // search by single bytes would split at the last one and look for "cmd_" followed by 83.
  const Case cases[] = {
      {"twin control", {"\x89\x41"}, "\x89\x61_Click", 932, false},
      {"twin control, folded by 1252", {"\x89\x41"}, "\x89\x61_Click", 1252, true},
      {"the control itself", {"\x89\x41"}, "\x89\x41_Click", 932, true},
      {"ASCII still folded", {"cmd\x89\x41"}, "CMD\x89\x41_Click", 932, true},
      {"second byte 5F", {"cmd"}, "cmd_\x83\x5F", 932, true},
      {"second byte 5F, by bytes", {"cmd_\x83"}, "cmd_\x83\x5F", 932, false},
  };
  for (const Case& c : cases) {
    test::TestContext t;
    t.ctx.run.codePage = CodePage(c.codePage);
    ProjectBuilder b{t.ctx};
    int p = b.Proc(b.File(Kind::Form, c.controls), c.proc);
    EXPECT_EQ(IsEventProcedure(t.ctx, p), c.expected) << c.name;
  }
  // The handler of a WithEvents variable is matched by its whole name too.
  test::TestContext t;
  t.ctx.run.codePage = CodePage(932);
  ProjectBuilder b{t.ctx};
  int file = b.File(Kind::Module);
  // The file is a plain module, which has no events of its own, so the true result below comes
  // from the WithEvents name alone.
  t.ctx.files[file].WithEventsNames = {"\x89\x41"};
  EXPECT_FALSE(IsEventProcedure(t.ctx, b.Proc(file, "\x89\x61_Changed")));
  EXPECT_TRUE(IsEventProcedure(t.ctx, b.Proc(file, "\x89\x41_Changed")));
}

TEST(IsEventProcedure, SectionsDeclaresAndOtherFilesControlsAreNotEvents) {
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  int form1 = b.File(Kind::Form, {"Text1"});
  int form2 = b.File(Kind::Form, {"List1"});
  int text1InForm2 = b.Proc(form2, "Text1_Change");
  // The name would fit a form event, so it is the declare flag that has to refuse it.
  int declare = b.Proc(form1, "Form_Declared", /*isDeclare=*/true);
  // The section is renamed to fit the Form_ pattern for the same reason: its kind must rule it
  // out, not its name.
  t.ctx.procs[t.ctx.files[form1].DeclProc].Name = "Form_(declarations)";
  EXPECT_FALSE(IsEventProcedure(t.ctx, text1InForm2));
  EXPECT_FALSE(IsEventProcedure(t.ctx, declare));
  EXPECT_FALSE(IsEventProcedure(t.ctx, t.ctx.files[form1].DeclProc));
  // 0 and one past the count are the nearest indexes outside the table; both must answer false.
  EXPECT_FALSE(IsEventProcedure(t.ctx, 0));
  EXPECT_FALSE(IsEventProcedure(t.ctx, t.ctx.procs.Count() + 1));
}

// One project with every kind of root and every way of staying dead.
TEST(ComputeLiveness, MarksWhatTheRootsReach) {
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  // The form has to be added first: the first file decides the startup, and with the module in
  // front its Main would become a root and deadOnly would live through it.
  int start = b.File(Kind::Form, {"cmdOK"});
  int module = b.File(Kind::Module);
  int other = b.File(Kind::Form);
  int cls = b.File(Kind::Class);
  int lib = b.File(Kind::Library);

  int load = b.Proc(start, "Form_Load");
  int click = b.Proc(start, "cmdOK_Click");
  int orphan = b.Proc(start, "Orphan");
  int helper = b.Proc(module, "Helper");
  int util = b.Proc(module, "Util");
  int deadOnly = b.Proc(module, "CalledOnlyByDead");
  int ping = b.Proc(module, "Ping");
  int pong = b.Proc(module, "Pong");
  // Has the same name as the live handler of the form, but a module's procedure is not an event,
  // so it stays dead.
  int cmdOkInModule = b.Proc(module, "cmdOK_Click");
  int main = b.Proc(module, "Main");
  int fact = b.Proc(module, "Fact");
  int otherLoad = b.Proc(other, "Form_Load");
  int notShownMain = b.Proc(other, "Main");
  int classInit = b.Proc(cls, "Class_Initialize");
  int fromClass = b.Proc(module, "FromClass");
  int usedDll = b.Proc(lib, "GetTickCount", true);
  b.Proc(lib, "UnusedDll", true);

  b.Calls(load, {helper});
  b.Calls(helper, {fact, helper});  // a recorded self-call must not loop
  b.Calls(fact, {helper});          // mutual recursion reached from a root
  b.Calls(click, {util});
  b.Calls(util, {usedDll, util});
  // Having a caller is not enough: deadOnly is called by orphan and by main, and neither is
  // reached from a root.
  b.Calls(orphan, {deadOnly});
  b.Calls(ping, {pong});  // only each other: both dead
  b.Calls(pong, {ping});
  b.Calls(main, {deadOnly});
  b.Calls(classInit, {fromClass});

  ComputeLiveness(t.ctx);

  // Form_Load and cmdOK_Click each occur in two files, so this set cannot tell which of the
  // records is live. The checks by index below settle that.
  EXPECT_EQ(LiveNames(t.ctx), (std::set<std::string>{"Form_Load", "cmdOK_Click", "Helper", "Fact", "Util",
                                                      "GetTickCount", "Class_Initialize", "FromClass"}));
  EXPECT_TRUE(t.ctx.procs[otherLoad].IsLive) << "a later form's Form_Load is an event";
  EXPECT_FALSE(t.ctx.procs[cmdOkInModule].IsLive) << "not an event in a module";
  EXPECT_FALSE(t.ctx.procs[main].IsLive) << "Main is no startup when a form comes first";
  for (int p : {orphan, deadOnly, ping, pong, notShownMain}) EXPECT_TRUE(IsProcDead(t.ctx.procs[p])) << p;
  // The set above holds no "(declarations)", so sections are not marked live either; IsProcDead
  // has to make an exception for them.
  EXPECT_FALSE(IsProcDead(t.ctx.procs[t.ctx.files[module].DeclProc])) << "sections are never dead";
}

TEST(ComputeLiveness, SubMainIsARootWhenAModuleComesFirst) {
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  int module = b.File(Kind::Module);
  int main = b.Proc(module, "Main");
  int init = b.Proc(module, "Init");
  int unused = b.Proc(module, "Unused");
  b.Calls(main, {init});
  ComputeLiveness(t.ctx);
  EXPECT_TRUE(t.ctx.procs[main].IsLive);
  EXPECT_TRUE(t.ctx.procs[init].IsLive);
  EXPECT_FALSE(t.ctx.procs[unused].IsLive);
}

TEST(ComputeLiveness, BadCalleeIndexesAreSkipped) {
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  int main = b.Proc(b.File(Kind::Module), "Main");
  // The module is the only file, so its index is 1.
  int next = b.Proc(1, "Next");
  // The valid callee stands last, so it is reached only if the marking passes over the three bad
  // indexes instead of stopping at one.
  b.Calls(main, {0, -3, 999, next});
  t.ctx.procs[next].CalleeCount = 500;  // beyond the list: only its 50 entries are read
  ComputeLiveness(t.ctx);
  EXPECT_TRUE(t.ctx.procs[next].IsLive);
}

// Counts how often the code under test lets waiting events run.
class CountingPump final : public EventPump {
 public:
  int calls = 0;
  void ProcessEvents() override { ++calls; }
};

TEST(MarkLive, LetsEventsRunOncePerMarkedProcedure) {
  test::TestContext t;
  CountingPump pump;
  t.ctx.svc.events = &pump;
  ProjectBuilder b{t.ctx};
  int f = b.File(Kind::Module);
  int a = b.Proc(f, "A"), c = b.Proc(f, "C"), d = b.Proc(f, "D");
  // There are five calls among three procedures, with a repeated callee and a way back to A. The
  // pump must still be called three times, once for each procedure marked and not once for each
  // call.
  b.Calls(a, {c, d, c});
  b.Calls(c, {d, a});
  MarkLive(t.ctx, a);
  EXPECT_EQ(pump.calls, 3);
}

// A marking that called itself for each callee would nest 100000 deep here and could run out of
// stack, so the chain has to be followed without deep recursion.
TEST(MarkLive, FollowsAChainOfAHundredThousandProcedures) {
  constexpr int kDepth = 100000;
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  int f = b.File(Kind::Module);
  t.ctx.procs.Reserve(kDepth + 2);
  int first = b.Proc(f, "Main");
  for (int i = 1; i < kDepth; ++i) {
    int p = b.Proc(f, "P");
    // Each procedure calls the next one, whose index is one higher because nothing else is
    // appended in between.
    b.Calls(p - 1, {p});
  }
  b.Calls(t.ctx.procs.Count(), {first});  // and back to the top
  ComputeLiveness(t.ctx);
  int live = 0;
  for (int p = 1; p <= t.ctx.procs.Count(); ++p) live += t.ctx.procs[p].IsLive;
  // The file's declarations section is in the table as well but is not live, so the count is
  // exactly the length of the chain.
  EXPECT_EQ(live, kDepth);
}

// Control names are compared whole: Text is the beginning of Text1, yet Text1_Change must not be
// listed for Text. The lookups take a control's index in the shared table, not its name.
TEST(ControlEvents, ListsTheEventsOfExactlyThatControl) {
  test::TestContext t;
  ProjectBuilder b{t.ctx};
  int form = b.File(Kind::Form, {"Text", "Text1", "opt_Size", "opt_Size", "cmdNone"});
  b.Proc(form, "Form_Load");
  int text1Change = b.Proc(form, "Text1_Change");
  int textChange = b.Proc(form, "Text_Change");
  int textClick = b.Proc(form, "text_Click");
  int optClick = b.Proc(form, "opt_Size_Click");
  // Begins with the name of a control but has no underscore, so cmdNone still has no events.
  b.Proc(form, "cmdNoneHelper");
  // These are the positions in the list given to File. opt_Size fills 3 and 4 as a control array,
  // and asking for the first member finds the handler they share.
  int text = 1, text1 = 2, opt = 3, cmdNone = 5;

  EXPECT_EQ(ControlEventProcedures(t.ctx, form, text), (std::vector<int>{textChange, textClick}));
  EXPECT_EQ(ControlEventProcedures(t.ctx, form, text1), (std::vector<int>{text1Change}));
  EXPECT_EQ(ControlEventProcedures(t.ctx, form, opt), (std::vector<int>{optClick}));
  // Of the two events of Text the first in table order is returned.
  EXPECT_EQ(FindControlEvents(t.ctx, form, text), textChange);
  // Checked before the failing lookup, since the recorded messages add up and a successful lookup
  // must show none.
  EXPECT_TRUE(t.dialogs.messages().empty());

  EXPECT_EQ(FindControlEvents(t.ctx, form, cmdNone), 0);
  ASSERT_EQ(t.dialogs.messages().size(), 1u);
  EXPECT_EQ(t.dialogs.messages()[0].text, "cmdNone doesn't have any events");
  EXPECT_EQ(t.dialogs.messages()[0].title, "Cannot show events");
  EXPECT_EQ(t.dialogs.messages()[0].icon, MessageIcon::Exclamation);

  // The table has five controls; an index beyond them gives 0 as well.
  EXPECT_EQ(FindControlEvents(t.ctx, form, 99), 0) << "no such control";
}

}  // namespace
}  // namespace qm
