// The enhanced display target: line attributes, headings and pairs, and its copy.
#include <gtest/gtest.h>

#include "output_fixture.h"

namespace qm::test {
namespace {

// Drives a report through enhanced display 2 and compares each finished line with a table. The
// display number is set after the option is chosen but before BeginReport, so the report lands in
// window 2.
TEST(EnhancedOutput, LineAttributes) {
  OutputFixture f;
  f.writer.SetEnhancedDisplayChecked(true);
  f.writer.SelectDisplayOption();
  f.writer.SetDisplayNumber(2);
  f.writer.BeginReport();
  f.writer.ReportLine("first");
  f.writer.ReportLine("second");
  f.writer.ReportHeading("Cap", " Sub ");
  f.writer.ReportPair("Label", "v");
  // The label field is 60 columns wide: "Label" gets 55 blanks, while 70 letters are cut to 60, so
  // both values start in column 61.
  f.writer.ReportPair(std::string(70, 'L'), "v");
  f.writer.ReportBoldLine("bold");
  f.writer.SetLineKind(1);
  f.writer.ReportLine("comment");
  // Kind 2 is still set when EndReport adds its two empty lines and the footer; the empty lines
  // stay upright and the footer is italic.
  f.writer.SetLineKind(2);
  f.writer.EndReport();

  // Size 0 with an empty font name is what a line shows when no font was set on it.
  struct Row {
    std::string text;
    bool bold, italic;
    int size;
    std::string font;
  };
  // The heading switches to 16 point Times New Roman, so the pair after it carries the default
  // font again, and the line after that carries none. The heading's second text loses its outer
  // blanks.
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
  // A wrong count must stop the test here, since the loop indexes the display's lines by the
  // table's size.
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
  // The list is compared whole, so a second hide or show, or a call for the plain display, would
  // fail too.
  EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"option 0", "hide enhanced 2", "show enhanced 2"}));
}

// Under 932 a label whose 60th byte begins "ア" (83 41) is cut before it and padded, so
// the value still starts in column 61.
TEST(EnhancedOutput, APairsLabelIsCutBeforeATwoByteCharacter) {
  OutputFixture f;
  f.t.ctx.run.codePage = CodePage(932);
  f.writer.SetOutputType(kOutputEnhancedDisplay);
  f.writer.BeginReport();
  // Here 59 letters put the lead byte 83 in column 60 and its second byte outside the field, so
  // one blank takes its place.
  f.writer.ReportPair(std::string(59, 'L') + "\x83\x41" "tail", "v");
  // With 58 letters the character fills columns 59 and 60 and is kept whole; "tail" is dropped.
  f.writer.ReportPair(std::string(58, 'L') + "\x83\x41" "tail", "v");
  f.writer.EndReport();
  const EnhancedDisplay& d = f.writer.Enhanced(1);
  ASSERT_GE(d.lines.size(), 2u);
  EXPECT_EQ(d.lines[0].text, std::string(59, 'L') + " v");
  EXPECT_EQ(d.lines[1].text, std::string(58, 'L') + "\x83\x41" "v");
}

TEST(EnhancedOutput, CopyJoinsTrimmedLines) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputEnhancedDisplay);
  f.writer.BeginReport();
  f.writer.ReportLine("  one  ");
  f.writer.ReportLine("two");
  f.writer.EndReport();
  f.writer.CopyEnhancedDisplay(1);
  // Line ends stand between lines, not after the last, so the text stops right at the footer.
  EXPECT_EQ(f.clipboard.Text(), Crlf("one\ntwo\n\n\n" + std::string(kFooter)));
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

TEST(EnhancedOutput, CopyPast31000CharactersIsCut) {
  EnhancedDisplay d;
  // The display is filled directly, without a writer, so no footer disturbs the count: 400 lines
  // of 98 characters plus CR LF make 40000.
  for (int i = 0; i < 400; ++i) d.AddLine(std::string(98, 'c'));
  bool truncated = false;
  std::string text = EnhancedClipboardText(d, &truncated);
  EXPECT_TRUE(truncated);
  // 310 lines of 100 characters reach 31000; the 311th passes it.
  EXPECT_EQ(text, "Clipboard text over 32 kB, truncated\r\n" + std::string(98, 'c') +
                      [] {
                        // Counting starts at 1 because the first line is already in place without
                        // a leading CR LF; 310 more make 311.
                        std::string rest;
                        for (int i = 1; i < 311; ++i) rest += "\r\n" + std::string(98, 'c');
                        return rest;
                      }());
}

}  // namespace
}  // namespace qm::test
