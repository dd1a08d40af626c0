#include "findings/json_format.h"

#include "findings/finding_paths.h"
#include "findings/json_text.h"
#include "findings/output_parts.h"
#include "findings/output_text.h"
#include "findings/tool_info.h"
#include "output/chunked_text.h"

namespace qm {

namespace {

// What each rule's findings open with: {"rule":...,"name":...,"level":...,"message":
RuleTexts FindingHeads() {
  return RuleTexts([](const Rule& rule, std::string& head) {
    head = "{\"rule\":";
    AppendJsonString(head, rule.id);
    head += ",\"name\":";
    AppendJsonString(head, rule.name);
    head += ",\"level\":";
    AppendJsonString(head, LevelName(rule.level));
    head += ",\"message\":";
  });
}

// The parts of a finding's object that repeat from one to the next: its rule's opening,
// and the file of the last finding.
class FindingParts {
 public:
  FindingParts(const RuleTexts& heads, const std::string& projectFolder) : heads_(heads), paths_(projectFolder) {}
  const std::string& Head(RuleId rule) const { return heads_.Of(rule); }

  // The file as a JSON string, relative to the project's folder when below it.
  const std::string& FileOf(const std::string& hostPath) {
    return file_.Of(hostPath, [&](std::string& text) { AppendJsonString(text, paths_.Shown(hostPath)); });
  }

 private:
  const RuleTexts& heads_;
  ShownPaths paths_;
  LastText file_;
};

void AppendFinding(std::string& out, FindingParts& parts, const FindingSet& set, const Finding& f) {
  const CodePage& codePage = set.codePage;
  out += parts.Head(f.rule);
  AppendJsonAnsi(out, codePage, f.message);
  out += ",\"file\":";
  out += parts.FileOf(set.HostPathOf(f));
  out += ",\"line\":";
  AppendNumber(out, f.line);
  out += ",\"module\":";
  AppendJsonAnsi(out, codePage, f.module);
  out += ",\"procedure\":";
  AppendJsonAnsi(out, codePage, f.procedure);
  out += ",\"identifier\":";
  AppendJsonAnsi(out, codePage, f.identifier);
  out += ",\"fingerprint\":";
  AppendJsonString(out, f.fingerprint);
  out += '}';
}

// The same as AppendFinding for a finding whose texts need no escape or conversion, as
// nearly all do: its pieces are put in place in one go. False, with nothing appended, for
// any other.
bool AppendPlainFinding(std::string& out, FindingParts& parts, const FindingSet& set, const Finding& f) {
  for (const std::string* text : {&f.message, &f.module, &f.procedure, &f.identifier, &f.fingerprint})
    if (!IsPlainJsonText(*text)) return false;
  const std::string& head = parts.Head(f.rule);
  const std::string& file = parts.FileOf(set.HostPathOf(f));
  constexpr size_t kFixed = 128;  // more than all the literal pieces together
  PieceAppender text(out, kFixed + head.size() + file.size() + f.message.size() + f.module.size() +
                              f.procedure.size() + f.identifier.size() + f.fingerprint.size());
  text << head << '"' << f.message << "\",\"file\":" << file << ",\"line\":" << f.line << ",\"module\":\""
       << f.module << "\",\"procedure\":\"" << f.procedure << "\",\"identifier\":\"" << f.identifier
       << "\",\"fingerprint\":\"" << f.fingerprint << "\"}";
  return true;
}

// The findings that are not suppressed, each after what separates it from the one before.
bool WriteFindings(const FindingSet& set, std::string_view first, std::string_view between,
                   std::string_view after, const TextWriter& write, const MadeCount* made) {
  const RuleTexts heads = FindingHeads();
  auto format = [&](size_t begin, size_t end, std::string& chunk) {
    chunk.reserve((end - begin) * 300);
    FindingParts parts(heads, set.projectFolder);
    // The first finding shown is led by first, the others by between.
    bool shownBefore = false;
    for (size_t i = 0; i < begin && !shownBefore; ++i) shownBefore = !set.findings[i].suppressed;
    for (size_t i = begin; i < end; ++i) {
      if (set.findings[i].suppressed) continue;
      chunk += shownBefore ? between : first;
      shownBefore = true;
      if (!AppendPlainFinding(chunk, parts, set, set.findings[i])) AppendFinding(chunk, parts, set, set.findings[i]);
      chunk += after;
    }
  };
  auto ready = [&](size_t wanted, bool& all) { return ItemsThere(made, set.findings, wanted, all); };
  return WriteInChunks(ready, kFindingsPerChunk, format, write);
}

bool HasShownFindings(const FindingSet& set) {
  for (const Finding& f : set.findings)
    if (!f.suppressed) return true;
  return false;
}

}  // namespace

bool WriteJsonFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made) {
  AwaitStarted(made);  // for the project's name
  std::string head = "{\n \"tool\": ";
  JsonObjectText(head).String("name", kToolName).String("version", kToolVersion).Close();
  head += ",\n \"project\": ";
  AppendJsonString(head, set.projectName);
  head += ",\n \"findings\": [";
  return write(head) && WriteFindings(set, "\n  ", ",\n  ", "", write, made) &&
         write(HasShownFindings(set) ? "\n ]\n}\n" : "]\n}\n");
}

bool WriteJsonLinesFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made) {
  return WriteFindings(set, "", "", "\n", write, made);
}

void WriteJsonFindings(const FindingSet& set, std::string& out) {
  WriteJsonFindings(set, AppendingTo(out));
}

void WriteJsonLinesFindings(const FindingSet& set, std::string& out) {
  WriteJsonLinesFindings(set, AppendingTo(out));
}

}  // namespace qm
