// The debug window target, which has no window on this system.
#include <gtest/gtest.h>

#include "output_fixture.h"

namespace qm::test {
namespace {

TEST(DebugOutput, WritesNothingAnywhere) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputDebugWindow);
  f.SmallReport();
  EXPECT_TRUE(f.writer.DisplayBuffer().empty());
  EXPECT_TRUE(f.writer.Display(1).text.empty());
  EXPECT_TRUE(f.writer.Enhanced(1).lines.empty());
  EXPECT_TRUE(f.printer.documents().empty());
  EXPECT_TRUE(f.windows.calls.empty());
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

}  // namespace
}  // namespace qm::test
