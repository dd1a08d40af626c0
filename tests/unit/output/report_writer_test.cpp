// What the writer adds to every report whatever its target: the footer line.
#include <gtest/gtest.h>

#include "output/long_date.h"
#include "output_fixture.h"

namespace qm::test {
namespace {

// The project part depends on the VB version first: for VB3 it is left out even with a product
// name set. For VB4 the product name wins over the file name, which appears in lower case without
// its folder. An empty version drops the "v" but leaves the blank after the name.
TEST(Footer, ProjectPart) {
  struct Case {
    const char* name;
    float vb;
    const char* product;
    const char* version;
    const char* footerEnd;
  } cases[] = {
      {"VB3 has no project part", 3, "Ignored", "1.0.0", "2026"},
      {"product name and version", 4, "Demo Suite", "2.0.1", "2026 - Demo Suite v2.0.1"},
      {"file name when no product", 4, "", "1.2.3", "2026 - demo.vbp v1.2.3"},
      {"no version known", 4, "", "", "2026 - demo.vbp "},
  };
  for (const Case& c : cases) {
    OutputFixture f;
    f.t.ctx.project.VbVersion = c.vb;
    f.t.ctx.project.VersionProductName = c.product;
    f.t.ctx.project.Version = c.version;
    EXPECT_EQ(f.writer.FooterLine(),
              std::string("Quillmap 3.0.03 (16-bit) - Tuesday, 22 December ") + c.footerEnd)
        << c.name;
  }
}

// The weekday is worked out from the date. The cases include the leap day of 2000, a century year
// that is a leap year, and single-digit days written without a leading zero.
TEST(Footer, LongDateInEnglish) {
  struct Case {
    DateTime d;
    const char* text;
  } cases[] = {{{2026, 12, 22}, "Tuesday, 22 December 2026"},
               {{2000, 2, 29}, "Tuesday, 29 February 2000"},
               {{1996, 3, 4}, "Monday, 4 March 1996"},
               {{1970, 1, 1}, "Thursday, 1 January 1970"}};
  for (const Case& c : cases) EXPECT_EQ(FormatLongDate(c.d), c.text);
}

}  // namespace
}  // namespace qm::test
