// The names and types of the records are read file by file while phase 1 enters them,
// and the steps after the loop take them up: the resolver's index and the identifiers'
// module types must answer as when built from the finished tables at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/identifier_table.h"
#include "xref/name_indexes.h"
#include "xref_fixture.h"

namespace qm {
namespace {

using test::XrefProject;

// Twenty locals: more than a procedure's locals that lookups look through one by one.
std::string ManyLocals() {
  std::string body = "Sub Many()\n";
  for (int i = 0; i < 20; ++i) body += "  Dim v" + std::to_string(i) + " As Integer\n";
  return body + "  Dim w As Widget\nEnd Sub\n";
}

// Every lookup of the resolver's indexes for every name of the tables, in scope order.
std::vector<int> IndexAnswers(const Context& ctx) {
  std::vector<std::string> names;
  for (int p = 1; p <= ctx.ProcCount(); ++p) names.push_back(ctx.procs[p].Name);
  for (int i = 1; i <= ctx.idents.Count(); ++i) names.push_back(ctx.idents[i].Name);
  for (int i = 1; i <= ctx.locals.Count(); ++i) names.push_back(ctx.locals[i].Name);
  for (int f = 1; f <= ctx.FileCount(); ++f) names.push_back(ctx.files[f].ModuleName);
  names.push_back("nowhere");
  std::vector<int> out;
  for (const std::string& name : names) {
    const int id = NameIdOf(ctx, name);
    out.push_back(IsKnownNameId(ctx, id));
    out.push_back(FileByModuleNameId(ctx, id));
    out.push_back(GlobalProcedureOfId(ctx, id));
    out.push_back(GlobalIdentifierOfId(ctx, id));
    for (int f = 1; f <= ctx.FileCount(); ++f) {
      out.push_back(FileIdentifierOfId(ctx, f, id));
      for (int p : FileProceduresOfId(ctx, f, id)) out.push_back(p);
      out.push_back(-1);
    }
    for (int p = 1; p <= ctx.ProcCount(); ++p) out.push_back(LocalIdentifierOfId(ctx, p, id));
  }
  return out;
}

std::vector<int> TypeFiles(const Context& ctx) {
  std::vector<int> out;
  for (int i = 1; i <= ctx.idents.Count(); ++i) out.push_back(ctx.idents[i].TypeFile);
  for (int i = 1; i <= ctx.locals.Count(); ++i) out.push_back(ctx.locals[i].TypeFile);
  return out;
}

TEST(NamesEnteredAhead, IndexAndTypesAnswerAsWhenBuiltAtOnce) {
  XrefProject p;
  p.Module("First", "Declare Function Beep Lib \"KERNEL\" (ByVal n As Integer) As Integer\n"
                    "Global Shared As Widget\nDim count As Integer\n" +
                        ManyLocals() + "Sub Few(a As Widget, count)\n  Dim v0 As widget\nEnd Sub")
      .Class("Widget", "Public count As Integer\nSub Few()\n  Dim v0 As Long\n  Dim w As Widget\nEnd Sub\n"
                       "Function Widget() As First\nEnd Function")
      .Module("Second", "Dim w As  Widget \nSub Many(v1 As Integer)\n  Beep 1\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  ASSERT_TRUE(ctx.status.Processed_OK);
  const std::vector<int> types = TypeFiles(ctx);
  ASSERT_NE(types, std::vector<int>(types.size(), 0));  // some types name the class
  const std::vector<int> answers = IndexAnswers(ctx);

  // Outside an analysis nothing was entered ahead: both are made from the tables.
  BuildXrefIndexes(ctx);
  EXPECT_EQ(IndexAnswers(ctx), answers);
  for (IdentRecord& r : ctx.idents) r.TypeFile = 0;
  for (IdentRecord& r : ctx.locals) r.TypeFile = 0;
  SetIdentTypes(ctx);
  EXPECT_EQ(TypeFiles(ctx), types);
}

}  // namespace
}  // namespace qm
