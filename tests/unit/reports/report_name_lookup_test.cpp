/*
 * Checks how a procedure or file named as text is turned into its index. The tests fill a fixture
 * with files and procedures, keep the indexes that it returns, and run the lookup on the fixture's
 * context. A lookup answers with a status, with the index when it is Found, and with a list of
 * choices when the text fits several entries or nearly fits some. Files are added before their
 * procedures, because a procedure is added under its file's index.
 */
#include "reports/report_name_lookup.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace qm::test {
namespace {

TEST(ProcedureLookup, FindsByModuleNameTitleOrUniqueName) {
  ReportFixture f;
  int main = f.File("C:\\VB\\MAIN.BAS", "Module1");
  int form = f.File("C:\\VB\\FORM1.FRM", "Form1");
  f.Declarations(main);
  int start = f.Proc(main, "Start");
  int mainInit = f.Proc(main, "Init");
  int get = f.Proc(main, "Amount", true, true, kPropertyGet);
  int let = f.Proc(main, "Amount", true, false, kPropertyLet);
  f.Declarations(form);
  int formInit = f.Proc(form, "Init");

  // A qualifier may hold a dot itself: "main.bas.Init" means procedure "Init" in file "main.bas".
  // The bracketed kind is what separates the two "Amount" procedures of one module.
  const struct Case { const char* text; int index; } found[] = {
      {"Start", start},
      {"start", start},
      {"Module1.Init", mainInit},
      {"MAIN.Init", mainInit},
      {"main.bas.Init", mainInit},
      {"Form1.Init", formInit},
      {"Amount [Property Get]", get},
      {"Module1.Amount [property let]", let},
      {"  Start  ", start},
  };
  for (const Case& c : found) {
    NameLookup r = FindProcedureByCliName(f.t.ctx, c.text);
    EXPECT_EQ(r.status, NameLookup::Status::Found) << c.text;
    EXPECT_EQ(r.index, c.index) << c.text;
  }

  // Choices for an unknown name ignore the qualifier: "Form1.Ini" also offers "Module1.Init".
  const struct Choices { const char* text; NameLookup::Status status; std::vector<std::string> choices; } others[] = {
      {"Init", NameLookup::Status::Ambiguous, {"Module1.Init", "Form1.Init"}},
      {"Amount", NameLookup::Status::Ambiguous,
       {"Module1.Amount [Property Get]", "Module1.Amount [Property Let]"}},
      {"Form1.Ini", NameLookup::Status::Unknown, {"Module1.Init", "Form1.Init"}},
      {"Nothing", NameLookup::Status::Unknown, {}},
  };
  for (const Choices& c : others) {
    NameLookup r = FindProcedureByCliName(f.t.ctx, c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.choices, c.choices) << c.text;
  }
}

TEST(FileLookup, FindsByDisplayNameFileNameOrPath) {
  ReportFixture f;
  int main = f.File("C:\\VB\\MAIN.BAS", "Module1");
  // Without a display name, the two UTIL.BAS files can only be told apart by path, so the choices
  // below are full paths.
  f.File("C:\\VB\\UTIL.BAS");
  int otherUtil = f.File("C:\\VB\\OLD\\UTIL.BAS");
  EXPECT_EQ(FindFileByCliName(f.t.ctx, "module1").index, main);
  EXPECT_EQ(FindFileByCliName(f.t.ctx, "main.bas").index, main);
  EXPECT_EQ(FindFileByCliName(f.t.ctx, "MAIN").index, main);
  EXPECT_EQ(FindFileByCliName(f.t.ctx, "c:\\vb\\old\\util.bas").index, otherUtil);
  NameLookup twice = FindFileByCliName(f.t.ctx, "util.bas");
  EXPECT_EQ(twice.status, NameLookup::Status::Ambiguous);
  EXPECT_EQ(twice.choices, (std::vector<std::string>{"C:\\VB\\UTIL.BAS", "C:\\VB\\OLD\\UTIL.BAS"}));
}

// Under 932 "陰" (89 41) and "餌" (89 61) are two names, and "ァ" (83 40) holds no "@".
TEST(ProcedureLookup, TwinNamesOfADoubleByteCodePageAreTwoNames) {
  ReportFixture f;
  f.t.ctx.run.codePage = CodePage(932);
  int main = f.File("C:\\VB\\MAIN.BAS", "Module1");
  f.Declarations(main);
  // Lower-casing byte by byte would turn 41 into 61 and make these two names one, so both lookups
  // would be ambiguous.
  int yin = f.Proc(main, "\x89\x41");
  int bait = f.Proc(main, "\x89\x61");
  f.Proc(main, "\x83\x40Total");
  const struct Case { const char* text; NameLookup::Status status; int index; } cases[] = {
      {"\x89\x41", NameLookup::Status::Found, yin},
      {"Module1.\x89\x61", NameLookup::Status::Found, bait},
      {"module1.\x89\x41", NameLookup::Status::Found, yin},
      {"x.@", NameLookup::Status::Unknown, 0},
  };
  for (const Case& c : cases) {
    NameLookup r = FindProcedureByCliName(f.t.ctx, c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.index, c.index) << c.text;
    // A bytewise search for "@" would hit the second byte of "\x83\x40Total" and offer that
    // procedure as a choice.
    if (c.status == NameLookup::Status::Unknown) {
      EXPECT_TRUE(r.choices.empty()) << c.text;
    }
  }
}

}  // namespace
}  // namespace qm::test
