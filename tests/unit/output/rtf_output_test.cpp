/*
 * Checks the Rich Text files the writer produces, byte for byte where the whole document matters.
 * New documents are compared with golden texts, built from a shared start and ending around the
 * body. Further reports to the same file must be spliced in before the closing brace of the
 * document, and a file without a usable one is left untouched. Golden texts use LF and pass
 * through Crlf before the comparison.
 */
#include <gtest/gtest.h>

#include "output/rtf_text.h"
#include "output_fixture.h"

namespace qm::test {
namespace {

// The first brace opens the document and stays open here; the last brace of Ending closes it.
const std::string kHeaderStart = R"({\rtf1\ansi\deff1\deftab720
{\fonttbl
  {\f1\froman Times New Roman;}
  {\f2\fdecor Courier New;}
  {\f3\froman Times New Roman;}
}
\pard\tx5680
)";

// Two empty paragraphs, then the footer in an italic group of its own. Of the final two braces,
// the first closes the current style group and the second the document.
std::string Ending() {
  return "\\par\n\\par\n{\\i \n" + std::string(kFooter) + "\\par\n}\n\\par\n}}\n";
}

TEST(RtfOutput, NewDocumentWithoutWordStyles) {
  OutputFixture f;
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
  f.SmallReport();
  // Without Word styles the style sheet group is empty and each group spells out its formatting;
  // bold is a group nested in the normal one. The raw string is interrupted for \xE9 because
  // escapes are not processed inside it, and the accented letter is expected as that single byte.
  std::string expected = kHeaderStart + R"({
}
{\widctlpar \f1\fs24 \fi-284\li284
\qc\sb240\sa240\keepn \b\f1\fs36\kerning28 \fi-284\li284
Project: DEMO.VBP\par
}
{\par \qc\sb60\sa240\keepn \b\f1\fs48\kerning28 \fi-284\li284
Procedure list\par
}
{\widctlpar \f1\fs24 \fi-284\li284
}
{\qc\sb240\sa240\keepn \b\f1\fs36\kerning28 \fi-284\li284
Module\par
MAIN.BAS\par
}
{\widctlpar \f1\fs24 \fi-284\li284
Lines\tab 12\par
a \\ \{b\} )" "\xE9" R"(\par
{\b 
Bold\par
}
}
{\f2\fs24 \fi-284\li284
{\i 
' comment\par
}
}
{\widctlpar \f1\fs24 \fi-284\li284
\page 
)" + Ending();
  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\R.RTF"), Crlf(expected));
}

TEST(RtfOutput, NewDocumentWithWordStyles) {
  OutputFixture f;
  f.writer.SetUseWordStyles(true);
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
  f.SmallReport();
  // With Word styles the groups name \s1 to \s4 as well. A bold line is now a paragraph style, so
  // it closes the normal group and a new one opens after it; the comment line closes that at once,
  // which leaves an empty group in the expected text.
  std::string expected = kHeaderStart + R"({\stylesheet
{\widctlpar \f1\fs24 \fi-284\li284 \snext0 Normal;}
{\s1\qc\sb60\sa240\keepn \b\f1\fs48\kerning28 \fi-284\li284 \sbasedon0\snext0 heading 1;}
{\s2\qc\sb240\sa240\keepn \b\f1\fs36\kerning28 \fi-284\li284 \sbasedon0\snext0 heading 2;}
{\s3\keepn \b\f1\fs24 \fi-284\li284 \sbasedon0\snext0 heading 3;}
{\s4\f2\fs24 \fi-284\li284 \sbasedon0\snext0 Fixed;}
}
{
}
{\widctlpar \f1\fs24 \fi-284\li284
\qc\sb240\sa240\keepn \b\f1\fs36\kerning28 \fi-284\li284
Project: DEMO.VBP\par
}
{\s1\qc\sb60\sa240\keepn \b\f1\fs48\kerning28 \fi-284\li284
Procedure list\par
}
{\widctlpar \f1\fs24 \fi-284\li284
}
{\s2\qc\sb240\sa240\keepn \b\f1\fs36\kerning28 \fi-284\li284
Module\par
MAIN.BAS\par
}
{\widctlpar \f1\fs24 \fi-284\li284
Lines\tab 12\par
a \\ \{b\} )" "\xE9" R"(\par
}
{\s3\keepn \b\f1\fs24 \fi-284\li284
Bold\par
}
{\widctlpar \f1\fs24 \fi-284\li284
}
{\s4\f2\fs24 \fi-284\li284
{\i 
' comment\par
}
}
{\widctlpar \f1\fs24 \fi-284\li284
\page 
)" + Ending();
  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\R.RTF"), Crlf(expected));
}

TEST(RtfOutput, EmptyReportIsStillAWholeDocument) {
  OutputFixture f;
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
  f.writer.BeginReport();
  f.writer.EndReport();
  // BeginReport alone opens the normal group, so the ending has both of its braces matched even
  // with no lines between.
  std::string expected = kHeaderStart + "{\n}\n{\\widctlpar \\f1\\fs24 \\fi-284\\li284\n" + Ending();
  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\R.RTF"), Crlf(expected));
}

TEST(RtfOutput, SecondReportIsAppendedAsANewPage) {
  OutputFixture f;
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
  f.writer.BeginReport();
  f.writer.ReportLine("First");
  f.writer.EndReport();
  // The bytes are copied now, because the next report changes the file.
  const std::string first = f.t.fs.ReadFile("C:\\OUT\\R.RTF").bytes;
  // Pins the tail that the cut below relies on: dropping three bytes removes the document's brace
  // and its CR LF, while the brace of the style group stays.
  ASSERT_EQ(first.substr(first.size() - 10), "\\par\r\n}}\r\n");

  f.writer.BeginReport();
  f.writer.ReportLine("Second");
  f.writer.EndReport();
  // The document's closing brace and its line end give way to the new page.
  std::string expected = first.substr(0, first.size() - 3) +
                         "\\page \r\n{\\widctlpar \\f1\\fs24 \\fi-284\\li284\r\nSecond\\par\r\n" +
                         Crlf(Ending());
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.RTF").bytes, expected);
}

// Returns how many groups remain open at the end, 0 for a balanced text. It looks at the final
// depth alone, so a brace closed too early and reopened later would not show.
int BraceBalance(std::string_view rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    // A backslash takes the next character with it, so \{ and \} in report text do not count as
    // groups.
    if (rtf[i] == '\\') ++i;
    else if (rtf[i] == '{') ++depth;
    else if (rtf[i] == '}') --depth;
  }
  return depth;
}

// These documents do not come from the writer, so the cut has to find the brace itself: blanks and
// line ends after it go too, while the inner brace of {\b x} is kept.
TEST(RtfOutput, AppendingCutsAtTheClosingBrace) {
  struct Case {
    std::string old;
    std::string kept;
  } cases[] = {
      {"{\\rtf1 PRE-EXISTING}", "{\\rtf1 PRE-EXISTING"},
      {"{\\rtf1 {\\b x}}  \r\n\n\t ", "{\\rtf1 {\\b x}"},
      {"{\\rtf1 a}\n", "{\\rtf1 a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old);
    OutputFixture f;
    f.t.fs.AddFile("C:\\OUT\\R.RTF", c.old);
    f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
    f.writer.BeginReport();
    f.writer.ReportLine("New");
    f.writer.EndReport();
    const std::string bytes = f.t.fs.ReadFile("C:\\OUT\\R.RTF").bytes;
    // The 8 is the length of "\page " with its CR LF.
    EXPECT_EQ(bytes.substr(0, c.kept.size() + 8), c.kept + "\\page \r\n");
    EXPECT_NE(bytes.find("New\\par"), std::string::npos);
    EXPECT_EQ(BraceBalance(bytes), 0);
    EXPECT_TRUE(f.t.dialogs.messages().empty());
  }
}

// Each text fails differently: no closing brace, words after the brace, and a closing brace in a
// text that is no Rich Text document.
TEST(RtfOutput, FileThatIsNotADocumentIsLeftAlone) {
  for (std::string old : {"{\\rtf1 no closing brace", "{\\rtf1 x} trailing words",
                          "plain text {in braces}"}) {
    SCOPED_TRACE(old);
    OutputFixture f;
    f.t.fs.AddFile("C:\\OUT\\R.RTF", old);
    f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
    f.writer.BeginReport();
    f.writer.ReportLine("New");
    f.writer.EndReport();
    EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.RTF").bytes, old);
    // Stricter than comparing the bytes, since rewriting the file with the same content would also
    // fail.
    EXPECT_FALSE(f.t.fs.AnythingWritten());
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    EXPECT_EQ(f.t.dialogs.messages()[0].text,
              "/memory/C:\\OUT\\R.RTF is not a Rich Text document ending in its closing brace. "
              "The report is not appended to it.");
    EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
  }
}

TEST(RtfOutput, EmptyExistingFileGetsAWholeDocument) {
  OutputFixture f;
  f.t.fs.AddFile("C:\\OUT\\R.RTF", "");
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF");
  f.writer.BeginReport();
  f.writer.EndReport();
  // A file of zero length counts as new: it gets the full header instead of the refusal message.
  EXPECT_EQ(f.t.fs.ReadFile("C:\\OUT\\R.RTF").bytes.substr(0, 6), "{\\rtf1");
}

TEST(RtfOutput, LargeReportIsWrittenWhole) {
  OutputFixture f;
  f.ToFile(kFileRichText, "C:\\OUT\\BIG.RTF");
  f.writer.BeginReport();
  std::string body;
  for (int i = 0; i < 2000; ++i) {
    std::string line = "line " + std::to_string(i) + " {x}";
    f.writer.ReportLine(line);
    body += RtfText(line) + "\\par\r\n";
  }
  f.writer.EndReport();
  std::string bytes = f.t.fs.ReadFile("C:\\OUT\\BIG.RTF").bytes;
  // The expected text uses the program's own header and escaping functions, so this proves that no
  // line is lost or reordered; the golden texts above pin the escaping.
  EXPECT_EQ(bytes, RtfHeader(false) + body + Crlf(Ending()));
}

// The style sheet above runs from 0 to 4, so 5 and -1 lie just outside it at either end.
TEST(RtfText, StyleCodesOutsideTheTableOnlyClose) {
  EXPECT_EQ(RtfStyle(5, true), "}\r\n");
  EXPECT_EQ(RtfStyle(-1, false), "}\r\n");
}

}  // namespace
}  // namespace qm::test
