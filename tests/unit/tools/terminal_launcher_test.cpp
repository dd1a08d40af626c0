/*
 * Checks that a command goes behind the terminal's -e word by word, or is left alone when no
 * terminal is given, and that a missing program or an empty command makes Launch return false.
 */
#include "platform/headless/terminal_launcher.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TerminalLauncher, HandsTheArgumentsToTheTerminalUnchanged) {
  // The blank, the $ and the ; would be split or expanded by a shell.
  std::vector<std::string> argv = {"/usr/bin/arj", "a", "/tmp/my archive.arj", "!/tmp/$x;y.lst"};
  std::vector<std::string> inTerminal = {"/usr/bin/x-terminal-emulator", "-e"};
  inTerminal.insert(inTerminal.end(), argv.begin(), argv.end());
  EXPECT_EQ(TerminalCommand("/usr/bin/x-terminal-emulator", argv), inTerminal);
  EXPECT_EQ(TerminalCommand("", argv), argv);
}

TEST(TerminalLauncher, AMissingProgramStartsNothing) {
  TerminalLauncher launcher;
  std::string error;
  EXPECT_FALSE(launcher.Launch({"quillmap-no-such-archiver", "a"}, &error));
  EXPECT_EQ(error, "quillmap-no-such-archiver: program not found");
  EXPECT_FALSE(launcher.Launch({}, &error));
  EXPECT_EQ(FindExecutable("/no/such/dir/arj"), "");
  EXPECT_NE(FindExecutable("sh"), "");
}

}  // namespace
}  // namespace qm
