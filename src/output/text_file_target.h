// A text file: the report's lines end in CR LF, a tab between a label and its value,
// appended to the file (or to the stream that stands in for it).
#pragma once

#include "output/report_target.h"

namespace qm {

class TextFileTarget final : public ReportTarget {
 public:
  explicit TextFileTarget(ReportShared& shared) : s_(shared) {}

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;

 private:
  ReportShared& s_;
};

}  // namespace qm
