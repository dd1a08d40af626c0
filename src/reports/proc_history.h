// The history of the procedure details window: every procedure shown, newest first,
// without limit, and the step back to an older entry.
#pragma once

#include <string>
#include <vector>

#include "reports/detail_lists.h"

namespace qm {

class ProcHistory {
 public:
  // Puts the procedure first unless it is first already or the window is stepping
  // back through the history. Keeps the selected entry selected.
  void Record(std::string text, int proc);
  // "&Back": with nothing selected the newest entry is taken as the selection; when it
  // is not the oldest, the next older entry becomes selected and its procedure is
  // returned (to be shown while SteppingBack is set). 0 when there is nothing older.
  int Back();
  // Selects an entry; -1 clears the selection.
  void Select(int row);
  int Selected() const { return selected_; }
  const std::vector<ListRow>& Items() const { return items_; }
  void Clear();

  bool SteppingBack = false;

 private:
  std::vector<ListRow> items_;
  int selected_ = -1;
};

}  // namespace qm
