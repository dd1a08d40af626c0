#include "findings/baseline_impl.h"
#include "output/helper_threads.h"

namespace qm {

BaselineMarks::BaselineMarks(const Baseline& baseline)
    : baseline_(baseline), found_(std::make_unique<std::atomic<bool>[]>(baseline.impl_->slots.size())) {}

void BaselineMarks::Mark(Finding& f) {
  const auto& slots = baseline_.impl_->slots;
  auto at = slots.find(f.fingerprint);
  f.baseline = at == slots.end() ? BaselineState::kNew : BaselineState::kUnchanged;
  // Read once all marks are made, which orders the stores before it.
  if (at != slots.end()) found_[at->second].store(true, std::memory_order_relaxed);
}

std::vector<Finding> BaselineMarks::Absent(const std::string& projectFolder, const CodePage& codePage) const {
  return baseline_.impl_->Make(found_.get(), projectFolder, codePage);
}

void ApplyBaseline(const Baseline& baseline, FindingSet& set) {
  BaselineMarks marks(baseline);
  for (Finding& f : set.findings) marks.Mark(f);
  set.absent = marks.Absent(set.projectFolder, set.codePage);
}

// Findings in a run that are worth marking on several threads.
constexpr size_t kMarkedInParts = 4096;

void ApplyBaselineWhileMade(const Baseline& baseline, FindingSet& set, const MadeCount& made, MadeCount& marked) {
  try {
    BaselineMarks marks(baseline);
    bool all = false;
    made.Await(0, all);  // the set's paths are known
    if (!made.Failed()) marked.Start();
    size_t done = 0;
    for (;;) {
      const size_t there = made.Await(done + 1, all);
      // The findings come in a few large runs: a long one is marked on helpers too, so
      // that the writer behind waits less.
      const size_t count = there - done;
      const int parts = count >= kMarkedInParts ? HelperThreadCount() + 1 : 1;
      RunInParts(parts, parts - 1, [&](int part) {
        const size_t end = done + count * static_cast<size_t>(part + 1) / static_cast<size_t>(parts);
        for (size_t i = done + count * static_cast<size_t>(part) / static_cast<size_t>(parts); i < end; ++i)
          marks.Mark(set.findings[i]);
      });
      done = there;
      if (all) break;
      marked.Made(done);
    }
    if (made.Failed()) return marked.Fail();
    set.absent = marks.Absent(set.projectFolder, set.codePage);
    marked.Made(done);
    marked.Finish();
  } catch (...) {
    marked.Fail();
    throw;
  }
}

}  // namespace qm
