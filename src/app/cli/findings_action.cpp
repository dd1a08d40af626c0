#include "app/cli/findings_action.h"

#include <filesystem>

#include "findings/baseline.h"
#include "findings/finding_run.h"
#include "findings/gnu_format.h"
#include "findings/json_format.h"
#include "findings/sarif_format.h"
#include "platform/host_file_io.h"

namespace qm::cli {

namespace {

std::string RuleList() {
  std::string text;
  for (const Rule& rule : AllRules())
    text += (text.empty() ? "" : ", ") + std::string(rule.id) + " " + std::string(rule.name);
  return text;
}

// The rules named, or nullopt when a name is unknown.
std::optional<std::vector<RuleId>> RulesNamed(const std::vector<std::string>& names,
                                              std::string& unknown) {
  std::vector<RuleId> out;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    auto rule = FindRule(name);
    if (!rule) {
      unknown = name;
      return std::nullopt;
    }
    out.push_back(*rule);
  }
  return out;
}

RuleChoice ChosenRules(const CliOptions& options) {
  std::string unknown;
  RuleChoice choice;
  choice.only = RulesNamed(options.rules, unknown).value_or(std::vector<RuleId>{});
  choice.disabled = RulesNamed(options.disabledRules, unknown).value_or(std::vector<RuleId>{});
  return choice;
}

std::string Formatted(const FindingSet& set, const std::string& format) {
  std::string text;
  if (format == "sarif") {
    WriteSarifFindings(set, text);
  } else if (format == "json") {
    WriteJsonFindings(set, text);
  } else if (format == "jsonl") {
    WriteJsonLinesFindings(set, text);
  } else {
    WriteGnuFindings(set, std::filesystem::current_path().string(), text);
  }
  return text;
}

bool WriteOut(const std::string& hostPath, const std::string& text, std::ostream& err) {
  std::string error;
  if (WriteFileAtomically(hostPath, text, false, &error, false)) return true;
  err << "quillmap-cli: " << hostPath << ": " << error << '\n';
  return false;
}

}  // namespace

bool CheckRuleNames(const CliOptions& options, std::ostream& err) {
  std::string unknown;
  if (RulesNamed(options.rules, unknown) && RulesNamed(options.disabledRules, unknown)) return true;
  err << "quillmap-cli: unknown rule '" << unknown << "'\nRules: " << RuleList() << '\n';
  return false;
}

int RunFindings(Context& ctx, const CliOptions& options, std::ostream& out, std::ostream& err) {
  FindingSet set = FindFindings(ctx, ChosenRules(options));
  if (!options.baseline.empty()) {
    std::string text, error;
    if (!ReadHostFile(options.baseline, text, &error)) {
      err << "quillmap-cli: " << options.baseline << ": " << error << '\n';
      return kExitProjectUnreadable;
    }
    auto baseline = ParseBaseline(text, set.projectFolder, set.codePage, error);
    if (!baseline) {
      err << "quillmap-cli: " << options.baseline << ": " << error << '\n';
      return kExitProjectUnreadable;
    }
    ApplyBaseline(*baseline, set);
  }
  if (!options.findings.empty()) {
    std::string text = Formatted(set, options.findings);
    if (options.output.empty()) {
      out << text;
      out.flush();
    } else if (!WriteOut(options.output, text, err)) {
      return kExitProjectUnreadable;
    }
  }
  if (!options.writeBaseline.empty()) {
    FindingSet current = set;
    current.absent.clear();
    if (!WriteOut(options.writeBaseline, Formatted(current, "json"), err)) return kExitProjectUnreadable;
  }
  return CountFailing(set, ParseLevel(options.failOn)) > 0 ? kExitFindings : kExitOk;
}

}  // namespace qm::cli
