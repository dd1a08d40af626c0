// Small projects for the cross-reference tests: forms, modules and classes written as
// Basic text, analysed by the real first and second phases, and readable answers
// about the tables they leave, its names compared as the context's code page compares them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/open_project.h"
#include "platform/ansi_text.h"
#include "support/test_context.h"

namespace qm::test {

class XrefProject {
 public:
  // Each adds one file; body is the code after the header, lines joined with "\n".
  XrefProject& Form(const std::string& name, const std::string& body,
                    const std::vector<std::string>& controls = {}) {
    std::string text = "VERSION 4.00\r\nBegin VB.Form " + name + "\r\n   Caption = \"" + name + "\"\r\n";
    // A control is a command button, or written "Library.Type Name".
    for (const std::string& c : controls)
      text += "   Begin " + (c.find(' ') == std::string::npos ? "VB.CommandButton " + c : c) + "\r\n   End\r\n";
    text += "End\r\nAttribute VB_Name = \"" + name + "\"\r\n";
    return Add("Form=" + name + ".FRM", name + ".FRM", text + Crlf(body));
  }
  XrefProject& Module(const std::string& name, const std::string& body) {
    return Add("Module=" + name + "; " + name + ".BAS", name + ".BAS",
               "Attribute VB_Name = \"" + name + "\"\r\n" + Crlf(body));
  }
  XrefProject& Class(const std::string& name, const std::string& body) {
    return Add("Class=" + name + "; " + name + ".CLS", name + ".CLS",
               "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\nAttribute VB_Name = \"" + name +
                   "\"\r\n" + Crlf(body));
  }

  // A file as written, with its line in the project file.
  XrefProject& Raw(const std::string& projectLine, const std::string& fileName,
                   const std::string& text) {
    return Add(projectLine, fileName, text);
  }
  // A Visual Basic 5/6 project file line ("Type=OleDll", "Startup=\"Sub Main\""); a
  // Type line makes the project one of version 5.
  XrefProject& Key(const std::string& line) {
    project_ += line + "\r\n";
    return *this;
  }
  // A user control of format 5 with its own controls.
  XrefProject& UserControl(const std::string& name, const std::string& body,
                           const std::vector<std::string>& controls = {}) {
    std::string text = "VERSION 5.00\r\nBegin VB.UserControl " + name + "\r\n";
    for (const std::string& c : controls) text += "   Begin VB.CommandButton " + c + "\r\n   End\r\n";
    text += "End\r\nAttribute VB_Name = \"" + name + "\"\r\n";
    return Add("UserControl=" + name + ".CTL", name + ".CTL", text + Crlf(body));
  }
  // A class of format 5 that says whether it is public outside the project.
  XrefProject& ExposedClass(const std::string& name, bool exposed, const std::string& body) {
    return Add("Class=" + name + "; " + name + ".CLS", name + ".CLS",
               "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"" +
                   name + "\"\r\nAttribute VB_Exposed = " + (exposed ? "True" : "False") + "\r\n" + Crlf(body));
  }

  // Runs the whole analysis; false when the project could not be read.
  bool Analyse() {
    t.fs.AddFile("C:\\P\\P.VBP", project_);
    return OpenProject(t.ctx, "C:\\P\\P.VBP");
  }

  Context& ctx() { return t.ctx; }

  // The first procedure named name (any file, or the file of that module name).
  int Proc(const std::string& name, const std::string& module = "") const {
    for (int i = 1; i <= t.ctx.ProcCount(); ++i) {
      const ProcRecord& p = t.ctx.procs[i];
      if (!t.ctx.run.codePage.NamesEqual(p.Name, name)) continue;
      if (!module.empty() && !t.ctx.run.codePage.NamesEqual(t.ctx.files[p.FileIndex].ModuleName, module)) continue;
      return i;
    }
    return 0;
  }
  // The property procedure of that name and kind.
  int Property(const std::string& name, std::uint8_t kind) const {
    for (int i = 1; i <= t.ctx.ProcCount(); ++i)
      if (t.ctx.run.codePage.NamesEqual(t.ctx.procs[i].Name, name) && t.ctx.procs[i].PropertyKind == kind) return i;
    return 0;
  }
  int File(const std::string& module) const {
    for (int f = 1; f <= t.ctx.FileCount(); ++f)
      if (t.ctx.run.codePage.NamesEqual(t.ctx.files[f].ModuleName, module)) return f;
    return 0;
  }
  // A local of proc, or a module-level identifier (proc empty) of that name.
  const IdentRecord& Ident(const std::string& name, const std::string& proc = "") const {
    static const IdentRecord kNone = [] {
      IdentRecord none;
      none.Name = "<none>";
      return none;
    }();
    if (proc.empty()) {
      for (int i = 1; i <= t.ctx.idents.Count(); ++i)
        if (t.ctx.run.codePage.NamesEqual(t.ctx.idents[i].Name, name)) return t.ctx.idents[i];
      return kNone;
    }
    int p = Proc(proc);
    for (int i = 1; i <= t.ctx.locals.Count(); ++i)
      if (t.ctx.locals[i].ProcIndex == p && t.ctx.run.codePage.NamesEqual(t.ctx.locals[i].Name, name)) return t.ctx.locals[i];
    return kNone;
  }
  int IdentIndex(const std::string& name) const {
    for (int i = 1; i <= t.ctx.idents.Count(); ++i)
      if (t.ctx.run.codePage.NamesEqual(t.ctx.idents[i].Name, name)) return i;
    return 0;
  }
  // "assigned/referenced" counts of an identifier, e.g. "1/2".
  std::string Uses(const std::string& name, const std::string& proc = "") const {
    const IdentRecord& r = Ident(name, proc);
    if (r.Name == "<none>") return "<no " + name + ">";
    return std::to_string(r.AssignCount) + "/" + std::to_string(r.RefCount);
  }
  // The callees of a procedure as names, in list order.
  std::vector<std::string> Callees(int proc) const {
    std::vector<std::string> out;
    const ProcRecord& p = t.ctx.procs[proc];
    for (int i = 1; i <= p.CalleeCount; ++i) out.push_back(t.ctx.procs[p.Callees[static_cast<size_t>(i)]].Name);
    return out;
  }
  // The module names of a file's uses list (or used-by list).
  std::vector<std::string> Calls(int file, bool calledBy = false) const {
    std::vector<std::string> out;
    const FileRecord& f = t.ctx.files[file];
    int n = calledBy ? f.CalledByCount : f.CallsCount;
    for (int i = 1; i <= n; ++i) {
      int g = calledBy ? f.CalledBy[static_cast<size_t>(i)] : f.Calls[static_cast<size_t>(i)];
      out.push_back(t.ctx.files[g].ModuleName);
    }
    return out;
  }

  TestContext t;

 private:
  static std::string Crlf(const std::string& body) {
    std::string out;
    for (char c : body) {
      if (c == '\n') out += "\r\n";
      else out += c;
    }
    return out + "\r\n";
  }
  XrefProject& Add(const std::string& projectLine, const std::string& fileName, const std::string& text) {
    project_ += projectLine + "\r\n";
    t.fs.AddFile("C:\\P\\" + fileName, text);
    return *this;
  }
  std::string project_;
};

}  // namespace qm::test
