// The plain display window target: the numbered window, its colours and the 32000
// character limit.
#include <gtest/gtest.h>

#include "output_fixture.h"

namespace qm::test {
namespace {

// The report goes to display 3 only: its window is hidden at the start and shown at the end, and
// display 1 stays empty. Three empty lines precede the footer, one from the heading and two from
// EndReport.
TEST(DisplayOutput, ReportFillsTheNumberedWindow) {
  OutputFixture f;
  f.writer.SetDisplayNumber(3);
  f.writer.BeginReport();
  f.writer.ReportHeading("Files", "4");
  f.writer.EndReport();
  const DisplayWindowState& w = f.writer.Display(3);
  EXPECT_EQ(w.caption, "Display #3");
  EXPECT_EQ(w.backColor, 0x00FF8080u);
  EXPECT_TRUE(w.visible);
  EXPECT_EQ(w.text, Crlf(std::string(60, '-') + "\nFiles\t4\n\n\n\n" + kFooter + "\n"));
  EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"hide 3", "show 3"}));
  EXPECT_TRUE(f.writer.Display(1).text.empty());
}

// Gray wins over the number: display 2 has its own colour without it and the common gray with it.
TEST(DisplayOutput, WindowColours) {
  struct Case {
    int n;
    bool gray;
    std::uint32_t color;
  } cases[] = {{1, false, 0x0063B643}, {2, false, 0x00FF80FF}, {3, false, 0x00FF8080}, {2, true, 0x00C0C0C0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayWindowColor(c.n, c.gray), c.color) << "display " << c.n << " gray " << c.gray;
  }
}

TEST(DisplayOutput, BufferStopsPast32000Characters) {
  OutputFixture f;
  f.writer.BeginReport();
  // 101 characters a line: the 317th line passes the limit.
  for (int i = 0; i < 400; ++i) f.writer.ReportPair(std::string(50, 'a'), std::string(48, 'b'));
  f.writer.EndReport();
  const std::string& text = f.writer.Display(1).text;
  // The limit is tested after a line is added, so the text may run past it by part of one line:
  // 317 * 101 = 32017, plus 13 for the marker and its line end. No footer follows the marker.
  EXPECT_EQ(text.size(), 317u * 101 + 13);
  EXPECT_EQ(text.substr(text.size() - 16), "b\r\n<truncated>\r\n");
  EXPECT_TRUE(f.writer.OutputTruncated());
  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.messages()[0].text,
            "Sorry, out of string space! Output truncated. Use the 'Text file' option for large reports!");
  EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Critical);

  // The limit applies to each report by itself, so the flag and the buffer start afresh here.
  f.writer.BeginReport();
  EXPECT_FALSE(f.writer.OutputTruncated());
  f.writer.ReportLine("next");
  f.writer.EndReport();
  EXPECT_EQ(f.writer.Display(1).text.substr(0, 6), "next\r\n");
}

TEST(DisplayOutput, ExactlyTheLimitIsNotTruncated) {
  OutputFixture f;
  f.writer.BeginReport();
  // The line end counts: 31998 + 2 = 32000 is still allowed, and the two characters of an empty
  // line are enough to go over.
  f.writer.ReportLine(std::string(31998, 'x'));
  EXPECT_FALSE(f.writer.OutputTruncated());
  f.writer.ReportLine("");
  EXPECT_TRUE(f.writer.OutputTruncated());
}

}  // namespace
}  // namespace qm::test
