/*
 * Checks how choosing an output option changes the writer's target, the stored settings and the
 * dialogs shown. For a file target, ChooseOutputOption passes the stored file type to a callback,
 * then asks for a file name, and the writer takes the new target once both are answered. Display
 * and printer targets need neither step, and a separate switch picks the plain or enhanced
 * display.
 */
#include <gtest/gtest.h>

#include "output/output_choice.h"
#include "output_fixture.h"

namespace qm::test {
namespace {

TEST(OutputChoice, EditorOptionAsksFormatThenFile) {
  OutputFixture f;
  // The stored "1" reaches the callback as kFileWrite; its answer, kFileRichText, is stored back
  // as "2" and also sets the dialog's filter and extension.
  f.t.settings.Write("Output", "File type", "1");
  f.t.fs.AddDirectory("C:\\REPORTS");
  f.t.dialogs.QueueFileName("C:\\REPORTS\\OUT.RTF");
  int presetSeen = -1;
  EXPECT_TRUE(ChooseOutputOption(f.t.ctx, f.writer, kOutputEditor, [&](int preset) {
    presetSeen = preset;
    return kFileRichText;
  }));
  EXPECT_EQ(presetSeen, kFileWrite);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputEditor);
  EXPECT_EQ(f.writer.GetFileType(), kFileRichText);
  EXPECT_EQ(f.writer.OutputFileName(), "C:\\REPORTS\\OUT.RTF");
  EXPECT_EQ(f.t.settings.Read("Output", "File type"), "2");
  // The next save dialog starts there; Open Project keeps its own folder.
  EXPECT_EQ(f.t.ctx.run.lastSaveFolder, "C:\\REPORTS");
  EXPECT_FALSE(f.t.settings.Read("General", "ProjectDirectory"));
  ASSERT_EQ(f.t.dialogs.fileRequests().size(), 1u);
  const FileDialogRequest& r = f.t.dialogs.fileRequests()[0];
  EXPECT_EQ(r.title, "Save Report and Launch Editor");
  EXPECT_EQ(r.filter, "Rich text file (*.rtf)|*.rtf");
  EXPECT_EQ(r.defaultExt, "rtf");
  EXPECT_EQ(r.fileName, "");
}

TEST(OutputChoice, CancelKeepsTheTarget) {
  OutputFixture f;
  f.writer.SetOutputType(kOutputPrinter);
  // The format dialog cancelled, then the save dialog cancelled.
  EXPECT_FALSE(ChooseOutputOption(f.t.ctx, f.writer, kOutputFile, [](int) { return -1; }));
  // A callback result of -1 ends the choice before any save dialog is requested.
  EXPECT_TRUE(f.t.dialogs.fileRequests().empty());
  // No file name is queued, so the save dialog is opened and counts as cancelled.
  EXPECT_FALSE(ChooseOutputOption(f.t.ctx, f.writer, kOutputFile, [](int) { return kFileText; }));
  EXPECT_EQ(f.t.dialogs.fileRequests().at(0).title, "Save Report");
  EXPECT_EQ(f.writer.GetOutputType(), kOutputPrinter);
}

TEST(OutputChoice, DisplayOptionAndTheEnhancedSwitch) {
  OutputFixture f;
  SetEnhancedDisplayOutput(f.t.ctx, f.writer, true);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputEnhancedDisplay);
  // The switch is stored as -1 for on and 0 for off.
  EXPECT_EQ(f.t.settings.Read("Options", "EnhancedDisplay"), "-1");
  EXPECT_EQ(OutputMenuItem(f.writer.GetOutputType()), 0);

  // No callback is needed here, because a printer target has no file type to ask for.
  ChooseOutputOption(f.t.ctx, f.writer, kOutputPrinter, nullptr);
  SetEnhancedDisplayOutput(f.t.ctx, f.writer, false);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputPrinter);  // only a display target follows
  // The switch was turned off while the printer was the target, yet it decides which display this
  // choice gives.
  ChooseOutputOption(f.t.ctx, f.writer, kOutputDisplay, nullptr);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputDisplay);
  EXPECT_EQ(f.t.settings.Read("Options", "EnhancedDisplay"), "0");
}

}  // namespace
}  // namespace qm::test
