#include "xref/reference_pass.h"

#include <exception>
#include <string>
#include <string_view>

#include "analysis/gauge.h"
#include "parser/form_header.h"
#include "parser/lexical.h"
#include "parser/source_reader.h"
#include "parser/version5_declarations.h"
#include "reports/complexity.h"
#include "xref/call_graph.h"
#include "xref/declared_names.h"
#include "xref/ident_uses.h"
#include "xref/name_indexes.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"

namespace qm {

namespace {

// The scopes of a procedure body in a file pass: global, module, procedure.
constexpr int kProcedureLevel = 3;

// Header line of the procedure after current within the file; 0 when current is the
// file's last. (A later file's or a library's header line numbers are of other text.)
int NextStartLine(const Context& ctx, int current, int lastOfFile) {
  return current < lastOfFile ? ctx.procs[current + 1].StartLine : 0;
}

std::string_view SkipBlanks(std::string_view s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view{} : s.substr(i);
}

void RecordUse(Context& ctx, int caller, std::string_view word, bool assigned,
               const WordResolver& resolver) {
  const LookupResult r = ctx.xref.lookup;
  const ProcRecord& callerProc = ctx.procs[caller];
  const int callerFile = callerProc.FileIndex;
  switch (r.kind) {
    case kOtherFileProcedure:
    case kSameFileProcedure: {
      // Inside a Property Get its own name is the return value, whichever of the
      // property procedures of that name the lookup chose.
      const ProcRecord& callee = ctx.procs[r.procIndex];
      if (callerProc.PropertyKind == kPropertyGet && callee.FileIndex == callerFile &&
          IsOwnName(ctx, caller, word))
        return;
      AddCall(ctx, caller, r.procIndex);
      if (r.kind == kOtherFileProcedure) AddFileDependency(ctx, callerFile, callee.FileIndex);
      return;
    }
    case kFileName:
      AddFileDependency(ctx, callerFile, r.fileIndex);
      return;
    case kNonLocalIdent:
      AddIdentUse(ctx, caller, false, r.identIndex, !(assigned || resolver.IsAssignment(false)));
      AddFileDependency(ctx, callerFile, ctx.idents[r.identIndex].FileIndex);
      return;
    case kLocalIdent:
      AddIdentUse(ctx, caller, true, r.identIndex, !(assigned || resolver.IsAssignment(false)));
      return;
    default:
      return;
  }
}

// The words of one trimmed, lower-case body line of proc.
void ScanLineWords(Context& ctx, WordResolver& resolver, std::string_view line, int proc,
                   ComplexityCounter& counter) {
  const DeclaredNames declared = FindDeclaredNames(line);
  ProcRecord& procRecord = ctx.procs[proc];
  std::string qualified;
  std::string_view rest = line;
  std::string_view word = NextIdentifier(rest);
  bool atStatementStart = true;
  counter.firstWordOfLine = true;
  counter.wordIsExit = false;
  while (!word.empty()) {
    const size_t offset = static_cast<size_t>(word.data() - line.data());
    counter.previousWordWasExit = counter.wordIsExit;
    counter.wordIsExit = false;
    bool assignmentFollows = false;
    bool memberAssigned = false;
    std::string_view w = word;
    if (!rest.empty() && rest.front() == '.') {
      qualified.assign(word);
      qualified += '.';
      w = qualified;
      rest.remove_prefix(1);
    }
    PumpEvents(ctx);

    if (IsComplexityWord(w)) {
      CountComplexityWord(procRecord, w, rest, counter);
      if (w == "for") assignmentFollows = atStatementStart;
    } else if (w == "set" || w == "let") {
      assignmentFollows = atStatementStart;
    } else if (w == "with") {
      PushScope(ctx, 0, kWithPlaceholder);
    } else if (w == "end") {
      if (SkipBlanks(rest).substr(0, 4) == "with") {
        NextIdentifier(rest);
        CloseWithBlock(ctx);
      }
    } else {
      resolver.SetStatement(rest, atStatementStart);
      if (resolver.LookupWord(w)) {
        bool isDeclaredName = declared.Names(offset);
        if (!(isDeclaredName && declared.kind == DeclarationLine::kDeclares)) {
          std::string_view bare = w.back() == '.' ? w.substr(0, w.size() - 1) : w;
          RecordUse(ctx, proc, bare, isDeclaredName, resolver);
        }
        if (w.back() == '.') memberAssigned = resolver.IsAssignment(true);
      }
    }

    word = NextIdentifier(rest);
    atStatementStart = assignmentFollows || memberAssigned;
    counter.firstWordOfLine = false;
  }
  // A qualifier whose member never came (or was a keyword) names nothing on the next line.
  DropQualifierScopes(ctx, kProcedureLevel);
}

// Visual Basic 5/6 lines that are no statements: compiler directives (#If, #Const; both
// branches are read) and the procedure attributes the IDE writes below a header.
bool IsVersion5NonStatement(std::string_view trimmed) {
  return trimmed.front() == '#' || StartsWithText(trimmed, "attribute ");
}

// A declaration in a procedure body, whose declared names must be known on every line
// it is continued over.
bool IsLocalDeclaration(std::string_view lower) {
  for (std::string_view word : {"dim ", "static ", "const ", "redim "})
    if (lower.substr(0, word.size()) == word) return true;
  return false;
}

}  // namespace

void StartReferencePass(Context& ctx) {
  BuildXrefIndexes(ctx);
  TruncateScopes(ctx, 0);
}

void ScanFileReferences(Context& ctx, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return;
  const FileRecord& file = ctx.files[fileIndex];
  if (!file.IsBasic || file.IsBinary) return;
  EnsureXrefIndexes(ctx);

  // An unreadable file yields no words; the pass goes on with the next file.
  // Phase 1 kept the text it parsed; a file it did not read is read now.
  std::optional<std::string> kept = ctx.analysisCache.TakeSource(fileIndex);
  ReadResult read;
  if (kept) read = ReadResult{true, std::move(*kept), ""};
  else read = ctx.svc.fs->ReadFile(file.Name);
  SourceReader reader(read.ok ? std::move(read.bytes) : std::string());
  SkipFileHeader(ctx, reader, fileIndex);

  const int decl = file.DeclProc;
  const int lastProc = LastProcOfFile(ctx, fileIndex);
  if (decl >= 1 && decl <= ctx.ProcCount() && lastProc >= decl + 1) {
    TruncateScopes(ctx, 0);
    InitScopes(ctx, fileIndex, decl);

    // The declarations section is not scanned: read up to the first header line.
    int current = decl + 1;
    PopScope(ctx);
    PushScope(ctx, current, kProcedureScope);
    std::int64_t lineCounter = 0;
    std::string_view raw;
    while (lineCounter < ctx.procs[current].StartLine && reader.ReadLine(raw)) ++lineCounter;

    WordResolver resolver(ctx, current, 1);
    ComplexityCounter counter;
    int nextStart = NextStartLine(ctx, current, lastProc);
    std::string line;
    std::string joined;
    const bool version5 = ctx.project.VbVersion >= 5;
    bool headerGoesOn = false;  // the lines a header is continued over are no body lines
    while (reader.ReadLine(raw)) {
      ++lineCounter;
      std::string_view trimmed = TrimLine(raw);
      if (headerGoesOn) {
        headerGoesOn = ContinuesOnNextLine(trimmed);
      } else if (!trimmed.empty() && trimmed.front() != '\'') {
        if (ctx.status.StopRequested) break;
        if (lineCounter == nextStart) {
          ++current;
          // Back to the module scope: a With block left open ends with its procedure.
          TruncateScopes(ctx, kProcedureLevel);
          PopScope(ctx);
          PushScope(ctx, current, kProcedureScope);
          resolver.SetProcedure(current);
          nextStart = NextStartLine(ctx, current, lastProc);
          counter.loopDepth = 0;
          headerGoesOn = version5 && ContinuesOnNextLine(trimmed);
        } else if (version5 && IsVersion5NonStatement(trimmed)) {
        } else {
          LowerWordInto(line, trimmed);
          if (version5 && ContinuesOnNextLine(trimmed) && IsLocalDeclaration(line)) {
            // Read with its continuation lines, as phase 1 declared it.
            joined.assign(WithoutContinuation(trimmed));
            bool more = true;
            while (more && lineCounter + 1 != nextStart && reader.ReadLine(raw)) {
              ++lineCounter;
              std::string_view next = TrimLine(raw);
              more = ContinuesOnNextLine(next);
              joined += ' ';
              joined += WithoutContinuation(next);
            }
            LowerWordInto(line, joined);
          }
          StripComment(line);
          try {
            ScanLineWords(ctx, resolver, line, current, counter);
          } catch (const std::exception&) {
            // A failing statement is abandoned; the pass goes on with the next line.
            TruncateScopes(ctx, kProcedureLevel);
          }
        }
      }
      GaugeDraw(ctx, ctx.status.GAUGE_VALUE + reader.Position() - 1);
    }
  }
  ctx.status.GAUGE_VALUE += reader.Length();
  PumpEvents(ctx);
}

}  // namespace qm
