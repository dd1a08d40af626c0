// One run of the findings: the rules chosen, the findings placed in their files, the
// baseline marked, and whether they fail the build.
#pragma once

#include <vector>

#include "findings/finding.h"
#include "findings/made_count.h"
#include "model/context.h"

namespace qm {

struct RuleChoice {
  std::vector<RuleId> only;      // --rules: empty = every rule
  std::vector<RuleId> disabled;  // --disable

  bool Allows(RuleId rule) const;
};

// The findings of the chosen rules, with file lines, suppressions and host paths. Every
// file's host path is looked up: cheap when the caller has kept the file system's
// operation of the analysis open, which holds the folders' listings.
FindingSet FindFindings(Context& ctx, const RuleChoice& rules);
// The same into an empty set while another thread writes the findings out: made is
// started once the set's paths are known, then told how many findings are made and in
// their places, and finished when all are (or failed when the making failed). Meanwhile
// the set's findings may be read up to the count made, and nothing else of the set
// changes.
void FindFindings(Context& ctx, const RuleChoice& rules, FindingSet& set, MadeCount& made);

// The findings that count for --fail-on: at or above failOn, not suppressed and not
// already in the baseline. 0 for FindingLevel::kNone.
int CountFailing(const FindingSet& set, FindingLevel failOn);

}  // namespace qm
