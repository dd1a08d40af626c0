#include "xref/declared_names.h"

#include <algorithm>

#include "parser/lexical.h"
#include "platform/ansi_text.h"

namespace qm {

bool DeclaredNames::Names(size_t offset) const {
  return std::binary_search(offsets.begin(), offsets.end(), offset);
}

DeclaredNames FindDeclaredNames(std::string_view line, const ByteClasses& classes) {
  DeclaredNames out;
  // Most lines start with another word: its first letter settles them, before the word
  // is read (an ASCII letter starts a word under every code page).
  if (!line.empty()) {
    const char lower = static_cast<char>(line.front() | 0x20);
    if (lower >= 'a' && lower <= 'z' && lower != 'd' && lower != 's' && lower != 'c' && lower != 'r') return out;
  }
  std::string_view rest = line;
  std::string_view first = TrimBlanks(NextIdentifier(rest, classes));
  const unsigned char letter = first.empty() ? 0 : AnsiFold(first.front());
  if (letter != 'd' && letter != 's' && letter != 'c' && letter != 'r') return out;
  if (IsWord(first, "dim") || IsWord(first, "static") || IsWord(first, "const")) {
    out.kind = DeclarationLine::kDeclares;
  } else if (IsWord(first, "redim")) {
    out.kind = DeclarationLine::kAssigns;
    std::string_view after = rest;
    if (IsWord(NextIdentifier(after, classes), "preserve")) rest = after;
  } else {
    return out;
  }

  bool itemStarts = true;
  int depth = 0;
  bool inString = false;
  const char* scanned = rest.data();
  for (;;) {
    std::string_view word = NextIdentifier(rest, classes);
    if (word.empty()) break;
    // The text NextIdentifier passed over decides whether a new item has begun.
    for (const char* c = scanned; c < word.data(); ++c) {
      if (*c == '"') {
        inString = !inString;
      } else if (!inString) {
        if (*c == '(') ++depth;
        else if (*c == ')' && depth > 0) --depth;
        else if (*c == ',' && depth == 0) itemStarts = true;
      }
    }
    if (itemStarts && depth == 0) out.offsets.push_back(static_cast<size_t>(word.data() - line.data()));
    itemStarts = false;
    scanned = word.data() + word.size();
  }
  return out;
}

}  // namespace qm
