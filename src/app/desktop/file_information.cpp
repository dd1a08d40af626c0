/*
 * Picks what to show for a file from its record first and its extension second. It only returns
 * the choice, and the caller carries it out.
 */
#include "app/desktop/file_information.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"

namespace qm {

namespace {

FileInfoChoice Message(std::string text) { return {FileInfoAction::Message, std::move(text)}; }

}  // namespace

FileInfoChoice ChooseFileInformation(const Context& ctx, int fileIndex, bool asReport) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return {};
  const FileRecord& file = ctx.files[fileIndex];
  if (file.IsBasic || file.IsLibrary) {
    // A library goes on to its details even when it is binary; other binary Basic files get the
    // advice to save as text.
    if (file.IsBinary && !file.IsLibrary)
      return Message("Please switch to Visual Basic, save this file in text format and try again.");
    return {asReport ? FileInfoAction::DetailsReport : FileInfoAction::DetailsWindow, {}};
  }
  // Lower case lets "FORM1.FRX" match "frx" below.
  std::string ext = AnsiLower(GetFileExt(file.Name, ctx.run.codePage));
  // The binary companions of the form-like files of Visual Basic 5/6 hold their pictures
  // as a form's .FRX does.
  if (ext == "frx" || ext == "ctx" || ext == "pgx" || ext == "dox" || ext == "dca")
    return {FileInfoAction::Pictures, {}};
  if (ext == "res") return Message("Sorry, no information available on resource files!");
  if (ext == "vbx" || ext == "ocx") return Message("Sorry, no information available on VBX or OCX files!");
  // Source extensions get here only when the record is marked neither Basic nor library. Once the
  // state is no longer kPhase1NotFinished, they fall through to the general message.
  if ((ext == "bas" || ext == "frm" || ext == "txt" || ext == "glb") &&
      ctx.status.AnalysisState == kPhase1NotFinished)
    return Message("This file has not been analyzed yet.");
  return Message("Sorry, no information available on this file!");
}

}  // namespace qm
