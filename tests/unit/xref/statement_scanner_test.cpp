// The words of a line as the statement scanner classifies them for both passes.
#include "xref/statement_scanner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/code_page.h"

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

// Under a double-byte code page the names of two-byte characters are words of their own:
// a trail byte that looks like "\", "_" or a letter neither cuts nor joins them, and
// two names that the Windows-1252 folding would make one stay two.
TEST(StatementScanner, NamesOfTwoByteCharactersUnderEachDoubleByteCodePage) {
  struct Names {
    int codePage;
    const char* proc;   // with trail bytes 5C or 5F where the code page has them
    const char* var;
    const char* twinA;  // only the Windows-1252 folding would make these two one
    const char* twinB;
  } cases[] = {
      {932, "データ表示", "ソ値", "陰", "餌"},
      {936, "数据乗", "乢值", "馈", "唷"},
      {949, "한글표시", "갂", "뉯", "늏"},
      {950, "許功蓋", "資料", "嚏", "遄"},
  };
  for (const Names& n : cases) {
    SCOPED_TRACE(n.codePage);
    const CodePage codePage(n.codePage);
    auto bytes = [&](std::string text) {
      const std::map<std::string, const char*> fields = {
          {"{proc}", n.proc}, {"{var}", n.var}, {"{twinA}", n.twinA}, {"{twinB}", n.twinB}};
      for (const auto& [field, value] : fields)
        for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at))
          text.replace(at, field.size(), value);
      return codePage.FromUtf8(text);
    };
    test::XrefProject p;
    p.Module("Module1", bytes("Public {twinA} As Integer\n"
                              "Sub {proc}({var} As Integer)\n"
                              "Dim {twinB} As Integer, Count As Integer\n"
                              "End Sub"));
    p.ctx().run.codePage = codePage;
    ASSERT_TRUE(p.Analyse());
    Context& ctx = p.ctx();
    const int proc = p.Proc(bytes("{proc}"));
    ASSERT_NE(proc, 0);
    EnsureXrefIndexes(ctx);
    ScopeStack scopes(ctx);
    scopes.Init(p.File("Module1"), proc);
    StatementScanner scanner(ctx, scopes, proc);

    struct Case {
      const char* line;
      LineKind kind;
      const char* words;
    } lines[] = {
        {"Sub {proc}({var} As Integer)", LineKind::kHeader, "Sub {proc}:Pd {var}:Ld As Integer"},
        {"Dim {twinB} As Integer, Count As Integer", LineKind::kBody, "Dim {twinB}:Ld As Integer Count:Ld As Integer"},
        {"{twinB} = {twinA} + {var}: {proc} {var}", LineKind::kBody, "{twinB}:La {twinA}:N {var}:L {proc}:P {var}:L"},
        {"COUNT = count + {twinB}.x", LineKind::kBody, "COUNT:La count:L {twinB}:L x"},
        {"{twinA} = \"{twinB} {var}\"", LineKind::kBody, "{twinA}:Na"},
    };
    for (const Case& c : lines)
      EXPECT_EQ(Describe(scanner.ScanLine(bytes(c.line), c.kind)), bytes(c.words)) << c.line;
  }
}

}  // namespace
}  // namespace qm
