// How far a list of findings is made, for outputs that write the list while another
// thread makes it front to back.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace qm {

class MadeCount {
 public:
  // Waits until the list is started and at least n items are made, or the list is
  // finished; returns how many are made then, and whether that is all of them.
  size_t Await(size_t n, bool& all) const;

  // What goes with the list (its paths) is ready; no items yet.
  void Start();
  // The first count items are made.
  void Made(size_t count);
  // No more items will come.
  void Finish();
  // The making failed: the items made are all there are, and they are not the list.
  void Fail();
  bool Failed() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool started_ = false;
  size_t made_ = 0;
  bool finished_ = false;
  bool failed_ = false;
};

// Waits until made is started (the list's paths are known); null: a list made already.
inline void AwaitStarted(const MadeCount* made) {
  bool all = false;
  if (made) made->Await(0, all);
}

// How many items of list are there, as MadeCount::Await tells; all of them when made is
// null, for a list made already. The list's size is read only then: while it is made,
// another thread changes it.
template <typename List>
size_t ItemsThere(const MadeCount* made, const List& list, size_t wanted, bool& all) {
  if (made) return made->Await(wanted, all);
  all = true;
  return list.size();
}

}  // namespace qm
