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
      hash ^= static_cast<unsigned char>(AnsiToLower(c));
      hash *= 1099511628211ull;
    }
    hash ^= 0x1f;  // a separator, so that "ab"+"c" and "a"+"bc" differ
    hash *= 1099511628211ull;
  };
  mix(RuleOf(f.rule).id);
  mix(f.module);
  mix(f.procedure);
  mix(f.identifier);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(16, '0');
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

Finding& FindingBuilder::Add(RuleId rule, int fileIndex, int codeLine, std::string message) {
  Finding& f = findings_.emplace_back();
  f.rule = rule;
  f.file = fileIndex;
  f.line = codeLine;
  f.message = std::move(message);
  if (fileIndex >= 1 && fileIndex <= ctx_.files.Count()) {
    if (modules_.empty()) modules_.resize(static_cast<size_t>(ctx_.files.Count()) + 1);
    std::string& module = modules_[static_cast<size_t>(fileIndex)];
    if (module.empty()) module = FileDisplayName(ctx_, fileIndex);
    f.module = module;
  }
  return f;
}

Finding& FindingBuilder::AtFile(RuleId rule, int fileIndex, std::string message) {
  Finding& f = Add(rule, fileIndex, 1, std::move(message));
  f.lineInCode = false;
  return f;
}

Finding& FindingBuilder::AtProcedure(RuleId rule, int procIndex, std::string message) {
  const ProcRecord& proc = ctx_.procs[procIndex];
  if (proc.IsDeclare) {
    if (declaringFiles_.empty()) declaringFiles_ = DeclaringFiles(ctx_);
    const int declaring = declaringFiles_[static_cast<size_t>(procIndex)];
    Finding& f = Add(rule, declaring, proc.StartLine, std::move(message));
    f.identifier = std::string(TrimBlanks(proc.Name));
    return f;
  }
  Finding& f = Add(rule, proc.FileIndex, proc.StartLine, std::move(message));
  f.procedure = ProcedureTitle(ctx_, procIndex);
  return f;
}

Finding& FindingBuilder::AtIdentifier(RuleId rule, const IdentRecord& ident, std::string message) {
  // Identifiers restored from a saved analysis have no line: their procedure's header
  // (or the top of the code) is the nearest place known.
  int line = ident.DeclLine;
  if (line == 0 && ident.ProcIndex >= 1 && ident.ProcIndex <= ctx_.procs.Count())
    line = ctx_.procs[ident.ProcIndex].StartLine;
  Finding& f = Add(rule, ident.FileIndex, line < 1 ? 1 : line, std::move(message));
  if (ident.ProcIndex >= 1) f.procedure = ProcedureTitle(ctx_, ident.ProcIndex);
  f.identifier = std::string(TrimBlanks(ident.Name));
  return f;
}

std::vector<Finding> FindingBuilder::Take() {
  for (Finding& f : findings_) f.fingerprint = FingerprintOf(f);
  return std::move(findings_);
}

}  // namespace qm
