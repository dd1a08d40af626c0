#include "platform/name_case.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <vector>

#include "platform/ansi_text.h"

namespace qm {

namespace {

// The language whose upper-case rules a code page's names follow; "" for the root
// rules. Only Greek needs its own: Turkish rules would take the dotted capital for the
// "i" of every Latin name and stop "LISTE.BAS" from finding "liste.bas".
const char* CaseLocale(const CodePage& codePage) { return codePage.Number() == 1253 ? "el" : ""; }

std::string UnicodeUpper(std::string_view utf8, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  std::vector<UChar> text(utf8.size() + 1);
  u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, utf8.data(),
                       static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return std::string(utf8);
  // Upper case may grow a text ("ß" is "SS"); ICU says by how much when it does not fit.
  std::vector<UChar> upper(static_cast<size_t>(length) + 8);
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = U_ZERO_ERROR;
    int32_t needed = u_strToUpper(upper.data(), static_cast<int32_t>(upper.size()), text.data(),
                                  length, locale, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      upper.resize(static_cast<size_t>(needed) + 1);
      continue;
    }
    if (U_FAILURE(status)) return std::string(utf8);
    std::string out(static_cast<size_t>(needed) * 3 + 1, '\0');
    int32_t outLength = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLength, upper.data(), needed,
                &status);
    if (U_FAILURE(status)) return std::string(utf8);
    out.resize(static_cast<size_t>(outLength));
    return out;
  }
  return std::string(utf8);
}

}  // namespace

std::string NameCaseKey(const CodePage& codePage, std::string_view ansi) {
  if (codePage.Number() == CodePage::kDefault) return AnsiUpper(ansi);
  return UnicodeUpper(codePage.ToUtf8(ansi), CaseLocale(codePage));
}

std::string HostNameCaseKey(const CodePage& codePage, std::string_view utf8) {
  if (codePage.Number() == CodePage::kDefault) return AnsiUpper(Utf8ToCp1252(utf8));
  // Through the code page and back, so that a host name that is no valid UTF-8 gets
  // the key its bytes have as a name of the project.
  return UnicodeUpper(codePage.ToUtf8(codePage.FromUtf8(utf8)), CaseLocale(codePage));
}

}  // namespace qm
