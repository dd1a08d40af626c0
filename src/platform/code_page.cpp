#include "platform/code_page.h"

#include <iconv.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cerrno>

#include "platform/ansi_text.h"

namespace qm {

namespace {

constexpr int kDoubleByte[] = {932, 936, 949, 950};
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// One conversion descriptor for the life of one call: a descriptor keeps shift state
// and must not be shared between threads.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : cd_(::iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) ::iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of in as the converter takes, appending to out; in keeps what was
  // left (starting at the byte it stopped on). Returns errno of the stop, 0 at the end.
  int Convert(std::string_view& in, std::string& out) {
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // no state left from a failed call
    char buffer[1024];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t srcLeft = in.size();
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t rc = ::iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      int error = rc == static_cast<size_t>(-1) ? errno : 0;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      in.remove_prefix(in.size() - srcLeft);
      if (error != 0 && error != E2BIG) return error;
    }
    // A converter that composes characters (1258) may still hold the last one.
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    ::iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return 0;
  }

 private:
  iconv_t cd_;
};

std::string IconvName(int number) { return "CP" + std::to_string(number); }

// Length of the valid UTF-8 sequence at the start of s; 0 when there is none.
size_t Utf8SequenceLength(std::string_view s) {
  auto c = static_cast<unsigned char>(s[0]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
  return len;
}

}  // namespace

// The byte of the capital of byte b's letter when the code page has it; b otherwise.
unsigned char CodePage::CapitalOf(const Tables& tables, int b) {
  const std::string& utf8 = tables.utf8[static_cast<size_t>(b)];
  int32_t offset = 0;
  UChar32 c = 0;
  U8_NEXT(utf8.data(), offset, static_cast<int32_t>(utf8.size()), c);
  UChar32 capital = u_toupper(c);
  if (c < 0 || capital == c || static_cast<size_t>(offset) != utf8.size()) return static_cast<unsigned char>(b);
  char encoded[U8_MAX_LENGTH];
  int32_t length = 0;
  UBool error = false;
  U8_APPEND(encoded, length, U8_MAX_LENGTH, capital, error);
  if (error) return static_cast<unsigned char>(b);
  std::string_view wanted(encoded, static_cast<size_t>(length));
  for (int other = 0; other < 256; ++other)
    if (tables.utf8[static_cast<size_t>(other)] == wanted) return static_cast<unsigned char>(other);
  return static_cast<unsigned char>(b);
}

namespace {

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

bool CodePage::IsAccepted(int number) {
  for (int n : kAccepted)
    if (n == number) return true;
  return false;
}

std::string CodePage::AcceptedText() { return "874, 932, 936, 949, 950, 1250-1258"; }

std::string_view CodePage::Description(int number) {
  switch (number) {
    case 874: return "Thai";
    case 932: return "Japanese";
    case 936: return "Chinese, simplified";
    case 949: return "Korean";
    case 950: return "Chinese, traditional";
    case 1250: return "Central European";
    case 1251: return "Cyrillic";
    case 1252: return "Western European";
    case 1253: return "Greek";
    case 1254: return "Turkish";
    case 1255: return "Hebrew";
    case 1256: return "Arabic";
    case 1257: return "Baltic";
    case 1258: return "Vietnamese";
    default: return "";
  }
}

std::optional<int> CodePage::Parse(std::string_view text) {
  text = TrimBlanksAndTabs(text);
  if (text.empty() || text.size() > 5) return std::nullopt;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (!IsAccepted(number)) return std::nullopt;
  return number;
}

CodePage::CodePage() = default;

const CodePage& CodePage::Windows1252() {
  static const CodePage windows1252;
  return windows1252;
}

CodePage::CodePage(int number) : number_(IsAccepted(number) ? number : kDefault) {
  if (number_ == kDefault) return;
  for (int n : kDoubleByte) doubleByte_ = doubleByte_ || n == number_;
  auto tables = std::make_shared<Tables>();
  Converter converter("UTF-8", IconvName(number_));
  for (int b = 0; b < 256; ++b) {
    auto index = static_cast<size_t>(b);
    tables->upper[index] = static_cast<unsigned char>(b);
    std::string& utf8 = tables->utf8[index];
    char byte = static_cast<char>(b);
    std::string_view in(&byte, 1);
    if (b < 0x80) {
      utf8.assign(1, byte);
      continue;
    }
    int stop = converter.ok() ? converter.Convert(in, utf8) : EILSEQ;
    // A byte the converter waits on for more is the first of two.
    if (stop == EINVAL && IsDoubleByte()) tables->lead[index] = true;
    if (stop != 0 || utf8.empty()) utf8 = kReplacement;
  }
  if (!IsDoubleByte()) {
    for (int b = 0; b < 256; ++b) tables->upper[static_cast<size_t>(b)] = CapitalOf(*tables, b);
  }
  tables_ = std::move(tables);
}

std::string CodePage::ToUtf8(std::string_view ansi) const {
  if (number_ == kDefault) return Cp1252ToUtf8(ansi);
  if (IsAscii(ansi)) return std::string(ansi);
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 2);
  if (!IsDoubleByte()) {
    for (char c : ansi) out += tables_->utf8[static_cast<unsigned char>(c)];
    return out;
  }
  Converter converter("UTF-8", IconvName(number_));
  if (!converter.ok()) return Cp1252ToUtf8(ansi);
  while (converter.Convert(ansi, out) != 0) {
    // A byte that starts no character here, or a lead byte cut off at the end.
    out += kReplacement;
    ansi.remove_prefix(1);
  }
  return out;
}

std::string CodePage::Upper(std::string_view ansi) const {
  if (number_ == kDefault) return AnsiUpper(ansi);
  std::string out(ansi);
  for (size_t i = 0; i < out.size(); ++i) {
    auto byte = static_cast<unsigned char>(out[i]);
    if (tables_->lead[byte]) {
      ++i;  // the trail byte stays as it is
    } else if (IsDoubleByte()) {
      if (byte >= 'a' && byte <= 'z') out[i] = static_cast<char>(byte - 32);
    } else {
      out[i] = static_cast<char>(tables_->upper[byte]);
    }
  }
  return out;
}

void CodePage::LowerDoubleByteInPlace(char* text, size_t size) const {
  for (size_t i = 0; i < size; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (tables_->lead[byte])
      ++i;  // the trail byte stays as it is
    else if (byte >= 'A' && byte <= 'Z')
      text[i] = static_cast<char>(byte + 32);
  }
}

size_t CodePage::FindDoubleByte(std::string_view text, char c, size_t from, bool last) const {
  size_t found = std::string_view::npos;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == c) {
      if (!last) return i;
      found = i;
    } else if (tables_->lead[static_cast<unsigned char>(text[i])]) {
      ++i;
    }
  }
  return found;
}

int CodePage::CompareDoubleByte(std::string_view a, std::string_view b) const {
  auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  // Up to a difference both texts hold the same characters, so a byte that begins a
  // character in one begins one in the other.
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x == y) {
      if (tables_->lead[x] && i + 1 < n) {
        ++i;
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
      }
      continue;
    }
    int fx = fold(x), fy = fold(y);
    if (fx != fy) return fx < fy ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string CodePage::FromUtf8(std::string_view utf8) const {
  if (number_ == kDefault) return Utf8ToCp1252(utf8);
  if (IsAscii(utf8)) return std::string(utf8);
  Converter converter(IconvName(number_), "UTF-8");
  if (!converter.ok()) return Utf8ToCp1252(utf8);
  std::string out;
  out.reserve(utf8.size());
  while (converter.Convert(utf8, out) != 0) {
    size_t len = Utf8SequenceLength(utf8);
    out += len == 0 ? utf8[0] : '?';
    utf8.remove_prefix(len == 0 ? 1 : len);
  }
  return out;
}

}  // namespace qm
