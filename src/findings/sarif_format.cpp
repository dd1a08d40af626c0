#include "findings/sarif_format.h"

#include <nlohmann/json.hpp>

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/output_parts.h"
#include "findings/output_text.h"
#include "findings/tool_info.h"
#include "output/chunked_text.h"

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

// What each rule's results open with:
// {"ruleId":...,"ruleIndex":...,"level":...,"message":{"text":"  (the quote open).
RuleTexts ResultHeads() {
  return RuleTexts([](const Rule& rule, std::string& head) {
    head = "{\"ruleId\":";
    AppendJsonString(head, rule.id);
    head += ",\"ruleIndex\":";
    AppendNumber(head, RuleIndexOf(rule.rule));
    head += ",\"level\":";
    AppendJsonString(head, LevelName(rule.level));
    head += ",\"message\":{\"text\":\"";
  });
}

// The parts of a result that repeat from one to the next: its rule's opening, and the
// texts of the file the last result was in: from the message's end to the line, and from
// the line on to where a procedure's logical location would go.
class ResultParts {
 public:
  ResultParts(const RuleTexts& heads, const std::string& projectFolder) : heads_(heads), paths_(projectFolder) {}
  const std::string& Head(RuleId rule) const { return heads_.Of(rule); }

  // "},"locations":[{"physicalLocation":{"artifactLocation":{...},"region":{"startLine":
  const std::string& BeforeLine(const std::string& hostPath) {
    return beforeLine_.Of(hostPath, [&](std::string& text) {
      text = "\"},\"locations\":[{\"physicalLocation\":{\"artifactLocation\":";
      JsonObjectText location(text);
      if (const std::string* relative = paths_.Relative(hostPath))
        location.String("uri", PercentEncode(*relative)).String("uriBaseId", kSourceRoot);
      else
        location.String("uri", FileUri(hostPath));
      location.Close();
      text += ",\"region\":{\"startLine\":";
    });
  }

  // }},"logicalLocations":[{"name":...,"kind":"module"}   (the list left open), and the
  // module's name as it goes inside a string.
  const std::string& AfterLine(const CodePage& codePage, const std::string& module) {
    return afterLine_.Of(module, [&](std::string& text) {
      text = "}},\"logicalLocations\":[";
      JsonObjectText(text).Ansi("name", codePage, module).String("kind", "module").Close();
      moduleBody_.clear();
      AppendJsonAnsiBody(moduleBody_, codePage, module);
    });
  }
  const std::string& ModuleBody() const { return moduleBody_; }

 private:
  const RuleTexts& heads_;
  ShownPaths paths_;
  LastText beforeLine_, afterLine_;
  std::string moduleBody_;  // of the module AfterLine was last asked for
};

// {"name":...,"fullyQualifiedName":...,"kind":"function"}
void AppendProcedureLocation(std::string& out, const CodePage& codePage, std::string_view moduleBody,
                             std::string_view procedure) {
  out += "{\"name\":\"";
  AppendJsonAnsiBody(out, codePage, procedure);
  out += "\",\"fullyQualifiedName\":\"";
  if (!moduleBody.empty()) {
    out += moduleBody;
    out += '.';
  }
  AppendJsonAnsiBody(out, codePage, procedure);
  out += "\",\"kind\":\"function\"}";
}

std::string_view BaselineText(BaselineState state) {
  switch (state) {
    case BaselineState::kNew: return "new";
    case BaselineState::kUnchanged: return "unchanged";
    case BaselineState::kAbsent: return "absent";
    default: return "";
  }
}

void AppendResult(std::string& out, ResultParts& parts, const CodePage& codePage, const Finding& f,
                  const std::string& hostPath) {
  out += parts.Head(f.rule);
  AppendJsonAnsiBody(out, codePage, f.message);
  // Viewers show messages as sentences.
  if (!f.message.empty() && f.message.back() != '.') out += '.';
  out += parts.BeforeLine(hostPath);
  AppendNumber(out, f.line < 1 ? 1 : f.line);
  if (!f.module.empty()) {
    out += parts.AfterLine(codePage, f.module);
    if (!f.procedure.empty()) {
      out += ',';
      AppendProcedureLocation(out, codePage, parts.ModuleBody(), f.procedure);
    }
    out += "]}],\"partialFingerprints\":{";
  } else if (!f.procedure.empty()) {
    out += "}},\"logicalLocations\":[";
    AppendProcedureLocation(out, codePage, "", f.procedure);
    out += "]}],\"partialFingerprints\":{";
  } else {
    out += "}}}],\"partialFingerprints\":{";
  }
  AppendJsonString(out, kFingerprintKey);
  out += ':';
  AppendJsonString(out, f.fingerprint);  // an absent one's is the baseline's, in UTF-8
  out += '}';
  if (f.suppressed) out += ",\"suppressions\":[{\"kind\":\"inSource\"}]";
  if (f.baseline != BaselineState::kNone) {
    out += ",\"baselineState\":";
    AppendJsonString(out, BaselineText(f.baseline));
  }
  out += '}';
}

// The same as AppendResult for a result in a module whose texts need no escape or
// conversion, as nearly all do: its pieces are put in place in one go. False, with
// nothing appended, for any other.
bool AppendPlainResult(std::string& out, ResultParts& parts, const CodePage& codePage, const Finding& f,
                       const std::string& hostPath) {
  if (f.module.empty() || !IsPlainJsonText(f.message) || !IsPlainJsonText(f.procedure) ||
      !IsPlainJsonText(f.fingerprint))
    return false;
  const std::string& head = parts.Head(f.rule);
  const std::string& beforeLine = parts.BeforeLine(hostPath);
  const std::string& afterLine = parts.AfterLine(codePage, f.module);
  const std::string_view moduleBody = parts.ModuleBody();
  const std::string_view baseline = BaselineText(f.baseline);
  constexpr size_t kFixed = 256;  // more than all the literal pieces together
  PieceAppender text(out, kFixed + head.size() + f.message.size() + beforeLine.size() + afterLine.size() +
                              2 * f.procedure.size() + moduleBody.size() + f.fingerprint.size() + baseline.size());
  text << head << f.message;
  if (!f.message.empty() && f.message.back() != '.') text << '.';
  text << beforeLine << (f.line < 1 ? 1 : f.line) << afterLine;
  if (!f.procedure.empty())
    text << ",{\"name\":\"" << f.procedure << "\",\"fullyQualifiedName\":\"" << moduleBody << '.' << f.procedure
         << "\",\"kind\":\"function\"}";
  text << "]}],\"partialFingerprints\":{\"" << kFingerprintKey << "\":\"" << f.fingerprint << "\"}";
  if (f.suppressed) text << ",\"suppressions\":[{\"kind\":\"inSource\"}]";
  if (!baseline.empty()) text << ",\"baselineState\":\"" << baseline << '"';
  text << '}';
  return true;
}

// The results, one a line, indented to their place in the log.
bool WriteResults(const FindingSet& set, const TextWriter& write, const MadeCount* made) {
  // How many findings are made; the baseline's absent ones follow once all are.
  auto findingsThere = [&](size_t wanted, bool& all) { return ItemsThere(made, set.findings, wanted, all); };
  auto ready = [&](size_t wanted, bool& all) {
    const size_t there = findingsThere(wanted, all);
    return all ? there + set.absent.size() : there;
  };
  const RuleTexts heads = ResultHeads();
  auto format = [&](size_t begin, size_t end, std::string& chunk) {
    bool all = false;
    const size_t found = findingsThere(0, all);  // all of [begin, end) when not all are made
    chunk.reserve((end - begin) * 512);
    ResultParts parts(heads, set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      chunk += i == 0 ? "[\n        " : ",\n        ";
      // An absent finding is where the baseline had it.
      const Finding& f = i < found ? set.findings[i] : set.absent[i - found];
      const std::string& hostPath = i < found ? set.HostPathOf(f) : f.hostPath;
      if (!AppendPlainResult(chunk, parts, set.codePage, f, hostPath)) AppendResult(chunk, parts, set.codePage, f, hostPath);
    }
  };
  if (!WriteInChunks(ready, kFindingsPerChunk, format, write)) return false;
  bool all = false;
  return write(ready(0, all) == 0 ? "[]" : "\n      ]");
}

}  // namespace

bool WriteSarifFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made) {
  AwaitStarted(made);  // for the project's folder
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
  const std::string_view text(frame);
  return write(text.substr(0, mark)) && WriteResults(set, write, made) &&
         write(text.substr(mark + kResultsMark.size())) && write("\n");
}

void WriteSarifFindings(const FindingSet& set, std::string& out) {
  WriteSarifFindings(set, AppendingTo(out));
}

}  // namespace qm
