#include "xref/display_references.h"

#include <string_view>

#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "project/source_reader.h"
#include "xref/hypertext_styles.h"
#include "xref/ident_dead.h"
#include "xref/name_indexes.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"
#include "xref/statement_scanner.h"

namespace qm {

namespace {

// The view scrolls to the first highlighted line with this many lines above it.
constexpr int kLinesAboveHighlight = 8;

std::string ExpandTabs(std::string_view raw) {
  std::string line;
  line.reserve(raw.size());
  for (char c : raw) {
    if (c == '\t') line.append(8, ' ');
    else line += c;
  }
  return line;
}

// What one resolved word is shown as.
struct Classified {
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
  int target = 0;
  bool deadSource = false;  // dead by its own rule, before the view's options
};

Classified Classify(const Context& ctx, const LookupResult& r, bool inDeclarations, int file) {
  Classified c;
  switch (r.kind) {
    case kOtherFileProcedure:
      c.target = r.procIndex;
      if (inDeclarations) {
        c.kind = kDisplayInDeclarations;
        c.subKind = 1;
        c.deadSource = !ctx.procs[r.procIndex].IsLive;
      } else {
        c.kind = ctx.procs[r.procIndex].IsDeclare ? kDisplayDllProc : kDisplayOtherFileProc;
      }
      break;
    case kSameFileProcedure:
      c.kind = kDisplaySameFileProc;
      c.target = r.procIndex;
      break;
    case kFileName:
      c.kind = kDisplayFileName;
      c.target = r.fileIndex;
      break;
    case kLocalIdent:
      c.kind = kDisplayLocalIdent;
      c.target = r.identIndex;
      c.deadSource = IsIdentDead(ctx, ctx.locals[r.identIndex]);
      break;
    case kNonLocalIdent: {
      const IdentRecord& ident = ctx.idents[r.identIndex];
      c.target = r.identIndex;
      if (!inDeclarations) {
        c.kind = ident.IsGlobal ? kDisplayGlobalIdent : kDisplayModuleIdent;
      } else {
        c.kind = (ident.IsGlobal && ident.FileIndex != file) ? kDisplayGlobalIdent : kDisplayInDeclarations;
        c.deadSource = IsIdentDead(ctx, ident);
      }
      break;
    }
    default:
      break;
  }
  return c;
}

void Append(DisplayList& list, DisplayRef ref) {
  if (list.Count() >= kMaxDisplayRefs) return;
  list.refs.push_back(std::move(ref));
}

}  // namespace

DisplayList ListProcedureReferences(Context& ctx, int file, int proc, std::string_view highlight) {
  DisplayList list;
  if (file < 1 || file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount()) return list;
  EnsureXrefIndexes(ctx);

  ReadResult read = ctx.svc.fs->ReadFile(ctx.files[file].Name);
  if (!read.ok) {
    if (ctx.svc.dialogs)
      ctx.svc.dialogs->MessageBox(read.error, "Error", MessageIcon::Exclamation, MessageButtons::Ok);
    return list;
  }
  SourceReader reader(std::move(read.bytes));
  const ProcRecord& p = ctx.procs[proc];
  if (p.FilePos != 0) reader.Seek(p.FilePos);
  std::int64_t stop = reader.Length() + 1;
  if (proc < ctx.ProcCount() && ctx.procs[proc + 1].FileIndex == p.FileIndex && ctx.procs[proc + 1].FilePos > 0)
    stop = ctx.procs[proc + 1].FilePos;
  const bool inDeclarations = p.IsDeclarations;
  const bool strikeOut = ctx.xref.strikeOutDead && ctx.status.AnalysisState == kAnalysisComplete;

  ScopeStack scopes(ctx);
  scopes.Init(file, proc);
  StatementScanner scanner(ctx, scopes, proc);
  // The comment block above a procedure comes first; its first code line is the header.
  bool headerSeen = inDeclarations;

  int lineCounter = 0;
  std::string raw;
  while (reader.Position() < stop && reader.ReadLine(raw)) {
    std::string line = ExpandTabs(raw);
    // A Rem or apostrophe comment is drawn as text, not as links.
    const std::string_view text = StripComment(std::string_view(line));
    LineKind kind = inDeclarations ? LineKind::kDeclarations : LineKind::kBody;
    if (!headerSeen) {
      std::string_view trimmed = TrimLine(text);
      if (!trimmed.empty()) {
        headerSeen = true;
        kind = LineKind::kHeader;
      }
    }
    for (const ScannedWord& word : scanner.ScanLine(text, kind)) {
      if (word.keyword) continue;
      Classified c;
      if (word.resolved) c = Classify(ctx, *word.resolved, inDeclarations, file);
      // The name as written, without a leading With period.
      std::string_view name = word.text;
      if (!name.empty() && name.front() == '.') name.remove_prefix(1);
      bool highlighted = false;
      if (!highlight.empty() && TextEquals(name, highlight) && word.text.front() != '.') {
        highlighted = true;
        if (!word.resolved) {
          c.kind = kDisplayHighlightOnly;
          c.target = -1;
        }
        if (list.firstLineToShow == 0 && lineCounter - kLinesAboveHighlight > 0)
          list.firstLineToShow = lineCounter - kLinesAboveHighlight;
      }
      const bool ownName = (c.kind == kDisplaySameFileProc || c.kind == kDisplayOtherFileProc) &&
                           (c.target == proc || (p.PropertyKind == kPropertyGet &&
                                                 ctx.procs[c.target].FileIndex == p.FileIndex &&
                                                 IsOwnName(ctx, proc, name)));
      if ((word.resolved || highlighted) && !ownName && c.kind != 0) {
        DisplayRef ref;
        ref.name = std::string(name);
        ref.line = lineCounter + 1;
        ref.column = static_cast<int>(name.data() - text.data()) + 1;
        ref.length = static_cast<int>(name.size());
        ref.kind = c.kind;
        ref.target = c.target;
        ref.underline = ctx.xref.styles[c.kind].underline;
        ref.highlighted = highlighted;
        ref.dead = c.deadSource && strikeOut;
        ref.declared = word.declared;
        ref.assigned = word.assigned;
        if (c.kind == kDisplayInDeclarations) ref.subKind = c.subKind;
        ref.color = StyleColor(ctx.xref.styles, ColorEntryOf(ref));
        Append(list, std::move(ref));
      }
    }
    ++lineCounter;
  }
  list.lineCount = lineCounter;
  return list;
}

std::vector<SelectionLine> ListIdentReferences(const Context& ctx, int identIndex, bool isLocal) {
  std::vector<SelectionLine> lines;
  for (int i = 1; i <= ctx.identRefs.Count(); ++i) {
    const IdentRef& r = ctx.identRefs[i];
    if (r.IdentIndex != identIndex || r.IsLocal != isLocal) continue;
    if (r.ProcIndex < 1 || r.ProcIndex > ctx.ProcCount()) continue;
    const ProcRecord& p = ctx.procs[r.ProcIndex];
    std::string text(TrimBlanks(p.Name));
    text += " [";
    text += FileDisplayName(ctx, p.FileIndex);
    text += "]";
    text += r.IsReference ? " (Reference)" : " (Assignment)";
    lines.push_back({std::move(text), r.ProcIndex});
  }
  return lines;
}

}  // namespace qm
