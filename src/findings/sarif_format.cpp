#include "findings/sarif_format.h"

#include <nlohmann/json.hpp>

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/parallel_text.h"
#include "findings/tool_info.h"

namespace qm {

namespace {

using json = nlohmann::ordered_json;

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

// The artifact location of one file's findings, written once for all of them.
class ArtifactLocations {
 public:
  explicit ArtifactLocations(const std::string& projectFolder) : paths_(projectFolder) {}
  const std::string& Of(const std::string& hostPath) {
    if (text_.empty() || hostPath != path_) {
      path_ = hostPath;
      text_.clear();
      JsonObjectText location(text_);
      if (const std::string* relative = paths_.Relative(hostPath))
        location.String("uri", PercentEncode(*relative)).String("uriBaseId", kSourceRoot);
      else
        location.String("uri", FileUri(hostPath));
      location.Close();
    }
    return text_;
  }

 private:
  ShownPaths paths_;
  std::string path_;
  std::string text_;
};

void AppendLogicalLocations(std::string& out, const CodePage& codePage, const Finding& f) {
  out += '[';
  if (!f.module.empty())
    JsonObjectText(out).Ansi("name", codePage, f.module).String("kind", "module").Close();
  if (!f.procedure.empty()) {
    if (!f.module.empty()) out += ',';
    JsonObjectText(out)
        .Ansi("name", codePage, f.procedure)
        .Ansi("fullyQualifiedName", codePage, f.module.empty() ? f.procedure : f.module + "." + f.procedure)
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

void AppendResult(std::string& out, ArtifactLocations& artifacts, const CodePage& codePage,
                  const Finding& f) {
  const Rule& rule = RuleOf(f.rule);
  JsonObjectText result(out);
  result.String("ruleId", rule.id)
      .Number("ruleIndex", RuleIndexOf(f.rule))
      .String("level", LevelName(rule.level));
  {
    // Viewers show messages as sentences.
    JsonObjectText message(result.Key("message"));
    std::string& text = message.Key("text");
    AppendJsonAnsi(text, codePage, f.message);
    if (!f.message.empty() && f.message.back() != '.') text.insert(text.size() - 1, ".");
    message.Close();
  }
  std::string& locations = result.Key("locations");
  locations += '[';
  {
    JsonObjectText location(locations);
    JsonObjectText physical(location.Key("physicalLocation"));
    physical.Raw("artifactLocation", artifacts.Of(f.hostPath));
    JsonObjectText(physical.Key("region")).Number("startLine", f.line < 1 ? 1 : f.line).Close();
    physical.Close();
    if (!f.module.empty() || !f.procedure.empty()) AppendLogicalLocations(location.Key("logicalLocations"), codePage, f);
    location.Close();
  }
  locations += ']';
  JsonObjectText(result.Key("partialFingerprints")).String(kFingerprintKey, f.fingerprint).Close();
  if (f.suppressed) result.Raw("suppressions", "[{\"kind\":\"inSource\"}]");
  if (f.baseline != BaselineState::kNone) result.String("baselineState", BaselineText(f.baseline));
  result.Close();
}

// The results, one a line, indented to their place in the log.
void AppendResults(std::string& out, const FindingSet& set) {
  const size_t found = set.findings.size(), count = found + set.absent.size();
  out += "[";
  AppendInParallel(out, count, 512, [&set, found](size_t begin, size_t end, std::string& piece) {
    ArtifactLocations artifacts(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      piece += i == 0 ? "\n        " : ",\n        ";
      AppendResult(piece, artifacts, set.codePage, i < found ? set.findings[i] : set.absent[i - found]);
    }
  });
  out += count == 0 ? "]" : "\n      ]";
}

}  // namespace

void WriteSarifFindings(const FindingSet& set, std::string& out) {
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
  const std::string frame = log.dump(2, ' ', false, json::error_handler_t::replace);
  const size_t mark = frame.find(kResultsMark);
  out.append(frame, 0, mark);
  AppendResults(out, set);
  out.append(frame, mark + kResultsMark.size());
  out += '\n';
}

}  // namespace qm
