/*
 * Checks plain text output and Write documents, the two file types whose text carries no
 * formatting from the report. The text tests send one small report to a new file, an existing
 * file, a stream and a folder that does not exist, and expect the same text wherever it ends up in
 * a file or stream. The Write tests first pin the bytes made by BuildWriteDocument, then use that
 * function to state what whole reports must give.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "output/write_file.h"
#include "output_fixture.h"

namespace qm::test {
namespace {

// Headings and pairs are split by a tab, and the heading text keeps its outer blanks. Bold, italic
// and the page break leave no trace; the two empty lines belong to the footer.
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
  f.t.fs.AddFile("C:\\OUT\\R.TXT", "old report\r\n");
  f.ToFile(kFileText, "C:\\OUT\\R.TXT");
  f.SmallReport();
  f.SmallReport();
  // Reports follow the old content directly, with nothing added between them.
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.TXT").bytes,
            "old report\r\n" + kSmallReportText + kSmallReportText);
}

TEST(TextFileOutput, StreamGetsTheBytesOfANewFile) {
  OutputFixture f;
  std::ostringstream out;
  f.writer.SetOutputStream(&out);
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

  // The fixture creates C:\OUT but not this folder, so opening the file fails when the report
  // starts.
  f.ToFile(kFileText, "C:\\MISSING\\R.TXT");
  f.writer.BeginReport();
  f.writer.ReportLine("body");
  f.writer.EndReport();

  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.messages()[0].text, "Error opening output file. Redirecting to display.");
  EXPECT_EQ(f.t.dialogs.messages()[0].title, "Path not found");
  EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
  // The target itself has changed, so the failed file is not tried again by a later report.
  EXPECT_EQ(f.writer.GetOutputType(), kOutputDisplay);
  EXPECT_EQ(f.writer.Display(1).text, Crlf("body\n\n\n" + std::string(kFooter) + "\n"));
}

TEST(TextFileOutput, OpenFailureWithARedirectStreamGoesThereAsText) {
  // Rich text is included because the redirected report must be plain text whatever file type was
  // chosen.
  for (int fileType : {kFileText, kFileRichText}) {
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
    // Unlike the redirection to the display, this one leaves the target as it was.
    EXPECT_EQ(f.writer.GetOutputType(), kOutputFile);
  }
}

TEST(WriteFileOutput, DocumentBytes) {
  // Header, one text page, the character and paragraph pages and the font names.
  const std::string doc = BuildWriteDocument("AB\r\n");
  auto hex = [](std::string_view bytes) {
    std::string out;
    // The unsigned type keeps bytes from 80 upwards from becoming negative indexes into the
    // digits.
    for (unsigned char c : bytes) out += "0123456789ABCDEF"[c >> 4], out += "0123456789ABCDEF"[c & 15];
    return out;
  };
  // Each byte is two hex digits, so n zero bytes need twice n characters.
  auto z = [](int n) { return std::string(static_cast<size_t>(n) * 2, '0'); };
  auto blanks = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "20";
    return s;
  };
  ASSERT_EQ(doc.size(), 5u * 128);
  // The numbers are stored low byte first: 84000000 is 132, the 128 bytes of the header plus 4 of
  // text. The 0500 near the end is the count of 128-byte pages.
  EXPECT_EQ(hex(doc.substr(0, 128)),
            "31BE000000AB" + z(8) + "84000000" + "0300" + "0400040004000400" "0400" + z(66) +
                "0500" + z(30));
  // The text page is filled up with blanks, 124 after the 4 bytes of text.
  EXPECT_EQ(doc.substr(128, 128), "AB\r\n" + std::string(124, ' '));
  EXPECT_EQ(hex(doc.substr(256, 128)), "80000000" "84000000" "7700" + blanks(112) + "0500052800" "01");
  EXPECT_EQ(hex(doc.substr(384, 128)),
            "80000000" "84000000" "2D00" + blanks(39) + "4F" + z(10) + "F000" + z(10) +
                "B7110000" "A6250000" + z(47) + "01");
  EXPECT_EQ(hex(doc.substr(512, 128)),
            "800000" "070020" + hex("Arial") + "00" "090000" + hex("Bahamas") + "00" + z(105));
}

// Four pages are needed besides the text, which takes one page for every 128 bytes begun: 128
// bytes give 5 pages, 129 give 6. Lengths on both sides of each boundary catch a page too many or
// too few.
TEST(WriteFileOutput, PageCountsFollowTheTextLength) {
  struct Case {
    size_t length;
    int pnMac;
  } cases[] = {{1, 5}, {128, 5}, {129, 6}, {256, 6}, {257, 7}};
  for (const Case& c : cases) {
    const std::string doc = BuildWriteDocument(std::string(c.length, 'x'));
    SCOPED_TRACE("text of " + std::to_string(c.length));
    EXPECT_EQ(doc.size(), static_cast<size_t>(c.pnMac) * 128);
    EXPECT_EQ(static_cast<unsigned char>(doc[96]), c.pnMac);
    EXPECT_EQ(static_cast<unsigned char>(doc[18]), c.pnMac - 2);
    EXPECT_EQ(static_cast<unsigned char>(doc[28]), c.pnMac - 1);
    const size_t fcMac = 128 + c.length;
    // Two bytes are needed once the sum passes 255: a text of 257 gives 385, stored as 129 and 1.
    EXPECT_EQ(static_cast<unsigned char>(doc[14]) + 256 * static_cast<unsigned char>(doc[15]), fcMac);
  }
}

TEST(WriteFileOutput, ReportIsTheDisplayTextAndOverwritesTheFile) {
  OutputFixture f;
  // The old file is longer than the new document of 640 bytes, so leftovers at its end would show.
  f.t.fs.AddFile("C:\\OUT\\R.WRI", std::string(5000, 'z'));
  f.ToFile(kFileWrite, "C:\\OUT\\R.WRI");
  f.writer.BeginReport();
  f.writer.ReportPair("Label", "value");
  f.writer.EndReport();
  const std::string text = Crlf("Label\tvalue\n\n\n" + std::string(kFooter) + "\n");
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.WRI").bytes, BuildWriteDocument(text));
}

TEST(WriteFileOutput, JoinedReportsMakeOneDocumentInOrder) {
  OutputFixture f;
  f.writer.SetJoinWriteReports(true);
  // The file is set again before each report, so joining has to depend on the name being the same,
  // not on the name being left alone.
  auto report = [&](const std::string& file, const char* line) {
    f.ToFile(kFileWrite, file);
    f.writer.BeginReport();
    f.writer.ReportLine(line);
    f.writer.EndReport();
  };
  const std::string footer = Crlf("\n\n" + std::string(kFooter) + "\n");
  report("C:\\OUT\\R.WRI", "first");
  report("C:\\OUT\\R.WRI", "second");
  // The second report rewrites the file as one document holding both texts, each with its footer;
  // appending the bytes would give two documents in one file.
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.WRI").bytes,
            BuildWriteDocument("first\r\n" + footer + "second\r\n" + footer));
  // Another file starts a document of its own.
  report("C:\\OUT\\S.WRI", "third");
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\S.WRI").bytes, BuildWriteDocument("third\r\n" + footer));
}

TEST(WriteFileOutput, LongReportIsTruncatedLikeTheDisplay) {
  OutputFixture f;
  f.ToFile(kFileWrite, "C:\\OUT\\R.WRI");
  f.writer.BeginReport();
  // The lines come to 40000 characters with their CR LF, more than the display text holds.
  for (int i = 0; i < 400; ++i) f.writer.ReportLine(std::string(98, 'w'));
  f.writer.EndReport();
  const std::string text = std::string(f.writer.DisplayBuffer());
  // The mark is the last thing in the text, 11 characters and CR LF, so no footer follows it.
  EXPECT_EQ(text.substr(text.size() - 13), "<truncated>\r\n");
  // The expected document is built from the display buffer, which ties the file to the same cut.
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.WRI").bytes, BuildWriteDocument(text));
}

}  // namespace
}  // namespace qm::test
