// The findings about procedures and identifiers: dead code, needless globals, untyped
// variables, complex procedures and events never raised.
#pragma once

#include <optional>
#include <vector>

#include "findings/finding_builder.h"
#include "xref/listed_dead_locals.h"

namespace qm {

// The findings of one record at a time, so that the records of different files can be
// looked at on different threads: what they share is made first, and only read then.
// Needs phase 1 for the untyped variables and phase 2 for everything else; what is not
// ready yet is not reported.
class CodeFindings {
 public:
  // What the records' findings share: each piece is prepared once, before any record is
  // looked at; different pieces may be prepared on different threads at once.
  enum Piece { kNeedlessProcedures, kNeedlessIdentifiers, kListedLocals };

  explicit CodeFindings(const Context& ctx);
  void Prepare(Piece piece);

  // Whether phase 1 has finished: before, no record has a finding.
  bool Ready() const { return ready_; }
  // The needless globals, in the order they are listed.
  const std::vector<int>& NeedlessProcedures() const { return needlessProcedures_; }
  const std::vector<int>& NeedlessIdentifiers() const { return needlessIdentifiers_; }
  // Which dead locals are listed: one copy for each thread, which asks for the locals
  // of one procedure after another. Empty before phase 2.
  std::optional<ListedDeadLocals> ListedLocals() const { return listed_; }

  void OfIdentifier(int identIndex, FindingBuilder& out) const;
  void OfLocal(int localIndex, std::optional<ListedDeadLocals>& listed, FindingBuilder& out) const;
  void OfProcedure(int procIndex, FindingBuilder& out) const;
  void OfNeedlessProcedure(int procIndex, FindingBuilder& out) const;
  void OfNeedlessIdentifier(int identIndex, FindingBuilder& out) const;

 private:
  const Context& ctx_;
  bool ready_ = false, phase2_ = false;
  std::vector<int> needlessProcedures_, needlessIdentifiers_;
  std::optional<ListedDeadLocals> listed_;
};

}  // namespace qm
