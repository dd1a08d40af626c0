/*
 * Appends numbers and converted text to a caller's string, asking IsAscii first so that text
 * wholly below 0x80 is copied without a conversion.
 */
#include "findings/output_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

bool IsAscii(std::string_view text) {
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the high bits of a block, gathered.
  for (; i + 16 <= text.size(); i += 16)
    if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i))) != 0) return false;
#endif
  // With SSE2, 29 bytes go as one block of 16, one word of 8 and 5 single bytes.
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    // Copied, since the text may start at an address not aligned for a 64-bit read.
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

void AppendAnsiAsUtf8(std::string& out, const CodePage& codePage, std::string_view ansi) {
  if (IsAscii(ansi))
    out += ansi;
  else
    out += codePage.ToUtf8(ansi);
}

void AppendNumber(std::string& out, long long value) {
  // The longest value takes 20 characters, sign included, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace qm
