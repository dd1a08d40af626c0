// A Write file: the report is kept as the display would show it and written, as one
// Write document, over the file when it is finished (a Write file cannot be appended
// to). Joined, reports written one after another into the same file make one document
// that holds them all in order.
#pragma once

#include <string>

#include "output/report_target.h"

namespace qm {

class WriteTarget final : public ReportTarget {
 public:
  explicit WriteTarget(ReportShared& shared) : s_(shared) {}

  void SetJoinReports(bool on) { join_ = on; }

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;

 private:
  ReportShared& s_;
  bool join_ = false;
  std::string joinedFile_;  // the file the joined text was written to
  std::string joinedText_;
};

}  // namespace qm
