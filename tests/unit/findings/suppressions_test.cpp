// Suppression comments: how one is read, and which findings each position covers.
#include <gtest/gtest.h>

#include "findings/finding_run.h"
#include "findings/suppressions.h"
#include "../xref/xref_fixture.h"

namespace qm {
namespace {

// Each row is one source line and what is read from it. Rows that expect no suppression stop after
// the found flag, as the other members keep their defaults and are not compared.
TEST(SuppressionOf, ReadsTheComment) {
  struct Case {
    const char* line;
    bool found;
    bool wholeFile = false, commentOnly = false, all = false;
    std::vector<RuleId> rules = {};
  } cases[] = {
      // alone on a line, an id
      {"' quillmap: ignore QM1001", true, false, true, false, {RuleId::kDeadProcedure}},
      // after code, ids and names mixed, any case, a reason after the list
      {"Dim x ' QuillMap: IGNORE qm1002, dead-constant because of the old form", true, false,
       false, false, {RuleId::kDeadVariable, RuleId::kDeadConstant}},
      {"Rem quillmap: ignore all", true, false, true, true, {}},
      {"' quillmap: ignore-file QM1101", true, true, true, false, {RuleId::kNoOptionExplicit}},
      // no rule named: nothing suppressed
      {"' quillmap: ignore", false},
      {"' quillmap: ignore QM9999", false},
      {"' quillmap: check QM1001", false},
      // inside a string it is no comment
      {"s = \"' quillmap: ignore QM1001\"", false},
      {"x = 1 ' a: comment", false},
  };
  for (const Case& c : cases) {
    auto s = SuppressionOf(c.line);
    // This has to end the test on a mismatch, because the checks below read through the optional.
    ASSERT_EQ(s.has_value(), c.found) << c.line;
    if (!s) continue;
    EXPECT_EQ(s->wholeFile, c.wholeFile) << c.line;
    EXPECT_EQ(s->commentOnly, c.commentOnly) << c.line;
    EXPECT_EQ(s->all, c.all) << c.line;
    // The rules are compared in the order they are written. In the mixed row the list ends at
    // "because", the first word that names no rule.
    EXPECT_EQ(s->rules, c.rules) << c.line;
  }
}

// "identifier:line" of each dead variable, with "-" when suppressed.
std::vector<std::string> DeadVariables(const std::string& body) {
  // The body has to define Used, which the startup form calls. The line numbers returned are file
  // lines, one more than the code line in body.
  test::XrefProject p;
  p.Key("Title=\"T\"");
  p.Form("F", "Option Explicit\nPrivate Sub Form_Load()\n  Used\nEnd Sub");
  p.Module("M", body);
  EXPECT_TRUE(p.Analyse());
  std::vector<std::string> out;
  // A suppressed finding is not removed from the list but only marked, so both kinds can be seen
  // here.
  for (const Finding& f : FindFindings(p.ctx(), {}).findings)
    if (f.rule == RuleId::kDeadVariable)
      out.push_back(f.identifier + ":" + std::to_string(f.line) + (f.suppressed ? "-" : ""));
  return out;
}

TEST(Suppressions, AtTheEndOfTheLineAndAloneOnTheLineAbove) {
  EXPECT_EQ(DeadVariables("Option Explicit\n"
                          "Dim a As Integer ' quillmap: ignore QM1002\n"
                          "' quillmap: ignore dead-variable\n"
                          "Dim b As Integer\n"
                          "Dim c As Integer ' quillmap: ignore QM1003\n"
                          "Dim d As Integer ' quillmap: ignore QM1002\n"
                          "Dim e As Integer\n"
                          "Sub Used()\nEnd Sub"),
            (std::vector<std::string>{"a:3-", "b:5-", "c:6", "d:7-", "e:8"}))
      << "a comment after code covers only its own line";
}

TEST(Suppressions, IgnoreFileCoversTheLinesAboveIt) {
  test::XrefProject p;
  p.Key("Title=\"T\"");
  p.Form("F", "Option Explicit\nPrivate Sub Form_Load()\n  Used\nEnd Sub");
  p.Module("M", "Dim a As Integer\n' quillmap: ignore-file no-option-explicit\nSub Used()\n  a = 1\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  RuleChoice only;
  only.only = {RuleId::kNoOptionExplicit};
  const FindingList found = FindFindings(p.ctx(), only).findings;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 1);
  EXPECT_TRUE(found[0].suppressed);
}

TEST(Suppressions, IgnoreFileInTheDeclarationsSectionOnly) {
  // Placed among the declarations, the comment covers the whole module, including the local b
  // inside Used.
  EXPECT_EQ(DeadVariables("Option Explicit\n' quillmap: ignore-file QM1002\nDim a As Integer\n"
                          "Sub Used()\n  Dim b As Integer\nEnd Sub"),
            (std::vector<std::string>{"a:4-", "b:6-"}));
  // Inside a procedure the same comment has no effect at all: even b, on the very next line, stays
  // unsuppressed.
  EXPECT_EQ(DeadVariables("Option Explicit\nDim a As Integer\nSub Used()\n"
                          "  ' quillmap: ignore-file QM1002\n  Dim b As Integer\nEnd Sub"),
            (std::vector<std::string>{"a:3", "b:6"}));
}

}  // namespace
}  // namespace qm
