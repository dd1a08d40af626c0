#include "findings/sarif_format.h"

#include <nlohmann/json.hpp>

#include "findings/finding_paths.h"
#include "findings/json_text.h"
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

void AppendArtifactLocation(std::string& out, ShownPaths& paths, const Finding& f) {
  JsonObjectText location(out);
  if (const std::string* relative = paths.Relative(f.hostPath))
    location.String("uri", PercentEncode(*relative)).String("uriBaseId", kSourceRoot);
  else
    location.String("uri", FileUri(f.hostPath));
  location.Close();
}

void AppendLogicalLocations(std::string& out, const Finding& f) {
  const std::string module = Cp1252ToUtf8(f.module);
  out += '[';
  if (!module.empty()) JsonObjectText(out).String("name", module).String("kind", "module").Close();
  if (!f.procedure.empty()) {
    if (!module.empty()) out += ',';
    const std::string procedure = Cp1252ToUtf8(f.procedure);
    JsonObjectText(out)
        .String("name", procedure)
        .String("fullyQualifiedName", module.empty() ? procedure : module + "." + procedure)
        .String("kind", "function")
        .Close();
  }
  out += ']';
}

std::string_view BaselineText(BaselineState state) {
  switch (state) {
    case BaselineState::kNew: return "new";
    case BaselineState::kUnchanged: return "unchanged";
    case BaselineState::kAbsent: return "absent";
    default: return "";
  }
}

void AppendResult(std::string& out, ShownPaths& paths, const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  JsonObjectText result(out);
  result.String("ruleId", rule.id)
      .Number("ruleIndex", RuleIndexOf(f.rule))
      .String("level", LevelName(rule.level));
  JsonObjectText(result.Key("message")).String("text", Sentence(f.message)).Close();
  std::string& locations = result.Key("locations");
  locations += '[';
  {
    JsonObjectText location(locations);
    JsonObjectText physical(location.Key("physicalLocation"));
    AppendArtifactLocation(physical.Key("artifactLocation"), paths, f);
    JsonObjectText(physical.Key("region")).Number("startLine", f.line < 1 ? 1 : f.line).Close();
    physical.Close();
    if (!f.module.empty() || !f.procedure.empty()) AppendLogicalLocations(location.Key("logicalLocations"), f);
    location.Close();
  }
  locations += ']';
  JsonObjectText(result.Key("partialFingerprints")).String(kFingerprintKey, f.fingerprint).Close();
  if (f.suppressed) result.Raw("suppressions", "[{\"kind\":\"inSource\"}]");
  if (f.baseline != BaselineState::kNone) result.String("baselineState", BaselineText(f.baseline));
  result.Close();
}

// The results, one a line, indented to their place in the log.
std::string ResultsText(const FindingSet& set) {
  std::string out = "[";
  ShownPaths paths(set.projectFolder);
  bool first = true;
  for (const auto* list : {&set.findings, &set.absent}) {
    for (const Finding& f : *list) {
      out += first ? "\n        " : ",\n        ";
      first = false;
      AppendResult(out, paths, f);
    }
  }
  out += first ? "]" : "\n      ]";
  return out;
}

}  // namespace

void WriteSarifFindings(const FindingSet& set, std::ostream& out) {
  // The log around the results is small: written as a tree, with a marker where the
  // results go.
  constexpr std::string_view kResultsMark = "\"@results@\"";
  json rules = json::array();
  for (const Rule& rule : AllRules()) rules.push_back(RuleJson(rule));
  json run = {
      {"tool",
       {{"driver",
         {{"name", kToolName},
          {"version", kToolVersion},
          {"semanticVersion", kToolVersion},
          {"informationUri", kToolInformationUri},
          {"rules", std::move(rules)}}}}},
      {"originalUriBaseIds", {{kSourceRoot, {{"uri", FileUri(set.projectFolder, true)}}}}},
      {"results", "@results@"},
  };
  json log = {
      {"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
      {"version", "2.1.0"},
      {"runs", json::array({std::move(run)})},
  };
  std::string text = log.dump(2, ' ', false, json::error_handler_t::replace);
  text.replace(text.find(kResultsMark), kResultsMark.size(), ResultsText(set));
  out << text << '\n';
}

}  // namespace qm
