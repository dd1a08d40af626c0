// The command line with --codepage: projects from Greek and Japanese Windows, their
// names in JSON and in findings, and the files they name found by their UTF-8 names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>

#include "platform/code_page.h"
#include "unit/app/cli_process.h"

namespace qm::test {
namespace {

using nlohmann::json;

// A Visual Basic 3 project from Greek Windows (code page 1253): CHEM.MAK names the
// module in capitals, "ΧΗΜΙΚΑ.BAS", which is "Χημικά.bas" on disk.
struct GreekProject {
  GreekProject() {
    const std::string module =
        "Sub \xD7\xE7\xEC\xE9\xEA\xDC_Click ()\r\n"  // Sub Χημικά_Click ()
        "    Dim \xFC\xE3\xEA\xEF\xF2 As Integer\r\n"  // Dim όγκος As Integer
        "    \xFC\xE3\xEA\xEF\xF2 = 1\r\n"
        "End Sub\r\n";
    const std::string project = "\xD7\xC7\xCC\xC9\xCA\xC1.BAS\r\n";
    dir.AddFile("\xCE\xA7\xCE\xB7\xCE\xBC\xCE\xB9\xCE\xBA\xCE\xAC.bas", &module);
    file = dir.AddFile("CHEM.MAK", &project);
  }
  TempFolder dir;
  std::string file;
};

// A Visual Basic 4 project from Japanese Windows (code page 932): the module "データ"
// in "データ.BAS", the title "在庫管理". Trail bytes 0x66 and 0x5B look like "f" and "[".
struct JapaneseProject {
  JapaneseProject() {
    const std::string module =
        "Attribute VB_Name = \"\x83\x66\x81\x5B\x83\x5E\"\r\nSub Main ()\r\nEnd Sub\r\n";
    const std::string project =
        "Module=\x83\x66\x81\x5B\x83\x5E; \x83\x66\x81\x5B\x83\x5E.BAS\r\n"
        "Title=\"\x8D\xDD\x8C\xC9\x8A\xC7\x97\x9D\"\r\n";
    dir.AddFile("\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF.bas", &module);
    file = dir.AddFile("ZAIKO.VBP", &project);
  }
  TempFolder dir;
  std::string file;
};

std::string NameOnly(const std::string& dosPath) { return dosPath.substr(dosPath.rfind('\\') + 1); }

TEST(CodePageCli, GreekNamesComeOutInUtf8) {
  GreekProject p;
  CliRun run = RunCli({p.file, "--codepage", "1253", "--json", "--settings", p.dir / "Q.INI"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json doc = json::parse(run.out);
  ASSERT_EQ(doc["files"].size(), 1u);
  EXPECT_EQ(NameOnly(doc["files"][0]["Name"]), "ΧΗΜΙΚΑ.BAS");
  EXPECT_EQ(doc["procedures"][1]["Name"], "Χημικά_Click");
  EXPECT_EQ(doc["locals"][0]["Name"], "όγκος");
}

TEST(CodePageCli, JapaneseNamesComeOutInUtf8InJsonAndFindings) {
  JapaneseProject p;
  CliRun run = RunCli({p.file, "--codepage", "932", "--json", "--settings", p.dir / "Q.INI"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json doc = json::parse(run.out);
  EXPECT_EQ(doc["project"]["Title"], "在庫管理");
  ASSERT_EQ(doc["files"].size(), 1u);
  EXPECT_EQ(NameOnly(doc["files"][0]["Name"]), "データ.BAS");
  EXPECT_EQ(doc["files"][0]["ModuleName"], "データ");

  run = RunCli({p.file, "--codepage", "932", "--findings", "gnu", "--settings", p.dir / "Q.INI"});
  EXPECT_NE(run.out.find("データ.bas:1:1: warning: File 'データ.BAS' has no Option Explicit"),
            std::string::npos) << run.out;
}

// A Visual Basic 6 project written under a double-byte code page, from a UTF-8 template
// in which {file}, {proc}, {var}, {control}, {twinA} and {twinB} stand for the case's
// names. The module lies in a folder named {file}; both files are on disk by their
// UTF-8 names.
struct DoubleByteProject {
  struct Names {
    int codePage;
    const char* file;     // where the code page allows it, with a trail byte 0x5C ("\")
    const char* proc;
    const char* var;
    const char* control;
    const char* twinA;    // two names that only the Windows-1252 folding would make one:
    const char* twinB;    // their trail bytes (or lead bytes) differ by 0x20
  };

  explicit DoubleByteProject(const Names& n) : names(n) {
    const std::string form =
        "VERSION 5.00\r\n"
        "Begin VB.Form Form1\r\n"
        "   Caption = \"{proc}\"\r\n"
        "   Begin VB.CommandButton {control}\r\n"
        "   End\r\n"
        "End\r\n"
        "Attribute VB_Name = \"Form1\"\r\n"
        "Private Sub {control}_Click()\r\n"
        "  {proc} \"{twinB}\" ' {twinB} in a comment\r\n"
        "End Sub\r\n";
    const std::string module =
        "Attribute VB_Name = \"Helpers\"\r\n"
        "Public Sub {proc}(ByVal {var} As String)\r\n"
        "  Dim {twinA} As Integer, {twinB} As Integer, Total As Long\r\n"
        "  {twinA} = Len({var})\r\n"
        "  TOTAL = {twinA} + 1\r\n"
        "  total = Total + 1 ' {twinB}\r\n"
        "  Debug.Print \"{twinB} {var}\"\r\n"
        "End Sub\r\n";
    const std::string project =
        "Type=Exe\r\nForm={file}.frm\r\nModule=Helpers; {file}\\lib.bas\r\nName=\"P\"\r\n";
    dir.AddFile(Fill("{file}.frm"), &Written(form));
    dir.AddFile(Fill("{file}/lib.bas"), &Written(module));
    file = dir.AddFile("P.VBP", &Written(project));
  }

  std::string Fill(std::string text) const {
    const std::map<std::string, const char*> fields = {{"{file}", names.file},       {"{proc}", names.proc},
                                                       {"{var}", names.var},         {"{control}", names.control},
                                                       {"{twinA}", names.twinA},     {"{twinB}", names.twinB}};
    for (const auto& [field, value] : fields)
      for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at))
        text.replace(at, field.size(), value);
    return text;
  }
  // The template filled in, in the project's code page.
  const std::string& Written(const std::string& utf8) {
    written.push_back(CodePage(names.codePage).FromUtf8(Fill(utf8)));
    return written.back();
  }

  Names names;
  TempFolder dir;
  std::string file;
  std::vector<std::string> written;
};

json Named(const json& rows, const std::string& name) {
  for (const json& row : rows)
    if (row["Name"] == name) return row;
  return json();
}

TEST(CodePageCli, DoubleByteNamesAreWholeNamesEverywhere) {
  const DoubleByteProject::Names cases[] = {
      {932, "表示", "データ表示", "ソ値", "ボタン", "陰", "餌"},      // 表 95 5C, ソ 83 5C, ー 81 5B
      {936, "乗数", "数据乗", "乢值", "按钮", "馈", "唷"},            // 乗 81 5C, 乢 81 5F; 馈 C0, 唷 E0
      {949, "자료", "한글표시", "갂", "단추", "뉯", "늏"},            // 갂 81 41; 뉯 88 41, 늏 88 61
      {950, "許功", "許功蓋", "資料", "按鈕", "嚏", "遄"},            // 許 B3 5C, 功 A5 5C
  };
  for (const auto& names : cases) {
    SCOPED_TRACE(names.codePage);
    DoubleByteProject p(names);
    CliRun run = RunCli({p.file, "--codepage", std::to_string(names.codePage), "--json", "--settings", p.dir / "Q.INI"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    json doc = json::parse(run.out);

    // Both files are found on disk and read: the backslash of a trail byte splits no path.
    ASSERT_EQ(doc["files"].size(), 2u);
    EXPECT_EQ(NameOnly(doc["files"][0]["Name"]), p.Fill("{file}.FRM"));
    EXPECT_EQ(doc["files"][1]["Name"].get<std::string>().substr(doc["files"][1]["Name"].get<std::string>().size() -
                                                                  p.Fill("{file}\\LIB.BAS").size()),
              p.Fill("{file}\\LIB.BAS"));
    EXPECT_GT(doc["files"][0]["CodeLines"], 0);
    EXPECT_GT(doc["files"][1]["CodeLines"], 0);

    EXPECT_FALSE(Named(doc["controls"], names.control).is_null()) << doc["controls"];
    const json click = Named(doc["procedures"], p.Fill("{control}_Click"));
    const json proc = Named(doc["procedures"], names.proc);
    ASSERT_FALSE(click.is_null()) << doc["procedures"];
    ASSERT_FALSE(proc.is_null()) << doc["procedures"];
    EXPECT_EQ(click["Callees"], json::array({proc["Index"]}));

    // The twins stay two locals; names in comments and strings are no uses; the ASCII
    // name written three ways is one local.
    const json& locals = doc["locals"];
    ASSERT_EQ(locals.size(), 4u) << locals;
    EXPECT_EQ(Named(locals, names.var)["RefCount"], 1);
    EXPECT_EQ(Named(locals, names.twinA)["RefCount"], 1);
    EXPECT_EQ(Named(locals, names.twinA)["AssignCount"], 1);
    EXPECT_EQ(Named(locals, names.twinB)["RefCount"], 0);
    EXPECT_EQ(Named(locals, names.twinB)["AssignCount"], 0);
    EXPECT_EQ(Named(locals, "Total")["AssignCount"], 2);
    EXPECT_EQ(Named(locals, "Total")["RefCount"], 1);
  }
}

// Public procedures whose names only the Windows-1252 folding would make one are called
// apart, though the sorted index of public procedures holds them next to each other.
TEST(CodePageCli, TwinPublicProceduresUnderADoubleByteCodePageAreCalledApart) {
  const std::pair<int, std::pair<const char*, const char*>> cases[] = {
      {932, {"陰", "餌"}}, {936, {"馈", "唷"}}, {949, {"뉯", "늏"}}, {950, {"嚏", "遄"}}};
  for (const auto& [codePageNumber, twins] : cases) {
    SCOPED_TRACE(codePageNumber);
    const CodePage codePage(codePageNumber);
    const std::string a = twins.first, b = twins.second;
    TempFolder dir;
    const std::string first = codePage.FromUtf8("Attribute VB_Name = \"A\"\r\nPublic Sub " + a +
                                                "()\r\nEnd Sub\r\nPublic Sub " + b + "()\r\nEnd Sub\r\n");
    const std::string second = codePage.FromUtf8("Attribute VB_Name = \"B\"\r\nSub Main()\r\n  " + b +
                                                 "\r\nEnd Sub\r\nSub Other()\r\n  " + a + "\r\nEnd Sub\r\n");
    const std::string project = "Type=Exe\r\nModule=A; A.BAS\r\nModule=B; B.BAS\r\n";
    dir.AddFile("A.BAS", &first);
    dir.AddFile("B.BAS", &second);
    const std::string file = dir.AddFile("P.VBP", &project);
    CliRun run = RunCli({file, "--codepage", std::to_string(codePageNumber), "--json", "--settings", dir / "Q.INI"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json procs = json::parse(run.out)["procedures"];
    EXPECT_EQ(Named(procs, "Main")["Callees"], json::array({Named(procs, b)["Index"]})) << procs;
    EXPECT_EQ(Named(procs, "Other")["Callees"], json::array({Named(procs, a)["Index"]})) << procs;
  }
}

// A group "表.vbg" (95 5C: its second byte is a backslash) of the projects "陰.vbp" and
// "餌.vbp", whose names only the Windows-1252 folding makes one: each is chosen by its
// own name.
TEST(CodePageCli, AGroupOfTwinProjectsUnderADoubleByteCodePage) {
  const CodePage japanese(932);
  TempFolder dir;
  auto add = [&](const std::string& utf8Name, const std::string& utf8Text) {
    const std::string bytes = japanese.FromUtf8(utf8Text);
    return dir.AddFile(utf8Name, &bytes);
  };
  add("陰.vbp", "Type=Exe\r\nModule=A; A.BAS\r\n");
  add("餌.vbp", "Type=Exe\r\nModule=B; B.BAS\r\n");
  add("A.BAS", "Attribute VB_Name = \"A\"\r\nSub Main()\r\nEnd Sub\r\n");
  add("B.BAS", "Attribute VB_Name = \"B\"\r\nSub Main()\r\nEnd Sub\r\n");
  const std::string group = add("表.vbg", "VBGROUP 5.0\r\nStartupProject=陰.vbp\r\nProject=餌.vbp\r\n");
  const std::pair<const char*, const char*> cases[] = {{"餌", "B.BAS"}, {"陰.vbp", "A.BAS"}, {"餌.VBP", "B.BAS"}};
  for (const auto& [name, module] : cases) {
    SCOPED_TRACE(name);
    CliRun run = RunCli({group, "--codepage", "932", "--group-project", name, "--json", "--settings", dir / "Q.INI"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json files = json::parse(run.out)["files"];
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(NameOnly(files[0]["Name"]), module);
  }
}

// The name a report asks for comes in UTF-8 and is looked for in the code page; a report
// holds the project's bytes, and a message names the name as it was given.
TEST(CodePageCli, AReportFindsTheNameItIsGivenInTheCodePage) {
  GreekProject p;
  CliRun found = RunCli({p.file, "--codepage", "1253", "--report", "procedure", "Χημικά_Click", "--settings", p.dir / "Q.INI"});
  ASSERT_EQ(found.exitCode, 0) << found.err;
  EXPECT_NE(found.out.find("\xD7\xE7\xEC\xE9\xEA\xDC_Click"), std::string::npos) << found.out;
  CliRun unknown = RunCli({p.file, "--codepage", "1253", "--report", "procedure", "Χημικά_Drop", "--settings", p.dir / "Q.INI"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unknown procedure 'Χημικά_Drop'"), std::string::npos) << unknown.err;
}

TEST(CodePageCli, TheSettingServesWhenTheOptionIsNotGiven) {
  GreekProject p;
  const std::string settings = "[Options]\r\nCodePage=1253\r\n";
  p.dir.AddFile("Q.INI", &settings);
  CliRun run = RunCli({p.file, "--json", "--settings", p.dir / "Q.INI"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(json::parse(run.out)["procedures"][1]["Name"], "Χημικά_Click");
  // Without either, the Greek module is not found under Windows-1252.
  run = RunCli({p.file, "--codepage", "1252", "--json", "--settings", p.dir / "Q.INI"});
  EXPECT_EQ(json::parse(run.out)["procedures"].size(), 0u) << run.out;
}

TEST(CodePageCli, AnUnknownCodePageIsAUsageError) {
  GreekProject p;
  for (const char* value : {"1234", "utf8", "65001"}) {
    CliRun run = RunCli({p.file, "--codepage", value, "--settings", p.dir / "Q.INI"});
    EXPECT_EQ(run.exitCode, 2) << value;
    EXPECT_NE(run.err.find(std::string("--codepage ") + value +
                           ": not a Windows ANSI code page; use one of 874, 932, 936, 949, 950, 1250-1258"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace qm::test
