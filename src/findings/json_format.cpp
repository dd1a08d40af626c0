#include "findings/json_format.h"

#include "findings/finding_paths.h"
#include "findings/tool_info.h"
#include "platform/ansi_text.h"

namespace qm {

using json = nlohmann::ordered_json;

json FindingJson(const FindingSet& set, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  auto relative = RelativeBelow(f.hostPath, set.projectFolder);
  return {
      {"rule", rule.id},
      {"name", rule.name},
      {"level", LevelName(rule.level)},
      {"message", Cp1252ToUtf8(f.message)},
      {"file", relative ? *relative : f.hostPath},
      {"line", f.line},
      {"module", Cp1252ToUtf8(f.module)},
      {"procedure", Cp1252ToUtf8(f.procedure)},
      {"identifier", Cp1252ToUtf8(f.identifier)},
      {"fingerprint", f.fingerprint},
  };
}

void WriteJsonFindings(const FindingSet& set, std::ostream& out) {
  json findings = json::array();
  for (const Finding& f : set.findings)
    if (!f.suppressed) findings.push_back(FindingJson(set, f));
  json doc = {
      {"tool", {{"name", kToolName}, {"version", kToolVersion}}},
      {"project", set.projectName},
      {"findings", std::move(findings)},
  };
  out << doc.dump(1, ' ', false, json::error_handler_t::replace) << '\n';
}

void WriteJsonLinesFindings(const FindingSet& set, std::ostream& out) {
  for (const Finding& f : set.findings)
    if (!f.suppressed) out << FindingJson(set, f).dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace qm
