// A source file that is there but cannot be read is not analysed as an empty one.
#include <gtest/gtest.h>

#include "analysis/open_project.h"
#include "support/test_context.h"

namespace qm::test {
namespace {

struct UnreadableProject {
  TestContext t;
  UnreadableProject() {
    t.fs.AddFile("C:\\P\\P.MAK", "A.BAS\r\nB.BAS\r\n");
    t.fs.AddFile("C:\\P\\A.BAS", "Sub One ()\r\nEnd Sub\r\n");
    t.fs.AddFile("C:\\P\\B.BAS", "Sub Two ()\r\nEnd Sub\r\n");
    t.fs.FailReads("C:\\P\\B.BAS", "Permission denied");
  }
  // Gives the text of the row listed for a file, or an empty string if there is none. The static
  // string keeps the returned reference valid in that case.
  const std::string& RowOf(int file) {
    for (const auto& row : t.view.fileRows)
      if (row.second == file) return row.first;
    static const std::string none;
    return none;
  }
};

TEST(UnreadableSource, TheErrorTrapSaysWhyAndAbortEndsTheAnalysis) {
  UnreadableProject p;
  OpenProject(p.t.ctx, "C:\\P\\P.MAK");  // the command line answers Abort
  ASSERT_EQ(p.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(p.t.dialogs.messages()[0].text, "An error occurred during analysis phase 1.");
  EXPECT_EQ(p.t.dialogs.messages()[0].title, "B.BAS: Permission denied");
  EXPECT_EQ(p.t.dialogs.messages()[0].buttons, MessageButtons::AbortRetryIgnore);
  EXPECT_FALSE(p.t.ctx.status.Processed_OK);
  // Files count from 1 in the order P.MAK names them, so 2 is B.BAS.
  EXPECT_EQ(p.t.ctx.files[2].ReadError, "Permission denied");
  // Everything from the last tab on is the row's final column, so nothing may follow the mark.
  EXPECT_EQ(p.RowOf(2).substr(p.RowOf(2).rfind('\t')), "\tUnreadable");
}

TEST(UnreadableSource, IgnoreGoesOnWithTheFileMarked) {
  UnreadableProject p;
  // The answer must be queued before OpenProject, which asks while it runs.
  p.t.dialogs.QueueAnswer(MessageAnswer::Ignore);
  OpenProject(p.t.ctx, "C:\\P\\P.MAK");
  EXPECT_TRUE(p.t.ctx.status.Processed_OK);
  // A single message shows that the ignored file is not asked about again.
  EXPECT_EQ(p.t.dialogs.messages().size(), 1u);
  EXPECT_NE(p.RowOf(2).find("\tUnreadable"), std::string::npos);
  // The mark belongs to the failed file alone; A.BAS, read without trouble, must not carry it.
  EXPECT_EQ(p.RowOf(1).find("Unreadable"), std::string::npos);
  EXPECT_EQ(p.t.ctx.files[1].ReadError, "");
}

}  // namespace
}  // namespace qm::test
