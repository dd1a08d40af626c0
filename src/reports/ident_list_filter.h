// The variable and constant window's list: which non-local identifiers pass its
// filters, in which order, the texts of their rows, and the report of the list.
#pragma once

#include <string>
#include <vector>

#include "project/context.h"
#include "reports/detail_lists.h"

namespace qm {

class ReportWriter;

struct IdentFilter {
  bool vars = true;
  bool consts = true;
  bool global = true;
  bool moduleLevel = true;
  bool live = true;  // referenced at least once; only assigned counts as dead
  bool dead = true;
  bool sortByFile = false;  // else by name
};

bool IdentPasses(const IdentRecord& ident, const IdentFilter& filter);
// Name, bounds, TAB, scope words, TAB, value and type, TAB, file name.
std::string IdentListText(const Context& ctx, const IdentRecord& ident);
// The rows that pass, by name (a sorted copy) or by file (files in table order).
std::vector<ListItem> IdentListItems(const Context& ctx, const IdentFilter& filter);
// "12 listed".
std::string IdentListCountText(size_t count);
// Title, the filter lines in italics, one pair per listed identifier, the count.
void WriteIdentListReport(ReportWriter& writer, const Context& ctx, const IdentFilter& filter,
                          const std::vector<int>& listedIdents, const std::string& countText);

}  // namespace qm
