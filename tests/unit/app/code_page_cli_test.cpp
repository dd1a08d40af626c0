// The command line with --codepage: projects from Greek and Japanese Windows, their
// names in JSON and in findings, and the files they name found by their UTF-8 names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
