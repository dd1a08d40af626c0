// Conversion between the engine's texts, in the project's code page, and QString for
// display.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qm {

// Bytes of the code page as a QString.
QString AnsiToQString(const CodePage& codePage, std::string_view ansi);
// A QString in the code page; characters outside it become '?'.
std::string QStringToAnsi(const CodePage& codePage, const QString& text);

}  // namespace qm
