// Form descriptions: one control per Begin block, control arrays, picture properties
// and the form flags the reports need.
#include "parser/form_description.h"

#include "parser/form_header.h"
#include "parser/form_text.h"
#include "platform/ansi_text.h"
#include "symbols/fixed_text.h"

namespace qm {

using form_text::BasicVal;
using form_text::HeaderWord;
using form_text::StartsWithNoCase;
using form_text::TextAfter;
using form_text::TrimHeaderLine;

namespace {

bool IsPictureProperty(std::string_view line, bool vb4) {
  return StartsWithNoCase(line, "Icon") || StartsWithNoCase(line, "Picture") ||
         (vb4 && StartsWithNoCase(line, "MouseIcon"));
}

// ⟨Icon = FORM1.FRX:0032⟩ or ⟨Icon = "Form1.frx":0032⟩: the property, its file and
// the hexadecimal offset of the picture in that file.
void SetPicture(ControlRecord& control, std::string_view line, bool vb4, const CodePage& codePage) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return;
  std::string_view rest = line.substr(eq + 1);
  size_t colon = rest.find(':');
  std::string_view file = rest.substr(0, colon);
  std::string_view offset =
      colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  size_t lead = file.find_first_not_of(' ');
  file = lead == std::string_view::npos ? std::string_view{} : file.substr(lead);

  control.PictureProperty = FixedText(TrimBlanks(line.substr(0, eq)), kPicturePropertyLength, codePage);
  control.PictureFile = FixedText(vb4 ? Unquote(TrimBlanks(file)) : std::string(file),
                                  kPictureFileLength, codePage);
  control.PictureOffset = 0;
  if (!offset.empty()) {
    std::string text = vb4 ? Unquote(TrimBlanks(offset)) : std::string(offset);
    control.PictureOffset = static_cast<std::int32_t>(form_text::HexValue(text));
  }
}

void SetArrayIndex(ControlRecord& control, std::string_view line, const CodePage& codePage) {
  if (line.find('=') == std::string_view::npos) return;
  std::string_view value = TrimBlanks(TextAfter(line, '='));
  if (value.empty()) return;
  control.IsArrayMember = true;
  control.Index = form_text::ClampToInt16(BasicVal(value));
  std::string display(RightTrim(control.Name));
  display += '(';
  display += value;
  display += ')';
  control.DisplayName = FixedText(display, kDisplayNameLength, codePage);
}

// The top-level kinds that name a form-like file; a designer's top level is its class id.
bool NamesTheForm(std::string_view type, int formatVersion) {
  if (TextEquals(type, "form") || TextEquals(type, "mdiform")) return true;
  if (formatVersion < 5) return false;
  return TextEquals(type, "usercontrol") || TextEquals(type, "propertypage") ||
         TextEquals(type, "userdocument") || (!type.empty() && type.front() == '{');
}

// ⟨Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} DataEnvironment1⟩: a class id is one
// word even though it holds "-".
void SplitClassIdBegin(std::string_view line, std::string_view& type, std::string_view& name) {
  size_t open = line.find('{');
  size_t close = line.find('}', open);
  if (close == std::string_view::npos) return;
  type = line.substr(open, close + 1 - open);
  name = TrimBlanks(line.substr(close + 1));
  name = name.substr(0, name.find(' '));
}

// ⟨MDIChild = -1 'True⟩: true when the value after "=" is not 0.
bool FlagValue(std::string_view line) {
  if (line.find('=') == std::string_view::npos) return false;
  return BasicVal(TextAfter(line, '=')) != 0;
}

}  // namespace

std::string ReadFormDescriptionLines(Context* record, const CodePage& codePage, SourceReader& reader,
                                     int fileIndex, int formatVersion) {
  const bool vb4 = formatVersion >= 4;
  const bool vb5 = formatVersion >= 5;
  std::string formName;
  std::string raw;
  int depth = 0;
  int lastControl = 0;  // the control added last; properties go to it
  // Format 5 only: depth of BeginProperty blocks (fonts, the images of a list), whose
  // lines describe a part of the control rather than the control itself.
  int propertyDepth = 0;
  while (reader.ReadLine(raw)) {
    std::string_view line = TrimHeaderLine(raw);
    if (vb5 && StartsWithNoCase(line, "beginproperty")) {
      ++propertyDepth;
    } else if (vb5 && StartsWithNoCase(line, "endproperty")) {
      if (propertyDepth > 0) --propertyDepth;
    } else if (vb5 && propertyDepth > 0) {
      // The first picture of a part (an image list's first image) stands for a control
      // that has none of its own.
      if (record && lastControl > 0 && IsPictureProperty(line, vb4) &&
          TrimBlanks(record->controls[lastControl].PictureFile).empty())
        SetPicture(record->controls[lastControl], line, vb4, codePage);
    } else if (StartsWithNoCase(line, "begin ")) {
      ++depth;
      std::string_view type = HeaderWord(line, 2);
      std::string_view name = HeaderWord(line, 3);
      if (vb5 && StartsWithNoCase(type, "{")) SplitClassIdBegin(line, type, name);
      if (vb4 && StartsWithNoCase(type, "VB.")) type.remove_prefix(3);
      if (depth == 1 && NamesTheForm(type, formatVersion)) {
        formName = FixedText(name, kNameLength, codePage);
        if (record && TextEquals(type, "mdiform")) record->files[fileIndex].IsMDIForm = true;
      }
      if (record) {
        lastControl = AddControl(*record, fileIndex, type, name);
        record->controls[lastControl].Level = depth - 1;
      }
    } else if (record && lastControl > 0 && depth > 0 && IsPictureProperty(line, vb4)) {
      SetPicture(record->controls[lastControl], line, vb4, codePage);
    } else if (record && lastControl > 0 && depth > 1 && StartsWithNoCase(line, "index")) {
      SetArrayIndex(record->controls[lastControl], line, codePage);
    } else if (record && depth == 1 && StartsWithNoCase(line, "MDIChild")) {
      if (FlagValue(line)) record->files[fileIndex].IsMDIChild = true;
    } else if (record && depth == 1 && StartsWithNoCase(line, "minbutton")) {
      if (FlagValue(line)) record->files[fileIndex].MinButton = true;
    }
    // Visual Basic 4 has EndProperty lines inside a block; only a bare End closes one.
    // An End before the first Begin closes nothing.
    bool closes = vb4 ? TextEquals(line, "end") : StartsWithNoCase(line, "end");
    if (closes && depth > 0) {
      --depth;
      if (depth == 0) break;
    }
    if (record && record->svc.events) record->svc.events->ProcessEvents();
  }
  return formName;
}

std::string ReadFormDescription(Context& ctx, SourceReader& reader, int fileIndex) {
  float format = ctx.files[fileIndex].FormatVersion;
  int version = format == 5 ? 5 : format == 4 ? 4 : 2;
  return ReadFormDescriptionLines(&ctx, ctx.run.codePage, reader, fileIndex, version);
}

int AddControl(Context& ctx, int fileIndex, std::string_view type, std::string_view name) {
  Table<ControlRecord>& controls = ctx.controls;
  ControlRecord& control = controls.Append();
  control.TypeName = FixedText(type, kNameLength, ctx.run.codePage);
  control.Name = FixedText(name, kNameLength, ctx.run.codePage);
  control.DisplayName = FixedText(name, kDisplayNameLength, ctx.run.codePage);
  int index = controls.Count();
  FileRecord& file = ctx.files[fileIndex];
  if (file.FirstControl == 0) file.FirstControl = index;
  file.LastControl = index;
  return index;
}

void SkipBeginBlock(SourceReader& reader) {
  std::string raw;
  int depth = 0;
  while (reader.ReadLine(raw)) {
    std::string_view line = TrimHeaderLine(raw);
    std::string_view firstWord = line.substr(0, line.find(' '));
    if (TextEquals(firstWord, "begin")) {
      ++depth;
    } else if (TextEquals(line, "end") && depth > 0) {
      if (--depth == 0) return;
    }
  }
}

}  // namespace qm
