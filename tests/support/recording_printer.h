// A printer that keeps what was printed, page by page, for the tests and the command
// line. Positions are counted in characters; every character is one unit wide.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace qm {

struct PrintedRun {
  double x = 0;  // print position where the run starts
  std::string text;
  PrintFont font;
};

struct PrintedLine {
  std::vector<PrintedRun> runs;
  // The runs' texts, with blanks where the print position was moved forward.
  std::string Text() const;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
};

struct PrintedDocument {
  std::vector<PrintedPage> pages;
};

class RecordingPrinter final : public Printer {
 public:
  explicit RecordingPrinter(double pageWidth = 80) : pageWidth_(pageWidth) {}

  // Ended print jobs, and the one being printed (empty when none).
  const std::vector<PrintedDocument>& documents() const { return documents_; }
  const PrintedDocument& current() const { return current_; }
  const PrintFont& font() const { return font_; }
  // Fonts of this name are refused by SetFont, to show that a bad font is ignored.
  void RefuseFont(std::string name) { refused_ = std::move(name); }

  bool SetFont(const PrintFont& font) override;
  void Print(std::string_view text) override;
  void EndLine() override;
  double CurrentX() const override { return x_; }
  void SetCurrentX(double x) override { x_ = x; }
  double PageWidth() const override { return pageWidth_; }
  void NewPage() override;
  void EndDocument() override;

 private:
  PrintedLine& Line();

  double pageWidth_;
  double x_ = 0;
  bool lineOpen_ = false;
  PrintFont font_;
  std::string refused_;
  PrintedDocument current_;
  std::vector<PrintedDocument> documents_;
};

}  // namespace qm
