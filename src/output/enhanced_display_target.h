// The enhanced display window: each line kept with its own font, size, bold and italic,
// headings in the heading font, shown in enhanced display n when the report is
// finished.
#pragma once

#include "output/report_target.h"

namespace qm {

class EnhancedDisplayTarget final : public ReportTarget {
 public:
  explicit EnhancedDisplayTarget(ReportShared& shared) : s_(shared) {}

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;
  void Heading(std::string_view caption, std::string_view second) override;
  void Bold(bool on) override;
  void Italic(bool on) override;

 private:
  EnhancedDisplay& Current() { return s_.enhanced[ReportShared::Slot(current_)]; }

  ReportShared& s_;
  int current_ = 1;  // the window the report began in
};

}  // namespace qm
