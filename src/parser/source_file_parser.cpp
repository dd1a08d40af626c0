#include "parser/source_file_parser.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "parser/declarations.h"
#include "parser/form_header.h"
#include "parser/lexical.h"
#include "parser/parsed_file.h"
#include "parser/procedure_header.h"
#include "parser/source_prefetch.h"
#include "parser/version5_declarations.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "project/source_reader.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

// The raw text of the most recent lines, as read: views of the file's bytes, which the
// reader holds until the scan ends, so that no line is copied.
struct LineRing {
  static constexpr int kSlots = 201;
  std::array<std::string_view, kSlots> slots;
  int slot = 0;

  std::string_view& Current() { return slots[static_cast<size_t>(slot)]; }
  void Advance() { slot = slot + 1 == kSlots ? 0 : slot + 1; }
};

bool StartsWithAny(std::string_view line, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view prefix : prefixes)
    if (StartsWithText(line, prefix)) return true;
  return false;
}

// The state of one file's line loop. Positions are 1-based byte positions in the file.
class LineScanner {
 public:
  LineScanner(Context& ctx, int fileIndex, SourceReader& reader, const FileWorkControl& control)
      : ctx_(ctx), fileIndex_(fileIndex), reader_(reader), control_(control),
        isForm_(ctx.files[fileIndex].IsForm),
        listsProcsGlobally_(!ctx.files[fileIndex].IsForm && !ctx.files[fileIndex].IsClass),
        version5_(ctx.project.VbVersion >= 5),
        procCountAtStart_(ctx.procs.Count()) {}

  void Run() {
    while (!reader_.AtEnd() && !control_.Stopped()) {
      Pass();
      ring_.Advance();
      if (ctx_.svc.events) ctx_.svc.events->ProcessEvents();
    }
    if (ctx_.procs.Count() > procCountAtStart_ && ctx_.procs.Last().LineCount == 0)
      ctx_.procs.Last().LineCount = lineNumber_ - procStartLine_;
    ctx_.files[fileIndex_].CodeLines = lineNumber_;
  }

 private:
  void Pass() {
    const int countBefore = ctx_.procs.Count();
    if (firstPass_) {
      firstPass_ = false;
      int section = AddDeclarationsSection(ctx_, fileIndex_);
      commentBlockStart_ = reader_.Position();
      ctx_.files[fileIndex_].DeclProc = section;
    } else {
      lineStart_ = reader_.Position();
      std::string_view line = ReadPhysicalLine();
      statementLine_ = lineNumber_;
      if (version5_ && ContinuesOnNextLine(line)) line = JoinContinuedLines(line);
      if (!line.empty()) ClassifyAndDate(line);
      TrackCommentBlock(line, ctx_.procs.Count() > countBefore);
    }
    if (ctx_.procs.Count() > countBefore) ProcedureOpened(countBefore);
  }

  std::string_view ReadPhysicalLine() {
    std::string_view& raw = ring_.Current();
    reader_.ReadLine(raw);
    ++lineNumber_;
    ++ctx_.status.TotalSourceLines;
    return TrimLine(raw);
  }

  // A statement written over several lines is read as one line (joined by a blank);
  // its continuation lines are counted but not classified on their own.
  std::string_view JoinContinuedLines(std::string_view line) {
    joined_.assign(WithoutContinuation(line));
    bool more = true;
    while (more && !reader_.AtEnd()) {
      ring_.Advance();
      std::string_view next = ReadPhysicalLine();
      more = ContinuesOnNextLine(next);
      joined_ += ' ';
      joined_ += WithoutContinuation(next);
    }
    return joined_;
  }

  // Only comment lines directly above a header (no blank line between) belong to it.
  void TrackCommentBlock(std::string_view line, bool openedProcedure) {
    bool isComment = !line.empty() && line.front() == '\'';
    if (openedProcedure) {
      ctx_.procs.Last().StartLine = statementLine_;
      if (commentBlockStart_ == 0) commentBlockStart_ = lineStart_;
    } else if (commentBlockStart_ == 0 && isComment) {
      commentBlockStart_ = lineStart_;
    } else if (commentBlockStart_ != 0 && !isComment) {
      commentBlockStart_ = 0;
    }
  }

  void ProcedureOpened(int countBefore) {
    const int index = ctx_.procs.Count();
    if (!ctx_.procs[index].IsDeclarations && countBefore >= 1 &&
        ctx_.procs[countBefore].IsDeclarations)
      ctx_.procs[countBefore].LineCount = statementLine_ - procStartLine_;
    procStartLine_ = statementLine_;
    ctx_.procs[index].FilePos = static_cast<std::int32_t>(commentBlockStart_);
    commentBlockStart_ = 0;
    if (ctx_.procs[index].IsPublic && !ctx_.procs[index].IsFriend && listsProcsGlobally_)
      AddPublicProc(ctx_, index);
  }

  // Identifiers a statement declares carry the number of its first line.
  void ClassifyAndDate(std::string_view line) {
    const int identsBefore = ctx_.idents.Count();
    const int localsBefore = ctx_.locals.Count();
    Classify(line);
    for (int i = identsBefore + 1; i <= ctx_.idents.Count(); ++i) ctx_.idents[i].DeclLine = statementLine_;
    for (int i = localsBefore + 1; i <= ctx_.locals.Count(); ++i) ctx_.locals[i].DeclLine = statementLine_;
  }

  // The first matching kind of line is acted on; the declaration checks run after it
  // whatever matched, so a header's own line already belongs to the new procedure.
  void Classify(std::string_view line) {
    if (enum_.open) {
      ParseEnumLine(ctx_, fileIndex_, line, enum_);
      return;
    }
    if (ParseHeaderLine(ctx_, line, fileIndex_)) {
    } else if (StartsWithAny(line,
                             {"declare ", "private declare ", "public ", "global declare "})) {
      if (std::optional<DeferredDeclare> declare = ReadDeclareStatement(line, isForm_, ctx_.run.codePage)) {
        declare->startLine = statementLine_;
        declare->filePos = static_cast<std::int32_t>(lineStart_);
        ctx_.parseNotes.declares.push_back(std::move(*declare));
      }
    } else if (StartsWithText(line, "option explicit")) {
      ctx_.files[fileIndex_].HasOptionExplicit = true;
    } else if (StartsWithAny(line, {"end function", "end sub", "end property"})) {
      ctx_.procs.Last().LineCount = lineNumber_ - procStartLine_;
    }

    const int current = ctx_.procs.Count();
    if (ctx_.procs[current].IsDeclarations) {
      if (version5_ && ParseVersion5ModuleLine(ctx_, ctx_.procs[current].FileIndex, line, enum_)) {
      } else if (StartsWithAny(line, {"global ", "const ", "dim ", "public ", "private "}))
        ParseModuleDeclaration(ctx_, ctx_.procs[current].FileIndex, line);
      else if (StartsWithText(line, "option explicit "))
        ctx_.files[fileIndex_].HasOptionExplicit = true;
    } else if (StartsWithAny(line, {"redim ", "static ", "dim ", "const "})) {
      ParseLocalDeclaration(ctx_, line, current);
    }
  }

  Context& ctx_;
  const int fileIndex_;
  SourceReader& reader_;
  const FileWorkControl& control_;
  const bool isForm_;
  const bool listsProcsGlobally_;
  const bool version5_;
  const int procCountAtStart_;
  LineRing ring_;
  bool firstPass_ = true;
  std::int32_t lineNumber_ = 0;
  std::int64_t lineStart_ = 0;
  std::int64_t commentBlockStart_ = 0;  // 0 = no comment block pending
  std::int32_t procStartLine_ = 0;
  std::int32_t statementLine_ = 0;  // the first physical line of the statement being read
  std::string joined_;              // a statement continued over several lines
  EnumBlock enum_;
};

// What findings need of the text besides the tables: where the code begins, and whether
// a suppression comment can be in it at all (the letter q is rare, so this look costs
// little and spares reading the file again).
void NoteSourceFacts(FileRecord& file, SourceReader& reader) {
  const std::int64_t codeStart = reader.Position();
  reader.Seek(1);
  std::string_view line;
  int header = 0;
  while (reader.Position() < codeStart && reader.ReadLine(line)) ++header;
  reader.Seek(codeStart);
  file.HeaderLines = header;
  std::string_view bytes = reader.bytes();
  file.MentionsQuillmap = false;
  for (char q : {'q', 'Q'}) {
    for (size_t at = bytes.find(q); at != std::string_view::npos && !file.MentionsQuillmap;
         at = bytes.find(q, at + 1))
      file.MentionsQuillmap = StartsWithText(bytes.substr(at), "quillmap");
  }
}

// Everything after the read: the header, the Attribute lines and the code. The text is
// handed back for phase 2 when it was read as text.
void ParseText(Context& ctx, int fileIndex, bool readOk, std::string bytes,
               std::optional<std::string>& text, const FileWorkControl& control) {
  SourceReader reader(std::move(bytes));
  std::string firstLine;
  reader.ReadLine(firstLine);
  reader.Seek(1);
  if (!ClassifySourceFile(ctx, fileIndex, reader, readOk, firstLine)) {
    ctx.files[fileIndex].CodeLines = 0;  // saved in binary format
    return;
  }
  ReadAttributes(ctx, reader, fileIndex);
  if (!readOk) {
    ctx.files[fileIndex].CodeLines = 0;
    return;
  }
  ctx.status.TotalSourceBytes += reader.Length();
  NoteSourceFacts(ctx.files[fileIndex], reader);
  LineScanner(ctx, fileIndex, reader, control).Run();
  text = reader.TakeBytes();
}

}  // namespace

ParsedFile ParseFileApart(const ProjectInfo& project, const CodePage& codePage, const FileRecord& file,
                          const std::function<ReadResult()>& read, const FileWorkControl& control) {
  ParsedFile parsed;
  parsed.isBasic = IsBasicFileName(file.Name, codePage);
  if (!parsed.isBasic) return parsed;
  ReadResult bytes = read();
  parsed.readOk = bytes.ok;
  parsed.readError = std::move(bytes.error);

  // The file is file 1 of a context of its own; its table ranges start out empty, so
  // that they count in the file's own tables.
  Context own;
  own.svc.events = control.events;
  own.project = project;
  own.run.codePage = codePage;
  own.project.MisreadFiles.clear();
  FileRecord& record = own.files.Append(file);
  record.IsBasic = true;
  record.DeclProc = 0;
  record.FirstControl = record.LastControl = 0;
  record.FirstGlobalIdent = record.GlobalIdentCount = 0;
  record.ReadError.clear();
  ParseText(own, 1, bytes.ok, bytes.ok ? std::move(bytes.bytes) : std::string(), parsed.text, control);

  parsed.file = std::move(own.files[1]);
  parsed.procs = std::move(own.procs);
  parsed.idents = std::move(own.idents);
  parsed.locals = std::move(own.locals);
  parsed.controls = std::move(own.controls);
  parsed.publicProcs = std::move(own.publicProcs);
  parsed.notes = std::move(own.parseNotes);
  parsed.misreadFiles = std::move(own.project.MisreadFiles);
  parsed.sourceLines = own.status.TotalSourceLines;
  parsed.sourceBytes = own.status.TotalSourceBytes;
  parsed.localTableFull = own.run.localTableMessageShown;
  return parsed;
}

void ParseSourceFile(Context& ctx, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.files.Count()) return;
  const std::string name = ctx.files[fileIndex].Name;
  // An unreadable file (missing, a directory) is classified from an empty first line,
  // like any file whose reading fails, and then gets no code: no declarations section,
  // no procedures, line count 0.
  auto read = [&] {
    std::optional<ReadResult> ahead =
        ctx.analysisCache.prefetch ? ctx.analysisCache.prefetch->Take(fileIndex, name) : std::nullopt;
    return ahead ? std::move(*ahead) : ctx.svc.fs ? ctx.svc.fs->ReadFile(name) : ReadResult{};
  };
  const FileWorkControl control{ctx.svc.events, &ctx.status.StopRequested};
  EnterParsedFile(ctx, fileIndex, ParseFileApart(ctx.project, ctx.run.codePage, ctx.files[fileIndex], read, control));
}

}  // namespace qm
