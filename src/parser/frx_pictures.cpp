/*
 * Cuts stored pictures out of an .FRX file and tells their kind from their first bytes.
 * ListFrxPictures reads the file once and walks the controls of the file record just before it,
 * handing each matching control's offset to ReadFrxPicture and the bytes to PictureTypeText.
 * FrxPictureLine looks the control up again by index, so the control table must be unchanged since
 * the listing.
 */
#include "parser/frx_pictures.h"

#include "parser/form_text.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

using form_text::NameWithExtension;

// The caller must make sure that four bytes exist from at on. Built from the last byte down: 2C 01
// 00 00 gives 300.
std::uint32_t LittleEndian32(std::string_view bytes, size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

std::string ReadFrxPicture(std::string_view frxBytes, std::int64_t offset) {
  if (offset < 0 || offset + 4 > static_cast<std::int64_t>(frxBytes.size())) return {};
  auto start = static_cast<size_t>(offset) + 4;
  // Read as signed, a length of 2 GB or more turns negative and is dropped by the next test.
  auto length = static_cast<std::int32_t>(LittleEndian32(frxBytes, static_cast<size_t>(offset)));
  if (length <= 0) return {};
  // substr cuts at the end of the file: with 20 bytes, offset 10 and length 100, the 6 bytes from
  // 14 on remain.
  return std::string(frxBytes.substr(start, static_cast<size_t>(length)));
}

std::string PictureTypeText(std::string_view p) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
  if (p.size() < 2) return {};
  if (p[0] == 'B' && p[1] == 'M') return "(Bitmap) ";
  if (byte(0) == 215 && byte(1) == 205) return "(Metafile) ";
  if (byte(0) == 0 && byte(1) == 0) return "(Icon) ";
  // A Visual Basic 4 picture record: "lt", two zero bytes, a 4-byte size, the picture.
  if (p[0] == 'l' && p[1] == 't' && p.size() >= 10) {
    if (p[8] == 'B' && p[9] == 'M') return "(Bitmap) ";
    // Size bytes 70 and 1 mean 70 + 256 = 326. This test must come before the icon one, which
    // would accept the same record.
    if (byte(2) == 0 && byte(3) == 0 && byte(4) == 70 && byte(5) == 1) return "(Cursor) ";
    if (byte(2) == 0 && byte(3) == 0) return "(Icon) ";
  }
  return {};
}

FrxPictureList ListFrxPictures(Context& ctx, int frxFileIndex) {
  FrxPictureList list;
  ReadResult frx = ctx.svc.fs->ReadFile(ctx.files[frxFileIndex].Name);
  if (!frx.ok) {
    list.error = frx.error;
    return list;
  }
  // Set before the index test, so a file with no record before it still counts as readable, with
  // an empty list.
  list.readable = true;
  if (frxFileIndex < 2) return list;
  const FileRecord& form = ctx.files[frxFileIndex - 1];
  std::string_view frxName = NameWithExtension(ctx.files[frxFileIndex].Name, ctx.run.codePage);
  for (int c = form.FirstControl; c >= 1 && c <= form.LastControl; ++c) {
    const ControlRecord& control = ctx.controls[c];
    if (!ctx.run.codePage.NamesEqual(TrimBlanks(control.PictureFile), frxName)) continue;
    FrxPicture picture;
    picture.number = static_cast<int>(list.pictures.size()) + 1;
    picture.control = c;
    picture.offset = control.PictureOffset;
    picture.bytes = ReadFrxPicture(frx.bytes, control.PictureOffset);
    picture.length = static_cast<std::int32_t>(picture.bytes.size());
    picture.typeText = PictureTypeText(picture.bytes);
    list.pictures.push_back(std::move(picture));
  }
  return list;
}

std::string FrxPictureLine(const Context& ctx, const FrxPicture& picture) {
  const ControlRecord& control = ctx.controls[picture.control];
  return std::to_string(picture.number) + ". " + std::string(TrimBlanks(control.DisplayName)) +
         "." + std::string(TrimBlanks(control.PictureProperty)) + "\t" + picture.typeText + "\t" +
         std::to_string(picture.length) + " bytes";
}

}  // namespace qm
