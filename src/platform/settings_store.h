// Raw access to the settings file: texts by section and key. The typed reading of the
// program's settings is built on top of it (platform/settings.h).
#pragma once

#include <optional>
#include <string>

namespace qm {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The value of a key (found case-insensitively), nullopt when the key is absent.
  virtual std::optional<std::string> Read(const std::string& section, const std::string& key) = 0;
  // Writes one value; other lines and comments of the file stay as they are.
  virtual void Write(const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

}  // namespace qm
