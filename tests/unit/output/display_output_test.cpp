/*
 * Runs short reports through the writer of a fresh OutputFixture and checks what reaches the
 * numbered plain window, the enhanced display's list of lines and the clipboard. The output type
 * and display number are set first, then a report goes from BeginReport through the Report calls
 * to EndReport, which adds the footer. The fixture records window calls, dialogs and printed
 * documents, so a test can also see that nothing else happened. Window colours, the long date and
 * the clipboard limit are checked by calling their functions directly.
 */
#include <gtest/gtest.h>

#include "output/long_date.h"
#include "output_fixture.h"

namespace qm::test {
namespace {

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
  // The heading writes a rule of 60 dashes, then its two parts joined by a tab, then an empty
  // line. EndReport adds two more empty lines and the footer, which makes the four line ends after
  // "4".
  EXPECT_EQ(w.text, Crlf(std::string(60, '-') + "\nFiles\t4\n\n\n\n" + kFooter + "\n"));
  // The window is hidden when the report begins and shown when it is complete, and no other window
  // is touched.
  EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"hide 3", "show 3"}));
  EXPECT_TRUE(f.writer.Display(1).text.empty());
}

// Each display number has its own colour; the gray option overrides it, as the two rows for
// display 2 show.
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
  // A line is 50 + 1 for the tab + 48 + 2 for the line end = 101. 316 lines make 31916 and fit;
  // the 317th makes 32017 and is kept whole. Then come the 13 characters of the marker, and later
  // lines and the footer are dropped.
  EXPECT_EQ(text.size(), 317u * 101 + 13);
  EXPECT_EQ(text.substr(text.size() - 16), "b\r\n<truncated>\r\n");
  EXPECT_TRUE(f.writer.OutputTruncated());
  // 83 more pairs and EndReport follow the cut, yet the user is told only once.
  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.messages()[0].text,
            "Sorry, out of string space! Output truncated. Use the 'Text file' option for large reports!");
  EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Critical);

  // A new report has to clear both the flag and the old text, or one large report would spoil
  // those after it.
  f.writer.BeginReport();
  EXPECT_FALSE(f.writer.OutputTruncated());
  f.writer.ReportLine("next");
  f.writer.EndReport();
  EXPECT_EQ(f.writer.Display(1).text.substr(0, 6), "next\r\n");
}

// 31998 characters and the line end make exactly 32000, which still fits. The empty line adds two
// more and passes the limit, and the flag is set at once, before EndReport.
TEST(DisplayOutput, ExactlyTheLimitIsNotTruncated) {
  OutputFixture f;
  f.writer.BeginReport();
  f.writer.ReportLine(std::string(31998, 'x'));
  EXPECT_FALSE(f.writer.OutputTruncated());
  f.writer.ReportLine("");
  EXPECT_TRUE(f.writer.OutputTruncated());
}

// Output sent to the wrong target would show up in one of these places, so each of them is checked
// to be empty.
TEST(DebugOutput, WritesNothingAnywhere) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputDebugWindow);
  f.SmallReport();
  EXPECT_TRUE(f.writer.DisplayBuffer().empty());
  EXPECT_TRUE(f.writer.Display(1).text.empty());
  EXPECT_TRUE(f.writer.Enhanced(1).lines.empty());
  EXPECT_TRUE(f.printer.documents().empty());
  EXPECT_TRUE(f.windows.calls.empty());
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

// The project part is left out for VB3 even when a product and version are set. From VB4 on it is
// the product name, or the project's file name if there is none. Without a version the "v" goes
// too, but the blank after the name stays.
TEST(Footer, ProjectPart) {
  struct Case {
    const char* name;
    float vb;
    const char* product;
    const char* version;
    const char* footerEnd;
  } cases[] = {
      {"VB3 has no project part", 3, "Ignored", "1.0.0", "2026"},
      {"product name and version", 4, "Demo Suite", "2.0.1", "2026 - Demo Suite v2.0.1"},
      {"file name when no product", 4, "", "1.2.3", "2026 - demo.vbp v1.2.3"},
      {"no version known", 4, "", "", "2026 - demo.vbp "},
  };
  for (const Case& c : cases) {
    OutputFixture f;
    f.t.ctx.project.VbVersion = c.vb;
    f.t.ctx.project.VersionProductName = c.product;
    f.t.ctx.project.Version = c.version;
    EXPECT_EQ(f.writer.FooterLine(),
              std::string("Quillmap 3.0.03 (16-bit) - Tuesday, 22 December ") + c.footerEnd)
        << c.name;
  }
}

// The weekday is worked out from the date, as none is passed in. The rows include the leap day of
// 2000, a century year that has one, and a day below 10, which gets no leading zero.
TEST(Footer, LongDateInEnglish) {
  struct Case {
    DateTime d;
    const char* text;
  } cases[] = {{{2026, 12, 22}, "Tuesday, 22 December 2026"},
               {{2000, 2, 29}, "Tuesday, 29 February 2000"},
               {{1996, 3, 4}, "Monday, 4 March 1996"},
               {{1970, 1, 1}, "Thursday, 1 January 1970"}};
  for (const Case& c : cases) EXPECT_EQ(FormatLongDate(c.d), c.text);
}

TEST(EnhancedOutput, LineAttributes) {
  OutputFixture f;
  // With the enhanced box checked, choosing the display option sends the report to the enhanced
  // display instead of the plain window.
  f.writer.SetEnhancedDisplayChecked(true);
  f.writer.SelectDisplayOption();
  f.writer.SetDisplayNumber(2);
  f.writer.BeginReport();
  f.writer.ReportLine("first");
  f.writer.ReportLine("second");
  f.writer.ReportHeading("Cap", " Sub ");
  f.writer.ReportPair("Label", "v");
  f.writer.ReportPair(std::string(70, 'L'), "v");
  f.writer.ReportBoldLine("bold");
  f.writer.SetLineKind(1);
  f.writer.ReportLine("comment");
  f.writer.SetLineKind(2);
  f.writer.EndReport();

  struct Row {
    std::string text;
    bool bold, italic;
    int size;
    std::string font;
  };
  // Size 0 and an empty font mean that the line sets none of its own. A font is written only where
  // it changes: at the start, at the heading and at the first pair after it. Labels are padded or
  // cut to 60 characters, so "Label" gets 55 blanks and the 70 L's lose 10. Line kind 1 gives
  // italics and kind 2 ends them; the footer is italic regardless.
  const std::vector<Row> expected = {
      {"first", false, false, 10, "Courier New"},  // the defaults apply to one line
      {"second", false, false, 0, ""},
      {"", false, false, 16, "Times New Roman"},  // the empty line before a heading
      {"Cap", true, false, 16, "Times New Roman"},
      {"Sub", true, false, 16, "Times New Roman"},
      {"Label" + std::string(55, ' ') + "v", false, false, 10, "Courier New"},
      {std::string(60, 'L') + "v", false, false, 0, ""},
      {"bold", true, false, 0, ""},
      {"comment", false, true, 0, ""},
      {"", false, false, 0, ""},
      {"", false, false, 0, ""},
      {kFooter, false, true, 0, ""},
  };
  const EnhancedDisplay& d = f.writer.Enhanced(2);
  // Both lists are indexed together below, so a different length has to end the test here.
  ASSERT_EQ(d.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const EnhancedLine& got = d.lines[i];
    const Row& want = expected[i];
    EXPECT_EQ(got.text, want.text) << "line " << i;
    EXPECT_EQ(got.bold, want.bold) << "line " << i;
    EXPECT_EQ(got.italic, want.italic) << "line " << i;
    EXPECT_EQ(got.fontSize, want.size) << "line " << i;
    EXPECT_EQ(got.fontName, want.font) << "line " << i;
  }
  EXPECT_EQ(d.caption, "Display #2");
  EXPECT_EQ(d.vScrollMax, 2);
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"option 0", "hide enhanced 2", "show enhanced 2"}));
}

TEST(EnhancedOutput, CopyJoinsTrimmedLines) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputEnhancedDisplay);
  f.writer.BeginReport();
  f.writer.ReportLine("  one  ");
  f.writer.ReportLine("two");
  f.writer.EndReport();
  f.writer.CopyEnhancedDisplay(1);
  // Blanks around a line are dropped, and line ends go between lines only, so none follows the
  // footer.
  EXPECT_EQ(f.clipboard.Text(), Crlf("one\ntwo\n\n\n" + std::string(kFooter)));
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

TEST(EnhancedOutput, CopyPast31000CharactersIsCut) {
  EnhancedDisplay d;
  for (int i = 0; i < 400; ++i) d.AddLine(std::string(98, 'c'));
  bool truncated = false;
  std::string text = EnhancedClipboardText(d, &truncated);
  EXPECT_TRUE(truncated);
  // 310 lines of 100 characters reach 31000; the 311th passes it.
  EXPECT_EQ(text, "Clipboard text over 32 kB, truncated\r\n" + std::string(98, 'c') +
                      [] {
                        std::string rest;
                        // Starts at 1 because the first line is already in the text, directly
                        // after the notice. With it the clipboard holds 311 lines: the one that
                        // passes the limit is still copied.
                        for (int i = 1; i < 311; ++i) rest += "\r\n" + std::string(98, 'c');
                        return rest;
                      }());
}

}  // namespace
}  // namespace qm::test
