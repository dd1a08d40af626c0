#include "findings/finding_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "findings/collect_findings.h"
#include "findings/finding_paths.h"
#include "findings/source_pass.h"

namespace qm {

bool RuleChoice::Allows(RuleId rule) const {
  auto has = [rule](const std::vector<RuleId>& list) {
    return std::find(list.begin(), list.end(), rule) != list.end();
  };
  return (only.empty() || has(only)) && !has(disabled);
}

FindingSet FindFindings(Context& ctx, const RuleChoice& rules) {
  FindingSet set;
  MadeCount made;
  FindFindings(ctx, rules, set, made);
  return set;
}

void FindFindings(Context& ctx, const RuleChoice& rules, FindingSet& set, MadeCount& made) {
  try {
    set.codePage = ctx.run.codePage;
    // One directory listing serves every file, instead of one listing per file; a caller
    // that kept the analysis' operation open saves listing the folders again.
    if (ctx.svc.fs) ctx.svc.fs->BeginOperation();
    // The files' host paths are looked up on a thread of their own while the tables are
    // looked at: nothing else uses the file system until they are known.
    std::vector<std::string> hostPaths;
    std::exception_ptr lookUpFailed;
    std::jthread lookUp([&] {
      try {
        hostPaths = HostPathsOfFiles(ctx);
      } catch (...) {
        lookUpFailed = std::current_exception();
      }
    });
    bool started = false;
    auto pathsKnown = [&] {
      if (started) return;
      started = true;
      lookUp.join();
      if (lookUpFailed) std::rethrow_exception(lookUpFailed);
      set.hostPaths = std::move(hostPaths);
      set.projectName = set.hostPaths.empty() ? std::string() : set.hostPaths.front();
      set.projectFolder = std::filesystem::path(set.projectName).parent_path().string();
      made.Start();
    };
    auto keep = [&](const Finding& f) { return rules.Allows(f.rule); };
    // The findings are placed as they come, a run of whole files at a time, and then
    // handed on; the file system is used by one thread at a time still.
    auto placed = [&](size_t begin, size_t end) {
      PlaceInSource(ctx, set.findings, begin, end);
      made.Made(end);
    };
    CollectFindings(ctx, set.findings, keep, pathsKnown, placed);
    pathsKnown();
    if (ctx.svc.fs) ctx.svc.fs->EndOperation();
    made.Finish();
  } catch (...) {
    made.Fail();
    throw;
  }
}

int CountFailing(const FindingSet& set, FindingLevel failOn) {
  if (failOn == FindingLevel::kNone) return 0;
  int count = 0;
  for (const Finding& f : set.findings)
    if (!f.suppressed && f.baseline != BaselineState::kUnchanged && RuleOf(f.rule).level >= failOn)
      ++count;
  return count;
}

}  // namespace qm
