// Findings written while they are made: the same bytes as written after.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "findings/baseline.h"
#include "findings/finding_run.h"
#include "findings/gnu_format.h"
#include "findings/json_format.h"
#include "findings/sarif_format.h"
#include "../xref/xref_fixture.h"

namespace qm {
namespace {

// Many modules, so that the findings are made in several parts.
void AddModules(test::XrefProject& p) {
  p.Key("Title=\"T\"");
  p.Form("F", "Option Explicit\nPrivate Sub Form_Load()\n  Used\nEnd Sub");
  // The form calls Used, so that procedure is not dead, and the comment on the variable suppresses
  // its finding.
  p.Module("M0", "Option Explicit\nDim a As Integer ' quillmap: ignore QM1002\nSub Used()\nEnd Sub");
  for (int m = 1; m <= 40; ++m)
    p.Module("M" + std::to_string(m), "Option Explicit\nDim b As Integer\nSub Dead" + std::to_string(m) +
                                          "(x)\nEnd Sub");
}

TEST(FindingsWhileMade, AreWrittenAsTheyAreWrittenOnceMade) {
  test::XrefProject p;
  // The first dead variable is suppressed: the JSON outputs open with the second.
  AddModules(p);
  ASSERT_TRUE(p.Analyse());
  RuleChoice deadVariables;
  deadVariables.only = {RuleId::kDeadVariable};
  using Write = std::function<bool(const FindingSet&, const TextWriter&, const MadeCount*)>;
  // Gives the four writers one signature; the GNU one needs a folder as well and gets the root. A
  // null count means that the set is already complete.
  const std::pair<const char*, Write> formats[] = {
      {"gnu", [](const FindingSet& s, const TextWriter& w, const MadeCount* m) { return WriteGnuFindings(s, "/", w, m); }},
      {"json", [](const FindingSet& s, const TextWriter& w, const MadeCount* m) { return WriteJsonFindings(s, w, m); }},
      {"jsonl", [](const FindingSet& s, const TextWriter& w, const MadeCount* m) { return WriteJsonLinesFindings(s, w, m); }},
      {"sarif", [](const FindingSet& s, const TextWriter& w, const MadeCount* m) { return WriteSarifFindings(s, w, m); }},
  };
  for (const RuleChoice& rules : {RuleChoice{}, deadVariables}) {
    for (const auto& [name, write] : formats) {
      std::string after, meanwhile;
      ASSERT_TRUE(write(FindFindings(p.ctx(), rules), AppendingTo(after), nullptr));
      FindingSet set;
      MadeCount made;
      // The thread fills set and made by reference while the writer below reads them, so both are
      // declared before it and it is joined before they go.
      std::thread making([&] { FindFindings(p.ctx(), rules, set, made); });
      // An EXPECT, so that a failure still reaches the join.
      EXPECT_TRUE(write(set, AppendingTo(meanwhile), &made));
      making.join();
      EXPECT_EQ(meanwhile, after) << name << " of " << rules.only.size() << " rules";
      EXPECT_FALSE(made.Failed());
    }
  }
}

TEST(FindingsWhileMade, AreMarkedAgainstABaselineAsWhenMarkedOnceMade) {
  test::XrefProject p;
  AddModules(p);
  ASSERT_TRUE(p.Analyse());
  // The baseline of an earlier run: one finding is new since, one of its entries is
  // gone, the suppressed one was there already, and the rest are unchanged.
  FindingSet old = FindFindings(p.ctx(), RuleChoice{});
  // The loop below relies on the indexes 5 and 10 being there.
  ASSERT_GT(old.findings.size(), 40u);
  FindingList then;
  for (size_t i = 0; i < old.findings.size(); ++i) {
    // Finding 5 is left out of the baseline and so counts as new later. A copy of finding 10 under
    // a fingerprint no finding has is added, and becomes the absent one.
    if (i != 5) then.push_back(old.findings[i]);
    if (i == 10) {
      Finding gone = old.findings[i];
      gone.fingerprint = "removed-since";
      then.push_back(gone);
    }
  }
  old.findings = std::move(then);
  std::string text, error;
  // SARIF is used because it keeps suppressed findings. The JSON outputs drop them, and the
  // suppressed one would then count as a second new finding.
  WriteSarifFindings(old, text);
  auto baseline = ParseBaseline(text, error);
  ASSERT_TRUE(baseline) << error;

  FindingSet after = FindFindings(p.ctx(), RuleChoice{});
  ApplyBaseline(*baseline, after);
  std::string written, meanwhile;
  WriteSarifFindings(after, written);
  auto count = [&](BaselineState state) {
    return std::count_if(after.findings.begin(), after.findings.end(),
                         [state](const Finding& f) { return f.baseline == state; });
  };
  EXPECT_EQ(count(BaselineState::kNew), 1);
  EXPECT_EQ(count(BaselineState::kUnchanged), static_cast<long>(after.findings.size()) - 1);
  ASSERT_EQ(after.absent.size(), 1u);
  EXPECT_EQ(after.absent[0].fingerprint, "removed-since");
  EXPECT_TRUE(std::any_of(after.findings.begin(), after.findings.end(),
                          [](const Finding& f) { return f.suppressed && f.baseline == BaselineState::kUnchanged; }));

  FindingSet set;
  MadeCount made, marked;
  std::thread making([&] { FindFindings(p.ctx(), RuleChoice{}, set, made); });
  // The second of three stages: it waits on made, marks the findings and reports them in marked.
  std::thread marking([&] { ApplyBaselineWhileMade(*baseline, set, made, marked); });
  // The writer waits on marked, not on made: a finding that is made may not have its baseline
  // state yet, and would be written without it.
  EXPECT_TRUE(WriteSarifFindings(set, AppendingTo(meanwhile), &marked));
  making.join();
  marking.join();
  EXPECT_EQ(meanwhile, written);
  EXPECT_FALSE(marked.Failed());

  // A making that fails fails the marking: nothing is listed absent.
  FindingSet unmade;
  MadeCount failed, notMarked;
  // The failure is set before the call, so no second thread is needed. The baseline has entries
  // that the empty set lacks, but with the making cut short that does not show they are gone.
  failed.Fail();
  ApplyBaselineWhileMade(*baseline, unmade, failed, notMarked);
  EXPECT_TRUE(notMarked.Failed());
  EXPECT_TRUE(unmade.absent.empty());
}

}  // namespace
}  // namespace qm
