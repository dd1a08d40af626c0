#include "findings/sarif_format.h"

#include <array>

#include <nlohmann/json.hpp>

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/output_text.h"
#include "findings/parallel_text.h"
#include "findings/tool_info.h"
#include "platform/ansi_text.h"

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

// The parts of a result that repeat: the opening of each rule's results, and the
// artifact location and logical module of the file the last result was in.
class ResultParts {
 public:
  explicit ResultParts(const std::string& projectFolder) : paths_(projectFolder) {
    for (const Rule& rule : AllRules()) {
      std::string& head = heads_[static_cast<size_t>(RuleIndexOf(rule.rule))];
      head = "{\"ruleId\":";
      AppendJsonString(head, rule.id);
      head += ",\"ruleIndex\":";
      AppendNumber(head, RuleIndexOf(rule.rule));
      head += ",\"level\":";
      AppendJsonString(head, LevelName(rule.level));
      head += ",\"message\":{\"text\":\"";
    }
  }
  // {"ruleId":...,"ruleIndex":...,"level":...,"message":{"text":"  (the quote open)
  const std::string& Head(RuleId rule) const { return heads_[static_cast<size_t>(RuleIndexOf(rule))]; }

  const std::string& ArtifactOf(const std::string& hostPath) {
    if (artifact_.empty() || hostPath != path_) {
      path_ = hostPath;
      artifact_.clear();
      JsonObjectText location(artifact_);
      if (const std::string* relative = paths_.Relative(hostPath))
        location.String("uri", PercentEncode(*relative)).String("uriBaseId", kSourceRoot);
      else
        location.String("uri", FileUri(hostPath));
      location.Close();
    }
    return artifact_;
  }

  const std::string& ModuleOf(const std::string& module) {
    if (moduleText_.empty() || module != module_) {
      module_ = module;
      moduleText_.clear();
      JsonObjectText(moduleText_).Cp1252("name", module).String("kind", "module").Close();
    }
    return moduleText_;
  }

 private:
  std::array<std::string, kRuleCount> heads_;
  ShownPaths paths_;
  std::string path_, artifact_;
  std::string module_, moduleText_;
};

void AppendLogicalLocations(std::string& out, ResultParts& parts, const Finding& f) {
  out += '[';
  if (!f.module.empty()) out += parts.ModuleOf(f.module);
  if (!f.procedure.empty()) {
    if (!f.module.empty()) out += ',';
    out += "{\"name\":\"";
    AppendJsonCp1252Body(out, f.procedure);
    out += "\",\"fullyQualifiedName\":\"";
    if (!f.module.empty()) {
      AppendJsonCp1252Body(out, f.module);
      out += '.';
    }
    AppendJsonCp1252Body(out, f.procedure);
    out += "\",\"kind\":\"function\"}";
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

void AppendResult(std::string& out, ResultParts& parts, const Finding& f) {
  out += parts.Head(f.rule);
  AppendJsonCp1252Body(out, f.message);
  // Viewers show messages as sentences.
  if (!f.message.empty() && f.message.back() != '.') out += '.';
  out += "\"},\"locations\":[{\"physicalLocation\":{\"artifactLocation\":";
  out += parts.ArtifactOf(f.hostPath);
  out += ",\"region\":{\"startLine\":";
  AppendNumber(out, f.line < 1 ? 1 : f.line);
  out += "}}";
  if (!f.module.empty() || !f.procedure.empty()) {
    out += ",\"logicalLocations\":";
    AppendLogicalLocations(out, parts, f);
  }
  out += "}],\"partialFingerprints\":{";
  AppendJsonString(out, kFingerprintKey);
  out += ':';
  AppendJsonString(out, f.fingerprint);
  out += '}';
  if (f.suppressed) out += ",\"suppressions\":[{\"kind\":\"inSource\"}]";
  if (f.baseline != BaselineState::kNone) {
    out += ",\"baselineState\":";
    AppendJsonString(out, BaselineText(f.baseline));
  }
  out += '}';
}

// The results, one a line, indented to their place in the log.
void AppendResults(std::string& out, const FindingSet& set) {
  const size_t found = set.findings.size(), count = found + set.absent.size();
  out += "[";
  AppendInParallel(out, count, 512, [&set, found](size_t begin, size_t end, std::string& piece) {
    ResultParts parts(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      piece += i == 0 ? "\n        " : ",\n        ";
      AppendResult(piece, parts, i < found ? set.findings[i] : set.absent[i - found]);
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
