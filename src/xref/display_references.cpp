#include "xref/display_references.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "parser/lexical.h"
#include "parser/version5_declarations.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "xref/declared_names.h"
#include "xref/hypertext_styles.h"
#include "xref/hypertext_text.h"
#include "xref/ident_dead.h"
#include "xref/name_indexes.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"
#include "xref/statement_scanner.h"

namespace qm {

namespace {

// The view scrolls to the first highlighted line with this many lines above it.
constexpr int kLinesAboveHighlight = 8;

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

// Builds the display list of one procedure from its scanned lines.
class DisplayLister {
 public:
  DisplayLister(const Context& ctx, int file, int proc, std::string_view highlight)
      : ctx_(ctx), file_(file), proc_(proc), highlight_(highlight),
        inDeclarations_(ctx.procs[proc].IsDeclarations),
        strikeOut_(ctx.xref.strikeOutDead && ctx.status.AnalysisState == kAnalysisComplete),
        version5_(ctx.project.VbVersion >= 5) {}

  // The comment block above a procedure comes first; its first code line is the header,
  // and in Visual Basic 5/6 so are the lines it is continued over.
  LineKind KindOf(std::string_view text) {
    if (inDeclarations_) return LineKind::kDeclarations;
    if (headerGoesOn_) {
      headerGoesOn_ = ContinuesOnNextLine(TrimLine(text));
      return LineKind::kHeader;
    }
    if (headerSeen_ || TrimLine(text).empty()) return LineKind::kBody;
    headerSeen_ = true;
    headerGoesOn_ = version5_ && ContinuesOnNextLine(TrimLine(text));
    return LineKind::kHeader;
  }

  // A word of the line that starts at base; shift moves its column when base is a line
  // joined from several physical ones.
  void AddWord(const ScannedWord& word, const char* base, std::ptrdiff_t shift, int lineCounter) {
    if (word.keyword) return;
    Classified c;
    if (word.resolved) c = Classify(ctx_, *word.resolved, inDeclarations_, file_);
    // The name as written, without a leading With period.
    std::string_view name = word.text;
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    const bool highlighted = !highlight_.empty() && ctx_.run.codePage.NamesEqual(name, highlight_) && word.text.front() != '.';
    if (highlighted) {
      if (!word.resolved) {
        c.kind = kDisplayHighlightOnly;
        c.target = -1;
      }
      if (list.firstLineToShow == 0 && lineCounter - kLinesAboveHighlight > 0)
        list.firstLineToShow = lineCounter - kLinesAboveHighlight;
    }
    if (c.kind == 0 || IsOwnNameRef(c, name) || list.Count() >= kMaxDisplayRefs) return;
    DisplayRef ref;
    ref.name = std::string(name);
    ref.line = lineCounter + 1;
    ref.column = static_cast<int>(name.data() - base + shift) + 1;
    ref.length = static_cast<int>(name.size());
    ref.kind = c.kind;
    if (c.kind == kDisplayInDeclarations) ref.subKind = c.subKind;
    ref.target = c.target;
    ref.underline = ctx_.xref.styles[c.kind].underline;
    ref.highlighted = highlighted;
    ref.dead = c.deadSource && strikeOut_;
    ref.declared = word.declared;
    ref.assigned = word.assigned;
    ref.color = StyleColor(ctx_.xref.styles, ColorEntryOf(ref));
    list.refs.push_back(std::move(ref));
  }

  DisplayList list;

 private:
  // A function's own name stands for its return value, and so does a Property Get's,
  // whichever property procedure of that name the lookup chose: neither is a link.
  bool IsOwnNameRef(const Classified& c, std::string_view name) const {
    if (c.kind != kDisplaySameFileProc && c.kind != kDisplayOtherFileProc) return false;
    const ProcRecord& p = ctx_.procs[proc_];
    return c.target == proc_ || (p.PropertyKind == kPropertyGet &&
                                 ctx_.procs[c.target].FileIndex == p.FileIndex && IsOwnName(ctx_, proc_, name));
  }

  const Context& ctx_;
  const int file_;
  const int proc_;
  const std::string_view highlight_;
  const bool inDeclarations_;
  const bool strikeOut_;
  const bool version5_;
  bool headerSeen_ = false;
  bool headerGoesOn_ = false;
};

// A declaration continued over the next lines is scanned as the one line phase 2 read, so
// that the names on its continuation lines are declared there too; each word keeps its
// physical line and column. first is the declaration's own line, its comment removed;
// returns how many of the lines after it were read with it.
size_t ListContinuedDeclaration(StatementScanner& scanner, DisplayLister& lister, std::string_view first,
                                const std::vector<std::string>& lines, size_t next, int lineCounter) {
  struct Segment {
    size_t joinedStart;
    std::ptrdiff_t shift;
    int lineCounter;
  };
  std::string joined(WithoutContinuation(RightTrim(first)));
  std::vector<Segment> segments{{0, 0, lineCounter}};
  size_t taken = 0;
  for (bool more = true; more && next + taken < lines.size(); ++taken) {
    const std::string line = ExpandTabs(lines[next + taken]);
    more = ContinuesOnNextLine(TrimLine(line));
    std::string_view part = TrimLine(StripComment(std::string_view(line)));
    joined += ' ';
    segments.push_back({joined.size(), (part.data() - line.data()) - static_cast<std::ptrdiff_t>(joined.size()),
                        lineCounter + static_cast<int>(taken) + 1});
    joined += WithoutContinuation(part);
  }
  for (const ScannedWord& word : scanner.ScanLine(joined, LineKind::kBody)) {
    auto segment = std::prev(std::upper_bound(segments.begin(), segments.end(), word.offset,
                                              [](size_t offset, const Segment& s) { return offset < s.joinedStart; }));
    lister.AddWord(word, joined.data(), segment->shift, segment->lineCounter);
  }
  return taken;
}

}  // namespace

DisplayList ListProcedureReferences(Context& ctx, int file, int proc, std::string_view highlight) {
  if (file < 1 || file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount()) return DisplayList{};
  ProcedureLines text = ReadProcedureLines(ctx, file, proc, 1, -1);
  if (!text.ok) {
    if (ctx.svc.dialogs)
      ctx.svc.dialogs->MessageBox(text.error, "Error", MessageIcon::Exclamation, MessageButtons::Ok);
    return DisplayList{};
  }
  return ListProcedureReferences(ctx, file, proc, text.lines, highlight);
}

DisplayList ListProcedureReferences(Context& ctx, int file, int proc, const std::vector<std::string>& lines,
                                    std::string_view highlight) {
  if (file < 1 || file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount()) return DisplayList{};
  EnsureXrefIndexes(ctx);

  ScopeStack scopes(ctx);
  scopes.Init(file, proc);
  StatementScanner scanner(ctx, scopes, proc);
  DisplayLister lister(ctx, file, proc, highlight);
  int lineCounter = 0;
  const bool version5 = ctx.project.VbVersion >= 5;
  bool inContinuedComment = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = ExpandTabs(lines[i]);
    // A Rem or apostrophe comment is drawn as text, not as links, and so are the lines
    // it is continued over; so are the directives and procedure attributes of Visual
    // Basic 5/6, which are no statements.
    std::string_view text = StripComment(std::string_view(line));
    const std::string_view whole = TrimLine(line);
    if (inContinuedComment) {
      text = {};
      inContinuedComment = ContinuesOnNextLine(whole);
    } else {
      inContinuedComment = version5 && CommentContinuesOnNextLine(whole);
    }
    if (std::string_view trimmed = TrimLine(text);
        version5 && !trimmed.empty() && (trimmed.front() == '#' || StartsWithText(trimmed, "attribute ")))
      text = {};
    const LineKind kind = lister.KindOf(text);
    if (version5 && kind == LineKind::kBody && ContinuesOnNextLine(TrimLine(text)) &&
        FindDeclaredNames(ctx.run.codePage.Lower(text), ByteClassesOf(ctx.run.codePage)).kind !=
            DeclarationLine::kNone) {
      const size_t taken = ListContinuedDeclaration(scanner, lister, text, lines, i + 1, lineCounter);
      i += taken;
      lineCounter += static_cast<int>(taken) + 1;
      continue;
    }
    for (const ScannedWord& word : scanner.ScanLine(text, kind)) lister.AddWord(word, text.data(), 0, lineCounter);
    ++lineCounter;
  }
  lister.list.lineCount = lineCounter;
  return std::move(lister.list);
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
