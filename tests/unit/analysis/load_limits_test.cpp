// Generated projects at the limits of one file: each is analysed to the end with the
// messages of the tables that fill, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "analysis/open_project.h"
#include "support/test_context.h"

namespace qm::test {
namespace {

struct Outcome {
  bool complete = false;
  std::vector<std::string> messages;
  int procedures = 0;
};

Outcome Analyse(const std::string& module) {
  TestContext t;
  t.fs.AddFile("C:\\P\\P.MAK", "BIG.BAS\r\n");
  t.fs.AddFile("C:\\P\\BIG.BAS", module);
  OpenProject(t.ctx, "C:\\P\\P.MAK");
  Outcome o;
  o.complete = t.ctx.status.Processed_OK;
  for (const RecordedMessage& m : t.dialogs.messages()) o.messages.push_back(m.text);
  o.procedures = t.ctx.ProcCount();
  return o;
}

// Every procedure keeps a local and uses it; the first has one more local, which is one
// too many for the local identifier table.
TEST(LoadLimits, ThirtyTwoThousandProceduresInOneFile) {
  std::string module;
  const int n = 32767;
  for (int i = 1; i <= n; ++i) {
    module += "Sub P" + std::to_string(i) + " ()\r\n    Dim v As Integer\r\n    v = 1\r\n";
    if (i == 1) module += "    Dim w As Integer\r\n";
    module += "    P" + std::to_string(i % n + 1) + "\r\nEnd Sub\r\n";
  }
  Outcome o = Analyse(module);
  EXPECT_TRUE(o.complete);
  EXPECT_EQ(o.procedures, n + 1);  // and the declarations section
  EXPECT_EQ(o.messages,
            (std::vector<std::string>{
                "Local identifier table exhausted (>32767 identifiers). Analysis will be incomplete."}))
      << ::testing::PrintToString(o.messages);
}

TEST(LoadLimits, FiftyMegabyteLine) {
  std::string module = "Sub Main ()\r\n    x = \"" + std::string(50u * 1024 * 1024, 'a') + "\"\r\nEnd Sub\r\n";
  Outcome o = Analyse(module);
  EXPECT_TRUE(o.complete);
  EXPECT_EQ(o.procedures, 2);
  EXPECT_EQ(o.messages, std::vector<std::string>{}) << ::testing::PrintToString(o.messages);
}

TEST(LoadLimits, HundredThousandNestedBlocks) {
  const int n = 100000;
  std::string module = "Sub Main ()\r\n";
  for (int i = 0; i < n; ++i) module += i % 2 ? "For i = 1 To 2\r\n" : "If x Then\r\n";
  for (int i = n - 1; i >= 0; --i) module += i % 2 ? "Next\r\n" : "End If\r\n";
  module += "End Sub\r\n";
  Outcome o = Analyse(module);
  EXPECT_TRUE(o.complete);
  EXPECT_EQ(o.procedures, 2);
  EXPECT_EQ(o.messages, std::vector<std::string>{}) << ::testing::PrintToString(o.messages);
}

}  // namespace
}  // namespace qm::test
