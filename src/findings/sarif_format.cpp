#include "findings/sarif_format.h"

#include "findings/finding_paths.h"
#include "findings/tool_info.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

using json = nlohmann::ordered_json;

// Viewers show messages as sentences.
std::string Sentence(std::string_view text) {
  std::string out = Cp1252ToUtf8(text);
  if (!out.empty() && out.back() != '.') out += '.';
  return out;
}

json RuleJson(const Rule& rule) {
  std::string markdown = "**" + std::string(rule.name) + "** (" + std::string(rule.id) + "): " +
                         std::string(rule.fullDescription) + "\n\n" + std::string(rule.help);
  return {
      {"id", rule.id},
      {"name", rule.name},
      {"shortDescription", {{"text", rule.shortDescription}}},
      {"fullDescription", {{"text", rule.fullDescription}}},
      {"help", {{"text", rule.help}, {"markdown", markdown}}},
      {"defaultConfiguration", {{"level", LevelName(rule.level)}}},
  };
}

json ArtifactLocation(const FindingSet& set, const Finding& f) {
  if (auto relative = RelativeBelow(f.hostPath, set.projectFolder))
    return {{"uri", PercentEncode(*relative)}, {"uriBaseId", kSourceRoot}};
  return {{"uri", FileUri(f.hostPath)}};
}

json LogicalLocations(const Finding& f) {
  json out = json::array();
  const std::string module = Cp1252ToUtf8(f.module);
  if (!module.empty()) out.push_back({{"name", module}, {"kind", "module"}});
  if (!f.procedure.empty()) {
    const std::string procedure = Cp1252ToUtf8(f.procedure);
    out.push_back({{"name", procedure},
                   {"fullyQualifiedName", module.empty() ? procedure : module + "." + procedure},
                   {"kind", "function"}});
  }
  return out;
}

std::string_view BaselineText(BaselineState state) {
  switch (state) {
    case BaselineState::kNew: return "new";
    case BaselineState::kUnchanged: return "unchanged";
    case BaselineState::kAbsent: return "absent";
    default: return "";
  }
}

json ResultJson(const FindingSet& set, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  json location = {{"physicalLocation",
                    {{"artifactLocation", ArtifactLocation(set, f)},
                     {"region", {{"startLine", f.line < 1 ? 1 : f.line}}}}}};
  json logical = LogicalLocations(f);
  if (!logical.empty()) location["logicalLocations"] = std::move(logical);
  json result = {
      {"ruleId", rule.id},
      {"ruleIndex", RuleIndexOf(f.rule)},
      {"level", LevelName(rule.level)},
      {"message", {{"text", Sentence(f.message)}}},
      {"locations", json::array({std::move(location)})},
      {"partialFingerprints", {{kFingerprintKey, f.fingerprint}}},
  };
  if (f.suppressed) result["suppressions"] = json::array({{{"kind", "inSource"}}});
  if (f.baseline != BaselineState::kNone) result["baselineState"] = BaselineText(f.baseline);
  return result;
}

}  // namespace

json SarifLog(const FindingSet& set) {
  json rules = json::array();
  for (const Rule& rule : AllRules()) rules.push_back(RuleJson(rule));
  json results = json::array();
  for (const Finding& f : set.findings) results.push_back(ResultJson(set, f));
  for (const Finding& f : set.absent) results.push_back(ResultJson(set, f));
  json run = {
      {"tool",
       {{"driver",
         {{"name", kToolName},
          {"version", kToolVersion},
          {"semanticVersion", kToolVersion},
          {"informationUri", kToolInformationUri},
          {"rules", std::move(rules)}}}}},
      {"originalUriBaseIds", {{kSourceRoot, {{"uri", FileUri(set.projectFolder, true)}}}}},
      {"results", std::move(results)},
  };
  return {
      {"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
      {"version", "2.1.0"},
      {"runs", json::array({std::move(run)})},
  };
}

void WriteSarifFindings(const FindingSet& set, std::ostream& out) {
  out << SarifLog(set).dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace qm
