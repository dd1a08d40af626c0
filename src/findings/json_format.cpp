#include "findings/json_format.h"

#include <array>

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/output_text.h"
#include "findings/parallel_text.h"
#include "findings/tool_info.h"

namespace qm {

namespace {

// The parts of a finding's object that repeat: the opening of each rule's findings,
// and the file of the last finding.
class FindingParts {
 public:
  explicit FindingParts(const std::string& projectFolder) : paths_(projectFolder) {
    for (const Rule& rule : AllRules()) {
      std::string& head = heads_[static_cast<size_t>(RuleIndexOf(rule.rule))];
      head = "{\"rule\":";
      AppendJsonString(head, rule.id);
      head += ",\"name\":";
      AppendJsonString(head, rule.name);
      head += ",\"level\":";
      AppendJsonString(head, LevelName(rule.level));
      head += ",\"message\":";
    }
  }
  // {"rule":...,"name":...,"level":...,"message":
  const std::string& Head(RuleId rule) const { return heads_[static_cast<size_t>(RuleIndexOf(rule))]; }

  // The file as a JSON string, relative to the project's folder when below it.
  const std::string& FileOf(const std::string& hostPath) {
    if (fileText_.empty() || hostPath != path_) {
      path_ = hostPath;
      fileText_.clear();
      AppendJsonString(fileText_, paths_.Shown(hostPath));
    }
    return fileText_;
  }

 private:
  std::array<std::string, kRuleCount> heads_;
  ShownPaths paths_;
  std::string path_, fileText_;
};

void AppendFinding(std::string& out, FindingParts& parts, const Finding& f) {
  out += parts.Head(f.rule);
  AppendJsonCp1252(out, f.message);
  out += ",\"file\":";
  out += parts.FileOf(f.hostPath);
  out += ",\"line\":";
  AppendNumber(out, f.line);
  out += ",\"module\":";
  AppendJsonCp1252(out, f.module);
  out += ",\"procedure\":";
  AppendJsonCp1252(out, f.procedure);
  out += ",\"identifier\":";
  AppendJsonCp1252(out, f.identifier);
  out += ",\"fingerprint\":";
  AppendJsonString(out, f.fingerprint);
  out += '}';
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
    FindingParts parts(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      if (set.findings[i].suppressed) continue;
      piece += i == first ? "\n  " : ",\n  ";
      AppendFinding(piece, parts, set.findings[i]);
    }
  });
  text += first == set.findings.size() ? "]\n}\n" : "\n ]\n}\n";
}

void WriteJsonLinesFindings(const FindingSet& set, std::string& text) {
  AppendInParallel(text, set.findings.size(), 300, [&set](size_t begin, size_t end, std::string& piece) {
    FindingParts parts(set.projectFolder);
    for (size_t i = begin; i < end; ++i) {
      if (set.findings[i].suppressed) continue;
      AppendFinding(piece, parts, set.findings[i]);
      piece += '\n';
    }
  });
}

}  // namespace qm
