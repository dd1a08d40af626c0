#include "xref/reference_pass.h"

#include <string>
#include <string_view>

#include "model/gauge.h"
#include "parser/form_header.h"
#include "parser/lexical.h"
#include "parser/version5_declarations.h"
#include "project/source_reader.h"
#include "xref/call_graph.h"
#include "xref/complexity.h"
#include "xref/ident_uses.h"
#include "xref/name_indexes.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"
#include "xref/statement_scanner.h"

namespace qm {

namespace {

// The scopes of a procedure body in a file pass: global, module, procedure.
constexpr int kProcedureLevel = 3;

// Header line of the procedure after current within the file; 0 when current is the
// file's last. (A later file's or a library's header line numbers are of other text.)
int NextStartLine(const Context& ctx, int current, int lastOfFile) {
  return current < lastOfFile ? ctx.procs[current + 1].StartLine : 0;
}

void RecordUse(Context& ctx, int caller, const ScannedWord& word) {
  const LookupResult& r = *word.resolved;
  const ProcRecord& callerProc = ctx.procs[caller];
  const int callerFile = callerProc.FileIndex;
  switch (r.kind) {
    case kOtherFileProcedure:
    case kSameFileProcedure: {
      // Inside a Property Get its own name is the return value, whichever of the
      // property procedures of that name the lookup chose.
      const ProcRecord& callee = ctx.procs[r.procIndex];
      std::string_view bare = word.lower.back() == '.' ? word.lower.substr(0, word.lower.size() - 1) : word.lower;
      if (callerProc.PropertyKind == kPropertyGet && callee.FileIndex == callerFile &&
          IsOwnName(ctx, caller, bare))
        return;
      AddCall(ctx, caller, r.procIndex);
      if (r.kind == kOtherFileProcedure) AddFileDependency(ctx, callerFile, callee.FileIndex);
      return;
    }
    case kFileName:
      AddFileDependency(ctx, callerFile, r.fileIndex);
      return;
    case kNonLocalIdent:
      AddIdentUse(ctx, caller, false, r.identIndex, !word.assigned);
      AddFileDependency(ctx, callerFile, ctx.idents[r.identIndex].FileIndex);
      return;
    case kLocalIdent:
      AddIdentUse(ctx, caller, true, r.identIndex, !word.assigned);
      return;
    default:
      return;
  }
}

// The uses, calls and decision keywords of one trimmed, lower-case body line of proc.
void RecordLine(Context& ctx, StatementScanner& scanner, std::string_view line, int proc,
                ComplexityCounter& counter) {
  ProcRecord& procRecord = ctx.procs[proc];
  counter.firstWordOfLine = true;
  counter.wordIsExit = false;
  for (const ScannedWord& word : scanner.ScanLine(line, LineKind::kBody)) {
    counter.previousWordWasExit = counter.wordIsExit;
    counter.wordIsExit = false;
    PumpEvents(ctx);
    if (IsComplexityWord(word.lower)) CountComplexityWord(procRecord, word.lower, word.rest, counter);
    if (word.resolved && !word.declared) RecordUse(ctx, proc, word);
    counter.firstWordOfLine = false;
  }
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

void StartReferencePass(Context& ctx) { BuildXrefIndexes(ctx); }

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
    ScopeStack scopes(ctx);
    scopes.Init(fileIndex, decl);

    // The declarations section is not scanned: read up to the first header line.
    int current = decl + 1;
    scopes.Pop();
    scopes.Push(current, kProcedureScope);
    std::int64_t lineCounter = 0;
    std::string_view raw;
    while (lineCounter < ctx.procs[current].StartLine && reader.ReadLine(raw)) ++lineCounter;

    StatementScanner scanner(ctx, scopes, current);
    ComplexityCounter counter;
    int nextStart = NextStartLine(ctx, current, lastProc);
    std::string line;
    std::string joined;
    const bool version5 = ctx.project.VbVersion >= 5;
    // The lines a header or a comment is continued over are no body lines (phase 1 read
    // them as one line with it).
    bool continuationSkipped = false;
    while (reader.ReadLine(raw)) {
      ++lineCounter;
      std::string_view trimmed = TrimLine(raw);
      const bool commentGoesOn = version5 && CommentContinuesOnNextLine(trimmed);
      if (continuationSkipped) {
        continuationSkipped = ContinuesOnNextLine(trimmed);
      } else if (!trimmed.empty() && trimmed.front() != '\'') {
        if (ctx.status.StopRequested) break;
        if (lineCounter == nextStart) {
          ++current;
          // Back to the module scope: a With block left open ends with its procedure.
          scopes.Truncate(kProcedureLevel);
          scopes.Pop();
          scopes.Push(current, kProcedureScope);
          scanner.SetProcedure(current);
          nextStart = NextStartLine(ctx, current, lastProc);
          counter.loopDepth = 0;
          continuationSkipped = version5 && ContinuesOnNextLine(trimmed);
        } else if (version5 && IsVersion5NonStatement(trimmed)) {
        } else {
          LowerWordInto(line, trimmed);
          if (version5 && ContinuesOnNextLine(trimmed) && !commentGoesOn && IsLocalDeclaration(line)) {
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
          RecordLine(ctx, scanner, line, current, counter);
        }
      }
      if (commentGoesOn) continuationSkipped = true;
      GaugeDraw(ctx, ctx.status.GAUGE_VALUE + reader.Position() - 1);
    }
  }
  ctx.status.GAUGE_VALUE += reader.Length();
  PumpEvents(ctx);
}

}  // namespace qm
