// The text file target: appending, the stream that stands in for a new file, and a
// file that cannot be opened.
#include <gtest/gtest.h>

#include <sstream>

#include "output_fixture.h"

namespace qm::test {
namespace {

// The tab, the backslash, the braces and the byte E9 stand here as plain bytes. Rich text would
// need escapes for the backslash and braces, so this text also shows that no such escaping happens
// in a text file.
const std::string kSmallReportText = Crlf(
    "------------------------------------------------------------\n"
    "Project: DEMO.VBP\tProcedure list\n"
    "\n"
    "------------------------------------------------------------\n"
    "Module\t MAIN.BAS \n"
    "\n"
    "Lines\t12\n"
    "a \\ {b} \xE9\n"
    "Bold\n"
    "' comment\n"
    "\n"
    "\n" +
    std::string(kFooter) + "\n");

TEST(TextFileOutput, SmallReport) {
  OutputFixture f;
  f.ToFile(kFileText, "C:\\OUT\\R.TXT");
  f.SmallReport();
  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\R.TXT"), kSmallReportText);
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

TEST(TextFileOutput, AppendsToAnExistingFile) {
  OutputFixture f;
  // The old content already ends in a line end, so the first appended report starts on a line of
  // its own.
  f.t.fs.AddFile("C:\\OUT\\R.TXT", "old report\r\n");
  f.ToFile(kFileText, "C:\\OUT\\R.TXT");
  f.SmallReport();
  f.SmallReport();
  // The whole file is compared: the old bytes must come first and unchanged, then one full report
  // per call, with nothing between them.
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.TXT").bytes,
            "old report\r\n" + kSmallReportText + kSmallReportText);
}

TEST(TextFileOutput, StreamGetsTheBytesOfANewFile) {
  OutputFixture f;
  std::ostringstream out;
  f.writer.SetOutputStream(&out);
  // With an empty file name the report goes to the stream set just before.
  f.ToFile(kFileText, "");
  f.SmallReport();
  EXPECT_EQ(out.str(), kSmallReportText);
}

TEST(TextFileOutput, OpenFailureRedirectsToAnEmptyDisplay) {
  OutputFixture f;
  // A report already shown in display 1 must not leak into the redirected one.
  f.writer.BeginReport();
  f.writer.ReportLine("earlier report");
  f.writer.EndReport();

  // No test step creates this folder, so opening fails with the "Path not found" that becomes the
  // message title.
  f.ToFile(kFileText, "C:\\MISSING\\R.TXT");
  f.writer.BeginReport();
  f.writer.ReportLine("body");
  f.writer.EndReport();

  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.messages()[0].text, "Error opening output file. Redirecting to display.");
  EXPECT_EQ(f.t.dialogs.messages()[0].title, "Path not found");
  EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputDisplay);
  EXPECT_EQ(f.writer.Display(1).text, Crlf("body\n\n\n" + std::string(kFooter) + "\n"));
}

TEST(TextFileOutput, OpenFailureWithARedirectStreamGoesThereAsText) {
  for (int fileType : {kFileText, kFileRichText}) {
    // Fixture and stream are new for each file type, so the single message and the two reports
    // below belong to one type alone.
    OutputFixture f;
    std::ostringstream out;
    f.writer.SetRedirectStream(&out);
    f.ToFile(fileType, "C:\\MISSING\\R.TXT");
    f.SmallReport();
    f.SmallReport();
    // Said once; both reports reach the stream as a text file would hold them.
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    EXPECT_EQ(f.t.dialogs.messages()[0].text,
              "Error opening output file. Redirecting to standard output.");
    EXPECT_EQ(f.t.dialogs.messages()[0].title, "Path not found");
    EXPECT_EQ(out.str(), kSmallReportText + kSmallReportText);
    // With a redirect stream set, the output type stays a file; without one, the test above sees
    // it change to the display.
    EXPECT_EQ(f.writer.GetOutputType(), kOutputFile);
  }
}

}  // namespace
}  // namespace qm::test
