#include "reports/json_export.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/statistics.h"
#include "output/chunked_text.h"
#include "project/file_kinds.h"
#include "reports/json_writer.h"
#include "xref/display_references.h"
#include "xref/ident_dead.h"

namespace qm {

namespace {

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
  for (const std::string& text : texts) w.CodePageText(text);
  w.EndArray();
}

void WriteProject(JsonWriter& w, const ProjectInfo& p, bool version5) {
  w.Key("project");
  w.BeginObject();
  w.TextMember("File", p.File);
  w.TextMember("IconForm", p.IconForm);
  if (version5) {
    w.TextMember("ProjectName", p.ProjectName);
    w.TextMember("ProjectType", p.ProjectType);
  }
  w.Member("SourceFileCount", p.SourceFileCount);
  if (version5) w.TextMember("Startup", p.Startup);
  w.TextMember("Title", p.Title);
  w.Member("TitleGiven", p.TitleGiven);
  w.Key("VbVersion");
  w.Double(p.VbVersion);
  w.TextMember("Version", p.Version);
  w.TextMember("VersionProductName", p.VersionProductName);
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
  w.TextMember("FormName", f.FormName);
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
  w.TextMember("ModuleName", f.ModuleName);
  w.TextMember("Name", f.Name);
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
  w.TextMember("Name", p.Name);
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
  w.TextMember("Bounds", i.Bounds);
  w.Member("DeclLine", i.DeclLine);
  if (languageFacts) w.TextMember("EnumName", member ? std::string_view(i.TypeName) : std::string_view());
  w.Member("FileIndex", i.FileIndex);
  w.Member("Index", index);
  w.Member("IsConst", i.IsConst);
  w.Member("IsDead", IsIdentDead(ctx, i));
  if (languageFacts) w.Member("IsEnumMember", member);
  w.Member("IsGlobal", i.IsGlobal);
  if (languageFacts) w.Member("Keyword", i.Kind == kEventIdent ? "event" : member ? "enum" : "");
  w.TextMember("Name", i.Name);
  w.Member("ParamKind", i.ParamKind);
  w.Member("ProcIndex", i.ProcIndex);
  w.Member("RefCount", i.RefCount);
  w.Member("SelfIndex", i.SelfIndex);
  w.Member("TypeFile", i.TypeFile);
  w.Member("TypeIsModule", i.TypeIsModule);
  w.TextMember("TypeName", i.TypeName);
  w.EndObject();
}

// fileIndex 0: the control lies in no form's range and has no FileIndex.
void WriteControl(JsonWriter& w, const ControlRecord& c, int index, int fileIndex) {
  w.BeginObject();
  // The table position is the element's Index; the control-array index goes here.
  w.Member("ArrayIndex", c.Index);
  w.TextMember("DisplayName", c.DisplayName);
  if (fileIndex > 0) w.Member("FileIndex", fileIndex);
  w.Member("Index", index);
  w.Member("IsArrayMember", c.IsArrayMember);
  w.Member("Level", c.Level);
  w.TextMember("Name", c.Name);
  w.TextMember("PictureFile", c.PictureFile);
  w.Member("PictureOffset", c.PictureOffset);
  w.TextMember("PictureProperty", c.PictureProperty);
  w.TextMember("TypeName", c.TypeName);
  w.EndObject();
}

void WriteDeclare(JsonWriter& w, const DeclareRecord& d, int index) {
  w.BeginObject();
  w.TextMember("DeclText", d.DeclText);
  w.Member("DeclaringFile", d.DeclaringFile);
  w.TextMember("EntryName", d.EntryName);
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

// The document as a run of parts, each written on its own from where the part before
// it ends, so that consecutive runs of parts can be written on several threads: the
// head (the opening and the analysis); per table a head (the close of the table
// before, the table's name and the opening of its array) and one part per record; and
// the tail (the close of the last table, the project and the statistics).
class ModelParts {
 public:
  explicit ModelParts(const Context& ctx)
      : ctx_(ctx), version5_(ctx.project.VbVersion >= 5), formOf_(FormsOfControls(ctx)) {
    size_t first = 1;  // after the head
    for (size_t t = 0; t < kTables.size(); ++t) {
      firstOfTable_[t] = first;
      first += 1 + RecordCount(t);
    }
    count_ = first + 1;  // the tail
  }

  size_t Count() const { return count_; }

  // Parts [begin, end) with w, standing where part begin goes.
  void Write(size_t begin, size_t end, JsonWriter& w) const {
    ResumeAt(begin, w);
    size_t part = begin;
    if (part == 0 && part < end) {
      w.BeginObject();
      WriteAnalysis(w, ctx_.status);
      ++part;
    }
    for (size_t t = 0; t < kTables.size() && part < end; ++t) {
      const size_t head = firstOfTable_[t];
      const size_t past = head + 1 + RecordCount(t);
      if (part >= past) continue;
      if (part == head) {
        if (t > 0) w.EndArray();
        w.Key(kTables[t]);
        w.BeginArray();
        ++part;
      }
      const size_t last = std::min(end, past);
      WriteRecords(t, static_cast<int>(part - head), static_cast<int>(last - head), w);
      part = last;
    }
    if (part < end) {  // the tail
      w.EndArray();
      WriteProject(w, ctx_.project, version5_);
      WriteStatistics(w, ctx_);
      w.EndObject();
    }
  }

 private:
  // In the document's order; RecordCount and WriteRecords go by the same positions.
  static constexpr std::array<std::string_view, 7> kTables = {
      "controls", "declares", "files", "identRefs", "identifiers", "locals", "procedures"};

  size_t RecordCount(size_t table) const {
    switch (table) {
      case 0: return static_cast<size_t>(ctx_.controls.Count());
      case 1: return static_cast<size_t>(ctx_.declares.Count());
      case 2: return static_cast<size_t>(ctx_.files.Count());
      case 3: return static_cast<size_t>(ctx_.identRefs.Count());
      case 4: return static_cast<size_t>(ctx_.idents.Count());
      case 5: return static_cast<size_t>(ctx_.locals.Count());
      default: return static_cast<size_t>(ctx_.procs.Count());
    }
  }

  // Records [first, past) of a table, 1-based.
  void WriteRecords(size_t table, int first, int past, JsonWriter& w) const {
    const Context& c = ctx_;
    switch (table) {
      case 0:
        for (int i = first; i < past; ++i) WriteControl(w, c.controls[i], i, formOf_[static_cast<size_t>(i)]);
        break;
      case 1:
        for (int i = first; i < past; ++i) WriteDeclare(w, c.declares[i], i);
        break;
      case 2:
        for (int i = first; i < past; ++i) WriteFile(w, c.run.codePage, c.files[i], i, version5_);
        break;
      case 3:
        for (int i = first; i < past; ++i) WriteIdentRef(w, c.identRefs[i], i);
        break;
      case 4:
        for (int i = first; i < past; ++i) WriteIdent(w, c, c.idents[i], i, version5_);
        break;
      case 5:
        for (int i = first; i < past; ++i) WriteIdent(w, c, c.locals[i], i, false);
        break;
      default:
        for (int i = first; i < past; ++i) WriteProc(w, c.procs[i], i, version5_);
        break;
    }
  }

  // Where the part before part ends: in the document, in a table's array, or nowhere yet.
  void ResumeAt(size_t part, JsonWriter& w) const {
    if (part == 0) return;
    if (part == firstOfTable_[0]) return w.Resume(1, true);
    for (size_t t = kTables.size(); t-- > 0;) {
      const size_t head = firstOfTable_[t];
      if (part > head) return w.Resume(2, part > head + 1);  // a record, or the tail
      if (part == head) return w.Resume(2, RecordCount(t - 1) > 0);
    }
  }

  const Context& ctx_;
  const bool version5_;
  const std::vector<int> formOf_;
  std::array<size_t, kTables.size()> firstOfTable_{};
  size_t count_ = 0;
};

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

void WriteModelJson(const Context& ctx, std::ostream& out, int helpers, size_t recordsPerChunk) {
  const ModelParts parts(ctx);
  if (helpers <= 0) {
    JsonWriter w(out, ctx.run.codePage);
    parts.Write(0, parts.Count(), w);
    return;
  }
  const RangeFormatter format = [&](size_t begin, size_t end, std::string& chunk) {
    JsonWriter w(chunk, ctx.run.codePage);
    parts.Write(begin, end, w);
  };
  // A stream that failed takes nothing more: the rest is not made.
  const TextWriter write = [&out](std::string_view chunk) {
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    return static_cast<bool>(out);
  };
  WriteInChunks(parts.Count(), recordsPerChunk, format, write, helpers);
}

}  // namespace qm
