// Settings kept in memory for tests: section and key found case-insensitively.
#pragma once

#include <map>
#include <string>

#include "platform/ansi_text.h"
#include "platform/settings_store.h"

namespace qm::test {

class MemorySettings final : public SettingsStore {
 public:
  // A key that was never written gives nullopt, which a caller can tell from a stored empty value.
  std::optional<std::string> Read(const std::string& section, const std::string& key) override {
    // The newline keeps section "a" with key "bc" apart from section "ab" with key "c".
    auto it = values_.find(AnsiLower(section) + "\n" + AnsiLower(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    values_[AnsiLower(section) + "\n" + AnsiLower(key)] = value;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace qm::test
