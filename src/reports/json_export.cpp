#include "reports/json_export.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/statistics.h"
#include "platform/ansi_text.h"
#include "project/file_kinds.h"
#include "reports/json_writer.h"
#include "xref/display_references.h"
#include "xref/ident_dead.h"

namespace qm {

namespace {

// Record texts are in the project's code page with blanks kept as stored; JSON wants
// UTF-8.
std::string Text(const JsonWriter& w, std::string_view s) { return w.TextCodePage().ToUtf8(TrimBlanks(s)); }

// Every object below writes its members in byte order of their names, the order the
// document has always had; the members that only a Visual Basic 5/6 project's
// document carries stand among them under `version5`, so that the document of an
// older project stays as it was.

// The first count entries of a 1-based list (element 0 unused).
void UsedEntries(JsonWriter& w, std::string_view name, const CalleeList& entries, int count) {
  w.Key(name);
  w.BeginArray();
  int last = std::clamp(count, 0, static_cast<int>(entries.size()) - 1);
  for (int i = 1; i <= last; ++i) w.Int(entries[static_cast<size_t>(i)]);
  w.EndArray();
}

void TextList(JsonWriter& w, std::string_view name, const std::vector<std::string>& texts) {
  w.Key(name);
  w.BeginArray();
  for (const std::string& text : texts) w.String(Text(w, text));
  w.EndArray();
}

void WriteProject(JsonWriter& w, const ProjectInfo& p, bool version5) {
  w.Key("project");
  w.BeginObject();
  w.Member("File", Text(w, p.File));
  w.Member("IconForm", Text(w, p.IconForm));
  if (version5) {
    w.Member("ProjectName", Text(w, p.ProjectName));
    w.Member("ProjectType", Text(w, p.ProjectType));
  }
  w.Member("SourceFileCount", p.SourceFileCount);
  if (version5) w.Member("Startup", Text(w, p.Startup));
  w.Member("Title", Text(w, p.Title));
  w.Member("TitleGiven", p.TitleGiven);
  w.Key("VbVersion");
  w.Double(p.VbVersion);
  w.Member("Version", Text(w, p.Version));
  w.Member("VersionProductName", Text(w, p.VersionProductName));
  w.EndObject();
}

void WriteAnalysis(JsonWriter& w, const AnalysisStatus& status) {
  w.Key("analysis");
  w.BeginObject();
  w.Member("AnalysisState", status.AnalysisState);
  w.Member("Processed_OK", status.Processed_OK);
  w.Member("TotalSourceBytes", status.TotalSourceBytes);
  w.Member("TotalSourceLines", status.TotalSourceLines);
  w.EndObject();
}

void WriteStatistics(JsonWriter& w, const Context& ctx) {
  // By label, a label given twice keeping its last value.
  std::map<std::string, long long> byLabel;
  for (const auto& [label, value] : StatisticsValues(ctx)) byLabel[label] = value;
  w.Key("statistics");
  w.BeginObject();
  for (const auto& [label, value] : byLabel) w.Member(label, static_cast<std::int64_t>(value));
  w.EndObject();
}

void WriteFile(JsonWriter& w, const CodePage& codePage, const FileRecord& f, int index, bool version5) {
  w.BeginObject();
  UsedEntries(w, "CalledBy", f.CalledBy, f.CalledByCount);
  w.Member("CalledByCount", f.CalledByCount);
  UsedEntries(w, "Calls", f.Calls, f.CallsCount);
  w.Member("CallsCount", f.CallsCount);
  w.Member("CodeLines", f.CodeLines);
  w.Member("DeclProc", f.DeclProc);
  w.Member("FirstControl", f.FirstControl);
  w.Member("FirstGlobalIdent", f.FirstGlobalIdent);
  w.Member("FormName", Text(w, f.FormName));
  w.Key("FormatVersion");
  w.Double(f.FormatVersion);
  w.Member("GlobalIdentCount", f.GlobalIdentCount);
  w.Member("HasOptionExplicit", f.HasOptionExplicit);
  if (version5) TextList(w, "Implements", f.ImplementsNames);
  w.Member("Index", index);
  w.Member("IsBasic", f.IsBasic);
  w.Member("IsBinary", f.IsBinary);
  w.Member("IsClass", f.IsClass);
  if (version5) {
    w.Member("IsDesigner", f.IsDesigner);
    w.Member("IsExposed", f.IsExposed);
  }
  w.Member("IsForm", f.IsForm);
  w.Member("IsLibrary", f.IsLibrary);
  w.Member("IsMDIChild", f.IsMDIChild);
  w.Member("IsMDIForm", f.IsMDIForm);
  if (version5) {
    w.Member("IsPredeclared", f.IsPredeclared);
    w.Member("IsPropertyPage", f.IsPropertyPage);
    w.Member("IsUserControl", f.IsUserControl);
    w.Member("IsUserDocument", f.IsUserDocument);
    w.Member("Kind", FileKindName(f, codePage));
  }
  w.Member("LastControl", f.LastControl);
  w.Member("MinButton", f.MinButton);
  w.Member("ModuleName", Text(w, f.ModuleName));
  w.Member("Name", Text(w, f.Name));
  w.Member("Unchanged", f.Unchanged);
  if (version5) TextList(w, "WithEvents", f.WithEventsNames);
  w.EndObject();
}

// A procedure of the table (index > 0, with IsFriend in a version-5 document) or the
// procedure of a Declare (index 0: neither).
void WriteProc(JsonWriter& w, const ProcRecord& p, int index, bool version5) {
  w.BeginObject();
  w.Member("CalleeCount", p.CalleeCount);
  UsedEntries(w, "Callees", p.Callees, p.CalleeCount);
  w.Member("Complexity", p.Complexity);
  w.Member("FileIndex", p.FileIndex);
  w.Member("FilePos", p.FilePos);
  w.Member("FirstLocal", p.FirstLocal);
  if (index > 0) w.Member("Index", index);
  w.Member("IsDeclarations", p.IsDeclarations);
  w.Member("IsDeclare", p.IsDeclare);
  if (index > 0 && version5) w.Member("IsFriend", p.IsFriend);
  w.Member("IsFunction", p.IsFunction);
  w.Member("IsLive", p.IsLive);
  w.Member("IsPublic", p.IsPublic);
  w.Member("LastLocal", p.LastLocal);
  w.Member("LineCount", p.LineCount);
  w.Member("MaxLoopDepth", p.MaxLoopDepth);
  w.Member("Name", Text(w, p.Name));
  w.Member("PropertyKind", p.PropertyKind);
  w.Member("StartLine", p.StartLine);
  w.EndObject();
}

// A module-level identifier (with the language facts in a version-5 document) or a
// local (never with them).
void WriteIdent(JsonWriter& w, const Context& ctx, const IdentRecord& i, int index, bool languageFacts) {
  const bool member = i.Kind == kEnumMemberIdent;
  w.BeginObject();
  w.Member("AssignCount", i.AssignCount);
  w.Member("Bounds", Text(w, i.Bounds));
  w.Member("DeclLine", i.DeclLine);
  if (languageFacts) w.Member("EnumName", member ? Text(w, i.TypeName) : "");
  w.Member("FileIndex", i.FileIndex);
  w.Member("Index", index);
  w.Member("IsConst", i.IsConst);
  w.Member("IsDead", IsIdentDead(ctx, i));
  if (languageFacts) w.Member("IsEnumMember", member);
  w.Member("IsGlobal", i.IsGlobal);
  if (languageFacts) w.Member("Keyword", i.Kind == kEventIdent ? "event" : member ? "enum" : "");
  w.Member("Name", Text(w, i.Name));
  w.Member("ParamKind", i.ParamKind);
  w.Member("ProcIndex", i.ProcIndex);
  w.Member("RefCount", i.RefCount);
  w.Member("SelfIndex", i.SelfIndex);
  w.Member("TypeFile", i.TypeFile);
  w.Member("TypeIsModule", i.TypeIsModule);
  w.Member("TypeName", Text(w, i.TypeName));
  w.EndObject();
}

// fileIndex 0: the control lies in no form's range and has no FileIndex.
void WriteControl(JsonWriter& w, const ControlRecord& c, int index, int fileIndex) {
  w.BeginObject();
  // The table position is the element's Index; the control-array index goes here.
  w.Member("ArrayIndex", c.Index);
  w.Member("DisplayName", Text(w, c.DisplayName));
  if (fileIndex > 0) w.Member("FileIndex", fileIndex);
  w.Member("Index", index);
  w.Member("IsArrayMember", c.IsArrayMember);
  w.Member("Level", c.Level);
  w.Member("Name", Text(w, c.Name));
  w.Member("PictureFile", Text(w, c.PictureFile));
  w.Member("PictureOffset", c.PictureOffset);
  w.Member("PictureProperty", Text(w, c.PictureProperty));
  w.Member("TypeName", Text(w, c.TypeName));
  w.EndObject();
}

void WriteDeclare(JsonWriter& w, const DeclareRecord& d, int index) {
  w.BeginObject();
  w.Member("DeclText", Text(w, d.DeclText));
  w.Member("DeclaringFile", d.DeclaringFile);
  w.Member("EntryName", Text(w, d.EntryName));
  w.Member("Index", index);
  w.Key("Proc");
  WriteProc(w, d.Proc, 0, false);
  w.EndObject();
}

void WriteIdentRef(JsonWriter& w, const IdentRef& r, int index) {
  w.BeginObject();
  w.Member("IdentIndex", r.IdentIndex);
  w.Member("Index", index);
  w.Member("IsLocal", r.IsLocal);
  w.Member("IsReference", r.IsReference);
  w.Member("ProcIndex", r.ProcIndex);
  w.EndObject();
}

// A control record does not name its form; the forms' control ranges do (a later
// form's range wins where two overlap). 1-based; 0 = in no range.
std::vector<int> FormsOfControls(const Context& ctx) {
  std::vector<int> form(static_cast<size_t>(ctx.controls.Count()) + 1, 0);
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (file.FirstControl < 1) continue;
    int last = std::min(file.LastControl, ctx.controls.Count());
    for (int c = file.FirstControl; c <= last; ++c) form[static_cast<size_t>(c)] = f;
  }
  return form;
}

// One array element per table entry, written by write(writer, record, index).
template <typename T, typename Write>
void WriteTable(JsonWriter& w, std::string_view name, const Table<T>& table, Write write) {
  w.Key(name);
  w.BeginArray();
  for (int i = 1; i <= table.Count(); ++i) write(table[i], i);
  w.EndArray();
}

}  // namespace

nlohmann::json DisplayRefJson(const CodePage& codePage, const DisplayRef& r) {
  return {
      {"Color", r.color},
      {"Name", codePage.ToUtf8(r.name)},
      {"Line", r.line},
      {"Column", r.column},
      {"Length", r.length},
      {"Kind", r.kind},
      {"SubKind", r.subKind},
      {"Target", r.target},
      {"Underline", r.underline},
      {"Dead", r.dead},
      {"Highlighted", r.highlighted},
  };
}

std::string DisplayReferencesJsonLines(Context& ctx, int fileIndex, int procIndex) {
  const DisplayList& list = ListProcedureReferences(ctx, fileIndex, procIndex);
  nlohmann::json head = {{"File", fileIndex},
                         {"Proc", procIndex},
                         {"LineCount", list.lineCount},
                         {"FirstLineToShow", list.firstLineToShow}};
  std::string out = head.dump() + "\n";
  for (int i = 1; i <= list.Count(); ++i) out += DisplayRefJson(ctx.run.codePage, list[i]).dump() + "\n";
  return out;
}

void WriteModelJson(const Context& ctx, std::ostream& out) {
  const bool version5 = ctx.project.VbVersion >= 5;
  JsonWriter w(out, ctx.run.codePage);
  w.BeginObject();
  WriteAnalysis(w, ctx.status);
  const std::vector<int> formOf = FormsOfControls(ctx);
  WriteTable(w, "controls", ctx.controls, [&](const ControlRecord& c, int i) {
    WriteControl(w, c, i, formOf[static_cast<size_t>(i)]);
  });
  WriteTable(w, "declares", ctx.declares, [&](const DeclareRecord& d, int i) { WriteDeclare(w, d, i); });
  WriteTable(w, "files", ctx.files, [&](const FileRecord& f, int i) { WriteFile(w, ctx.run.codePage, f, i, version5); });
  WriteTable(w, "identRefs", ctx.identRefs, [&](const IdentRef& r, int i) { WriteIdentRef(w, r, i); });
  WriteTable(w, "identifiers", ctx.idents,
             [&](const IdentRecord& ident, int i) { WriteIdent(w, ctx, ident, i, version5); });
  WriteTable(w, "locals", ctx.locals,
             [&](const IdentRecord& local, int i) { WriteIdent(w, ctx, local, i, false); });
  WriteTable(w, "procedures", ctx.procs, [&](const ProcRecord& p, int i) { WriteProc(w, p, i, version5); });
  WriteProject(w, ctx.project, version5);
  WriteStatistics(w, ctx);
  w.EndObject();
}

}  // namespace qm
