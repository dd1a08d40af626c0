#include "xref/display_references.h"

#include <string_view>

#include "parser/lexical.h"
#include "parser/source_reader.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "xref/hypertext_palette.h"
#include "xref/ident_dead.h"
#include "xref/name_indexes.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"

namespace qm {

namespace {

std::string ExpandTabs(std::string_view raw) {
  std::string line;
  line.reserve(raw.size());
  for (char c : raw) {
    if (c == '\t') line.append(8, ' ');
    else line += c;
  }
  return line;
}

std::string_view SkipBlanks(std::string_view s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view{} : s.substr(i);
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

void Append(Context& ctx, DisplayRef ref) {
  DisplayList& list = ctx.xref.display;
  if (list.Count() >= kMaxDisplayRefs) return;
  list.refs.push_back(std::move(ref));
}

}  // namespace

const DisplayList& ListProcedureReferences(Context& ctx, int file, int proc) {
  XrefState& x = ctx.xref;
  x.display = DisplayList{};
  std::string highlight = x.highlightName;
  x.highlightName.clear();
  if (file < 1 || file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount()) return x.display;
  EnsureXrefIndexes(ctx);

  ReadResult read = ctx.svc.fs->ReadFile(ctx.files[file].Name);
  if (!read.ok) {
    if (ctx.svc.dialogs)
      ctx.svc.dialogs->MessageBox(read.error, "Error", MessageIcon::Exclamation, MessageButtons::Ok);
    return x.display;
  }
  SourceReader reader(std::move(read.bytes));
  const ProcRecord& p = ctx.procs[proc];
  if (p.FilePos != 0) reader.Seek(p.FilePos);
  std::int64_t stop = reader.Length() + 1;
  if (proc < ctx.ProcCount() && ctx.procs[proc + 1].FileIndex == p.FileIndex && ctx.procs[proc + 1].FilePos > 0)
    stop = ctx.procs[proc + 1].FilePos;
  const bool inDeclarations = p.IsDeclarations;
  const bool strikeOut = x.strikeOutDead && ctx.status.AnalysisState == kAnalysisComplete;

  const int lowest = ScopeTop(ctx) + 1;
  InitScopes(ctx, file, proc);
  WordResolver resolver(ctx, proc, lowest);

  int lineCounter = 0;
  std::string raw, lowerWord;
  const bool version5 = ctx.project.VbVersion >= 5;
  while (reader.Position() < stop && reader.ReadLine(raw)) {
    std::string line = ExpandTabs(raw);
    // A Rem or apostrophe comment is drawn as text, not as links; so are the directives
    // and procedure attributes of Visual Basic 5/6, which are no statements.
    std::string_view text = StripComment(std::string_view(line));
    if (std::string_view trimmed = TrimLine(text);
        version5 && !trimmed.empty() && (trimmed.front() == '#' || StartsWithText(trimmed, "attribute ")))
      text = {};
    std::string_view rest = text;
    bool atStatementStart = true;
    for (std::string_view word = NextIdentifier(rest); !word.empty(); word = NextIdentifier(rest)) {
      bool assignmentFollows = false;
      bool memberAssigned = false;
      lowerWord = LowerWord(word);
      if (lowerWord == "set" || lowerWord == "let" || lowerWord == "for") {
        assignmentFollows = atStatementStart;
      } else if (lowerWord == "with") {
        PushScope(ctx, 0, kWithPlaceholder);
      } else if (lowerWord == "end" && StartsWithText(SkipBlanks(rest), "with")) {
        NextIdentifier(rest);
        CloseWithBlock(ctx);
      } else {
        bool periodMoved = false;
        if (!inDeclarations && !rest.empty() && rest.front() == '.') {
          lowerWord += '.';
          rest.remove_prefix(1);
          periodMoved = true;
        }
        resolver.SetStatement(rest, atStatementStart);
        const bool found = resolver.LookupWord(lowerWord);
        Classified c;
        if (found) {
          c = Classify(ctx, ctx.xref.lookup, inDeclarations, file);
          if (periodMoved) memberAssigned = resolver.IsAssignment(true);
        }
        // The name as written, without a leading With period.
        std::string_view name = word;
        if (!name.empty() && name.front() == '.') name.remove_prefix(1);
        bool highlighted = false;
        if (!highlight.empty() && TextEquals(name, highlight) && word.front() != '.') {
          highlighted = true;
          if (!found) {
            c.kind = kDisplayHighlightOnly;
            c.target = -1;
          }
          if (x.display.firstLineToShow == 0 && lineCounter - 8 > 0) x.display.firstLineToShow = lineCounter - 8;
        }
        const bool ownName = (c.kind == kDisplaySameFileProc || c.kind == kDisplayOtherFileProc) &&
                             (c.target == proc || (p.PropertyKind == kPropertyGet &&
                                                   ctx.procs[c.target].FileIndex == p.FileIndex &&
                                                   IsOwnName(ctx, proc, name)));
        if ((found || highlighted) && !ownName && c.kind != 0) {
          DisplayRef ref;
          int entry = highlighted ? 7 : (c.kind == kDisplayInDeclarations ? 6 : c.kind);
          ref.color = PaletteColor(x.styles[static_cast<size_t>(entry)].colorIndex);
          ref.name = std::string(name);
          ref.line = lineCounter + 1;
          ref.column = static_cast<int>(name.data() - line.data()) + 1;
          ref.length = static_cast<int>(name.size());
          ref.kind = c.kind;
          ref.target = c.target;
          ref.underline = x.styles[c.kind].underline;
          ref.highlighted = highlighted;
          ref.dead = c.deadSource && strikeOut;
          if (c.kind == kDisplayInDeclarations) ref.subKind = c.subKind;
          Append(ctx, std::move(ref));
        }
      }
      atStatementStart = assignmentFollows || memberAssigned;
    }
    DropQualifierScopes(ctx, lowest + 2);
    ++lineCounter;
  }

  TruncateScopes(ctx, lowest - 1);
  x.display.lineCount = lineCounter;
  return x.display;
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
