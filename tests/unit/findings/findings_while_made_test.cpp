// Findings written while they are made: the same bytes as written after.
#include <gtest/gtest.h>

#include <thread>

#include "findings/finding_run.h"
#include "findings/gnu_format.h"
#include "findings/json_format.h"
#include "findings/sarif_format.h"
#include "../xref/xref_fixture.h"

namespace qm {
namespace {

TEST(FindingsWhileMade, AreWrittenAsTheyAreWrittenOnceMade) {
  test::XrefProject p;
  p.Key("Title=\"T\"");
  p.Form("F", "Option Explicit\nPrivate Sub Form_Load()\n  Used\nEnd Sub");
  // The first dead variable is suppressed: the JSON outputs open with the second. Many
  // modules, so that the findings are made in several parts.
  p.Module("M0", "Option Explicit\nDim a As Integer ' quillmap: ignore QM1002\nSub Used()\nEnd Sub");
  for (int m = 1; m <= 40; ++m)
    p.Module("M" + std::to_string(m), "Option Explicit\nDim b As Integer\nSub Dead" + std::to_string(m) +
                                          "(x)\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  RuleChoice deadVariables;
  deadVariables.only = {RuleId::kDeadVariable};
  using Write = std::function<bool(const FindingSet&, const TextWriter&, const MadeCount*)>;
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
      std::thread making([&] { FindFindings(p.ctx(), rules, set, made); });
      EXPECT_TRUE(write(set, AppendingTo(meanwhile), &made));
      making.join();
      EXPECT_EQ(meanwhile, after) << name << " of " << rules.only.size() << " rules";
      EXPECT_FALSE(made.Failed());
    }
  }
}

}  // namespace
}  // namespace qm
