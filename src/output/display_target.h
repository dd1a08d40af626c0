// The plain display window: a report is one text of CR LF lines, tab between a label
// and its value, shown in display window n when it is finished.
#pragma once

#include "output/report_target.h"

namespace qm {

class DisplayTarget final : public ReportTarget {
 public:
  explicit DisplayTarget(ReportShared& shared) : s_(shared) {}

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;

 private:
  ReportShared& s_;
};

}  // namespace qm
