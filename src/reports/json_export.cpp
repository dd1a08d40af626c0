#include "reports/json_export.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/statistics.h"
#include "platform/ansi_text.h"
#include "project/file_kinds.h"
#include "xref/display_references.h"
#include "xref/ident_dead.h"

namespace qm {

namespace {

using nlohmann::json;

// Record texts are in the project's code page with blanks kept as stored; JSON wants
// UTF-8.
std::string Text(const CodePage& cp, std::string_view s) { return cp.ToUtf8(TrimBlanks(s)); }

// The first count entries of a 1-based fixed array (element 0 unused).
template <typename Array>
json UsedEntries(const Array& entries, int count) {
  json out = json::array();
  int last = std::clamp(count, 0, static_cast<int>(entries.size()) - 1);
  for (int i = 1; i <= last; ++i) out.push_back(entries[static_cast<size_t>(i)]);
  return out;
}

// One array element per table entry, each opened by its Index.
template <typename T, typename ToJson>
json TableJson(const CodePage& cp, const Table<T>& table, ToJson toJson) {
  json out = json::array();
  for (int i = 1; i <= table.Count(); ++i) {
    json element = {{"Index", i}};
    element.update(toJson(cp, table[i]));
    out.push_back(std::move(element));
  }
  return out;
}

}  // namespace

json ProjectJson(const Context& ctx) {
  const ProjectInfo& p = ctx.project;
  const CodePage& cp = ctx.run.codePage;
  return {
      {"File", Text(cp, p.File)},
      {"Title", Text(cp, p.Title)},
      {"TitleGiven", p.TitleGiven},
      {"IconForm", Text(cp, p.IconForm)},
      {"VbVersion", p.VbVersion},
      {"VersionProductName", Text(cp, p.VersionProductName)},
      {"Version", Text(cp, p.Version)},
      {"SourceFileCount", p.SourceFileCount},
  };
}

json TextList(const CodePage& cp, const std::vector<std::string>& texts) {
  json out = json::array();
  for (const std::string& text : texts) out.push_back(Text(cp, text));
  return out;
}

json Version5ProjectJson(const CodePage& cp, const ProjectInfo& p) {
  return {
      {"ProjectType", Text(cp, p.ProjectType)},
      {"Startup", Text(cp, p.Startup)},
      {"ProjectName", Text(cp, p.ProjectName)},
  };
}

json Version5FileJson(const CodePage& cp, const FileRecord& f) {
  return {
      {"Kind", FileKindName(f)},
      {"IsUserControl", f.IsUserControl},
      {"IsPropertyPage", f.IsPropertyPage},
      {"IsUserDocument", f.IsUserDocument},
      {"IsDesigner", f.IsDesigner},
      {"IsExposed", f.IsExposed},
      {"IsPredeclared", f.IsPredeclared},
      {"WithEvents", TextList(cp, f.WithEventsNames)},
      {"Implements", TextList(cp, f.ImplementsNames)},
  };
}

json Version5IdentJson(const CodePage& cp, const IdentRecord& i) {
  const bool member = i.Kind == kEnumMemberIdent;
  return {
      {"Keyword", i.Kind == kEventIdent ? "event" : member ? "enum" : ""},
      {"IsEnumMember", member},
      {"EnumName", member ? Text(cp, i.TypeName) : ""},
  };
}

json FileJson(const CodePage& cp, const FileRecord& f) {
  return {
      {"Name", Text(cp, f.Name)},
      {"DeclProc", f.DeclProc},
      {"CalledBy", UsedEntries(f.CalledBy, f.CalledByCount)},
      {"CalledByCount", f.CalledByCount},
      {"Calls", UsedEntries(f.Calls, f.CallsCount)},
      {"CallsCount", f.CallsCount},
      {"IsBasic", f.IsBasic},
      {"IsLibrary", f.IsLibrary},
      {"IsForm", f.IsForm},
      {"IsClass", f.IsClass},
      {"FirstControl", f.FirstControl},
      {"LastControl", f.LastControl},
      {"HasOptionExplicit", f.HasOptionExplicit},
      {"MinButton", f.MinButton},
      {"IsMDIChild", f.IsMDIChild},
      {"IsMDIForm", f.IsMDIForm},
      {"FormName", Text(cp, f.FormName)},
      {"ModuleName", Text(cp, f.ModuleName)},
      {"IsBinary", f.IsBinary},
      {"FormatVersion", f.FormatVersion},
      {"FirstGlobalIdent", f.FirstGlobalIdent},
      {"GlobalIdentCount", f.GlobalIdentCount},
      {"Unchanged", f.Unchanged},
      {"CodeLines", f.CodeLines},
  };
}

json ProcJson(const CodePage& cp, const ProcRecord& p) {
  return {
      {"Name", Text(cp, p.Name)},
      {"StartLine", p.StartLine},
      {"FilePos", p.FilePos},
      {"LineCount", p.LineCount},
      {"FileIndex", p.FileIndex},
      {"IsPublic", p.IsPublic},
      {"IsFunction", p.IsFunction},
      {"IsDeclarations", p.IsDeclarations},
      {"IsDeclare", p.IsDeclare},
      {"PropertyKind", p.PropertyKind},
      {"Callees", UsedEntries(p.Callees, p.CalleeCount)},
      {"CalleeCount", p.CalleeCount},
      {"FirstLocal", p.FirstLocal},
      {"LastLocal", p.LastLocal},
      {"Complexity", p.Complexity},
      {"MaxLoopDepth", p.MaxLoopDepth},
      {"IsLive", p.IsLive},
  };
}

json IdentJson(const CodePage& cp, const IdentRecord& i) {
  return {
      {"Name", Text(cp, i.Name)},
      {"TypeName", Text(cp, i.TypeName)},
      {"TypeFile", i.TypeFile},
      {"TypeIsModule", i.TypeIsModule},
      {"IsConst", i.IsConst},
      {"IsGlobal", i.IsGlobal},
      {"Bounds", Text(cp, i.Bounds)},
      {"FileIndex", i.FileIndex},
      {"ProcIndex", i.ProcIndex},
      {"ParamKind", i.ParamKind},
      {"RefCount", i.RefCount},
      {"AssignCount", i.AssignCount},
      {"SelfIndex", i.SelfIndex},
      {"DeclLine", i.DeclLine},
  };
}

json ControlJson(const CodePage& cp, const ControlRecord& c) {
  return {
      {"Name", Text(cp, c.Name)},
      {"DisplayName", Text(cp, c.DisplayName)},
      {"TypeName", Text(cp, c.TypeName)},
      // The table position is the element's Index; the control-array index goes here.
      {"ArrayIndex", c.Index},
      {"IsArrayMember", c.IsArrayMember},
      {"Level", c.Level},
      {"PictureFile", Text(cp, c.PictureFile)},
      {"PictureOffset", c.PictureOffset},
      {"PictureProperty", Text(cp, c.PictureProperty)},
  };
}

json DeclareJson(const CodePage& cp, const DeclareRecord& d) {
  return {
      {"EntryName", Text(cp, d.EntryName)},
      {"Proc", ProcJson(cp, d.Proc)},
      {"DeclaringFile", d.DeclaringFile},
      {"DeclText", Text(cp, d.DeclText)},
  };
}

json IdentRefJson(const CodePage&, const IdentRef& r) {
  return {
      {"ProcIndex", r.ProcIndex},
      {"IsLocal", r.IsLocal},
      {"IdentIndex", r.IdentIndex},
      {"IsReference", r.IsReference},
  };
}

json DisplayRefJson(const CodePage& cp, const DisplayRef& r) {
  return {
      {"Color", r.color},
      {"Name", cp.ToUtf8(r.name)},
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
  json head = {{"File", fileIndex},
               {"Proc", procIndex},
               {"LineCount", list.lineCount},
               {"FirstLineToShow", list.firstLineToShow}};
  std::string out = head.dump() + "\n";
  for (int i = 1; i <= list.Count(); ++i) out += DisplayRefJson(ctx.run.codePage, list[i]).dump() + "\n";
  return out;
}

json ExportModelJson(const Context& ctx) {
  const CodePage& cp = ctx.run.codePage;
  json statistics = json::object();
  for (const auto& [label, value] : StatisticsValues(ctx)) statistics[label] = value;

  // The facts of Visual Basic 5/6 appear only in its projects, so that the document of
  // an older project stays as it was.
  const bool version5 = ctx.project.VbVersion >= 5;
  json doc;
  doc["project"] = ProjectJson(ctx);
  if (version5) doc["project"].update(Version5ProjectJson(cp, ctx.project));
  doc["analysis"] = {
      {"AnalysisState", ctx.status.AnalysisState},
      {"Processed_OK", ctx.status.Processed_OK},
      {"TotalSourceBytes", ctx.status.TotalSourceBytes},
      {"TotalSourceLines", ctx.status.TotalSourceLines},
  };
  doc["statistics"] = std::move(statistics);
  doc["files"] = TableJson(cp, ctx.files, FileJson);
  if (version5)
    for (int i = 1; i <= ctx.FileCount(); ++i) doc["files"][i - 1].update(Version5FileJson(cp, ctx.files[i]));
  doc["procedures"] = TableJson(cp, ctx.procs, ProcJson);
  if (version5)
    for (int i = 1; i <= ctx.ProcCount(); ++i) doc["procedures"][i - 1]["IsFriend"] = ctx.procs[i].IsFriend;
  doc["identifiers"] = TableJson(cp, ctx.idents, IdentJson);
  if (version5)
    for (int i = 1; i <= ctx.idents.Count(); ++i) doc["identifiers"][i - 1].update(Version5IdentJson(cp, ctx.idents[i]));
  doc["locals"] = TableJson(cp, ctx.locals, IdentJson);
  for (int i = 1; i <= ctx.idents.Count(); ++i) doc["identifiers"][i - 1]["IsDead"] = IsIdentDead(ctx, ctx.idents[i]);
  for (int i = 1; i <= ctx.locals.Count(); ++i) doc["locals"][i - 1]["IsDead"] = IsIdentDead(ctx, ctx.locals[i]);
  doc["controls"] = TableJson(cp, ctx.controls, ControlJson);
  // A control record does not name its form; the forms' control ranges do.
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (file.FirstControl < 1) continue;
    int last = std::min(file.LastControl, ctx.controls.Count());
    for (int c = file.FirstControl; c <= last; ++c) doc["controls"][c - 1]["FileIndex"] = f;
  }
  doc["declares"] = TableJson(cp, ctx.declares, DeclareJson);
  doc["identRefs"] = TableJson(cp, ctx.identRefs, IdentRefJson);
  return doc;
}

}  // namespace qm
