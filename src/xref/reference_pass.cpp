#include "xref/reference_pass.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/gauge.h"
#include "model/name_ids.h"
#include "model/table_growth.h"
#include "model/table_limits.h"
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

// One resolved word of a procedure body that is recorded: a call, a file named, or a
// use of an identifier (assigned or read).
struct ReferenceUse {
  int caller = 0;
  int target = 0;         // a procedure, file, identifier or local, by kind
  std::uint8_t kind = 0;  // LookupKind
  bool assigned = false;
  bool addressOf = false;  // a procedure named after AddressOf: a callback
};

// The use a resolved word makes, when it is one that is recorded.
std::optional<ReferenceUse> UseOf(const Context& ctx, int caller, const ScannedWord& word) {
  const LookupResult& r = *word.resolved;
  switch (r.kind) {
    case kOtherFileProcedure:
    case kSameFileProcedure: {
      // Inside a Property Get its own name is the return value, whichever of the
      // property procedures of that name the lookup chose.
      const ProcRecord& callerProc = ctx.procs[caller];
      std::string_view bare = word.lower.back() == '.' ? word.lower.substr(0, word.lower.size() - 1) : word.lower;
      if (callerProc.PropertyKind == kPropertyGet && ctx.procs[r.procIndex].FileIndex == callerProc.FileIndex &&
          IsOwnName(ctx, caller, bare))
        return std::nullopt;
      return ReferenceUse{caller, r.procIndex, r.kind, false};
    }
    case kFileName:
      return ReferenceUse{caller, r.fileIndex, r.kind, false};
    case kNonLocalIdent:
    case kLocalIdent:
      return ReferenceUse{caller, r.identIndex, r.kind, word.assigned};
    default:
      return std::nullopt;
  }
}

// Sorts the uses of one file into the lists they are recorded in (see
// file_references.h), each call and file dependency once.
class FileReferenceLists {
 public:
  FileReferenceLists(const Context& ctx, FileReferences& found) : ctx_(ctx), found_(found) {}

  void Add(const ReferenceUse& use) {
    const int callerFile = ctx_.procs[use.caller].FileIndex;
    switch (use.kind) {
      case kOtherFileProcedure:
        AddCall(use);
        AddDependency(callerFile, ctx_.procs[use.target].FileIndex);
        return;
      case kSameFileProcedure:
        AddCall(use);
        return;
      case kFileName:
        AddDependency(callerFile, use.target);
        return;
      case kNonLocalIdent:
        found_.identUses.push_back(IdentRef{use.caller, false, use.target, !use.assigned});
        AddDependency(callerFile, ctx_.idents[use.target].FileIndex);
        return;
      case kLocalIdent:
        found_.identUses.push_back(IdentRef{use.caller, true, use.target, !use.assigned});
        return;
      default:
        return;
    }
  }

 private:
  // Calls of a procedure to itself and dependencies of a file on itself or on none are
  // not recorded: they are left out here already.
  void AddCall(const ReferenceUse& use) {
    if (use.addressOf) found_.callbacks.push_back(use.target);
    if (use.caller != use.target && use.target >= 1 && calls_.PutFirst(use.caller, use.target, 1))
      found_.calls.push_back({use.caller, use.target});
  }
  void AddDependency(int from, int to) {
    if (from != to && from >= 1 && to >= 1 && dependencies_.PutFirst(from, to, 1))
      found_.fileDependencies.push_back({from, to});
  }

  const Context& ctx_;
  FileReferences& found_;
  ScopedIdMap calls_;         // (caller, callee) pairs kept
  ScopedIdMap dependencies_;  // (from, to) pairs kept
};

// The uses, calls and decision keywords of one trimmed, lower-case body line of proc.
void FindLineReferences(const Context& ctx, StatementScanner& scanner, std::string_view line, int proc,
                        ComplexityCounter& counter, ComplexityCounts& counts, FileReferenceLists& lists) {
  counter.firstWordOfLine = true;
  counter.wordIsExit = false;
  bool afterAddressOf = false;
  for (const ScannedWord& word : scanner.ScanLine(line, line, LineKind::kBody)) {
    counter.previousWordWasExit = counter.wordIsExit;
    counter.wordIsExit = false;
    if (word.keyword && IsComplexityWord(word.lower)) CountComplexityWord(counts, word.lower, word.rest, counter);
    if (word.resolved && !word.declared) {
      if (std::optional<ReferenceUse> use = UseOf(ctx, proc, word)) {
        use->addressOf = afterAddressOf;
        lists.Add(*use);
      }
    }
    afterAddressOf = word.lower == "addressof";
    counter.firstWordOfLine = false;
  }
}

// The words of a file's procedure bodies, from its text.
void FindTextReferences(const Context& ctx, int fileIndex, SourceReader& reader, FileReferences& found,
                        const FileWorkControl& control = {}) {
  const FileRecord& file = ctx.files[fileIndex];
  SkipFileHeader(ctx, reader, fileIndex);
  found.bytes = reader.Length();

  const int decl = file.DeclProc;
  const int lastProc = LastProcOfFile(ctx, fileIndex);
  if (decl < 1 || decl > ctx.ProcCount() || lastProc < decl + 1) return;
  ScopeStack scopes(ctx);
  scopes.Init(fileIndex, decl);

  // The declarations section is not scanned: read up to the first header line.
  int current = decl + 1;
  scopes.Pop();
  scopes.Push(current, kProcedureScope);
  found.procedures.push_back({current, {}});
  std::int64_t lineCounter = 0;
  std::string_view raw;
  while (lineCounter < ctx.procs[current].StartLine && reader.ReadLine(raw)) ++lineCounter;

  StatementScanner scanner(ctx, scopes, current);
  FileReferenceLists lists(ctx, found);
  ComplexityCounter counter;
  int nextStart = NextStartLine(ctx, current, lastProc);
  std::string line;
  std::string joined;
  const bool version5 = ctx.project.VbVersion >= 5;
  // The lines a header or a comment is continued over are no body lines (phase 1 read
  // them as one line with it).
  bool continuationSkipped = false;
  while (reader.ReadLine(raw)) {
    control.OfferToPump();
    if (control.Stopped()) break;
    ++lineCounter;
    std::string_view trimmed = TrimLine(raw);
    const bool commentGoesOn = version5 && CommentContinuesOnNextLine(trimmed);
    if (continuationSkipped) {
      continuationSkipped = ContinuesOnNextLine(trimmed);
    } else if (!trimmed.empty() && trimmed.front() != '\'') {
      if (lineCounter == nextStart) {
        ++current;
        // Back to the module scope: a With block left open ends with its procedure.
        scopes.Truncate(kProcedureLevel);
        scopes.Pop();
        scopes.Push(current, kProcedureScope);
        scanner.SetProcedure(current);
        found.procedures.push_back({current, {}});
        nextStart = NextStartLine(ctx, current, lastProc);
        counter.loopDepth = 0;
        continuationSkipped = version5 && ContinuesOnNextLine(trimmed);
      } else if (version5 && IsVersion5NonStatement(trimmed)) {
      } else {
        LowerWordInto(line, trimmed, ctx.run.codePage);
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
          LowerWordInto(line, joined, ctx.run.codePage);
        }
        StripComment(line);
        FindLineReferences(ctx, scanner, line, current, counter, found.procedures.back().counts, lists);
      }
    }
    if (commentGoesOn) continuationSkipped = true;
  }
}

bool IsScannedFile(const Context& ctx, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return false;
  const FileRecord& file = ctx.files[fileIndex];
  return file.IsBasic && !file.IsBinary;
}

}  // namespace

void StartReferencePass(Context& ctx) { BuildXrefIndexes(ctx); }

FileReferences FindFileReferences(const Context& ctx, int fileIndex, const FileWorkControl& control) {
  FileReferences found;
  if (!IsScannedFile(ctx, fileIndex)) return found;
  found.counted = true;
  const std::string* kept = ctx.analysisCache.KeptSource(fileIndex);
  if (!kept) {
    found.textNeeded = true;
    return found;
  }
  SourceReader reader = SourceReader::Viewing(*kept);
  FindTextReferences(ctx, fileIndex, reader, found, control);
  return found;
}

void RecordFileReferences(Context& ctx, int fileIndex, const FileReferences& found) {
  if (found.textNeeded) {
    // Phase 1 did not keep this text: read it now. An unreadable file yields no words;
    // the pass goes on with the next file.
    ReadResult read = ctx.svc.fs->ReadFile(ctx.files[fileIndex].Name);
    SourceReader reader(read.ok ? std::move(read.bytes) : std::string());
    FileReferences scanned;
    scanned.counted = true;
    FindTextReferences(ctx, fileIndex, reader, scanned);
    RecordFileReferences(ctx, fileIndex, scanned);
    return;
  }
  for (const ProcedureCall& call : found.calls) AddCall(ctx, call.caller, call.callee);
  for (int callback : found.callbacks) ctx.procs[callback].IsCallback = true;
  for (const FileDependency& d : found.fileDependencies) AddFileDependency(ctx, d.from, d.to);
  PumpEvents(ctx);
  ReserveByForecast(ctx.identRefs, static_cast<long long>(found.identUses.size()), fileIndex, ctx.FileCount(),
                    TableLimit(ctx, kMaxIdentRefs));
  AddIdentUses(ctx, found.identUses);
  for (const ProcedureCounts& p : found.procedures) {
    ProcRecord& proc = ctx.procs[p.proc];
    proc.Complexity += p.counts.decisions;
    if (p.counts.maxLoopDepth > proc.MaxLoopDepth) proc.MaxLoopDepth = p.counts.maxLoopDepth;
  }
  ctx.analysisCache.TakeSource(fileIndex);  // scanned: its text is not needed again
  if (!found.counted) return;
  GaugeDraw(ctx, ctx.status.GAUGE_VALUE + found.bytes);
  ctx.status.GAUGE_VALUE += found.bytes;
  PumpEvents(ctx);
}

void ScanFileReferences(Context& ctx, int fileIndex) {
  if (!IsScannedFile(ctx, fileIndex)) return;
  EnsureXrefIndexes(ctx);
  RecordFileReferences(ctx, fileIndex, FindFileReferences(ctx, fileIndex));
}

}  // namespace qm
