// The debug window of the development environment, offered with /DEBUGWIN: there is
// none on this system, so a report sent there goes nowhere.
#pragma once

#include "output/report_target.h"

namespace qm {

class DebugWindowTarget final : public ReportTarget {
 public:
  Opening Begin(std::string*) override { return Opening::Opened; }
  bool End() override { return true; }
  void Line(std::string_view) override {}
  void Pair(std::string_view, std::string_view) override {}
};

}  // namespace qm
