// Conversion between the engine's Windows-1252 texts and QString for display.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qm {

// Windows-1252 bytes as a QString.
QString AnsiToQString(std::string_view ansi);
// A QString as Windows-1252 bytes; characters outside the code page become '?'.
std::string QStringToAnsi(const QString& text);

}  // namespace qm
