// The editor: the report is written into a file of the chosen format, as the File
// target writes it, and the file is then opened in the word processor (through DDE when
// "RTF editor is MS Word" is checked) or the editor its type is associated with.
// Afterwards the display is the target again.
#pragma once

#include "output/report_target.h"

namespace qm {

class EditorTarget final : public ReportTarget {
 public:
  // The file targets of the three formats; the chosen file type picks one per call.
  EditorTarget(ReportShared& shared, ReportTarget& text, ReportTarget& write, ReportTarget& richText)
      : s_(shared), text_(text), write_(write), richText_(richText) {}

  Opening Begin(std::string* error) override { return File().Begin(error); }
  bool End() override;
  void Line(std::string_view text) override { File().Line(text); }
  void Pair(std::string_view label, std::string_view value) override { File().Pair(label, value); }
  void Heading(std::string_view caption, std::string_view second) override {
    File().Heading(caption, second);
  }
  void Title(std::string_view project, std::string_view title) override { File().Title(project, title); }
  void BoldLine(std::string_view text) override { File().BoldLine(text); }
  void Bold(bool on) override { File().Bold(on); }
  void Italic(bool on) override { File().Italic(on); }
  void LineKind(int kind) override { File().LineKind(kind); }
  void PageBreak() override { File().PageBreak(); }

 private:
  ReportTarget& File() const;

  ReportShared& s_;
  ReportTarget& text_;
  ReportTarget& write_;
  ReportTarget& richText_;
};

}  // namespace qm
