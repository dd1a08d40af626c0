#include "project/saved_analysis.h"

#include <cstdlib>

#include "platform/ansi_text.h"
#include "platform/date_time.h"

namespace qm {

namespace {

constexpr const char* kEndFiles = "#END FILES";
constexpr const char* kEndFile = "#END FILE";
constexpr const char* kStartRefs = "#START REFS";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The numeric value of the leading number of a text, as Basic's Val reads it; 0 when
// the text does not start with one.
double LeadingNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  std::string number(s.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

void Refuse(Context& ctx, const char* text) {
  ctx.svc.dialogs->MessageBox(text, "", MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

SavedAnalysisReader::SavedAnalysisReader(std::string bytes) : bytes_(std::move(bytes)) {}

bool SavedAnalysisReader::AtEnd() const { return pos_ >= bytes_.size(); }

bool SavedAnalysisReader::ReadLine(std::string& line) {
  line.clear();
  if (AtEnd()) return false;
  size_t end = bytes_.find_first_of("\r\n", pos_);
  if (end == std::string::npos) {
    line.assign(bytes_, pos_, std::string::npos);
    pos_ = bytes_.size();
    return true;
  }
  line.assign(bytes_, pos_, end - pos_);
  pos_ = end + 1;
  if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  return true;
}

bool SavedAnalysisReader::ReadField(std::string& field) {
  field.clear();
  // Leading blanks and line ends come before a field and belong to none.
  while (!AtEnd() && (IsBlank(bytes_[pos_]) || IsLineEnd(bytes_[pos_]))) ++pos_;
  if (AtEnd()) return false;

  if (bytes_[pos_] == '"') {
    size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) close = bytes_.size();
    field.assign(bytes_, pos_ + 1, close - pos_ - 1);
    pos_ = close < bytes_.size() ? close + 1 : close;
    while (!AtEnd() && IsBlank(bytes_[pos_])) ++pos_;
    // Text after the closing quote up to the delimiter is not part of the field.
    while (!AtEnd() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
  } else {
    size_t end = bytes_.find_first_of(",\r\n", pos_);
    if (end == std::string::npos) end = bytes_.size();
    field = std::string(RightTrim(std::string_view(bytes_).substr(pos_, end - pos_)));
    while (!field.empty() && field.back() == '\t') field.pop_back();
    pos_ = end;
  }
  // Consume the delimiter: a comma, or one line end.
  if (!AtEnd() && bytes_[pos_] == ',') {
    ++pos_;
  } else if (!AtEnd()) {
    bool cr = bytes_[pos_] == '\r';
    ++pos_;
    if (cr && !AtEnd() && bytes_[pos_] == '\n') ++pos_;
  }
  return true;
}

void SavedAnalysisReader::SkipToMarker(const std::string& marker) {
  std::string line;
  while (ReadLine(line))
    if (line == marker) return;
}

std::string GetWord(std::string& text) {
  size_t p = text.find_first_of(" \n-");
  if (p == std::string::npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  std::string word = text.substr(0, p);
  text.erase(0, p + 1);
  return word;
}

std::unique_ptr<SavedAnalysisReader> OpenSavedAnalysis(Context& ctx, const std::string& dosPath) {
  ReadResult file = ctx.svc.fs->ReadFile(dosPath);
  if (!file.ok) return nullptr;
  auto reader = std::make_unique<SavedAnalysisReader>(std::move(file.bytes));
  std::string header;
  reader->ReadLine(header);
  if (TrimBlanks(GetWord(header)) != "Analysis") {
    Refuse(ctx, "The analysis file is corrupt. Reanalyzing the project from scratch.");
    return nullptr;
  }
  if (LeadingNumber(GetWord(header)) != 2.1) {
    Refuse(ctx,
           "Quillmap cannot load analyses saved with older versions of Quillmap. Reanalyzing "
           "the project from scratch.");
    return nullptr;
  }
  return reader;
}

void SyncSavedFile(Context& ctx, SavedAnalysisReader& reader, int fileIndex) {
  FileRecord& file = ctx.files[fileIndex];
  std::string& last = reader.last;
  if (last != kEndFiles && TextLess(last, file.Name)) reader.more = true;
  while (reader.more && !reader.AtEnd()) {
    reader.more = false;
    reader.ReadField(last);
    if (last == kEndFiles) break;
    // The end line of a section with an empty body, read as a field: the next
    // section starts right here, so skipping to the next end line would lose it.
    if (last == kEndFile) {
      reader.more = true;
      continue;
    }
    int order = TextCompare(last, file.Name);
    if (order >= 0) break;  // its section, or a later file's: this file has none
    reader.SkipToMarker(kEndFile);
    reader.more = true;
  }
  // Under a double-byte code page the order's folding takes twin names for one.
  if (!ctx.run.codePage.NamesEqual(last, file.Name)) return;

  std::string dateField;
  DateTime saved;
  if (!reader.ReadField(dateField) || !ParseWriteDate(dateField, saved)) return;
  auto current = ctx.svc.fs->Stat(file.Name);
  if (current && current->modified == saved) file.Unchanged = true;
}

void StartSavedReferences(SavedAnalysisReader& reader) {
  // The marker may already have been read as a field when the last file of the table
  // sorts after every section.
  if (reader.last != kEndFiles) reader.SkipToMarker(kEndFiles);
  std::string line;
  if (!reader.AtEnd() && reader.ReadLine(line)) reader.referencesAvailable = line == kStartRefs;
}

}  // namespace qm
