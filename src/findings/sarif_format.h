// Findings as a SARIF 2.1.0 log of one run, for code-scanning services and viewers.
#pragma once

#include <string>

#include "findings/finding.h"
#include "findings/made_count.h"
#include "output/chunked_text.h"

namespace qm {

// Every rule in tool.driver.rules; every finding as a result (a suppressed one with an
// inSource suppression), and after them the baseline's absent ones, one result a line.
// Paths below the project folder are relative to %SRCROOT%, others absolute file://
// URIs.
// The text is handed to write piece by piece; false when write failed. With made, the
// findings are written as they are made (see FindFindings).
bool WriteSarifFindings(const FindingSet& set, const TextWriter& write, const MadeCount* made = nullptr);
void WriteSarifFindings(const FindingSet& set, std::string& out);

// The key under partialFingerprints that holds a finding's fingerprint.
inline constexpr const char* kFingerprintKey = "quillmap/v1";
inline constexpr const char* kSourceRoot = "%SRCROOT%";

}  // namespace qm
