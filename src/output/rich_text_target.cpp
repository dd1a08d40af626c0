/*
 * Writes a report as Rich Text by emitting ready-made pieces through the shared state. Each
 * successful opening leaves one Normal paragraph group open inside the document; each Style call
 * closes that group and opens the next, and End adds the trailer that closes the last group and
 * the document. A bold or italic group must therefore be closed again before the style changes.
 */
#include "output/rich_text_target.h"

#include "output/rtf_text.h"
#include "platform/ansi_text.h"
#include "model/context.h"

namespace qm {

namespace {
constexpr const char* kNotRtf =
    " is not a Rich Text document ending in its closing brace. The report is not appended to it.";
}  // namespace

ReportTarget::Opening RichTextTarget::Begin(std::string* error) {
  const bool wordStyles = s_.choices.useWordStyles;
  if (s_.stream) {
    s_.pending = RtfHeader(wordStyles);
    s_.fileOpen = true;
    return Opening::Opened;
  }
  FileSystem& fs = *s_.ctx.svc.fs;
  const std::string& path = s_.choices.outputFileName;
  std::optional<FileStat> stat = fs.Stat(path);
  if (!stat || stat->size == 0) {
    // Writing an empty file first shows at once whether the path can be written; the header waits
    // in pending.
    if (!fs.WriteFile(path, "", false, error)) return Opening::Failed;
    s_.pending = RtfHeader(wordStyles);
    s_.fileOpen = true;
    return Opening::Opened;
  }
  ReadResult old = fs.ReadFile(path);
  if (!old.ok) {
    *error = old.error;
    return Opening::Failed;
  }
  std::optional<size_t> cut = RtfAppendPoint(old.bytes);
  if (!cut) {
    // Appending to anything else would damage a file the user keeps.
    s_.Warn(HostPathForMessage(path) + kNotRtf, "");
    return Opening::Refused;
  }
  // Cuts off the closing brace and what follows it: 1000 bytes ending in a brace, CR and LF keep
  // 997. The file lacks its brace until End writes the trailer.
  old.bytes.resize(*cut);
  if (!fs.WriteFile(path, old.bytes, false, error)) return Opening::Failed;
  s_.pending = RtfAppendedPage(wordStyles);
  s_.fileOpen = true;
  return Opening::Opened;
}

std::string RichTextTarget::HostPathForMessage(const std::string& dosPath) const {
  std::optional<std::string> host = s_.ctx.svc.fs->ToHostPath(dosPath);
  return host ? *host : dosPath;
}

bool RichTextTarget::End() {
  if (!s_.fileOpen) return false;
  s_.pending += RtfTrailer();
  s_.Flush();
  s_.fileOpen = false;
  return !s_.fileFailed;
}

void RichTextTarget::Style(int code) { s_.Emit(RtfStyle(code, s_.choices.useWordStyles)); }

void RichTextTarget::Line(std::string_view text) {
  s_.Emit(RtfText(text));
  s_.Emit(kRtfParagraphEnd);
}

void RichTextTarget::Pair(std::string_view label, std::string_view value) {
  s_.Emit(RtfText(label));
  s_.Emit(kRtfTab);
  s_.Emit(RtfText(value));
  s_.Emit(kRtfParagraphEnd);
}

void RichTextTarget::Heading(std::string_view caption, std::string_view second) {
  Style(kRtfHeading2);
  Line(TrimBlanks(caption));
  if (!TrimBlanks(second).empty()) Line(TrimBlanks(second));
  Style(kRtfNormal);
}

void RichTextTarget::Title(std::string_view project, std::string_view title) {
  s_.Emit(kRtfTitleProjectLine);
  Line(project);
  // Closing the group here also ends the direct formatting of the project line.
  Style(kRtfHeading1);
  Line(title);
  Style(kRtfNormal);
}

void RichTextTarget::BoldLine(std::string_view text) {
  const bool wordStyles = s_.choices.useWordStyles;
  // Heading 3 replaces the paragraph group, while plain bold nests a group inside it, so the
  // closing piece below must belong to the same case.
  s_.Emit(wordStyles ? RtfStyle(kRtfHeading3, true) : std::string(kRtfBoldOn));
  Line(text);
  s_.Emit(wordStyles ? RtfStyle(kRtfNormal, true) : std::string(kRtfGroupEnd));
}

void RichTextTarget::Bold(bool on) { s_.Emit(on ? kRtfBoldOn : kRtfGroupEnd); }

void RichTextTarget::Italic(bool on) {
  italic_ = on;
  s_.Emit(on ? kRtfItalicOn : kRtfGroupEnd);
}

void RichTextTarget::LineKind(int kind) {
  // Style closes just one group; with italics still open that would be the italic one, and the
  // paragraph group would stay open beneath.
  if (italic_) Italic(false);
  switch (kind) {
    case 0: Style(kRtfNormal); break;
    case 1:
      Style(kRtfFixed);
      Italic(true);
      break;
    case 2:
    case 3: Style(kRtfFixed); break;
    default: break;
  }
}

void RichTextTarget::PageBreak() { s_.Emit(kRtfPageBreak); }

}  // namespace qm
