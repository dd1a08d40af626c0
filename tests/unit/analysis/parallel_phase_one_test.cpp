// Phase 1 with files parsed on worker threads: the error trap meets a file's failure in
// the file's own turn, and Retry, Ignore and Abort leave what they leave on one thread.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/open_project.h"
#include "reports/json_export.h"
#include "support/test_context.h"

namespace qm::test {
namespace {

struct Outcome {
  std::vector<std::string> messages;
  std::string model;  // the whole model as --json prints it
};

Outcome AnalyseWithUnreadableFile(int threads, std::vector<MessageAnswer> answers) {
  TestContext t;
  t.ctx.run.threads = threads;
  std::string files;
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "M" + std::to_string(i) + ".BAS";
    files += name + "\r\n";
    t.fs.AddFile("C:\\P\\" + name, "Global g" + std::to_string(i) + "\r\nSub P" + std::to_string(i) +
                                      " (g1, g12)\r\n  ReDim g5(3)\r\nEnd Sub\r\n");
  }
  t.fs.AddFile("C:\\P\\P.MAK", files);
  t.fs.FailReads("C:\\P\\M7.BAS", "Permission denied");
  for (MessageAnswer answer : answers) t.dialogs.QueueAnswer(answer);
  OpenProject(t.ctx, "C:\\P\\P.MAK");
  Outcome o;
  for (const RecordedMessage& m : t.dialogs.messages()) o.messages.push_back(m.title + ": " + m.text);
  std::ostringstream model;
  WriteModelJson(t.ctx, model);
  o.model = model.str();
  return o;
}

TEST(ParallelPhaseOne, ErrorTrapAnswersLeaveWhatTheyLeaveOnOneThread) {
  const std::vector<std::vector<MessageAnswer>> answers = {
      {MessageAnswer::Retry, MessageAnswer::Ignore},  // the retry reads the file again
      {MessageAnswer::Ignore},
      {MessageAnswer::Abort},
  };
  for (const auto& given : answers) {
    Outcome one = AnalyseWithUnreadableFile(1, given);
    Outcome four = AnalyseWithUnreadableFile(4, given);
    SCOPED_TRACE(given.size() == 2 ? "retry" : given[0] == MessageAnswer::Ignore ? "ignore" : "abort");
    ASSERT_EQ(one.messages.size(), given.size());
    EXPECT_EQ(one.messages[0], "M7.BAS: Permission denied: An error occurred during analysis phase 1.");
    EXPECT_EQ(four.messages, one.messages);
    EXPECT_EQ(four.model, one.model);
  }
}

}  // namespace
}  // namespace qm::test
