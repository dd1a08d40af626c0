/*
 * Turns table records into findings and gives them their fingerprints. The At methods work out
 * file, line and names and go through Add, which appends the finding and looks up its module in
 * the shared FindingPlaces. The reference they return points into a vector, so it holds only until
 * the next finding is added. Fingerprints come last, from Take or MakeFingerprint, once the fields
 * they hash are filled in.
 */
#include "findings/finding_builder.h"

#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "reports/problem_report.h"
#include "symbols/procedure_title.h"

namespace qm {

namespace {

// FNV-1a over the parts, each folded to lower case: Basic names are not case-sensitive,
// so a name retyped in another case is still the same finding.
std::string FingerprintOf(const Finding& f) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::string_view part) {
    for (char c : part) {
      // Without the cast, a character above 127 could be sign-extended and flip the upper bits of
      // the hash too.
      hash ^= static_cast<unsigned char>(AnsiToLower(c));
      hash *= 1099511628211ull;
    }
    hash ^= 0x1f;  // a separator, so that "ab"+"c" and "a"+"bc" differ
    hash *= 1099511628211ull;
  };
  // Line, message and file index stay out, so code can move within its module and keep its
  // fingerprint. Findings alike in all four parts share one.
  mix(RuleOf(f.rule).id);
  mix(f.module);
  mix(f.procedure);
  mix(f.identifier);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, four bits at a time: a hash of 0x1f gives fourteen zeros, then 1f.
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = kHex[hash & 15];
  return text;
}

}  // namespace

std::string Quoted(std::string_view name) { return Joined({"'", TrimBlanks(name), "'"}); }

std::string Joined(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text += part;
  return text;
}

FindingPlaces::FindingPlaces(const Context& ctx) : ctx_(ctx), declaringFiles_(DeclaringFiles(ctx)) {
  modules_.resize(static_cast<size_t>(ctx.files.Count()) + 1);
  for (int f = 1; f <= ctx.files.Count(); ++f) modules_[static_cast<size_t>(f)] = FileDisplayName(ctx, f);
}

int FindingPlaces::FileOfProcedure(int procIndex) const {
  const ProcRecord& proc = ctx_.procs[procIndex];
  // A DLL procedure's own FileIndex is that of its library, so the file with its Declare statement
  // is looked up instead.
  return proc.IsDeclare ? declaringFiles_[static_cast<size_t>(procIndex)] : proc.FileIndex;
}

const std::string& FindingPlaces::ModuleOf(int fileIndex) const {
  // Static, so that the reference returned for an index outside the table stays valid.
  static const std::string kNone;
  return fileIndex >= 1 && static_cast<size_t>(fileIndex) < modules_.size() ? modules_[static_cast<size_t>(fileIndex)]
                                                                            : kNone;
}

Finding& FindingBuilder::Add(RuleId rule, int fileIndex, int codeLine, std::string message) {
  Finding& f = findings_.emplace_back();
  f.rule = rule;
  f.file = fileIndex;
  f.line = codeLine;
  f.message = std::move(message);
  f.module = places_.ModuleOf(fileIndex);
  return f;
}

Finding& FindingBuilder::AtFile(RuleId rule, int fileIndex, std::string message) {
  Finding& f = Add(rule, fileIndex, 1, std::move(message));
  f.lineInCode = false;
  return f;
}

Finding& FindingBuilder::AtProcedure(RuleId rule, int procIndex, std::string message) {
  const ProcRecord& proc = ctx_.procs[procIndex];
  Finding& f = Add(rule, places_.FileOfProcedure(procIndex), proc.StartLine, std::move(message));
  if (proc.IsDeclare)
    f.identifier = std::string(TrimBlanks(proc.Name));
  else
    f.procedure = TitleOf(procIndex);
  return f;
}

Finding& FindingBuilder::AtIdentifier(RuleId rule, const IdentRecord& ident, std::string message) {
  // Identifiers restored from a saved analysis have no line: their procedure's header
  // (or the top of the code) is the nearest place known.
  int line = ident.DeclLine;
  if (line == 0 && ident.ProcIndex >= 1 && ident.ProcIndex <= ctx_.procs.Count())
    line = ctx_.procs[ident.ProcIndex].StartLine;
  Finding& f = Add(rule, ident.FileIndex, line < 1 ? 1 : line, std::move(message));
  if (ident.ProcIndex >= 1) f.procedure = TitleOf(ident.ProcIndex);
  f.identifier = std::string(TrimBlanks(ident.Name));
  return f;
}

const std::string& FindingBuilder::TitleOf(int procIndex) {
  if (procIndex != titleOf_) {
    // Overwrites the title an earlier call returned by reference, so callers copy it into their
    // finding.
    titleOf_ = procIndex;
    title_ = ProcedureTitle(ctx_, procIndex);
  }
  return title_;
}

void MakeFingerprint(Finding& f) { f.fingerprint = FingerprintOf(f); }

std::vector<Finding> FindingBuilder::Take() {
  for (Finding& f : findings_) MakeFingerprint(f);
  // A member is not moved by a plain return; the move spares copying every finding.
  return std::move(findings_);
}

}  // namespace qm
