// Stand-in bodies until the saved analysis reader is built.
#include "project/saved_analysis.h"

namespace qm {

SavedAnalysisReader::SavedAnalysisReader(std::string bytes) : bytes_(std::move(bytes)) {}
bool SavedAnalysisReader::AtEnd() const { return pos_ >= bytes_.size(); }
bool SavedAnalysisReader::ReadLine(std::string&) { return false; }
bool SavedAnalysisReader::ReadField(std::string&) { return false; }
void SavedAnalysisReader::SkipToMarker(const std::string&) {}
std::unique_ptr<SavedAnalysisReader> OpenSavedAnalysis(Context&, const std::string&) { return nullptr; }
void SyncSavedFile(Context&, SavedAnalysisReader&, int) {}
void StartSavedReferences(SavedAnalysisReader&) {}
std::string GetWord(std::string& text) { std::string w = text; text.clear(); return w; }

}  // namespace qm
