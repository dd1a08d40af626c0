// Findings as one JSON document, or as JSON Lines: one finding object per line.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "findings/finding.h"

namespace qm {

// {"rule","name","level","message","file","line","module","procedure","identifier",
// "fingerprint"}; file is relative to the project's folder when below it, else absolute.
nlohmann::ordered_json FindingJson(const FindingSet& set, const Finding& finding);
// {"tool":{"name","version"},"project":..., "findings":[...]}, without the suppressed.
void WriteJsonFindings(const FindingSet& set, std::ostream& out);
void WriteJsonLinesFindings(const FindingSet& set, std::ostream& out);

}  // namespace qm
