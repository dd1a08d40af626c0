/*
 * Holds the whole settings file in memory as a list of classified lines, so comments and lines
 * that fit no form survive a rewrite. The constructor fills the list through ParseLine, Read
 * searches it, and Write changes or adds lines in it and then saves everything. What is on disk
 * after construction is not looked at again.
 */
#include "platform/ini_file.h"

#include "platform/ansi_text.h"
#include "platform/host_file_io.h"

#include <cerrno>

namespace qm {
namespace {

std::string_view TrimBlanksAndTabs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A line end inside a value or key would split it into two lines of the file.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

IniFile::IniFile(std::string hostPath) : path_(std::move(hostPath)) {
  std::string bytes;
  if (!ReadHostFile(path_, bytes, &readError_)) {
    // A missing file is told from an unreadable one by its error text alone.
    if (readError_ == SystemErrorText(ENOENT)) readError_.clear();  // a new file
    return;
  }
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
      // The first line alone decides the line end that Save puts after every line, so a file of
      // mixed ends comes out uniform.
      if (lines_.empty()) lineEnd_ = "\r\n";
    }
    lines_.push_back(ParseLine(std::move(text)));
    start = end + 1;
  }
}

IniFile::Line IniFile::ParseLine(std::string text) {
  Line line;
  line.text = std::move(text);
  std::string_view t = TrimBlanksAndTabs(line.text);
  if (t.empty() || t.front() == ';') return line;
  if (t.front() == '[') {
    size_t close = t.find(']');
    // A "[" without "]" stays kOther, even with a "=" in it, so the keys after it still belong to
    // the section before.
    if (close != std::string_view::npos) {
      line.kind = Line::kSection;
      line.section = std::string(TrimBlanksAndTabs(t.substr(1, close - 1)));
    }
    return line;
  }
  size_t eq = line.text.find('=');
  if (eq == std::string::npos) return line;
  std::string_view key = TrimBlanksAndTabs(std::string_view(line.text).substr(0, eq));
  if (key.empty()) return line;
  line.kind = Line::kKey;
  line.key = std::string(key);
  // An offset stays right when the Line is moved, where a view might not. In "Name = x" the sign
  // is at 5, so the value starts at 6 and Read trims the blank.
  line.valueStart = eq + 1;
  return line;
}

size_t IniFile::FindSection(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::kSection && TextEquals(lines_[i].section, section)) return i;
  return std::string::npos;
}

// Goes on past the first section of that name, so a key in a later section of the same name is
// found too; a key above the first header is not.
size_t IniFile::FindKey(const std::string& section, const std::string& key) const {
  bool inSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Line::kSection)
      inSection = TextEquals(line.section, section);
    else if (inSection && line.kind == Line::kKey && TextEquals(line.key, key))
      return i;
  }
  return std::string::npos;
}

std::optional<std::string> IniFile::Read(const std::string& section, const std::string& key) {
  size_t i = FindKey(section, key);
  if (i == std::string::npos) return std::nullopt;
  const Line& line = lines_[i];
  return std::string(TrimBlanksAndTabs(std::string_view(line.text).substr(line.valueStart)));
}

void IniFile::Write(const std::string& section, const std::string& key, const std::string& value) {
  std::string keyText = OneLine(TrimBlanksAndTabs(key));
  std::string newLine = keyText + "=" + OneLine(value);
  size_t i = FindKey(section, keyText);
  if (i != std::string::npos) {
    lines_[i] = ParseLine(std::move(newLine));
  } else if (size_t s = FindSection(section); s != std::string::npos) {
    // After the section's last non-blank line, so a blank line before the next section
    // stays where it was.
    size_t insertAt = s + 1;
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, insertAt ends as 2.
    for (size_t j = s + 1; j < lines_.size() && lines_[j].kind != Line::kSection; ++j)
      if (!TrimBlanksAndTabs(lines_[j].text).empty()) insertAt = j + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), ParseLine(std::move(newLine)));
  } else {
    if (!lines_.empty() && !TrimBlanksAndTabs(lines_.back().text).empty())
      lines_.push_back(ParseLine(""));
    std::string header(1, '[');
    header.append(OneLine(section)).append("]");
    lines_.push_back(ParseLine(std::move(header)));
    lines_.push_back(ParseLine(std::move(newLine)));
  }
  Save();
}

bool IniFile::Save() {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.text + lineEnd_;
  lastWriteError_.clear();
  return WriteFileAtomically(path_, bytes, true, &lastWriteError_);
}

}  // namespace qm
