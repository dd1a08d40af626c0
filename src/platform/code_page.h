// The Windows ANSI code page a project was written in: which one, and conversion of its
// bytes to and from UTF-8 through the system's converter (iconv).
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ansi_text.h"

namespace qm {

class CodePage {
 public:
  static constexpr int kDefault = 1252;
  // The ANSI code pages of Windows: 874, 932, 936, 949, 950 and 1250 to 1258.
  static bool IsAccepted(int number);
  // "874, 932, 936, 949, 950, 1250-1258", for messages that list the choices.
  static std::string AcceptedText();
  // The accepted code pages in increasing order, and the script or language of each
  // ("Greek"), for lists to choose from.
  static constexpr std::array<int, 14> kAccepted = {874,  932,  936,  949,  950,  1250, 1251,
                                                    1252, 1253, 1254, 1255, 1256, 1257, 1258};
  static std::string_view Description(int number);
  // The accepted code page a text names in decimal ("1253", " 932 "); nullopt for
  // anything else.
  static std::optional<int> Parse(std::string_view text);

  // Windows-1252.
  CodePage();
  // One Windows-1252 for defaults.
  static const CodePage& Windows1252();
  // An accepted code page; any other number gives Windows-1252.
  explicit CodePage(int number);

  int Number() const { return number_; }
  // 932, 936, 949 and 950, where a lead byte and the byte after it make one character.
  bool IsDoubleByte() const { return doubleByte_; }
  // A byte that begins a character of two bytes (never under a single-byte code page).
  bool IsLeadByte(unsigned char byte) const { return tables_ && tables_->lead[byte]; }

  // Upper case as Windows would give it in this code page: under Windows-1252 AnsiUpper;
  // under another single-byte code page each letter that has a capital in the code page
  // becomes it (Unicode's simple case mapping); under a double-byte code page only a-z
  // outside two-byte characters, so that a trail byte is never taken for a letter.
  std::string Upper(std::string_view ansi) const;
  // Lower case for comparing names. Under every single-byte code page the Windows-1252
  // rules (AnsiLower), so that their results stay as they always were; under a
  // double-byte code page only A-Z outside two-byte characters, so that neither byte of
  // a two-byte character changes and no byte becomes a lead byte it was not.
  std::string Lower(std::string_view ansi) const {
    if (!doubleByte_) return AnsiLower(ansi);
    std::string out(ansi);
    LowerDoubleByteInPlace(out.data(), out.size());
    return out;
  }
  void LowerInPlace(char* text, size_t size) const {
    if (doubleByte_) return LowerDoubleByteInPlace(text, size);
    for (size_t i = 0; i < size; ++i) text[i] = AnsiToLower(text[i]);
  }

  // Names compared as the analysis compares them, whatever their case: under every
  // single-byte code page by the Windows-1252 rules (TextCompare), so that their order
  // stays as it always was; under a double-byte code page as Lower gives them, so that
  // two names that differ in a byte of a two-byte character are two names. <0, 0 or >0.
  int CompareNames(std::string_view a, std::string_view b) const {
    return doubleByte_ ? CompareDoubleByte(a, b) : TextCompare(a, b);
  }
  bool NamesEqual(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && (doubleByte_ ? CompareDoubleByte(a, b) == 0 : TextCompare(a, b) == 0);
  }
  bool NameLess(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
  // Whether text begins with prefix, compared as names are; a prefix that ends inside a
  // two-byte character of text is no prefix.
  bool StartsWithName(std::string_view text, std::string_view prefix) const {
    return text.size() >= prefix.size() && WholeCharactersWithin(text, prefix.size()) == prefix.size() &&
           NamesEqual(text.substr(0, prefix.size()), prefix);
  }

  // Where the ASCII byte c stands as a character of its own, never as the second byte of
  // a two-byte character (a '\\' in "表" under 932): the first at or after from, which is
  // where a character begins, or the last; npos when there is none.
  size_t FindCharacter(std::string_view text, char c, size_t from = 0) const {
    return doubleByte_ ? FindDoubleByte(text, c, from, false) : text.find(c, from);
  }
  size_t FindLastCharacter(std::string_view text, char c) const {
    return doubleByte_ ? FindDoubleByte(text, c, 0, true) : text.rfind(c);
  }
  bool EndsWithCharacter(std::string_view text, char c) const {
    if (text.empty()) return false;
    return doubleByte_ ? FindDoubleByte(text, c, 0, true) == text.size() - 1 : text.back() == c;
  }

  // How many of the first length bytes of text hold only whole characters: length, or
  // one less where a two-byte character would be split.
  size_t WholeCharactersWithin(std::string_view text, size_t length) const {
    if (length >= text.size()) return text.size();
    if (!doubleByte_) return length;
    size_t i = 0;
    while (i < length) {
      size_t next = i + (tables_->lead[static_cast<unsigned char>(text[i])] ? 2 : 1);
      if (next > length) break;
      i = next;
    }
    return i;
  }

  // The bytes as UTF-8; a byte that is no character of the code page (or a lead byte
  // without its trail byte) becomes U+FFFD.
  std::string ToUtf8(std::string_view ansi) const;
  // UTF-8 in the code page; a character outside it becomes '?'. A byte that is not
  // valid UTF-8 is taken as a byte of the code page already, so a host name in the
  // code page (or a mixed one) keeps its bytes.
  std::string FromUtf8(std::string_view utf8) const;

  bool operator==(const CodePage& other) const { return number_ == other.number_; }

 private:
  // What the converter says of each byte, asked once per code page.
  struct Tables {
    std::array<std::string, 256> utf8;      // single-byte code pages: each byte's character
    std::array<unsigned char, 256> upper{};  // single-byte code pages: each byte's capital
    std::bitset<256> lead;                  // double-byte code pages: the lead bytes
  };
  static unsigned char CapitalOf(const Tables& tables, int b);
  void LowerDoubleByteInPlace(char* text, size_t size) const;
  size_t FindDoubleByte(std::string_view text, char c, size_t from, bool last) const;
  int CompareDoubleByte(std::string_view a, std::string_view b) const;

  int number_ = kDefault;
  bool doubleByte_ = false;
  std::shared_ptr<const Tables> tables_;  // none for Windows-1252
};

// The code page a service converts with: one its owner keeps (and may change), or
// Windows-1252 while none is given.
class CodePageInUse {
 public:
  void Use(const CodePage* codePage) { codePage_ = codePage; }
  const CodePage& operator*() const { return codePage_ ? *codePage_ : windows1252_; }
  const CodePage* operator->() const { return &**this; }

 private:
  CodePage windows1252_;
  const CodePage* codePage_ = nullptr;
};

}  // namespace qm
