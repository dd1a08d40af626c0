// The pictures a form keeps in its .FRX companion: where each one is, its size and type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

struct FrxPicture {
  int number = 0;        // 1-based position in the list
  int control = 0;       // the control whose picture property names it
  std::int32_t offset = 0;  // of its 4-byte length in the .FRX (0 = first byte)
  std::int32_t length = 0;  // bytes of the stored picture (what the file holds of it)
  std::string typeText;     // "(Bitmap) ", "(Metafile) ", "(Icon) ", "(Cursor) " or ""
  std::string bytes;        // the picture as stored after its length
};

struct FrxPictureList {
  bool readable = false;
  std::string error;  // the system's error text when the file could not be read
  std::vector<FrxPicture> pictures;
};

// The pictures of an .FRX file, for the controls of the form just before it in the file
// table whose picture property names this file. A picture whose length lies beyond the
// end of the file gets the bytes that remain (none when the length itself is missing).
FrxPictureList ListFrxPictures(Context& ctx, int frxFileIndex);

// The picture stored at offset (0-based) of an .FRX: a 4-byte little-endian length,
// then that many bytes; cut at the end of the file, "" when the length is missing.
std::string ReadFrxPicture(std::string_view frxBytes, std::int64_t offset);

// The type text of a stored picture, from its first bytes.
std::string PictureTypeText(std::string_view picture);

// The list line of a picture: "3. cmdOK(2).Picture", TAB, type text, TAB, "120 bytes".
std::string FrxPictureLine(const Context& ctx, const FrxPicture& picture);

}  // namespace qm
