// The rules a finding belongs to: stable ids, names, levels and the texts that SARIF
// viewers show for them. Ids are part of the interface and are never renumbered.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

enum class FindingLevel { kNone = 0, kNote = 1, kWarning = 2, kError = 3 };

enum class RuleId : int {
  kDeadProcedure,
  kDeadVariable,
  kDeadConstant,
  kDeadParameter,
  kUnusedDeclare,
  kNeedlessGlobal,
  kUnusedLibrary,
  kNoOptionExplicit,
  kVariantByDefault,
  kBinaryFile,
  kHighComplexity,
  kFormWithoutIcon,
  kExeIconMissing,
  kExeTitleMissing,
  kEventNeverRaised,
};
// How many rules there are: one past the last of RuleId.
inline constexpr size_t kRuleCount = static_cast<size_t>(RuleId::kEventNeverRaised) + 1;

struct Rule {
  RuleId rule;
  std::string_view id;    // "QM1001"
  std::string_view name;  // "dead-procedure"
  FindingLevel level;
  std::string_view shortDescription;
  std::string_view fullDescription;
  std::string_view help;  // plain text; the markdown help is built from it
};

// Every rule, in id order; a rule's position here is its SARIF ruleIndex.
std::span<const Rule> AllRules();
const Rule& RuleOf(RuleId rule);
int RuleIndexOf(RuleId rule);
// The rule with this id or name, compared without regard to case; nullopt when none.
std::optional<RuleId> FindRule(std::string_view idOrName);

std::string_view LevelName(FindingLevel level);  // "note", "warning", "error"
// "note", "warning" or "error"; kNone for any other text.
FindingLevel ParseLevel(std::string_view text);

}  // namespace qm
