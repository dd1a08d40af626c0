// A Rich Text file: a new document gets the header and the styles, an existing one the
// report as a new page in place of its closing brace; the report's trailer closes the
// document again. A file that is not such a document is left alone.
#pragma once

#include "output/report_target.h"

namespace qm {

class RichTextTarget final : public ReportTarget {
 public:
  explicit RichTextTarget(ReportShared& shared) : s_(shared) {}

  Opening Begin(std::string* error) override;
  bool End() override;
  void Line(std::string_view text) override;
  void Pair(std::string_view label, std::string_view value) override;
  void Heading(std::string_view caption, std::string_view second) override;
  void Title(std::string_view project, std::string_view title) override;
  void BoldLine(std::string_view text) override;
  void Bold(bool on) override;
  void Italic(bool on) override;
  void LineKind(int kind) override;
  void PageBreak() override;

 private:
  void Style(int code);
  std::string HostPathForMessage(const std::string& dosPath) const;

  ReportShared& s_;
  bool italic_ = false;
};

}  // namespace qm
