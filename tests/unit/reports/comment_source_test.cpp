// The procedure list made on several threads (a plain text list in pieces, the other
// targets with their comment blocks read ahead): the same bytes as the list made on one
// thread, whatever the files look like when the report is written.
#include "reports/report_comment_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/host_file_system.h"
#include "reports/list_procedures.h"
#include "report_fixture.h"
#include "unit/platform/temp_folder.h"

namespace qm::test {
namespace {

// Forty Visual Basic 6 modules on drive C: (more than one batch or chunk of files for
// the workers), each with three procedures whose blocks hold comments, attributes,
// continued headers and a comment continued over a line that looks like code, calls
// between them, and a library whose declared procedures are called.
class CommentSourceTest : public ::testing::Test {
 protected:
  static constexpr int kFiles = 40;

  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    host.MapDrive('C', tmp.path());
    f.t.ctx.svc.fs = &host;
    f.t.ctx.project.VbVersion = 6;
    for (int i = 1; i <= kFiles; ++i) {
      const std::string n = std::to_string(i);
      const std::string text =
          "Attribute VB_Name = \"M" + n + "\"\r\n"
          "Option Explicit\r\n"
          "\r\n"
          "' First of M" + n + "\r\n"
          "Public Sub First" + n + "(ByVal a As Long, _\r\n"
          "                  b As String)\r\n"
          "  ' inside first\r\n"
          "End Sub\r\n"
          "' Second of M" + n + " goes on _\r\n"
          "x = looks like code\r\n"
          "Private Function Second" + n + "() As Long\r\n"
          "End Function\r\n"
          "\n"
          "Attribute Third.VB_Description = \"third\"\r"
          "Sub Third" + n + "()\r\n"
          "End Sub\r\n";
      tmp.AddFile("p/m" + n + ".bas", &text);
      const int file = f.File("C:\\P\\M" + n + ".BAS", "M" + n);
      f.Declarations(file, 1);
      for (const auto& [name, start] : {std::pair{"First", "' First"}, std::pair{"Second", "' Second"},
                                         std::pair{"Third", "\nAttribute Third"}}) {
        const int proc = f.Proc(file, name + n);
        f.t.ctx.procs[proc].FilePos = static_cast<std::int32_t>(text.find(start) + 1);
      }
    }
    const int kernel = f.Library("KERNEL");
    const int tick = f.Declared(kernel, "GetTickCount", "Declare Function GetTickCount Lib \"Kernel\" () As Long");
    for (int p = 1; p < tick; ++p) {
      const int callee = p % 7 == 0 ? tick : 1 + (p * 5) % (tick - 1);
      if (!f.t.ctx.procs[p].IsDeclarations && !f.t.ctx.procs[callee].IsDeclarations) f.Call(p, callee);
    }
  }

  std::string ProcedureList(int threads, int fileType = kFileText) {
    f.Clear();
    f.writer.SetFileType(fileType);
    f.t.ctx.run.threads = threads;
    ReportProcedureList(f.t.ctx, f.writer, ListProceduresOptions{});
    return f.Text();
  }

  TempFolder tmp;
  HostFileSystem host{nullptr, "/"};
  ReportFixture f;
};

TEST_F(CommentSourceTest, WorkerThreadsWriteWhatOneThreadWrites) {
  const std::string one = ProcedureList(1);
  for (const char* shown : {"' First of M40\n", "Public Sub First40(ByVal a As Long, _\n",
                            "                  b As String)\n  ' inside first\n",
                            "' Second of M17 goes on _\nx = looks like code\n",
                            "Attribute Third.VB_Description = \"third\"\nSub Third1()\n",
                            "Declare Function GetTickCount Lib \"Kernel\" () As Long\n"})
    EXPECT_NE(one.find(shown), std::string::npos) << shown << "\n" << one;
  EXPECT_EQ(ProcedureList(4), one);
  EXPECT_EQ(ProcedureList(16), one);
  const std::string rtf = ProcedureList(1, kFileRichText);
  EXPECT_NE(rtf.find("' First of M40"), std::string::npos);
  EXPECT_EQ(ProcedureList(4, kFileRichText), rtf);
}

// The files are read when the report is written: a file changed, cut short or removed
// since the analysis gives what reading it then gives, not a crash or the old text.
TEST_F(CommentSourceTest, FilesChangedSinceTheAnalysisAreReadAsTheyAreNow) {
  const std::string changed = "' new text\r\nSub Other()\r\nEnd Sub\r\n' more text\r\n' and more\r\n"
                              "Sub More()\r\n' after\r\n";
  tmp.AddFile("p/m3.bas", &changed);
  const std::string shortened = "' short\r\n";
  tmp.AddFile("p/m20.bas", &shortened);
  std::filesystem::remove(tmp / "p/m21.bas");

  const std::string expected = ProcedureList(1);
  EXPECT_NE(expected.find("Sub More()"), std::string::npos) << expected;
  for (const char* gone : {"' First of M3\n", "' First of M20\n", "' First of M21\n"})
    EXPECT_EQ(expected.find(gone), std::string::npos) << gone << "\n" << expected;
  EXPECT_NE(expected.find("' First of M22\n"), std::string::npos) << expected;
  EXPECT_EQ(ProcedureList(4), expected);
  const std::string rtf = ProcedureList(1, kFileRichText);
  EXPECT_EQ(ProcedureList(4, kFileRichText), rtf);
}

// A block asked for out of the planned order (a file passed, a block never planned) is
// read anew and comes out as it would on its own.
TEST_F(CommentSourceTest, BlocksOutOfThePlanAreReadAnew) {
  CommentSource source;
  std::vector<CommentSource::File> plan;
  for (int file : {1, 2, 3}) {
    CommentSource::File planned{file, f.t.ctx.files[file].Name, {}};
    for (int p = 1; p <= f.t.ctx.ProcCount(); ++p)
      if (f.t.ctx.procs[p].FileIndex == file && !f.t.ctx.procs[p].IsDeclarations)
        planned.blocks.push_back({p, f.t.ctx.procs[p].FilePos, false});
    plan.push_back(planned);
  }
  source.ReadAhead(f.t.ctx, plan, 4);
  f.Clear();
  f.writer.BeginReport();
  // File 2 first, file 1 after it (passed), file 3's second block skipped, then all the
  // rest unplanned.
  std::vector<int> order;
  for (int p = 1; p <= f.t.ctx.ProcCount(); ++p)
    if (!f.t.ctx.procs[p].IsDeclarations) order.push_back(p);
  std::vector<int> asked = {order[3], order[4], order[5], order[0], order[1], order[2], order[6], order[8]};
  for (int p : asked) ReportCommentBlock(f.t.ctx, f.writer, p, f.t.ctx.procs[p].FilePos, &source);
  f.writer.EndReport();
  const std::string got = f.Text();

  f.Clear();
  f.writer.BeginReport();
  for (int p : asked) ReportCommentBlock(f.t.ctx, f.writer, p, f.t.ctx.procs[p].FilePos);
  f.writer.EndReport();
  EXPECT_NE(got.find("' Second of M1 goes on _\n"), std::string::npos) << got;
  EXPECT_EQ(got, f.Text());
}

}  // namespace
}  // namespace qm::test
