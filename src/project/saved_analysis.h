// Reading a saved analysis (.ANL): the header check, the per-file sections met in step
// with the file table, and the markers that end them.
#pragma once

#include <memory>
#include <string>

#include "model/context.h"

namespace qm {

// An open analysis file, read line by line or field by field as list input reads it.
class SavedAnalysisReader {
 public:
  explicit SavedAnalysisReader(std::string bytes);
  bool AtEnd() const;
  // A whole line without its line end; false at the end of the file.
  bool ReadLine(std::string& line);
  // One list-input field: up to a comma or the line end; a quoted string is taken
  // without its quotes.
  bool ReadField(std::string& field);
  // Reads whole lines until one equals marker exactly or the file ends.
  void SkipToMarker(const std::string& marker);

  // Kept across files by SyncSavedFile.
  std::string last;
  bool more = false;
  // Set at the start of phase 2 when the line after "#END FILES" is "#START REFS".
  bool referencesAvailable = false;

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

// Opens the file and checks its header; null (after a message, if the file is unusable) when
// no saved analysis can be used.
std::unique_ptr<SavedAnalysisReader> OpenSavedAnalysis(Context& ctx, const std::string& dosPath);
// Finds the section of file i and sets Files(i).Unchanged when its date is unchanged.
void SyncSavedFile(Context& ctx, SavedAnalysisReader& reader, int fileIndex);
// The phase-2 start: skip to "#END FILES" and see whether "#START REFS" follows.
void StartSavedReferences(SavedAnalysisReader& reader);
// Takes the first word off a text: it ends at a blank, a line feed or "-".
std::string GetWord(std::string& text);

}  // namespace qm
