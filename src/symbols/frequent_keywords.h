// The frequent-keyword table: common Basic keywords read from "freqkeyw.txt" beside the
// program, which phase 2 never looks up as identifiers.
#pragma once

#include <string_view>

#include "model/context.h"

namespace qm {

inline constexpr int kMaxFrequentKeywords = 100;
inline constexpr char kFrequentKeywordFile[] = "FREQKEYW.TXT";
inline constexpr char kFrequentKeywordMessage[] = "Cannot use frequent keyword table";

// Reads the table again; on a missing, unreadable or too long file the table stays
// empty and a message says so (the analysis goes on).
void LoadFrequentKeywords(Context& ctx);
// Exact (case-sensitive) binary search in the sorted table.
bool IsFrequentKeyword(const Context& ctx, std::string_view word);

}  // namespace qm
