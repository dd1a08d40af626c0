// Names compared whatever their case, across the code page of a project and the host's
// UTF-8 file names: the key two spellings of one name share.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qm {

// The key of a name in the code page's bytes. Under Windows-1252 it is the name in
// upper case by the Windows-1252 rules (AnsiUpper); under any other code page it is
// the name's Unicode upper case in UTF-8, by the rules of the code page's language
// where they differ (Greek capitals go without accents, so "Χημικά" and "ΧΗΜΙΚΑ"
// share a key).
std::string NameCaseKey(const CodePage& codePage, std::string_view ansi);
// The key of a host name in UTF-8 (invalid bytes taken as bytes of the code page).
std::string HostNameCaseKey(const CodePage& codePage, std::string_view utf8);

}  // namespace qm
