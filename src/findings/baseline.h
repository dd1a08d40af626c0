// Baselines: the findings of an earlier run (a SARIF log or a JSON findings file), so
// that only new findings fail a build.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "findings/finding.h"

namespace qm {

struct Baseline {
  std::unordered_set<std::string> fingerprints;
  std::vector<Finding> entries;  // of known rules, with their host paths and lines
};

// Reads a SARIF log, a JSON findings document or JSON Lines of findings. Relative paths
// are taken from projectFolder; messages and names are put in codePage. nullopt with
// the reason in error when the text is none of them.
std::optional<Baseline> ParseBaseline(std::string_view text, const std::string& projectFolder,
                                      const CodePage& codePage, std::string& error);

// Marks each finding new or unchanged, and lists the baseline's entries that are no
// longer found as absent.
void ApplyBaseline(const Baseline& baseline, FindingSet& set);

}  // namespace qm
