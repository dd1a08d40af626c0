#include "findings/json_format.h"

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/tool_info.h"

namespace qm {

namespace {

void AppendFinding(std::string& out, ShownPaths& paths, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  JsonObjectText(out)
      .String("rule", rule.id)
      .String("name", rule.name)
      .String("level", LevelName(rule.level))
      .Cp1252("message", f.message)
      .String("file", paths.Shown(f.hostPath))
      .Number("line", f.line)
      .Cp1252("module", f.module)
      .Cp1252("procedure", f.procedure)
      .Cp1252("identifier", f.identifier)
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
  ShownPaths paths(set.projectFolder);
  bool first = true;
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    text += first ? "\n  " : ",\n  ";
    first = false;
    AppendFinding(text, paths, f);
  }
  text += first ? "]\n}\n" : "\n ]\n}\n";
}

void WriteJsonLinesFindings(const FindingSet& set, std::string& text) {
  ShownPaths paths(set.projectFolder);
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    AppendFinding(text, paths, f);
    text += '\n';
  }
}

}  // namespace qm
