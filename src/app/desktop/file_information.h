// What the main window shows as the information of a file: its details (window or
// report), the pictures of a binary form file, or a message that there is none.
#pragma once

#include <string>

#include "model/context.h"

namespace qm {

enum class FileInfoAction { None, DetailsWindow, DetailsReport, Pictures, Message };

struct FileInfoChoice {
  FileInfoAction action = FileInfoAction::None;
  std::string message;  // for Message: shown with the information icon
};

// The information of file fileIndex (1-based; out of range gives None) as a report
// when asReport, else as a window.
FileInfoChoice ChooseFileInformation(const Context& ctx, int fileIndex, bool asReport);

}  // namespace qm
