// The command line's JSON document of a model, written as --json writes it and read back.
#pragma once

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "reports/json_export.h"

namespace qm::test {

inline std::string ModelJsonText(const Context& ctx) {
  std::ostringstream out;
  WriteModelJson(ctx, out);
  return out.str();
}

inline nlohmann::json ModelJson(const Context& ctx) { return nlohmann::json::parse(ModelJsonText(ctx)); }

}  // namespace qm::test
