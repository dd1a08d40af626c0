// In-source suppressions: "' quillmap: ignore QM1001, dead-constant" at the end of a
// finding's line or alone on the line above it, and "' quillmap: ignore-file QM1101" in
// a file's declarations section.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "findings/rules.h"

namespace qm {

struct Suppression {
  bool wholeFile = false;     // ignore-file
  bool commentOnly = false;   // the line holds the comment and nothing else
  bool all = false;           // "all" was among the rules
  std::vector<RuleId> rules;  // the ids and names given, as rules

  bool Covers(RuleId rule) const;
};

// The suppression comment of one physical line; nullopt when its comment (if any) is
// none. The rule list ends at the first word that names no rule, so a reason may follow.
std::optional<Suppression> SuppressionOf(std::string_view line);

}  // namespace qm
