// The printer: each line printed as it comes, a pair's value at half the page width,
// headings bold and 4 points larger, and the printer font's own bold and italic kept.
#pragma once

#include "output/report_target.h"

namespace qm {

class PrinterTarget final : public ReportTarget {
 public:
  explicit PrinterTarget(ReportShared& shared) : s_(shared) {}

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;
  void Heading(std::string_view caption, std::string_view second) override;
  void Bold(bool on) override;
  void Italic(bool on) override;
  void PageBreak() override;

 private:
  Printer* printer() const;
  void ApplyFont();

  ReportShared& s_;
  PrintFont font_;  // the font the printer prints with now
};

}  // namespace qm
