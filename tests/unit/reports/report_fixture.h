// Tables built by hand for the list, detail and call tree reports, and a report writer
// that writes a text file into a string; Text() gives it with LF line ends and without
// the footer.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "output/report_writer.h"
#include "support/test_context.h"

namespace qm::test {

struct ReportFixture {
  TestContext t;
  ReportWriter writer{t.ctx};
  std::ostringstream out;

  ReportFixture() {
    t.ctx.project.File = "C:\\VB\\DEMO.VBP";
    t.ctx.project.VbVersion = 4;
    t.ctx.status.AnalysisState = kAnalysisComplete;
    writer.SetClock([] { return DateTime{2026, 12, 22, 9, 30, 0}; });
    writer.SetOutputType(kOutputFile);
    writer.SetFileType(kFileText);
    writer.SetOutputStream(&out);
  }

  // A Basic source file (or, with basic false, a listed-only file) with its module name.
  int File(const std::string& path, const std::string& module = "", bool basic = true) {
    FileRecord f;
    f.Name = path;
    f.ModuleName = module;
    f.IsBasic = basic;
    t.ctx.files.Append(f);
    return t.ctx.files.Count();
  }
  int Library(const std::string& name) {
    int f = File(name, "", false);
    t.ctx.files[f].IsLibrary = true;
    return f;
  }

  // The declarations section of a file; its text begins at filePos.
  int Declarations(int file, int filePos = 1) {
    ProcRecord p;
    p.Name = "(declarations)";
    p.FileIndex = file;
    p.IsDeclarations = true;
    p.IsLive = true;
    p.FilePos = filePos;
    t.ctx.procs.Append(p);
    t.ctx.files[file].DeclProc = t.ctx.procs.Count();
    return t.ctx.procs.Count();
  }
  int Proc(int file, const std::string& name, bool live = true, bool function = false,
           std::uint8_t property = kNoProperty) {
    ProcRecord p;
    p.Name = name;
    p.FileIndex = file;
    p.IsLive = live;
    p.IsFunction = function;
    p.IsPublic = true;
    p.PropertyKind = property;
    t.ctx.procs.Append(p);
    return t.ctx.procs.Count();
  }
  // A Declare'd procedure of a library and its declare entry, in the order phase 1 ends with.
  int Declared(int library, const std::string& name, const std::string& declText) {
    DeclareRecord d;
    d.EntryName = name;
    d.Proc.Name = name;
    d.Proc.FileIndex = library;
    d.Proc.IsDeclare = true;
    d.Proc.IsPublic = true;
    d.DeclText = declText;
    t.ctx.declares.Append(d);
    t.ctx.procs.Append(d.Proc);
    return t.ctx.procs.Count();
  }
  void Call(int caller, int callee) {
    ProcRecord& p = t.ctx.procs[caller];
    p.Callees[static_cast<size_t>(++p.CalleeCount)] = callee;
  }
  void Uses(int from, int to) {
    FileRecord& a = t.ctx.files[from];
    a.Calls[static_cast<size_t>(++a.CallsCount)] = static_cast<std::int16_t>(to);
    FileRecord& b = t.ctx.files[to];
    b.CalledBy[static_cast<size_t>(++b.CalledByCount)] = static_cast<std::int16_t>(from);
  }
  IdentRecord& Ident(int file, const std::string& name, bool global, bool isConst,
                     const std::string& boundsOrValue = "", const std::string& type = "") {
    IdentRecord r;
    r.Name = name;
    r.FileIndex = file;
    r.IsGlobal = global;
    r.IsConst = isConst;
    r.Bounds = boundsOrValue;
    r.TypeName = type;
    t.ctx.idents.Append(r);
    t.ctx.idents.Last().SelfIndex = t.ctx.idents.Count();
    return t.ctx.idents.Last();
  }
  IdentRecord& Local(int proc, const std::string& name, std::uint8_t paramKind = kNotParameter,
                     const std::string& type = "") {
    IdentRecord r;
    r.Name = name;
    r.ProcIndex = proc;
    r.FileIndex = t.ctx.procs[proc].FileIndex;
    r.ParamKind = paramKind;
    r.TypeName = type;
    t.ctx.locals.Append(r);
    return t.ctx.locals.Last();
  }
  void Control(int file, const std::string& type, const std::string& name, int level) {
    ControlRecord c;
    c.TypeName = type;
    c.Name = name;
    c.Level = level;
    t.ctx.controls.Append(c);
    FileRecord& f = t.ctx.files[file];
    if (f.FirstControl == 0) f.FirstControl = t.ctx.controls.Count();
    f.LastControl = t.ctx.controls.Count();
  }

  // What the report wrote, LF line ends, footer and the two empty lines before it cut.
  std::string Text() const {
    std::string s;
    for (char c : out.str())
      if (c != '\r') s += c;
    size_t footer = s.rfind("\n\n" + std::string(kReportProduct) + " - Tuesday, 22 December 2026");
    if (footer != std::string::npos) s.resize(footer);
    return s;
  }
  void Clear() { out.str(""); }
};

// A module and a form that call each other, with comments, declarations, controls and
// locals; every position and counter as phase 1 and phase 2 leave them.
struct SampleProject {
  int mainBas, form1, about, frx;
  int mainDecl, mainProc, add, helper, unused;
  int formDecl, formLoad, old;
};

inline constexpr char kMainBasText[] =
    "Attribute VB_Name = \"Main\"\r\n"
    "' Module comment\r\n"
    "Option Explicit\r\n"
    "\r\n"
    "' Adds two numbers\r\n"
    "' and returns them\r\n"
    "Public Function Add(a, b)\r\n"
    "  ' inside\r\n"
    "  Add = a + b\r\n"
    "End Function\r\n";

inline constexpr char kForm1Text[] =
    "VERSION 4.00\r\n"
    "Begin VB.Form Form1\r\n"
    "End\r\n"
    "Attribute VB_Name = \"Form1\"\r\n"
    "' Main form\r\n"
    "Option Explicit\r\n";

inline SampleProject BuildSample(ReportFixture& f) {
  SampleProject s{};
  std::string mainText = kMainBasText;
  std::string formText = kForm1Text;
  f.t.fs.AddFile("C:\\VB\\MAIN.BAS", mainText);
  f.t.fs.AddFile("C:\\VB\\FORM1.FRM", formText);

  s.mainBas = f.File("C:\\VB\\MAIN.BAS", "Main");
  s.mainDecl = f.Declarations(s.mainBas, 1);
  s.mainProc = f.Proc(s.mainBas, "Main");
  s.add = f.Proc(s.mainBas, "Add", true, true);
  f.t.ctx.procs[s.add].FilePos = static_cast<std::int32_t>(mainText.find("' Adds") + 1);
  s.helper = f.Proc(s.mainBas, "Helper", true);
  s.unused = f.Proc(s.mainBas, "Unused", false);

  s.form1 = f.File("C:\\VB\\FORM1.FRM", "Form1");
  f.t.ctx.files[s.form1].IsForm = true;
  s.formDecl = f.Declarations(s.form1, static_cast<int>(formText.find("Attribute") + 1));
  s.formLoad = f.Proc(s.form1, "Form_Load");
  s.old = f.Proc(s.form1, "Old", false, true);
  s.about = f.File("C:\\VB\\ABOUT.FRM", "");
  f.t.ctx.files[s.about].IsBinary = true;
  s.frx = f.File("C:\\VB\\FORM1.FRX", "", false);

  f.Call(s.mainProc, s.add);
  f.Call(s.formLoad, s.add);
  f.Call(s.add, s.helper);
  f.Call(s.old, s.mainProc);
  f.Uses(s.form1, s.mainBas);

  f.Ident(s.mainBas, "Total", true, false, "", "Long").RefCount = 1;
  f.Ident(s.mainBas, "x", false, false).AssignCount = 1;
  f.Ident(s.mainBas, "MAXV", true, true, "10").RefCount = 2;
  f.Ident(s.form1, "Zeta", false, false, "(1 To 3)", "Integer");
  f.Ident(s.form1, "Alpha", true, false, "(5)", "String").RefCount = 1;

  f.Local(s.add, "a", kByValParameter).RefCount = 1;
  f.Local(s.add, "b", kByRefParameter).AssignCount = 1;
  f.Local(s.add, "tmp", kNotParameter, "Integer");
  f.Local(s.formLoad, "n").RefCount = 2;

  f.Control(s.form1, "Form", "Form1", 0);
  f.Control(s.form1, "CommandButton", "cmdOK", 1);
  f.Control(s.form1, "Frame", "fra", 1);
  f.Control(s.form1, "OptionButton", "opt", 2);
  return s;
}

// A name field as reports show it: padded to 64 characters.
inline std::string Field(std::string_view name) {
  std::string s(name);
  s.resize(64, ' ');
  return s;
}

// The title block every titled report opens with.
inline std::string TitleBlock(std::string_view title) {
  return "------------------------------------------------------------\nProject: DEMO.VBP\t" +
         std::string(title) + "\n\n";
}
// A heading as a text file shows it.
inline std::string HeadingBlock(std::string_view caption) {
  return "------------------------------------------------------------\n" + std::string(caption) +
         "\t\n\n";
}

}  // namespace qm::test
