/*
 * Feeds short Basic texts to the source file parser and checks what it leaves behind: file
 * records, procedure records and running totals. Most tests build the text with Lines and hand it
 * to ParseText, which returns the index of the file record; two call the parsing functions
 * directly to control the file or the stop flag. Records are numbered from 1, and in a file with
 * code the declarations section takes the first procedure record, so the first real procedure in a
 * fresh context is number 2.
 */
#include "parser/source_file_parser.h"

#include <gtest/gtest.h>

#include <atomic>

#include "parse_fixture.h"
#include "parser/parsed_file.h"

namespace qm {
namespace {

using test::Lines;
using test::ParseText;
using test::ProcNamed;
using test::TestContext;

TEST(SourceFileParser, LineCountsAndStartLines) {
  TestContext t;
  int file = ParseText(t, "C:\\P\\M.BAS",
                       Lines({"Dim a As Integer", "Dim b", "Sub A()", "  x = 1", "End Sub"}));
  const Context& ctx = t.ctx;
  ASSERT_EQ(ctx.procs.Count(), 2);
  EXPECT_EQ(ctx.files[file].DeclProc, 1);
  EXPECT_EQ(ctx.files[file].CodeLines, 5);
  EXPECT_EQ(ctx.procs[1].Name, "(declarations)");
  EXPECT_TRUE(ctx.procs[1].IsDeclarations);
  EXPECT_EQ(ctx.procs[1].StartLine, 0);
  EXPECT_EQ(ctx.procs[1].LineCount, 3);  // includes the header line
  EXPECT_EQ(ctx.procs[2].Name, "A");
  EXPECT_EQ(ctx.procs[2].StartLine, 3);
  EXPECT_EQ(ctx.procs[2].LineCount, 2);
  EXPECT_EQ(ctx.procs[2].FileIndex, file);
}

TEST(SourceFileParser, LineCountsAtTheEdges) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, int>> startAndCount;  // name and line count
  } cases[] = {
      {"only declarations", Lines({"Dim a", "Dim b", "Const c = 1"}), {{"(declarations)", 3}}},
      {"last procedure without End", Lines({"Sub A()", "x = 1", "y = 2"}),
       {{"(declarations)", 1}, {"A", 2}}},
      // "End Property" closes a property like "End Sub" closes a sub.
      {"property followed by a sub",
       Lines({"Property Get Amount() As Long", "  Amount = m", "End Property", "Sub Other()",
              "End Sub"}),
       {{"(declarations)", 1}, {"Amount", 2}, {"Other", 1}}},
      // Both orders of "Static" and "Private" open a procedure.
      {"private static sub",
       Lines({"Sub A()", "End Sub", "Private Static Sub X()", "  y = 1", "End Sub"}),
       {{"(declarations)", 1}, {"A", 1}, {"X", 2}}},
  };
  for (const auto& c : cases) {
    TestContext t;
    ParseText(t, "C:\\P\\M.BAS", c.text);
    // A wrong number of procedures stops the test here, before the loop reads a record that may
    // not exist.
    ASSERT_EQ(t.ctx.procs.Count(), static_cast<int>(c.startAndCount.size())) << c.name;
    for (size_t i = 0; i < c.startAndCount.size(); ++i) {
      const ProcRecord& p = t.ctx.procs[static_cast<int>(i) + 1];
      EXPECT_EQ(p.Name, c.startAndCount[i].first) << c.name;
      EXPECT_EQ(p.LineCount, c.startAndCount[i].second) << c.name << ": " << p.Name;
    }
  }
}

TEST(SourceFileParser, PrivateStaticHeadersArePrivateProcedures) {
  TestContext t;
  ParseText(t, "C:\\P\\M.BAS",
            Lines({"Private Static Sub X()", "End Sub", "Private Static Function Y%(a)",
                   "End Function"}));
  int x = ProcNamed(t.ctx, "X");
  int y = ProcNamed(t.ctx, "Y");
  ASSERT_GT(x, 0);
  ASSERT_GT(y, 0);
  EXPECT_FALSE(t.ctx.procs[x].IsPublic);
  EXPECT_FALSE(t.ctx.procs[x].IsFunction);
  EXPECT_FALSE(t.ctx.procs[y].IsPublic);
  EXPECT_TRUE(t.ctx.procs[y].IsFunction);
  EXPECT_EQ(t.ctx.procs[y].StartLine, 3);
}

// File positions: a procedure starts at the comment lines directly above its header,
// or at the header itself when a blank line (or code) separates them.
TEST(SourceFileParser, CommentBlockFilePositions) {
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    std::string text;
    for (const char* line : {"Option Explicit", "", "' first", "  ' second", "Sub A()",
                             "End Sub", "' lone", "", "Sub B()", "End Sub", "' about C",
                             "Sub C()", "End Sub"})
      text += std::string(line) + eol;
    // find counts from 0 and FilePos from 1, so Option Explicit at offset 0 gives position 1.
    // Searching the joined text keeps the expected value right for one-byte and two-byte line ends
    // alike.
    auto at = [&](const char* s) { return static_cast<std::int32_t>(text.find(s) + 1); };
    TestContext t;
    int file = ParseText(t, "C:\\P\\M.BAS", text);
    const Context& ctx = t.ctx;
    SCOPED_TRACE(eol[0] == '\r' ? (eol[1] ? "CR LF" : "CR") : "LF");
    EXPECT_EQ(ctx.files[file].CodeLines, 13);
    EXPECT_TRUE(ctx.files[file].HasOptionExplicit);
    EXPECT_EQ(ctx.procs[1].FilePos, 1);
    // Both comment lines belong to A, the indented one too, so the position is that of the upper
    // one.
    EXPECT_EQ(ctx.procs[ProcNamed(ctx, "A")].FilePos, at("' first"));
    EXPECT_EQ(ctx.procs[ProcNamed(ctx, "B")].FilePos, at("Sub B"));
    EXPECT_EQ(ctx.procs[ProcNamed(ctx, "C")].FilePos, at("' about C"));
    EXPECT_EQ(ctx.procs[ProcNamed(ctx, "C")].StartLine, 12);
    EXPECT_EQ(ctx.status.TotalSourceBytes, static_cast<std::int64_t>(text.size()));
    EXPECT_EQ(ctx.status.TotalSourceLines, 13);
  }
}

TEST(SourceFileParser, TotalsGrowOverFiles) {
  TestContext t;
  std::string a = Lines({"Dim a", "Dim b"});
  std::string b = Lines({"Sub S()", "End Sub", ""});
  ParseText(t, "C:\\P\\A.BAS", a);
  ParseText(t, "C:\\P\\B.BAS", b);
  EXPECT_EQ(t.ctx.status.TotalSourceBytes, static_cast<std::int64_t>(a.size() + b.size()));
  EXPECT_EQ(t.ctx.status.TotalSourceLines, 5);
  EXPECT_EQ(t.ctx.files[2].DeclProc, 2);  // procedures of one file are consecutive
  EXPECT_EQ(t.ctx.procs[3].FileIndex, 2);
}

// Sets the stop request when the line loop has let events run a given number of times.
class StopAfter final : public EventPump {
 public:
  StopAfter(Context& ctx, int calls) : ctx_(ctx), left_(calls) {}
  void ProcessEvents() override {
    // Equality makes the request on one call alone: with 3 the counter goes 2, 1, 0 and the third
    // call sets the flag. A start value of 0 would step past zero.
    if (--left_ == 0) ctx_.status.StopRequested = true;
  }

 private:
  Context& ctx_;
  int left_;
};

TEST(SourceFileParser, StopRequestEndsTheLoopAfterTheCurrentLine) {
  TestContext t;
  StopAfter pump(t.ctx, 3);  // the first pass, then lines 1 and 2
  t.ctx.svc.events = &pump;
  int file = ParseText(t, "C:\\P\\M.BAS", Lines({"Dim a", "Dim b", "Dim c", "Dim d"}));
  EXPECT_EQ(t.ctx.files[file].CodeLines, 2);
  EXPECT_EQ(t.ctx.procs[1].LineCount, 2);  // the last procedure's count is completed
  EXPECT_EQ(t.ctx.status.TotalSourceLines, 2);
}

// A worker's parse sees no Stop button: the flag its scheduler sets when the analysis
// is stopped ends it instead, so that the stopped analysis need not wait for it.
TEST(SourceFileParser, AnAbandonedParseEndsAfterTheCurrentLine) {
  TestContext t;
  FileRecord file;
  file.Name = "C:\\P\\M.BAS";
  const std::string text = Lines({"Dim a", "Sub P ()", "End Sub"});
  for (bool abandon : {false, true}) {
    std::atomic<bool> abandoned{abandon};
    // The callback takes the place of reading the disk, so the record's name needs no file behind
    // it.
    ParsedFile parsed = ParseFileApart(t.ctx.project, t.ctx.run.codePage, file,
                                       [&] { return ReadResult{true, text, ""}; }, {nullptr, nullptr, &abandoned});
    // The flag is set before the parse begins, so the abandoned run counts no line, while the
    // other counts all three.
    EXPECT_EQ(parsed.file.CodeLines, abandon ? 0 : 3) << abandon;
  }
}

TEST(SourceFileParser, UnreadableOrForeignFilesGetNoCode) {
  TestContext t;
  t.fs.AddDirectory("C:\\P\\DIR.BAS");
  int missing = test::AddSourceFile(t, "C:\\P\\X.BAS", "");
  // Renaming the record after it was added leaves it pointing to a path with no file behind it.
  t.ctx.files[missing].Name = "C:\\P\\GONE.BAS";
  FileRecord dir;
  dir.Name = "C:\\P\\DIR.BAS";
  t.ctx.files.Append(dir);
  int directory = t.ctx.files.Count();
  int library = test::AddSourceFile(t, "C:\\P\\LIB.DLL", "Sub NotParsed()\r\n");
  int empty = test::AddSourceFile(t, "C:\\P\\EMPTY.BAS", "");
  int binary = test::AddSourceFile(t, "C:\\P\\BIN.BAS", "\xFC\x05\x02Sub X()\r\n");
  // Begin Form has no End, so the description runs to the end of the text and Sub X() is not taken
  // for a procedure.
  int endless = test::AddSourceFile(t, "C:\\P\\OPEN.FRM",
                                    Lines({"VERSION 2.00", "Begin Form F", "Sub X()"}));
  for (int file : {missing, directory, library, empty, binary, endless})
    ParseSourceFile(t.ctx, file);

  for (int file : {missing, directory, empty, binary, endless}) {
    SCOPED_TRACE(t.ctx.files[file].Name);
    EXPECT_TRUE(t.ctx.files[file].IsBasic);
    EXPECT_EQ(t.ctx.files[file].DeclProc, 0);
    EXPECT_EQ(t.ctx.files[file].CodeLines, 0);
  }
  EXPECT_FALSE(t.ctx.files[library].IsBasic);
  EXPECT_TRUE(t.ctx.files[binary].IsBinary);
  EXPECT_EQ(t.ctx.procs.Count(), 0);
  // Only text files that were read count; a form whose description never ends was read.
  std::string endlessText = Lines({"VERSION 2.00", "Begin Form F", "Sub X()"});
  EXPECT_EQ(t.ctx.status.TotalSourceBytes, static_cast<std::int64_t>(endlessText.size()));
}

TEST(SourceFileParser, StrangeBytesAndHugeLines) {
  TestContext t;
  std::string nul(1000, '\0');
  std::string huge(1 << 20, 'a');
  // A NUL in the first line would make the file binary; later ones are read through.
  std::string text = "Option Explicit\r\n" + std::string("Sub A\0()\r\n", 10) + nul + "\r\nEnd Sub\r\n";
  text += "Dim big(" + huge + ") As Long\r\n";
  // The string assigned to t has no closing quote and must end with its line; otherwise End Sub
  // would be swallowed and B's count of 3 would be wrong.
  text += "Sub B()\r\n  s = \"" + huge + "\" ' x\r\n  t = \"" + huge + "\r\nEnd Sub\r\n";
  std::string params = "Sub Wide(";
  for (int i = 0; i < 200000; ++i) params += "p" + std::to_string(i % 10) + ", ";
  text += params + "q)\r\nEnd Sub\r\n";
  int file = ParseText(t, "C:\\P\\M.BAS", text);

  EXPECT_EQ(t.ctx.files[file].CodeLines, 11);
  ASSERT_GT(ProcNamed(t.ctx, "A"), 0);
  EXPECT_EQ(t.ctx.procs[ProcNamed(t.ctx, "A")].LineCount, 2);
  ASSERT_GT(ProcNamed(t.ctx, "B"), 0);
  EXPECT_EQ(t.ctx.procs[ProcNamed(t.ctx, "B")].LineCount, 3);
  ASSERT_GT(ProcNamed(t.ctx, "Wide"), 0);
}

}  // namespace
}  // namespace qm
