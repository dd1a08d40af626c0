#include "app/cli/findings_action.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <thread>

#include "findings/baseline.h"
#include "findings/baseline_reading.h"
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

// With made, the findings are written while they are made.
bool WriteFormatted(const FindingSet& set, const std::string& format, const TextWriter& write,
                    const MadeCount* made = nullptr) {
  if (format == "sarif") return WriteSarifFindings(set, write, made);
  if (format == "json") return WriteJsonFindings(set, write, made);
  if (format == "jsonl") return WriteJsonLinesFindings(set, write, made);
  return WriteGnuFindings(set, std::filesystem::current_path().string(), write, made);
}

// The findings in format to a file, written while they are formatted. A making that
// failed leaves the old file as it was, and its error is told by the caller.
bool WriteOut(const std::string& hostPath, const FindingSet& set, const std::string& format,
              std::ostream& err, const MadeCount* made = nullptr) {
  std::string error;
  auto produce = [&](const PieceWriter& write) {
    return WriteFormatted(set, format, write, made) && !(made && made->Failed());
  };
  if (WriteFileAtomically(hostPath, produce, false, &error, false)) return true;
  if (!(made && made->Failed())) err << "quillmap-cli: " << hostPath << ": " << error << '\n';
  return false;
}

// The findings in the format asked for, to the output file or out.
bool WriteFindingsOut(const FindingSet& set, const CliOptions& options, std::ostream& out, std::ostream& err,
                      const MadeCount* made = nullptr) {
  if (!options.output.empty()) return WriteOut(options.output, set, options.findings, err, made);
  WriteFormatted(
      set, options.findings,
      [&out](std::string_view piece) {
        // Once standard output has refused a piece, the rest is not formatted for nothing:
        // the run fails on it at the end.
        return static_cast<bool>(out.write(piece.data(), static_cast<std::streamsize>(piece.size())));
      },
      made);
  out.flush();
  return true;
}

}  // namespace

bool CheckRuleNames(const CliOptions& options, std::ostream& err) {
  std::string unknown;
  if (RulesNamed(options.rules, unknown) && RulesNamed(options.disabledRules, unknown)) return true;
  err << "quillmap-cli: unknown rule '" << unknown << "'\nRules: " << RuleList() << '\n';
  return false;
}

int RunFindings(Context& ctx, const CliOptions& options, std::ostream& out, std::ostream& err,
                const std::function<void()>& sourcesDone, BaselineReading* baselineRead) {
  // The findings are left to the end of the process, as the model is: freeing thousands
  // of records one by one would only delay the exit. Held through a static pointer, so
  // leak checkers count them as reachable.
  static FindingSet* const kept = new FindingSet;
  FindingSet& set = *kept;
  const RuleChoice rules = ChosenRules(options);
  std::optional<BaselineReading> readHere;
  if (!baselineRead && !options.baseline.empty()) baselineRead = &readHere.emplace(options.baseline);
  if (!options.findings.empty() || baselineRead) {
    // The first findings are written while the last are still being made; against a
    // baseline each is marked on the way.
    MadeCount made, marked;
    std::exception_ptr failed, markingFailed;
    bool written = true;
    {
      std::jthread making([&] {
        try {
          FindFindings(ctx, rules, set, made);
          if (sourcesDone) sourcesDone();
        } catch (...) {
          failed = std::current_exception();
        }
      });
      const Baseline* baseline = nullptr;
      if (baselineRead) {
        std::string error;
        std::exception_ptr readFailed;
        try {
          // Kept to the end of the process as the findings are: its document is large.
          static std::optional<Baseline>* const keptBaseline = new std::optional<Baseline>;
          *keptBaseline = baselineRead->Take(error);
          if (*keptBaseline) baseline = &**keptBaseline;
        } catch (...) {
          readFailed = std::current_exception();
        }
        if (!baseline) {
          // Nothing is written then; the making's own failure is told first, as when
          // the baseline was read after it.
          making.join();
          if (failed) std::rethrow_exception(failed);
          if (readFailed) std::rethrow_exception(readFailed);
          err << "quillmap-cli: " << baselineRead->HostPath() << ": " << error << '\n';
          return kExitProjectUnreadable;
        }
      }
      std::jthread marking;
      if (baseline)
        marking = std::jthread([&] {
          try {
            ApplyBaselineWhileMade(*baseline, set, made, marked);
          } catch (...) {
            markingFailed = std::current_exception();
          }
        });
      if (!options.findings.empty()) written = WriteFindingsOut(set, options, out, err, baseline ? &marked : &made);
    }
    if (failed) std::rethrow_exception(failed);
    if (markingFailed) std::rethrow_exception(markingFailed);
    if (!written) return kExitProjectUnreadable;
  } else {
    set = FindFindings(ctx, rules);
    if (sourcesDone) sourcesDone();
  }
  // A JSON findings document holds no absent findings, so it is the baseline as it is.
  if (!options.writeBaseline.empty() && !WriteOut(options.writeBaseline, set, "json", err))
    return kExitProjectUnreadable;
  return CountFailing(set, ParseLevel(options.failOn)) > 0 ? kExitFindings : kExitOk;
}

}  // namespace qm::cli
