// The words of a line as the statement scanner classifies them for both passes.
#include "xref/statement_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xref/name_indexes.h"
#include "xref_fixture.h"

namespace qm {
namespace {

// "word" for a word that names nothing, with ":" and the tags that apply: k keyword,
// L local, N non-local identifier, P procedure, F file, d declared, a assigned.
std::string Describe(const std::vector<ScannedWord>& words) {
  std::string out;
  for (const ScannedWord& w : words) {
    if (!out.empty()) out += ' ';
    out += w.text;
    std::string tags;
    if (w.keyword) tags += 'k';
    if (w.resolved) {
      const char* kinds = "?PFNPL";
      tags += kinds[w.resolved->kind];
    }
    if (w.declared) tags += 'd';
    if (w.assigned) tags += 'a';
    if (!tags.empty()) out += ":" + tags;
  }
  return out;
}

TEST(StatementScanner, ClassifiesTheWordsOfSuccessiveLines) {
  test::XrefProject p;
  p.Form("Form1", "Dim Total As Integer");
  p.Module("Module1",
           "Public count As Integer\n"
           "Sub Main(v As Integer)\n"
           "Dim n As Integer, arr() As Integer\n"
           "End Sub\n"
           "Sub Helper()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  EnsureXrefIndexes(ctx);
  ScopeStack scopes(ctx);
  scopes.Init(p.File("Module1"), p.Proc("Main"));
  StatementScanner scanner(ctx, scopes, p.Proc("Main"));

  struct Case {
    const char* line;
    LineKind kind;
    const char* words;
  } cases[] = {
      {"Sub Main(v As Integer)", LineKind::kHeader, "Sub Main:Pd v:Ld As Integer"},
      {"Dim n As Integer, arr() As Integer", LineKind::kBody, "Dim n:Ld As Integer arr:Ld As Integer"},
      {"n = count + v", LineKind::kBody, "n:La count:N v:L"},
      {"ReDim arr(n)", LineKind::kBody, "ReDim arr:La n:L"},
      {"For n = 1 To count: Helper: Next", LineKind::kBody, "For:k n:La To count:N Helper:P Next:k"},
      {"Set Form1.Total = Nothing", LineKind::kBody, "Set:k Form1:F Total:Na Nothing"},
      {"With Form1", LineKind::kBody, "With:k Form1:F"},
      {".Total = v", LineKind::kBody, ".Total:Na v:L"},
      {"End With", LineKind::kBody, "End:k"},
      {".Total = v", LineKind::kBody, ".Total v:L"},  // the block is closed
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(scanner.ScanLine(c.line, c.kind)), c.words) << c.line;
}

}  // namespace
}  // namespace qm
