// quillmap-cli's findings: --findings FORMAT with --output, --fail-on, --baseline,
// --write-baseline, --rules and --disable.
#pragma once

#include <functional>
#include <ostream>

#include "app/cli/cli_options.h"
#include "findings/baseline_reading.h"
#include "model/context.h"

namespace qm::cli {

// Checks the rule lists before the analysis, so that a typing error costs no time.
// False with the message (and the rules) on err.
bool CheckRuleNames(const CliOptions& options, std::ostream& err);

// Finds, writes and judges the findings. Returns kExitOk, kExitFindings when findings at
// or above --fail-on are new, or kExitProjectUnreadable when the baseline cannot be
// read or an output cannot be written (the reason on err). sourcesDone, when given, is
// called once the findings are made and nothing reads the project's files any more: on
// another thread, while the findings are still being written. baselineRead, when given,
// is the reading of --baseline started before the analysis; else it is read here.
int RunFindings(Context& ctx, const CliOptions& options, std::ostream& out, std::ostream& err,
                const std::function<void()>& sourcesDone = nullptr, BaselineReading* baselineRead = nullptr);

}  // namespace qm::cli
