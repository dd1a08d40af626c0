// Building findings from the tables: the place, names and fingerprint of each kind of
// item that the rules report.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"
#include "model/context.h"

namespace qm {

class FindingBuilder {
 public:
  explicit FindingBuilder(const Context& ctx) : ctx_(ctx) {}

  // A finding at line 1 of a file of the table (0: the project file).
  Finding& AtFile(RuleId rule, int fileIndex, std::string message);
  // At a procedure's header line (a DLL procedure: its Declare statement's line in the
  // declaring file).
  Finding& AtProcedure(RuleId rule, int procIndex, std::string message);
  // At the declaration line of a module-level identifier or a local.
  Finding& AtIdentifier(RuleId rule, const IdentRecord& ident, std::string message);

  // Room for count findings, so that the records are not moved as they come.
  void Reserve(size_t count) { findings_.reserve(count); }
  // The findings built, with their fingerprints made.
  std::vector<Finding> Take();

 private:
  Finding& Add(RuleId rule, int fileIndex, int codeLine, std::string message);
  const Context& ctx_;
  std::vector<Finding> findings_;
  std::vector<std::string> modules_;  // display names by file index, made when first asked
  std::vector<int> declaringFiles_;   // by procedure index, made when first asked
};

// The quoted name of a record, for messages: 'Name'.
std::string Quoted(std::string_view name);
// The parts one after the other, for messages: one string made at its full size.
std::string Joined(std::initializer_list<std::string_view> parts);

}  // namespace qm
