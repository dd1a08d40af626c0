#include "findings/baseline.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "findings/finding_paths.h"
#include "findings/sarif_format.h"

namespace qm {

namespace {

using nlohmann::json;

std::string StringAt(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int LineAt(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 1;
}

std::string InFolder(const std::string& folder, const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  return (std::filesystem::path(folder) / path).lexically_normal().string();
}

void Add(Baseline& out, const std::string& ruleId, std::string fingerprint, Finding entry) {
  if (fingerprint.empty()) return;
  out.fingerprints.insert(fingerprint);
  auto rule = FindRule(ruleId);
  if (!rule) return;  // a rule this version does not know cannot be shown
  entry.rule = *rule;
  entry.fingerprint = std::move(fingerprint);
  entry.lineInCode = false;
  entry.baseline = BaselineState::kAbsent;
  out.entries.push_back(std::move(entry));
}

// Messages and names are UTF-8 in the file; findings keep the project's code page.
void ReadJsonFinding(Baseline& out, const json& item, const std::string& folder,
                     const CodePage& codePage) {
  if (!item.is_object()) return;
  Finding f;
  f.message = codePage.FromUtf8(StringAt(item, "message"));
  f.hostPath = InFolder(folder, StringAt(item, "file"));
  f.line = LineAt(item, "line");
  f.module = codePage.FromUtf8(StringAt(item, "module"));
  f.procedure = codePage.FromUtf8(StringAt(item, "procedure"));
  f.identifier = codePage.FromUtf8(StringAt(item, "identifier"));
  Add(out, StringAt(item, "rule"), StringAt(item, "fingerprint"), std::move(f));
}

void ReadSarifResult(Baseline& out, const json& result, const std::string& folder,
                     const CodePage& codePage) {
  if (!result.is_object() || StringAt(result, "baselineState") == "absent") return;
  Finding f;
  if (auto m = result.find("message"); m != result.end() && m->is_object())
    f.message = codePage.FromUtf8(StringAt(*m, "text"));
  if (!f.message.empty() && f.message.back() == '.') f.message.pop_back();
  auto locations = result.find("locations");
  if (locations != result.end() && locations->is_array() && !locations->empty()) {
    const json physical = (*locations)[0].value("physicalLocation", json::object());
    const json artifact = physical.value("artifactLocation", json::object());
    std::string uri = StringAt(artifact, "uri");
    auto absolute = PathOfFileUri(uri);
    f.hostPath = absolute ? *absolute : InFolder(folder, PercentDecode(uri));
    f.line = LineAt(physical.value("region", json::object()), "startLine");
  }
  std::string fingerprint;
  if (auto fp = result.find("partialFingerprints"); fp != result.end() && fp->is_object())
    fingerprint = StringAt(*fp, kFingerprintKey);
  Add(out, StringAt(result, "ruleId"), std::move(fingerprint), std::move(f));
}

}  // namespace

std::optional<Baseline> ParseBaseline(std::string_view text, const std::string& projectFolder,
                                      const CodePage& codePage, std::string& error) {
  Baseline out;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    // JSON Lines: one finding per line.
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      start = end + 1;
      if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
      json item = json::parse(line, nullptr, false);
      if (!item.is_object() || !item.contains("fingerprint")) {
        error = "neither a SARIF log nor JSON findings";
        return std::nullopt;
      }
      ReadJsonFinding(out, item, projectFolder, codePage);
    }
    return out;
  }
  if (doc.is_object() && doc.contains("runs") && doc["runs"].is_array()) {
    for (const json& run : doc["runs"])
      if (run.is_object() && run.contains("results") && run["results"].is_array())
        for (const json& result : run["results"]) ReadSarifResult(out, result, projectFolder, codePage);
    return out;
  }
  if (doc.is_object() && doc.contains("findings") && doc["findings"].is_array()) {
    for (const json& item : doc["findings"]) ReadJsonFinding(out, item, projectFolder, codePage);
    return out;
  }
  if (doc.is_object() && doc.contains("fingerprint")) {  // JSON Lines of one finding
    ReadJsonFinding(out, doc, projectFolder, codePage);
    return out;
  }
  error = "neither a SARIF log nor JSON findings";
  return std::nullopt;
}

void ApplyBaseline(const Baseline& baseline, FindingSet& set) {
  std::unordered_set<std::string> current;
  for (Finding& f : set.findings) {
    f.baseline = baseline.fingerprints.count(f.fingerprint) ? BaselineState::kUnchanged
                                                            : BaselineState::kNew;
    current.insert(f.fingerprint);
  }
  set.absent.clear();
  for (const Finding& entry : baseline.entries)
    if (!current.count(entry.fingerprint)) set.absent.push_back(entry);
}

}  // namespace qm
