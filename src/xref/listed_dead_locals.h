// Which dead locals the dead lists (the problem report, the findings) name: not those
// whose presence the code does not decide.
#pragma once

#include <vector>

#include "model/context.h"

namespace qm {

class ListedDeadLocals {
 public:
  // Built once all files have been scanned.
  explicit ListedDeadLocals(const Context& ctx);

  // Whether a local of proc that IsIdentDead finds dead is listed. Every local of an event
  // procedure is left out: its parameters are fixed by the event, and so is the shape of
  // its body. So are the parameters of a procedure whose parameter list an interface or
  // the caller of a callback sets.
  // Asked for the locals of one procedure after another, it looks at each procedure once.
  bool Lists(int proc, const IdentRecord& local);

 private:
  const Context& ctx_;
  std::vector<bool> interfaceSignature_;
  int lastProc_ = -1;
  bool lastIsEvent_ = false;
};

}  // namespace qm
