// Findings as the lines editors and CI log parsers pick up:
// "path:line:1: warning: message [QM1001 dead-procedure]".
#pragma once

#include <string>
#include <string_view>

#include "findings/finding.h"
#include "findings/made_count.h"
#include "output/chunked_text.h"

namespace qm {

// One line per finding that is not suppressed, handed to write piece by piece (false
// when write failed). Paths are relative to currentDir when below it, else absolute.
// With made, the findings are written as they are made (see FindFindings).
bool WriteGnuFindings(const FindingSet& set, std::string_view currentDir, const TextWriter& write,
                      const MadeCount* made = nullptr);
void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::string& out);

}  // namespace qm
