#include "parser/frx_icon.h"

#include "parser/frx_pictures.h"
#include "parser/form_text.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

using form_text::NameWithExtension;

// The .FRX that a form's picture property names: the file listed right after the form
// when it has that name, else that name in the form's folder.
std::string FrxPathFor(const Context& ctx, int formFileIndex, std::string_view pictureFile) {
  if (formFileIndex < ctx.files.Count()) {
    const std::string& next = ctx.files[formFileIndex + 1].Name;
    if (ctx.run.codePage.NamesEqual(NameWithExtension(next, ctx.run.codePage), pictureFile)) return next;
  }
  const std::string& form = ctx.files[formFileIndex].Name;
  std::string_view folder(form);
  folder = folder.substr(0, form.size() - NameWithExtension(form, ctx.run.codePage).size());
  std::string file = ctx.run.codePage.Upper(pictureFile);
  if (!file.empty() && file.front() == '\\') return std::string(folder.substr(0, 2)) + file;
  return std::string(folder) + file;
}

}  // namespace

std::string ReadFormIcon(Context& ctx, int formFileIndex) {
  if (formFileIndex < 1 || formFileIndex > ctx.files.Count()) return {};
  const FileRecord& form = ctx.files[formFileIndex];
  if (!form.IsForm || form.FirstControl == 0) return {};
  const ControlRecord& formControl = ctx.controls[form.FirstControl];
  if (!TextEquals(formControl.PictureProperty, "Icon")) return {};
  std::string_view pictureFile = TrimBlanks(formControl.PictureFile);
  if (pictureFile.empty()) return {};

  ReadResult frx = ctx.svc.fs->ReadFile(FrxPathFor(ctx, formFileIndex, pictureFile));
  if (!frx.ok) return {};
  std::string picture = ReadFrxPicture(frx.bytes, formControl.PictureOffset);
  // Visual Basic 4 wraps the icon in a record: "lt", two zero bytes, its size, the icon.
  if (picture.size() >= 10 && picture[0] == 'l' && picture[1] == 't') {
    std::string_view header(picture);
    std::uint32_t size = 0;
    for (int i = 7; i >= 4; --i) size = (size << 8) | static_cast<unsigned char>(header[i]);
    return picture.substr(8, size);
  }
  return picture;
}

}  // namespace qm
