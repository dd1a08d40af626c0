// Tables built record by record for the project reports, and a report writer whose
// text-file output is captured, with a fixed date.
#pragma once

#include <sstream>
#include <string>

#include "output/report_writer.h"
#include "project/file_names.h"
#include "support/test_context.h"

namespace qm::test {

struct ProjectReportFixture {
  TestContext t;
  Context& ctx = t.ctx;
  std::ostringstream out;
  ReportWriter writer{t.ctx};

  ProjectReportFixture() {
    ctx.project.File = "C:\\VB\\DEMO.MAK";
    ctx.project.VbVersion = 3;
    writer.SetClock([] { return DateTime{2026, 12, 22, 9, 30, 0}; });
    writer.SetOutputType(kOutputFile);
    writer.SetFileType(kFileText);
    writer.SetOutputStream(&out);
  }

  FileRecord& AddFile(const std::string& name) {
    FileRecord& f = ctx.files.Append();
    f.Name = name;
    return f;
  }
  // A form or module with Basic source; moduleName is what reports show for it.
  FileRecord& AddBasic(const std::string& name, const std::string& moduleName) {
    FileRecord& f = AddFile(name);
    f.IsBasic = true;
    f.ModuleName = moduleName;
    return f;
  }
  ProcRecord& AddProc(int file, const std::string& name) {
    ProcRecord& p = ctx.procs.Append();
    p.Name = name;
    p.FileIndex = file;
    p.IsDeclarations = name.rfind("(declarations", 0) == 0;
    return p;
  }
  IdentRecord& AddIdent(int file, const std::string& name, const std::string& type = "") {
    IdentRecord& i = ctx.idents.Append();
    i.Name = name;
    i.TypeName = type;
    i.FileIndex = file;
    i.SelfIndex = ctx.idents.Count();
    return i;
  }
  // A local of the procedure added last but any: its range grows to take it.
  IdentRecord& AddLocal(int proc, const std::string& name, const std::string& type = "") {
    IdentRecord& i = ctx.locals.Append();
    i.Name = name;
    i.TypeName = type;
    i.ProcIndex = proc;
    i.FileIndex = ctx.procs[proc].FileIndex;
    int index = ctx.locals.Count();
    ProcRecord& p = ctx.procs[proc];
    if (p.FirstLocal == 0) p.FirstLocal = index;
    p.LastLocal = index;
    return i;
  }
  void AddCall(int caller, int callee) {
    ProcRecord& p = ctx.procs[caller];
    p.Callees[static_cast<size_t>(++p.CalleeCount)] = callee;
  }
  void AddUse(int proc, int ident, bool reference = true) {
    IdentRef& r = ctx.identRefs.Append();
    r.ProcIndex = proc;
    r.IdentIndex = ident;
    r.IsReference = reference;
    IdentRecord& i = ctx.idents[ident];
    ++(reference ? i.RefCount : i.AssignCount);
  }

  // The report as a text file holds it, with LF line ends.
  std::string Text() const {
    std::string lf;
    for (char c : out.str())
      if (c != '\r') lf += c;
    return lf;
  }

  // body (ending in a line end) between the title block and the footer of a report.
  std::string Titled(const std::string& title, const std::string& body) const {
    return std::string(60, '-') + "\nProject: " + GetFileNameExt(ctx.project.File, ctx.run.codePage) + "\t" +
           title + "\n\n" + body + "\n\n" + writer.FooterLine() + "\n";
  }
};

inline std::string Heading(const std::string& caption) {
  return std::string(60, '-') + "\n" + caption + "\t\n\n";
}

}  // namespace qm::test
