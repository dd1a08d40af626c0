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

// What places findings in their files, made once and then only read, so that builders
// on several threads share it: the modules' names and the files that declare each DLL
// procedure.
class FindingPlaces {
 public:
  explicit FindingPlaces(const Context& ctx);
  // The file a procedure's findings are in: a DLL procedure's Declare statement's file.
  int FileOfProcedure(int procIndex) const;
  // The display name of a file of the table; empty for any other index.
  const std::string& ModuleOf(int fileIndex) const;

 private:
  const Context& ctx_;
  std::vector<std::string> modules_;  // by file index
  std::vector<int> declaringFiles_;   // by procedure index
};

class FindingBuilder {
 public:
  FindingBuilder(const Context& ctx, const FindingPlaces& places) : ctx_(ctx), places_(places) {}

  // A finding at line 1 of a file of the table (0: the project file).
  Finding& AtFile(RuleId rule, int fileIndex, std::string message);
  // At a procedure's header line (a DLL procedure: its Declare statement's line in the
  // declaring file).
  Finding& AtProcedure(RuleId rule, int procIndex, std::string message);
  // At the declaration line of a module-level identifier or a local.
  Finding& AtIdentifier(RuleId rule, const IdentRecord& ident, std::string message);

  // ProcedureTitle of the procedure, kept until another procedure's is asked for: the
  // findings of a procedure and its locals come one after another.
  const std::string& TitleOf(int procIndex);

  // The findings built so far, without their fingerprints; the caller may take them away.
  std::vector<Finding>& Built() { return findings_; }
  // The findings built, with their fingerprints made.
  std::vector<Finding> Take();

 private:
  Finding& Add(RuleId rule, int fileIndex, int codeLine, std::string message);
  const Context& ctx_;
  const FindingPlaces& places_;
  std::vector<Finding> findings_;
  int titleOf_ = -1;  // the procedure whose title is kept
  std::string title_;
};

// Makes the finding's fingerprint from its rule, module, procedure and identifier.
void MakeFingerprint(Finding& f);

// The quoted name of a record, for messages: 'Name'.
std::string Quoted(std::string_view name);
// The parts one after the other, for messages: one string made at its full size.
std::string Joined(std::initializer_list<std::string_view> parts);

}  // namespace qm
