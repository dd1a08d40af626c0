#include "findings/baseline_impl.h"

#include <algorithm>

namespace qm {

BaselineMarks::BaselineMarks(const Baseline& baseline)
    : baseline_(baseline), found_(baseline.impl_->entries.size(), 0) {}

void BaselineMarks::Mark(Finding& f) {
  const Baseline::Impl& baseline = *baseline_.impl_;
  size_t entry = next_;
  if (entry >= baseline.entries.size() || baseline.entries[entry].fingerprint != f.fingerprint) {
    auto at = baseline.firstWith.find(f.fingerprint);
    if (at == baseline.firstWith.end()) {
      f.baseline = BaselineState::kNew;
      return;
    }
    entry = at->second;
  }
  f.baseline = BaselineState::kUnchanged;
  found_[baseline.entries[entry].first] = 1;
  next_ = entry + 1;
}

std::vector<Finding> BaselineMarks::Absent(const std::string& projectFolder, const CodePage& codePage) const {
  return baseline_.impl_->Make(&found_, projectFolder, codePage);
}

void ApplyBaseline(const Baseline& baseline, FindingSet& set) {
  BaselineMarks marks(baseline);
  for (Finding& f : set.findings) marks.Mark(f);
  set.absent = marks.Absent(set.projectFolder, set.codePage);
}

// Findings marked before they are handed on: as many as the writer takes in a chunk at
// the start.
constexpr size_t kMarkedAtOnce = 512;

void ApplyBaselineWhileMade(const Baseline& baseline, FindingSet& set, const MadeCount& made, MadeCount& marked) {
  try {
    BaselineMarks marks(baseline);
    bool all = false;
    made.Await(0, all);  // the set's paths are known
    if (!made.Failed()) marked.Start();
    size_t done = 0;
    for (;;) {
      const size_t there = made.Await(done + 1, all);
      // The findings come in runs, some large: handed on a few at a time, so that the
      // writer begins on the first while the rest are marked.
      while (done < there) {
        const size_t end = std::min(there, done + kMarkedAtOnce);
        for (; done < end; ++done) marks.Mark(set.findings[done]);
        marked.Made(done);
      }
      if (all) break;
    }
    if (made.Failed()) return marked.Fail();
    set.absent = marks.Absent(set.projectFolder, set.codePage);
    marked.Finish();
  } catch (...) {
    marked.Fail();
    throw;
  }
}

}  // namespace qm
