#include "findings/json_format.h"

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/parallel_text.h"
#include "findings/tool_info.h"

namespace qm {

namespace {

void AppendFinding(std::string& out, ShownPaths& paths, const CodePage& codePage, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  JsonObjectText(out)
      .String("rule", rule.id)
      .String("name", rule.name)
      .String("level", LevelName(rule.level))
      .Ansi("message", codePage, f.message)
      .String("file", paths.Shown(f.hostPath))
      .Number("line", f.line)
      .Ansi("module", codePage, f.module)
      .Ansi("procedure", codePage, f.procedure)
      .Ansi("identifier", codePage, f.identifier)
      .String("fingerprint", f.fingerprint)
      .Close();
}

}  // namespace

void WriteJsonFindings(const FindingSet& set, std::string& text) {
  text += "{\n \"tool\": ";
  JsonObjectText(text).String("name", kToolName).String("version", kToolVersion).Close();
  text += ",\n \"project\": ";
  AppendJsonString(text, set.projectName);
  text += ",\n \"findings\": [";
  size_t first = 0;
  while (first < set.findings.size() && set.findings[first].suppressed) ++first;
  AppendInParallel(text, set.findings.size(), 300, [&set, first](size_t begin, size_t end, std::string& piece) {
    ShownPaths paths(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      if (set.findings[i].suppressed) continue;
      piece += i == first ? "\n  " : ",\n  ";
      AppendFinding(piece, paths, set.codePage, set.findings[i]);
    }
  });
  text += first == set.findings.size() ? "]\n}\n" : "\n ]\n}\n";
}

void WriteJsonLinesFindings(const FindingSet& set, std::string& text) {
  AppendInParallel(text, set.findings.size(), 300, [&set](size_t begin, size_t end, std::string& piece) {
    ShownPaths paths(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      if (set.findings[i].suppressed) continue;
      AppendFinding(piece, paths, set.codePage, set.findings[i]);
      piece += '\n';
    }
  });
}

}  // namespace qm
