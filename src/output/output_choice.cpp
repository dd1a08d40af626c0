/*
 * Turns the user's choice of report target into the writer's settings. For the file and editor
 * targets it first asks for a format and a path, and the target changes only once a path is there.
 * The plain and enhanced displays share one option, and the writer's enhanced switch decides
 * between them.
 */
#include "output/output_choice.h"

#include "model/context.h"
#include "output/output_settings.h"
#include "output/report_writer.h"
#include "project/file_names.h"

namespace qm {

namespace {

// The save dialog starts in the remembered project directory, and a chosen file's
// directory is remembered in its place.
}  // namespace

FileDialogRequest ReportFileDialog(int fileType, const std::string& title) {
  FileDialogRequest r;
  r.title = title;
  switch (fileType) {
    case kFileWrite:
      r.filter = "Write file (*.wri)|*.wri";
      r.defaultExt = "wri";
      break;
    case kFileRichText:
      r.filter = "Rich text file (*.rtf)|*.rtf";
      r.defaultExt = "rtf";
      break;
    default:
      r.filter = "Text file (*.txt)|*.txt";
      r.defaultExt = "txt";
      break;
  }
  return r;
}

std::string AskOutputFile(Context& ctx, ReportWriter& writer, const std::string& title,
                          const FormatChooser& chooseFormat) {
  // Without a chooser the remembered format is used unasked.
  int preset = ReadOutputSettings(*ctx.svc.settings).fileType;
  int chosen = chooseFormat ? chooseFormat(preset) : preset;
  // A cancelled chooser returns -1, which falls outside the range and ends here before anything is
  // stored.
  if (chosen < kFileText || chosen > kFileRichText) return "";
  // Stored before the file question, so a format chosen here stays even when the save dialog is
  // then cancelled.
  WriteFileTypeSetting(*ctx.svc.settings, chosen);
  writer.SetFileType(chosen);
  GoToSaveFolder(ctx);
  std::string path = ctx.svc.dialogs->SaveFile(ReportFileDialog(chosen, title));
  RememberSaveFolder(ctx, path);
  return path;
}

bool ChooseOutputOption(Context& ctx, ReportWriter& writer, int option,
                        const FormatChooser& chooseFormat) {
  if (option == kOutputFile || option == kOutputEditor) {
    std::string title = option == kOutputFile ? "Save Report" : "Save Report and Launch Editor";
    std::string path = AskOutputFile(ctx, writer, title, chooseFormat);
    // Leaves before SetOutputType, so the earlier target stays in force.
    if (path.empty()) return false;
    writer.SetOutputFileName(path);
  }
  if (option == kOutputDisplay)
    writer.SetOutputType(writer.EnhancedDisplayChecked() ? kOutputEnhancedDisplay : kOutputDisplay);
  else
    writer.SetOutputType(option);
  return true;
}

int OutputMenuItem(int outputType) {
  return outputType == kOutputEnhancedDisplay ? kOutputDisplay : outputType;
}

void SetEnhancedDisplayOutput(Context& ctx, ReportWriter& writer, bool on) {
  writer.SetEnhancedDisplayChecked(on);
  int t = writer.GetOutputType();
  // With a file or printer target only the switch changes; it takes effect when the display option
  // is next chosen.
  if (t == kOutputDisplay || t == kOutputEnhancedDisplay)
    writer.SetOutputType(on ? kOutputEnhancedDisplay : kOutputDisplay);
  // ReadOutputSettings takes "0" as false and "-1", like other non-empty text, as true.
  ctx.svc.settings->Write("Options", "EnhancedDisplay", on ? "-1" : "0");
}

}  // namespace qm
