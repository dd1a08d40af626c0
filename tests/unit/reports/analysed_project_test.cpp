// Reports over a project read and analysed as users open it, so the positions and
// tables they print from are the parser's own.
#include <gtest/gtest.h>

#include "analysis/open_project.h"
#include "report_fixture.h"
#include "reports/file_report.h"
#include "reports/procedure_report.h"
#include "reports/report_name_lookup.h"

namespace qm::test {
namespace {

TEST(AnalysedProject, CommentBlocksComeFromTheParsedPositions) {
  ReportFixture f;
  f.t.fs.AddDirectory("C:\\P");
  f.t.fs.AddFile("C:\\P\\PROJ.MAK", "MAIN.BAS\r\n");
  f.t.fs.AddFile("C:\\P\\MAIN.BAS",
                 "' Utility module\r\n"
                 "Global Total As Long\r\n"
                 "Const LIMIT = 5\r\n"
                 "\r\n"
                 "' Says hello\r\n"
                 "Sub Hello ()\r\n"
                 "  ' greets\r\n"
                 "  Total = Total + 1\r\n"
                 "End Sub\r\n");
  // Opening a project analyses it.
  ASSERT_TRUE(OpenProject(f.t.ctx, "C:\\P\\PROJ.MAK"));
  ASSERT_EQ(f.t.ctx.status.AnalysisState, kAnalysisComplete);

  NameLookup hello = FindProcedureByCliName(f.t.ctx, "main.bas.Hello");
  ASSERT_EQ(hello.status, NameLookup::Status::Found);
  ReportSingleProcedure(f.t.ctx, f.writer, hello.index);
  EXPECT_EQ(f.Text(), "' Says hello\nSub Hello ()\n  ' greets\n\n");

  f.Clear();
  ReportSingleFile(f.t.ctx, f.writer, 1);
  std::string text = f.Text();
  EXPECT_EQ(text, HeadingBlock("MAIN.BAS") +
                      "C:\\P\\MAIN.BAS\n"
                      "' Utility module\n"
                      "Global Total As Long\n"
                      "Const LIMIT = 5\n"
                      "\n")
      << text;
}

}  // namespace
}  // namespace qm::test
