/*
 * Reads a suppression comment out of one source line: the code is split off, then the comment
 * mark, the prefix, the verb and the list of rules are taken from the front in turn, and a failure
 * at any of these gives nullopt. Each line is judged alone; ApplySuppressions decides which
 * findings the result reaches.
 */
#include "findings/suppressions.h"

#include <algorithm>
#include <cctype>

#include "parser/lexical.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

std::string_view AfterBlanks(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  return i == std::string_view::npos ? std::string_view{} : text.substr(i);
}

// Takes a word of letters, digits, '-' and '_' from the front of text.
std::string_view TakeWord(std::string_view& text) {
  size_t n = 0;
  // The cast matters for bytes from 0x80 up: isalnum is undefined for negative values.
  while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '-' ||
                             text[n] == '_'))
    ++n;
  std::string_view word = text.substr(0, n);
  text.remove_prefix(n);
  return word;
}

}  // namespace

bool Suppression::Covers(RuleId rule) const {
  return all || std::find(rules.begin(), rules.end(), rule) != rules.end();
}

std::optional<Suppression> SuppressionOf(std::string_view line) {
  // Cheap refusal first: most lines have no colon at all.
  if (line.find(':') == std::string_view::npos) return std::nullopt;
  std::string_view code = StripComment(line);
  // The length of the code part is where the comment starts.
  std::string_view comment = AfterBlanks(line.substr(code.size()));
  if (comment.empty()) return std::nullopt;
  if (comment.front() == '\'') {
    comment.remove_prefix(1);
  } else if (StartsWithText(comment, "rem") && (comment.size() == 3 || comment[3] == ' ')) {
    // "Rem" must end there or be followed by a space, so "Remark" opens no comment.
    comment.remove_prefix(3);
  } else {
    return std::nullopt;
  }
  comment = AfterBlanks(comment);
  if (!StartsWithText(comment, "quillmap:")) return std::nullopt;
  comment = AfterBlanks(comment.substr(9));

  Suppression s;
  std::string_view verb = TakeWord(comment);
  if (TextEquals(verb, "ignore-file")) {
    s.wholeFile = true;
  } else if (!TextEquals(verb, "ignore")) {
    return std::nullopt;
  }
  // A comment with no code before it can also cover the line below.
  s.commentOnly = TrimLine(code).empty();
  for (;;) {
    comment = AfterBlanks(comment);
    std::string_view word = TakeWord(comment);
    if (TextEquals(word, "all")) {
      s.all = true;
    } else if (auto rule = FindRule(word)) {
      s.rules.push_back(*rule);
    } else {
      // A word that is no rule ends the list, and the rules before it stay.
      break;
    }
    comment = AfterBlanks(comment);
    // Without a comma the rest is free text: "ignore dead-variable, QM1004 kept for later" gives
    // two rules.
    if (comment.empty() || comment.front() != ',') break;
    comment.remove_prefix(1);
  }
  if (!s.all && s.rules.empty()) return std::nullopt;
  return s;
}

}  // namespace qm
