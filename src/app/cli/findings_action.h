// quillmap-cli's findings: --findings FORMAT with --output, --fail-on, --baseline,
// --write-baseline, --rules and --disable.
#pragma once

#include <ostream>

#include "app/cli/cli_options.h"
#include "model/context.h"

namespace qm::cli {

// Checks the rule lists before the analysis, so that a typing error costs no time.
// False with the message (and the rules) on err.
bool CheckRuleNames(const CliOptions& options, std::ostream& err);

// Finds, writes and judges the findings. Returns kExitOk, kExitFindings when findings at
// or above --fail-on are new, or kExitProjectUnreadable when the baseline cannot be
// read or an output cannot be written (the reason on err).
int RunFindings(Context& ctx, const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace qm::cli
