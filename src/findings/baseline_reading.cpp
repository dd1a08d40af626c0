/*
 * Reads and parses a baseline on a worker thread, whose result, error text or exception waits in
 * members until Take joins it.
 */
#include "findings/baseline_reading.h"

#include <filesystem>

#include "platform/host_file_io.h"

namespace qm {

BaselineReading::BaselineReading(std::string hostPath) : hostPath_(std::move(hostPath)) {
  reading_ = std::jthread([this] {
    try {
      // Room after the text lets the parser read it where it is.
      std::string text;
      std::error_code unknown;
      const auto size = std::filesystem::file_size(hostPath_, unknown);
      // A size that cannot be had only skips the reserve; the read is still tried.
      if (!unknown) text.reserve(static_cast<size_t>(size) + 1 + kBaselineTextRoom);
      if (ReadHostFile(hostPath_, text, &error_)) baseline_ = ParseBaseline(std::move(text), error_);
    } catch (...) {
      failed_ = std::current_exception();
    }
  });
}

std::optional<Baseline> BaselineReading::Take(std::string& error) {
  // The join comes first because the worker writes these members without a lock.
  if (reading_.joinable()) reading_.join();
  if (failed_) std::rethrow_exception(failed_);
  error = error_;
  return std::move(baseline_);
}

}  // namespace qm
