// Findings as one JSON document, or as JSON Lines: one finding object per line.
#pragma once

#include <string>

#include "findings/finding.h"
#include "findings/made_count.h"
#include "output/chunked_text.h"

namespace qm {

// {"tool":{"name","version"},"project":..., "findings":[...]} without the suppressed,
// one finding a line; each finding {"rule","name","level","message","file","line",
// "module","procedure","identifier","fingerprint"}, its file relative to the project's
// folder when below it, else absolute.
// The text is handed to write piece by piece; false when write failed. With made, the
// findings are written as they are made (see FindFindings).
bool WriteJsonFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made = nullptr);
bool WriteJsonLinesFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made = nullptr);
void WriteJsonFindings(const FindingSet& set, std::string& out);
void WriteJsonLinesFindings(const FindingSet& set, std::string& out);

}  // namespace qm
