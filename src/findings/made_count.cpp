/*
 * Passes the progress of a list from the thread making it to its readers: each change is made
 * under the mutex and wakes every waiter, as each may wait for a different n.
 */
#include "findings/made_count.h"

namespace qm {

size_t MadeCount::Await(size_t n, bool& all) const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return finished_ || (started_ && made_ >= n); });
  all = finished_;
  return made_;
}

void MadeCount::Start() {
  std::lock_guard lock(mutex_);
  started_ = true;
  changed_.notify_all();
}

void MadeCount::Made(size_t count) {
  std::lock_guard lock(mutex_);
  made_ = count;
  changed_.notify_all();
}

void MadeCount::Finish() {
  std::lock_guard lock(mutex_);
  started_ = finished_ = true;
  changed_.notify_all();
}

void MadeCount::Fail() {
  std::lock_guard lock(mutex_);
  // Sets finished_ too, so that waiting readers wake; Await reports all as after Finish, and
  // Failed tells the two apart.
  started_ = finished_ = failed_ = true;
  changed_.notify_all();
}

bool MadeCount::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

}  // namespace qm
