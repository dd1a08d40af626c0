#include "findings/json_format.h"

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/tool_info.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

void AppendFinding(std::string& out, ShownPaths& paths, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  JsonObjectText(out)
      .String("rule", rule.id)
      .String("name", rule.name)
      .String("level", LevelName(rule.level))
      .String("message", Cp1252ToUtf8(f.message))
      .String("file", paths.Shown(f.hostPath))
      .Number("line", f.line)
      .String("module", Cp1252ToUtf8(f.module))
      .String("procedure", Cp1252ToUtf8(f.procedure))
      .String("identifier", Cp1252ToUtf8(f.identifier))
      .String("fingerprint", f.fingerprint)
      .Close();
}

}  // namespace

void WriteJsonFindings(const FindingSet& set, std::ostream& out) {
  std::string text = "{\n \"tool\": ";
  JsonObjectText(text).String("name", kToolName).String("version", kToolVersion).Close();
  text += ",\n \"project\": ";
  AppendJsonString(text, set.projectName);
  text += ",\n \"findings\": [";
  ShownPaths paths(set.projectFolder);
  bool first = true;
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    text += first ? "\n  " : ",\n  ";
    first = false;
    AppendFinding(text, paths, f);
  }
  text += first ? "]\n}\n" : "\n ]\n}\n";
  out << text;
}

void WriteJsonLinesFindings(const FindingSet& set, std::ostream& out) {
  std::string text;
  ShownPaths paths(set.projectFolder);
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    AppendFinding(text, paths, f);
    text += '\n';
  }
  out << text;
}

}  // namespace qm
