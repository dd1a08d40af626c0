// Findings as a SARIF 2.1.0 log of one run, for code-scanning services and viewers.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "findings/finding.h"

namespace qm {

// Every rule in tool.driver.rules; every finding as a result (a suppressed one with an
// inSource suppression), and after them the baseline's absent ones. Paths below the
// project folder are relative to %SRCROOT%, others absolute file:// URIs.
nlohmann::ordered_json SarifLog(const FindingSet& set);
void WriteSarifFindings(const FindingSet& set, std::ostream& out);

// The key under partialFingerprints that holds a finding's fingerprint.
inline constexpr const char* kFingerprintKey = "quillmap/v1";
inline constexpr const char* kSourceRoot = "%SRCROOT%";

}  // namespace qm
