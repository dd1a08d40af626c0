// Opening the tool windows: the constants module generator, the project archiver and
// the pictures of a form's .FRX file.
#pragma once

#include "model/context.h"

class QWidget;

namespace qm {

class FrxPicturesWindow;

// "&Generate constants module...": the modal window, until it closes.
void ShowConstantsModule(Context& ctx, QWidget* parent);
// "&Archive project files...": the modal window, until it closes.
void ShowArchive(Context& ctx, QWidget* parent);
// The pictures of the .FRX file at frxFileIndex in the window "Pictures in ...", which
// is reused for the next file. After the "Cannot read file" message, or for an index
// outside the file table, nothing is shown and the result is nullptr.
FrxPicturesWindow* ShowFrxPictures(Context& ctx, int frxFileIndex, QWidget* parent);

}  // namespace qm
