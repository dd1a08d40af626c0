/*
 * Prints reports to a recording printer and reads back the pages, lines and font runs it received.
 * Each test selects the printer target before BeginReport and inspects the document after
 * EndReport. Lines reduces a page to text and first-run font, so a whole page can be compared with
 * a table.
 */
#include <gtest/gtest.h>

#include "output_fixture.h"

namespace qm::test {
namespace {

struct PrintedLineView {
  std::string text;
  double size;
  bool bold, italic;
};

// Each line's text and the font of its first run (9 pt plain for an empty line).
std::vector<PrintedLineView> Lines(const PrintedPage& page) {
  std::vector<PrintedLineView> out;
  for (const PrintedLine& line : page.lines) {
    PrintFont font;
    if (!line.runs.empty()) font = line.runs.front().font;
    // Later runs' fonts are dropped here, so a test that cares about them must look at the runs
    // themselves.
    out.push_back({line.Text(), font.size, font.bold, font.italic});
  }
  return out;
}

TEST(PrinterOutput, ItemsPagesAndFonts) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputPrinter);
  f.writer.BeginReport();
  f.writer.ReportLine("plain");
  // "Short" and 35 blanks fill 40 columns, where the value begins. The 45-letter label below is
  // already past that column, so it is kept whole and followed by three blanks.
  f.writer.ReportPair("Short", "v1");
  f.writer.ReportPair(std::string(45, 'L'), "v2");
  f.writer.ReportHeading("Cap", "Sub");
  // Italic is switched on and off around a single line; the lines before it must stay upright.
  f.writer.SetReportItalic(true);
  f.writer.ReportLine("slanted");
  f.writer.SetReportItalic(false);
  f.writer.ReportPageBreak();
  f.writer.ReportBoldLine("strong");
  f.writer.EndReport();

  ASSERT_EQ(f.printer.documents().size(), 1u);
  const PrintedDocument& doc = f.printer.documents()[0];
  ASSERT_EQ(doc.pages.size(), 2u);
  std::vector<PrintedLineView> first = Lines(doc.pages[0]);
  const std::vector<PrintedLineView> expected = {
      {"plain", 9, false, false},
      {"Short" + std::string(35, ' ') + "v1", 9, false, false},  // value at half the width
      {std::string(45, 'L') + "   v2", 9, false, false},        // past half: three blanks
      {"", 9, false, false},
      {"Cap" + std::string(37, ' ') + "Sub", 13, true, false},  // headings 4 points larger
      {"", 9, false, false},
      {"slanted", 9, false, true},
  };
  ASSERT_EQ(first.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(first[i].text, expected[i].text) << "line " << i;
    EXPECT_EQ(first[i].size, expected[i].size) << "line " << i;
    EXPECT_EQ(first[i].bold, expected[i].bold) << "line " << i;
    EXPECT_EQ(first[i].italic, expected[i].italic) << "line " << i;
  }
  // The table saw just the first run of the heading line, so this makes sure the enlarged size
  // holds for the second run as well.
  EXPECT_EQ(doc.pages[0].lines[4].runs[1].font.size, 13);
  std::vector<PrintedLineView> second = Lines(doc.pages[1]);
  // The page break moves the rest to page two: the bold line, two empty lines and the footer.
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0].text, "strong");
  EXPECT_TRUE(second[0].bold);
  EXPECT_EQ(second[3].text, kFooter);
  EXPECT_TRUE(second[3].italic);
  // The footer is printed in italic, and the printer must not be left that way after the report.
  EXPECT_FALSE(f.printer.font().italic);
}

TEST(PrinterOutput, PrinterFontBoldAndItalicStayOn) {
  OutputFixture f;
  f.writer.SetPrinterFont({"Arial", 11, true, true});
  f.writer.SetOutputType(kOutputPrinter);
  f.writer.BeginReport();
  // Turning the report's own bold and italic off must not cancel those that belong to the chosen
  // printer font.
  f.writer.SetReportBold(false);
  f.writer.SetReportItalic(false);
  f.writer.ReportLine("text");
  f.writer.EndReport();
  const PrintedRun& run = f.printer.documents()[0].pages[0].lines[0].runs[0];
  EXPECT_EQ(run.font.name, "Arial");
  EXPECT_EQ(run.font.size, 11);
  EXPECT_TRUE(run.font.bold);
  EXPECT_TRUE(run.font.italic);
}

TEST(PrinterOutput, RefusedFontIsIgnored) {
  OutputFixture f;
  // The refusal is arranged before the report starts; the text must still be printed, and without
  // a message.
  f.printer.RefuseFont("No Such Font");
  f.writer.SetPrinterFont({"No Such Font", 12, false, false});
  f.writer.SetOutputType(kOutputPrinter);
  f.writer.BeginReport();
  f.writer.ReportLine("text");
  f.writer.EndReport();
  EXPECT_EQ(f.printer.documents()[0].pages[0].lines[0].Text(), "text");
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

}  // namespace
}  // namespace qm::test
