/*
 * Looks up reports by name, runs four of them on a project without files and checks that the
 * output opens with the matching title.
 */
#include <gtest/gtest.h>

#include "project_report_fixture.h"
#include "reports/report_catalog.h"

namespace qm::test {
namespace {

TEST(ReportCatalog, NamesRunTheirReports) {
  struct Case { const char* name; const char* title; } cases[] = {
      {"summary", "Project summary"},
      {"problems", "Problem report"},
      {"needless-globals", "Needless globals"},
      {"dll", "DLL report"},
  };
  for (const Case& c : cases) {
    ProjectReportFixture f;
    std::optional<ReportEntry> entry = FindReport(c.name);
    ASSERT_TRUE(entry) << c.name;
    EXPECT_FALSE(entry->takesArgument) << c.name;
    EXPECT_EQ(entry->run(f.ctx, f.writer, ReportRequest{}), "") << c.name;
    // Searching backwards from position 0 can match at the start only, so this tests a prefix.
    EXPECT_EQ(f.Text().rfind(std::string(60, '-') + "\nProject: DEMO.MAK\t" + c.title + "\n", 0), 0u)
        << c.name << "\n" << f.Text();
  }
  // Names are matched with regard to case.
  EXPECT_FALSE(FindReport("Summary"));
  EXPECT_FALSE(FindReport(""));
  EXPECT_EQ(ReportNames(), "summary, problems, needless-globals, dll, files, procedures, variables, locals, "
            "calltree, file, procedure");
}

}  // namespace
}  // namespace qm::test
