// The printer as the report writer drives it: a print position on the current line,
// text printed in the current font, line and page ends, and the end of the print job.
#pragma once

#include <string>
#include <string_view>

namespace qm {

struct PrintFont {
  std::string name = "Courier New";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Applies a font to the text printed next; false when it cannot be used, and the
  // previous font stays.
  virtual bool SetFont(const PrintFont& font) = 0;
  // Prints Windows-1252 text at the print position in the current font and moves the
  // position past it. The first text of a job starts the document and its first page.
  virtual void Print(std::string_view text) = 0;
  // Moves the print position to the left edge of the next line (of a new page when the
  // page is full).
  virtual void EndLine() = 0;
  // Horizontal print position and the printable page width, in the same unit.
  virtual double CurrentX() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual double PageWidth() const = 0;
  virtual void NewPage() = 0;
  // Ends the print job: the last page is ejected and the document spooled.
  virtual void EndDocument() = 0;
};

}  // namespace qm
