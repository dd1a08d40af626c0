// What the command line's JSON shows of phase 2: use counts, dead marks, calls and
// the display list of one procedure.
#include <gtest/gtest.h>

#include <sstream>

#include "support/model_json.h"
#include "xref_fixture.h"

namespace qm {
namespace {

// Builds a two-module project in memory, runs the full analysis and compares the JSON with the
// tables it leaves; Analyse must succeed before any index is looked up.
TEST(XrefJson, ModelCarriesUsesDeadMarksAndCalls) {
  test::XrefProject p;
  p.Module("Module1", "Dim unused As Integer\nDim used As Integer\nSub Main()\nused = 1\nx = used\nOther\nEnd Sub");
  p.Module("Module2", "Sub Other()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  nlohmann::json doc = test::ModelJson(p.ctx());
  const auto& idents = doc["identifiers"];
  // Only the two Dim names count; the undeclared x gets no entry here.
  ASSERT_EQ(idents.size(), 2u);
  EXPECT_EQ(idents[0]["IsDead"], true);
  EXPECT_EQ(idents[1]["IsDead"], false);
  EXPECT_EQ(idents[1]["AssignCount"], 1);
  EXPECT_EQ(idents[1]["RefCount"], 1);
  // Proc numbers from 1 and JSON arrays from 0, hence the minus 1; numbers stored inside Callees,
  // Calls and CalledBy stay 1-based.
  const auto& main = doc["procedures"][p.Proc("Main") - 1];
  EXPECT_EQ(main["Callees"], nlohmann::json::array({p.Proc("Other")}));
  EXPECT_EQ(main["IsLive"], true);
  EXPECT_EQ(main["Complexity"], 1);
  EXPECT_EQ(doc["files"][0]["Calls"], nlohmann::json::array({2}));
  EXPECT_EQ(doc["files"][1]["CalledBy"], nlohmann::json::array({1}));
  ASSERT_EQ(doc["identRefs"].size(), 2u);
  // The write in "used = 1" comes first, ahead of the read in "x = used".
  EXPECT_EQ(doc["identRefs"][0]["IsReference"], false);
  std::string text = test::ModelJsonText(p.ctx());
  // Holds only if the text has sorted keys and one-space indentation, as dump(1) writes them.
  EXPECT_EQ(nlohmann::json::parse(text).dump(1), text);
}

TEST(XrefJson, DisplayListAsJsonLines) {
  test::XrefProject p;
  p.Module("Module1", "Dim used As Integer\nSub Main()\n\tused = 1\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  std::istringstream lines(DisplayReferencesJsonLines(p.ctx(), 1, p.Proc("Main")));
  std::string line;
  std::vector<nlohmann::json> parsed;
  while (std::getline(lines, line)) parsed.push_back(nlohmann::json::parse(line));
  // One header object, then one object for the single name used.
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0]["LineCount"], 3);
  EXPECT_EQ(parsed[1]["Name"], "used");
  // Counted from the Sub line as 1, not from the top of the module.
  EXPECT_EQ(parsed[1]["Line"], 2);
  // The leading tab fills columns 1 to 8, so the name starts at 9.
  EXPECT_EQ(parsed[1]["Column"], 9);
  EXPECT_EQ(parsed[1]["Kind"], kDisplayModuleIdent);
  EXPECT_EQ(parsed[1]["Dead"], false);  // module-level names are struck out in their declarations only
}

}  // namespace
}  // namespace qm
