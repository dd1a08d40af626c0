// Parts that the findings outputs write again and again, made once: the texts each rule's
// findings open or close with, and the texts of the file or module the last finding was in;
// and how many findings one chunk of an output holds.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "findings/rules.h"

namespace qm {

// Findings in one chunk of an output: a chunk of the largest (SARIF) is about 1 MB, of
// the smallest (gnu) 300 KB. Writes of that size cost the system half of what writes of
// 100 KB cost, both to write and to remove the file again.
inline constexpr size_t kFindingsPerChunk = 2048;

// A text for each rule, by rule index.
class RuleTexts {
 public:
  // make(rule, text) writes the rule's text.
  template <typename Make>
  explicit RuleTexts(Make make) {
    for (const Rule& rule : AllRules()) make(rule, texts_[static_cast<size_t>(RuleIndexOf(rule.rule))]);
  }
  const std::string& Of(RuleId rule) const { return texts_[static_cast<size_t>(RuleIndexOf(rule))]; }

 private:
  std::array<std::string, kRuleCount> texts_;
};

// The text made for the last key asked, kept until another key is asked: findings come
// file by file, so most of them ask what the one before asked.
class LastText {
 public:
  // make(text) writes the text of key, when key is not the last one.
  template <typename Make>
  const std::string& Of(const std::string& key, Make make) {
    if (!made_ || key != key_) {
      made_ = true;
      key_ = key;
      text_.clear();
      make(text_);
    }
    return text_;
  }

 private:
  bool made_ = false;
  std::string key_, text_;
};

}  // namespace qm
