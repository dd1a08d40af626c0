// The findings outputs and baselines over a hand-made set: paths, URIs, suppressions
// and baseline states as each format writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "findings/baseline.h"
#include "findings/finding_paths.h"
#include "findings/gnu_format.h"
#include "findings/json_format.h"
#include "findings/json_text.h"
#include "findings/made_count.h"
#include "findings/sarif_format.h"
#include "output/chunked_text.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

// Builds a finding with fixed places: module "Main" and procedure "Go" are what the SARIF test
// expects back as "Main.Go".
Finding Make(RuleId rule, std::string path, int line, std::string identifier, std::string fp) {
  Finding f;
  f.rule = rule;
  f.hostPath = std::move(path);
  f.line = line;
  f.lineInCode = false;
  f.module = "Main";
  f.procedure = "Go";
  f.identifier = std::move(identifier);
  // The name is read from f.identifier because the parameter has been moved from by now.
  f.message = "Variable '" + f.identifier + "' is never used";
  f.fingerprint = std::move(fp);
  return f;
}

// The tests address these findings by position: 0 lies below the project folder in a path with a
// blank, 1 lies outside it and has a byte beyond ASCII in its name, 2 is suppressed. A new finding
// belongs at the end, and the expected counts change with it.
FindingSet Sample() {
  FindingSet set;
  set.projectFolder = "/w/proj";
  set.projectName = "/w/proj/P.VBP";
  set.findings.push_back(Make(RuleId::kDeadVariable, "/w/proj/sub dir/Main.bas", 4, "x", "f1"));
  set.findings.push_back(Make(RuleId::kDeadParameter, "/w/other/Lib.bas", 9, "p\xE9", "f2"));
  set.findings.push_back(Make(RuleId::kDeadVariable, "/w/proj/Main.bas", 5, "y", "f3"));
  set.findings.back().suppressed = true;
  return set;
}

TEST(FindingPaths, RelativeOnlyBelowTheFolder) {
  struct Case {
    const char* path;
    const char* folder;
    std::optional<std::string> relative;
  } cases[] = {
      {"/a/b/c.bas", "/a/b", "c.bas"},
      {"/a/b/../b/d/c.bas", "/a/b/", "d/c.bas"},
      {"/a/bc/c.bas", "/a/b", std::nullopt},  // a longer name is not below
      {"/x/c.bas", "/a/b", std::nullopt},
      {"/a/b", "/a/b/c", std::nullopt},       // above the folder
      {"/a/b", "/a/b", "."},                  // the folder itself
      {"/a/b/c", "/", "a/b/c"},
      {"/a/b/c", "//", "a/b/c"},
      {"/a//b/./c", "/a/b", "c"},             // not normal: taken apart
      {"/a/b/c/", "/a/b", "c/"},
      {"rel/c.bas", "/a", std::nullopt},      // only absolute paths
  };
  // Paths are compared after they are made normal: "/a/b/../b/d/c.bas" is "/a/b/d/c.bas", which
  // below "/a/b/" leaves "d/c.bas".
  for (const Case& c : cases) EXPECT_EQ(RelativeBelow(c.path, c.folder), c.relative) << c.path << " in " << c.folder;
  // The percent sign has to be escaped as well, as "%25", or "%c" could not be read back from the
  // URI. The flag asks for the closing slash of a folder.
  EXPECT_EQ(FileUri("/a b/%c", true), "file:///a%20b/%25c/");
  EXPECT_EQ(PathOfFileUri("file:///a%20b/%25c"), "/a b/%c");
  EXPECT_EQ(PathOfFileUri("https://a/b"), std::nullopt);
}

TEST(JsonText, EscapesWhereverTheByteFalls) {
  // The literal with \x01 is split before its "e", since a hex escape takes every hex digit that
  // follows. The text with a NUL gives its length, 9, because it would otherwise end at the NUL.
  struct Case {
    std::string text, literal;
  } cases[] = {
      {"", R"("")"},
      {"a plain text longer than a word", R"("a plain text longer than a word")"},
      {"12345678\"", R"("12345678\"")"},        // after a whole word
      {"1234567\\", R"("1234567\\")"},         // the last byte of a word
      {"a\nb\tc\rd\x01" "e\x1f", R"("a\nb\tc\rd\u0001e\u001f")"},
      {std::string("nul\0in it", 9), R"("nul\u0000in it")"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \x7f", "\"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \x7f\""},  // kept
  };
  for (const Case& c : cases) {
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.literal) << c.text;
  }
  std::string out;
  // Here the bytes are in a code page and are converted: E9 becomes C3 A9. AppendJsonString passes
  // bytes above 7F through as they are.
  AppendJsonAnsi(out, CodePage(), "caf\xE9 \"x\"");
  EXPECT_EQ(out, "\"caf\xC3\xA9 \\\"x\\\"\"");
  // Texts are looked at in blocks: a byte to treat at every place of texts around a
  // block's length, in UTF-8 and in a code page.
  for (size_t length = 1; length <= 40; ++length) {
    for (size_t at = 0; at < length; ++at) {
      // Each tuple has the byte, then what AppendJsonString writes for it, then what
      // AppendJsonAnsi writes. They differ for E9 alone, which only the second converts.
      for (const auto& [byte, escaped, utf8] : {std::tuple{'"', "\\\"", "\\\""}, {'\\', "\\\\", "\\\\"},
                                                {'\x01', "\\u0001", "\\u0001"}, {'\xE9', "\xE9", "\xC3\xA9"}}) {
        std::string text(length, 'x');
        text[at] = byte;
        // The byte stands between at and length - at - 1 plain ones: for length 9 and place 8,
        // eight before it and none after.
        const std::string before(at, 'x'), after(length - at - 1, 'x');
        std::string literal, ansi;
        AppendJsonString(literal, text);
        EXPECT_EQ(literal, "\"" + before + escaped + after + "\"") << length << " " << at;
        AppendJsonAnsi(ansi, CodePage(), text);
        EXPECT_EQ(ansi, "\"" + before + utf8 + after + "\"") << length << " " << at;
      }
    }
  }
}

TEST(GnuFindings, OneLinePerUnsuppressedFinding) {
  std::string out;
  // The folder passed here shortens the paths: "/w/proj/sub dir/Main.bas" loses it, while
  // "/w/other/Lib.bas" lies outside and stays absolute. The third finding of the sample is
  // suppressed and gets no line.
  WriteGnuFindings(Sample(), "/w/proj", out);
  EXPECT_EQ(out,
            "sub dir/Main.bas:4:1: warning: Variable 'x' is never used [QM1002 dead-variable]\n"
            "/w/other/Lib.bas:9:1: note: Variable 'p\xC3\xA9' is never used [QM1004 dead-parameter]\n");
}

TEST(SarifFindings, LocationsSuppressionsAndRuleIndexes) {
  FindingSet set = Sample();
  set.findings[0].baseline = BaselineState::kNew;
  std::string text;
  WriteSarifFindings(set, text);
  auto log = nlohmann::json::parse(text);
  const auto& run = log["runs"][0];
  EXPECT_EQ(log["version"], "2.1.0");
  EXPECT_EQ(run["originalUriBaseIds"]["%SRCROOT%"]["uri"], "file:///w/proj/");
  const auto& results = run["results"];
  // SARIF keeps the suppressed finding, with a suppression entry, where the GNU and JSON outputs
  // drop it.
  ASSERT_EQ(results.size(), 3u);
  const auto& first = results[0]["locations"][0];
  EXPECT_EQ(first["physicalLocation"]["artifactLocation"]["uri"], "sub%20dir/Main.bas");
  EXPECT_EQ(first["physicalLocation"]["artifactLocation"]["uriBaseId"], "%SRCROOT%");
  EXPECT_EQ(first["physicalLocation"]["region"]["startLine"], 4);
  EXPECT_EQ(first["logicalLocations"][1]["fullyQualifiedName"], "Main.Go");
  // The writer adds the full stop, which the finding's own message lacks.
  EXPECT_EQ(results[0]["message"]["text"], "Variable 'x' is never used.");
  EXPECT_EQ(results[0]["baselineState"], "new");
  EXPECT_EQ(results[0]["partialFingerprints"][kFingerprintKey], "f1");
  // A file outside the project has an absolute URI, so it must not name a base to be resolved
  // against.
  const auto& outside = results[1]["locations"][0]["physicalLocation"]["artifactLocation"];
  EXPECT_EQ(outside["uri"], "file:///w/other/Lib.bas");
  EXPECT_FALSE(outside.contains("uriBaseId"));
  EXPECT_EQ(results[2]["suppressions"][0]["kind"], "inSource");
  // ruleIndex is a place in the driver's rule array, so the rule found there must have the
  // result's own id. Results 0 and 2 share a rule.
  for (const auto& result : results) {
    int index = result["ruleIndex"];
    EXPECT_EQ(run["tool"]["driver"]["rules"][static_cast<size_t>(index)]["id"], result["ruleId"]);
  }
}

TEST(FindingOutputs, FindingsWithTextsToEscapeAreThePlainOnesEscaped) {
  // Most findings are written in one go, those with a text to escape or convert piece by
  // piece. Each finding here is written with marks in its names and with what the marks
  // stand for: the texts must be the same but for the marks.
  auto sarifOf = [](const FindingSet& set) {
    std::string text;
    WriteSarifFindings(set, text);
    // Only the first result is compared, from its opening brace to the end of its line. With no
    // result in the text, substr would throw and fail the test.
    const size_t begin = text.find("{\"ruleId\"");
    return text.substr(begin, text.find("\n", begin) - begin);
  };
  auto jsonOf = [](const FindingSet& set) {
    std::string text;
    WriteJsonLinesFindings(set, text);
    return text;
  };
  // Every "~" and "^" in the text is replaced, so the findings and the output around them must not
  // contain these characters for other reasons. A name written as "x~^" becomes x, an escaped
  // quote and the two UTF-8 bytes of the accented e.
  auto unmarked = [](const std::string& text) {  // "~" is a quote, "^" an e with an acute
    std::string out;
    for (char c : text) out += c == '~' ? std::string("\\\"") : c == '^' ? std::string("\xC3\xA9") : std::string(1, c);
    return out;
  };
  const Finding base = Make(RuleId::kDeadVariable, "/w/proj/Main.bas", 4, "x", "f1");
  // The first copy stays as it is; each of the others changes one field that can alter the shape
  // of the output.
  std::vector<Finding> variants(6, base);
  variants[1].procedure.clear();  // at module level
  variants[2].module.clear();     // of the project
  variants[3].suppressed = true;
  variants[4].baseline = BaselineState::kUnchanged;
  variants[5].message = "It ends with a stop.";
  for (const Finding& plain : variants) {
    FindingSet marked, special;
    marked.projectFolder = special.projectFolder = "/w/proj";
    marked.findings.push_back(plain);
    special.findings.push_back(plain);
    for (auto name : {&Finding::message, &Finding::procedure, &Finding::module, &Finding::identifier}) {
      // An empty name must stay empty: with marks added, the finding at module level would get a
      // procedure and no longer test that shape.
      if ((plain.*name).empty()) continue;
      marked.findings[0].*name += "~^";
      special.findings[0].*name += "\"\xE9";
    }
    EXPECT_EQ(sarifOf(special), unmarked(sarifOf(marked)));
    EXPECT_EQ(jsonOf(special), unmarked(jsonOf(marked)));
  }
}

TEST(JsonFindings, DocumentAndLinesLeaveSuppressedOut) {
  std::string doc, lines;
  WriteJsonFindings(Sample(), doc);
  WriteJsonLinesFindings(Sample(), lines);
  auto parsed = nlohmann::json::parse(doc);
  ASSERT_EQ(parsed["findings"].size(), 2u);
  EXPECT_EQ(parsed["project"], "/w/proj/P.VBP");
  EXPECT_EQ(parsed["findings"][0]["file"], "sub dir/Main.bas");
  EXPECT_EQ(parsed["findings"][1]["identifier"], "p\xC3\xA9");
  EXPECT_EQ(parsed["findings"][1]["level"], "note");
  // JSON Lines has one line for each finding and no heading, so the two unsuppressed findings make
  // two line ends.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
}

TEST(Baselines, ReadFromEachFormatAndMarkTheRun) {
  std::string sarif, doc, lines;
  FindingSet old = Sample();
  // The JSON outputs leave suppressed findings out. With this one still suppressed they would
  // carry two fingerprints, not the three expected of all formats below.
  old.findings[2].suppressed = false;
  WriteSarifFindings(old, sarif);
  WriteJsonFindings(old, doc);
  WriteJsonLinesFindings(old, lines);
  // ParseBaseline is not told the format and has to find it from the text.
  for (const std::string& text : {sarif, doc, lines}) {
    std::string error;
    auto baseline = ParseBaseline(text, error);
    ASSERT_TRUE(baseline) << error;
    EXPECT_EQ(baseline->FingerprintCount(), 3u);

    FindingSet now = Sample();
    // What is left is f2 and f3, and f4 joins them at index 2. Against a baseline of f1, f2 and f3
    // this makes f2 unchanged, f4 new and f1 absent.
    now.findings.erase(now.findings.begin());  // x was deleted
    now.findings.push_back(Make(RuleId::kDeadConstant, "/w/proj/Main.bas", 7, "K", "f4"));
    ApplyBaseline(*baseline, now);
    EXPECT_EQ(now.findings[0].baseline, BaselineState::kUnchanged);
    EXPECT_EQ(now.findings[2].baseline, BaselineState::kNew);
    ASSERT_EQ(now.absent.size(), 1u);
    // In SARIF the message was written with a full stop added, which must be gone again here.
    EXPECT_EQ(now.absent[0].message, "Variable 'x' is never used")
        << "the absent one keeps what the baseline said about it";
    EXPECT_EQ(now.absent[0].baseline, BaselineState::kAbsent);
    // The outputs hold "sub dir/Main.bas"; the host path is put together again with the project
    // folder of the current set.
    EXPECT_EQ(now.absent[0].hostPath, "/w/proj/sub dir/Main.bas");
    EXPECT_EQ(now.absent[0].line, 4);
  }
  std::string error;
  // Valid JSON without the shape of a known output is refused just like text that is not JSON.
  EXPECT_FALSE(ParseBaseline("{\"something\": 1}", error));
  EXPECT_FALSE(ParseBaseline("not json", error));
  EXPECT_FALSE(error.empty());
}

TEST(Baselines, ALogIsTakenOrRefusedAsAParseOfAllOfItWould) {
  // The reader takes a log a piece at a time: a fault in a part it does not look into
  // refuses the log still, and keys twice or of other kinds read as one parse reads them.
  FindingSet old = Sample();
  old.findings[2].suppressed = false;
  std::string sarif;
  WriteSarifFindings(old, sarif);
  // Returns a copy with the first match replaced, so each case has a single change from the same
  // good log. If the text to replace is not there, the check fails, since the case would then test
  // an unedited log.
  auto edited = [&sarif](std::string_view from, std::string_view to) {
    std::string text = sarif;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const struct {
    std::string text;
    std::optional<size_t> fingerprints;  // nullopt: refused
  } cases[] = {
      {edited("\"version\": \"2.1.0\"", "\"version\": tru"), std::nullopt},
      {edited("\"semanticVersion\":", "\"a\": 1 \"b\": 2, \"semanticVersion\":"), std::nullopt},
      {edited("\"startLine\":", "\"startLine\":01,\"s\":"), std::nullopt},
      {sarif + " x", std::nullopt},
      {sarif + " {}", std::nullopt},
      {edited("\"runs\": [", "\"runs\": [], \"runs\": ["), 3u},  // the last of equal keys
      {edited("\"$schema\"", "\"runs\": [], \"$schema\""), 3u},
      {edited("\"results\": [", "\"results\": [], \"results\": ["), 3u},
      {edited("\"results\": [", "\"results\": [5, \"x\", "), 3u},
      {edited("\"runs\":", "\"ru\\u006es\":"), 3u},
  };
  for (const auto& c : cases) {
    std::string error;
    auto read = ParseBaseline(c.text, error);
    EXPECT_EQ(read.has_value(), c.fingerprints.has_value()) << c.text.substr(0, 400);
    // The count is compared only where a baseline was both expected and read; otherwise one of the
    // two optionals is empty and must not be dereferenced.
    if (read && c.fingerprints) {
      EXPECT_EQ(read->FingerprintCount(), *c.fingerprints);
    }
  }
}

TEST(Baselines, TextOnlyTheDocumentTreeTakesIsReadAlike) {
  // A number beyond 64 bits, or a byte-order mark, is JSON that the fast reader refuses:
  // the tree reader reads the baseline then, the same.
  FindingSet old = Sample();
  old.findings[2].suppressed = false;
  std::string doc, lines;
  WriteJsonFindings(old, doc);
  WriteJsonLinesFindings(old, lines);
  std::string error;
  auto plain = ParseBaseline(doc, error);
  ASSERT_TRUE(plain) << error;
  // The entries read from the plain document are the measure for all the texts below, the JSON
  // Lines one included, so both formats must list them in the same order.
  const std::vector<Finding> entries = plain->Entries("/w/proj", CodePage());
  std::string big = doc;
  // The number has 30 digits, where the largest unsigned 64-bit value has 20. It goes in as a
  // member of its own before "findings", so the document stays valid JSON.
  big.insert(big.find("\"findings\""), "\"serial\": 123456789012345678901234567890,\n ");
  std::string bigLine = lines;
  // Position 1 is just after the opening brace of the first line. Only that line gets the big
  // number; the lines after it stay plain.
  bigLine.insert(1, "\"serial\":123456789012345678901234567890,");
  for (const std::string& text : {big, "\xEF\xBB\xBF" + doc, bigLine}) {
    auto read = ParseBaseline(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->FingerprintCount(), plain->FingerprintCount());
    const std::vector<Finding> readEntries = read->Entries("/w/proj", CodePage());
    // The sizes have to agree before the loop, which indexes both lists.
    ASSERT_EQ(readEntries.size(), entries.size());
    for (size_t i = 0; i < readEntries.size(); ++i) {
      EXPECT_TRUE(read->Holds(entries[i].fingerprint));
      EXPECT_EQ(readEntries[i].fingerprint, entries[i].fingerprint);
      EXPECT_EQ(readEntries[i].message, entries[i].message);
      EXPECT_EQ(readEntries[i].hostPath, entries[i].hostPath);
      EXPECT_EQ(readEntries[i].line, entries[i].line);
      EXPECT_EQ(readEntries[i].identifier, entries[i].identifier);
    }
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST(ChunkedText, ChunksComeInOrderAndAFailedWriteEndsThem) {
  // Appends the items from begin up to but not including end, each with a comma, so a lost,
  // doubled or misplaced chunk shows in the joined text.
  auto format = [](size_t begin, size_t end, std::string& chunk) {
    for (size_t i = begin; i < end; ++i) chunk += std::to_string(i) + ",";
  };
  for (int helpers : {0, 1, 3}) {
    // With chunks of 7 these are no chunk, part of one, exactly one, and 2857 full ones with a
    // single item left over.
    for (size_t count : {0u, 3u, 7u, 20000u}) {
      // The opening bracket shows that the chunks are appended to what the string already holds.
      std::string out = "[", expected = "[";
      EXPECT_TRUE(WriteInChunks(count, 7, format, AppendingTo(out), helpers));
      for (size_t i = 0; i < count; ++i) expected += std::to_string(i) + ",";
      EXPECT_EQ(out, expected) << count << " with " << helpers << " helpers";
    }
    int writes = 0;
    // Ten chunks are due and the writer refuses the third. The count must stay at 3 whatever the
    // helpers have formatted by then.
    EXPECT_FALSE(WriteInChunks(100, 10, format, [&writes](std::string_view) { return ++writes < 3; }, helpers));
    EXPECT_EQ(writes, 3) << helpers << " helpers";
  }
}

TEST(ChunkedText, ItemsMadeMeanwhileAreWrittenInOrderToTheirEnd) {
  auto format = [](size_t begin, size_t end, std::string& chunk) {
    for (size_t i = begin; i < end; ++i) chunk += std::to_string(i) + ",";
  };
  for (int helpers : {0, 1, 3}) {
    for (size_t count : {0u, 5u, 7u, 3000u}) {
      MadeCount made;
      // Made a few at a time, so that chunks wait for their items and the end falls
      // inside a chunk or on its edge.
      std::thread maker([&] {
        made.Start();
        // Made takes the total so far, not the number added: for 7 items the calls are 3, 6 and 7.
        for (size_t n = 3; n < count; n += 3) made.Made(n);
        made.Made(count);
        made.Finish();
      });
      std::string out, expected;
      const ItemsReady ready = [&](size_t wanted, bool& all) { return made.Await(wanted, all); };
      // This must stay an EXPECT: an ASSERT that fails would return before the join, and
      // destroying a thread that can still be joined ends the program.
      EXPECT_TRUE(WriteInChunks(ready, 7, format, AppendingTo(out), helpers));
      maker.join();
      for (size_t i = 0; i < count; ++i) expected += std::to_string(i) + ",";
      EXPECT_EQ(out, expected) << count << " with " << helpers << " helpers";
    }
  }
  // A making that fails ends the list where it stopped.
  MadeCount failed;
  failed.Made(10);
  failed.Fail();
  std::string out;
  const ItemsReady ready = [&](size_t wanted, bool& all) { return failed.Await(wanted, all); };
  // Ten items give the chunk 0 to 6 and the shortened one 7 to 9. The writing itself succeeds;
  // that the list is cut short is told by Failed alone.
  EXPECT_TRUE(WriteInChunks(ready, 7, format, AppendingTo(out), 3));
  EXPECT_EQ(out, "0,1,2,3,4,5,6,7,8,9,");
  EXPECT_TRUE(failed.Failed());
}

TEST(ChunkedText, AFormatterThatThrowsEndsTheWritingWithItsError) {
  auto format = [](size_t begin, size_t end, std::string& chunk) {
    // True for one chunk only, that of items 50 to 59 when the chunks are of 10.
    if (begin <= 50 && 50 < end) throw std::runtime_error("no room");
    for (size_t i = begin; i < end; ++i) chunk += std::to_string(i) + ",";
  };
  for (int helpers : {0, 3}) {
    std::string out;
    EXPECT_THROW(WriteInChunks(1000, 10, format, AppendingTo(out), helpers), std::runtime_error);
    // Nothing of the chunk that failed or after it is written: what is there is the
    // items before it, in order.
    std::string before;
    // Builds whole items until they are as long as the output, at most up to 49. The two are equal
    // only if the output stops at the end of an item and holds nothing from 50 on.
    for (size_t i = 0; i < 50 && before.size() < out.size(); ++i) before += std::to_string(i) + ",";
    EXPECT_EQ(out, before) << helpers << " helpers";
  }
}

}  // namespace
}  // namespace qm
