#include "xref/resolve_word.h"

#include <string>

#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "symbols/frequent_keywords.h"
#include "symbols/global_index.h"
#include "symbols/identifier_table.h"
#include "xref/assignment_target.h"
#include "xref/name_indexes.h"
#include "xref/scope_stack.h"

namespace qm {

namespace {

bool IsTypedToModule(const IdentRecord& ident) { return ident.TypeIsModule != 0 && ident.TypeFile > 0; }

// Whether folding would leave the word as it is (and it is not empty).
bool IsFoldedWord(std::string_view w) {
  if (w.empty()) return false;
  for (char c : w)
    if (AnsiFold(c) != static_cast<unsigned char>(c)) return false;
  return true;
}

std::string_view WithoutLeadingPeriod(std::string_view w) {
  if (!w.empty() && w.front() == '.') w.remove_prefix(1);
  return w;
}

// When rest opens a parenthesised list followed by ".", the (lower-case) member after
// the period; qualifier tells whether there is such a list.
void MemberAfterList(std::string_view rest, bool& qualifier, std::string& member) {
  if (rest.empty() || rest.front() != '(') return;
  int depth = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '(') {
      ++depth;
    } else if (rest[i] == ')' && --depth == 0) {
      if (i + 1 < rest.size() && rest[i + 1] == '.') {
        qualifier = true;
        std::string_view after = rest.substr(i + 2);
        member = LowerWord(NextIdentifier(after));
      }
      return;
    }
  }
}

}  // namespace

WordResolver::WordResolver(Context& ctx, int proc, int lowestLevel)
    : ctx_(ctx), lowestLevel_(lowestLevel) {
  SetProcedure(proc);
}

void WordResolver::SetProcedure(int proc) {
  proc_ = proc;
  file_ = (proc >= 1 && proc <= ctx_.ProcCount()) ? ctx_.procs[proc].FileIndex : 0;
}

bool WordResolver::IsAssignment(bool memberMode) const {
  return IsAssignmentTarget(rest_, atStatementStart_, memberMode);
}

int WordResolver::ChoosePropertyProcedure(int found, int nameId) const {
  bool assigned = IsAssignment(false);
  for (int p : FileProceduresOfId(ctx_, ctx_.procs[found].FileIndex, nameId)) {
    std::uint8_t kind = ctx_.procs[p].PropertyKind;
    if (assigned ? (kind == kPropertySet || kind == kPropertyLet) : kind == kPropertyGet) return p;
  }
  return 0;
}

void WordResolver::OpenTypeScope(const IdentRecord& ident, bool qualifier, const std::string& member) {
  if (!qualifier || !IsTypedToModule(ident)) return;
  if (member.empty()) {
    PushTemporaryScope(ctx_, ident.TypeFile, kModuleScope);
    return;
  }
  PushScope(ctx_, ident.TypeFile, kMemberScope);
  ScopeEntry& s = ScopeAt(ctx_, ScopeTop(ctx_));
  s.memberName = member;
  s.memberOwnerKind = kModuleScope;
}

WordResolver::WordIds WordResolver::IdsOf(std::string_view word) const {
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  WordIds ids;
  ids.whole = NameIdOf(ctx_, word);
  if (!word.empty() && word.front() == '.')
    ids.bare = NameIdOf(ctx_, word.substr(1));
  else
    ids.bare = ids.whole;
  return ids;
}

bool WordResolver::ResolveWord(std::string_view word, int level) {
  return ResolveWord(word, level, IdsOf(word));
}

bool WordResolver::ResolveWord(std::string_view word, int level, const WordIds& ids) {
  if (level < 1 || level > ScopeTop(ctx_)) return false;
  const std::string_view original = word;
  bool qualifier = false;
  std::string member;
  if (!word.empty() && word.back() == '.') {
    word.remove_suffix(1);
    qualifier = true;
  } else {
    MemberAfterList(rest_, qualifier, member);
  }

  LookupResult& r = ctx_.xref.lookup;
  r = LookupResult{};
  // A copy: pushing a scope may move the entries.
  const ScopeEntry scope = ScopeAt(ctx_, level);
  switch (scope.kind) {
    case kGlobalScope: {
      if (int p = GlobalProcedureOfId(ctx_, ids.whole)) {
        if (ctx_.procs[p].PropertyKind != kNoProperty) p = ChoosePropertyProcedure(p, ids.whole);
        if (p) {
          r.kind = kOtherFileProcedure;
          r.procIndex = p;
        }
        break;
      }
      int f = word == "me" && file_ >= 1 ? FindFileByModuleName(ctx_, ctx_.files[file_].ModuleName)
                                         : FileByModuleNameId(ctx_, ids.whole);
      if (f) {
        r.kind = kFileName;
        r.fileIndex = f;
        if (qualifier) PushTemporaryScope(ctx_, f, kModuleScope);
      }
      break;
    }
    case kModuleScope: {
      std::string_view w = word;
      if (!w.empty() && w.front() == '.') {
        w.remove_prefix(1);
      } else if (scope.isWith) {
        break;  // only ".member" words resolve in the object of a With block
      }
      if (w.empty()) break;
      int id = FileIdentifierOfId(ctx_, scope.index, ids.bare);
      if (id == 0) id = GlobalIdentifierOfId(ctx_, ids.bare);
      if (id != 0) {
        r.kind = kNonLocalIdent;
        r.identIndex = id;
        OpenTypeScope(ctx_.idents[id], qualifier, member);
        break;
      }
      const std::vector<int>& procs = FileProceduresOfId(ctx_, scope.index, ids.bare);
      if (procs.empty()) {
        if (int userControl = UserControlOfControlId(ctx_, scope.index, ids.bare)) {
          r.kind = kFileName;
          r.fileIndex = userControl;
          if (qualifier) PushTemporaryScope(ctx_, userControl, kModuleScope);
        }
        break;
      }
      int p = procs.front();
      if (ctx_.procs[p].PropertyKind != kNoProperty) p = ChoosePropertyProcedure(p, ids.bare);
      if (p) {
        r.kind = ctx_.procs[p].FileIndex == file_ ? kSameFileProcedure : kOtherFileProcedure;
        r.procIndex = p;
      }
      break;
    }
    case kProcedureScope: {
      if (int id = LocalIdentifierOfId(ctx_, scope.index, ids.whole)) {
        r.kind = kLocalIdent;
        r.identIndex = id;
        OpenTypeScope(ctx_.locals[id], qualifier, member);
      }
      break;
    }
    case kMemberScope: {
      if (!scope.memberName.empty() && WithoutLeadingPeriod(word) == scope.memberName) {
        PushTemporaryScope(ctx_, scope.index, scope.memberOwnerKind);
        // The temporary scope removes itself after this lookup.
        ResolveWord(original, ScopeTop(ctx_), ids);
      }
      break;
    }
    default:  // a With placeholder never resolves
      break;
  }
  bool found = r.kind != kNotFound;
  if (scope.temporary) RemoveScopeAt(ctx_, level);
  return found;
}

void WordResolver::ReplaceWithPlaceholder() {
  int top = ScopeTop(ctx_);
  if (top < lowestLevel_ || ScopeAt(ctx_, top).kind != kWithPlaceholder) return;
  PopScope(ctx_);
  const LookupResult& r = ctx_.xref.lookup;
  int withFile = 0;
  if (r.kind == kFileName) {
    withFile = r.fileIndex;
  } else if (r.kind == kNonLocalIdent && IsTypedToModule(ctx_.idents[r.identIndex])) {
    withFile = ctx_.idents[r.identIndex].TypeFile;
  }
  if (withFile == 0) return;
  PushScope(ctx_, withFile, kModuleScope);
  ScopeAt(ctx_, ScopeTop(ctx_)).isWith = true;
}

bool WordResolver::LookupWord(std::string_view word) {
  ctx_.xref.lookup = LookupResult{};
  const WordIds ids = IdsOf(word);
  // The keyword search is exact: a folded word without a period is its own id's text.
  const bool folded = IsFoldedWord(word);
  if (folded && word.back() != '.' && word.front() != '.' ? IsFrequentKeywordId(ctx_, ids.whole)
                                                          : IsFrequentKeyword(ctx_, word))
    return false;
  std::string_view bare = word;
  if (!bare.empty() && bare.back() == '.') bare.remove_suffix(1);
  bare = WithoutLeadingPeriod(bare);
  if (bare != "me" && !IsKnownNameId(ctx_, ids.bare)) {
    // Nothing can be found: only what a failed search does to the stack remains, the
    // first temporary scope from the top ends the search and goes.
    for (int level = ScopeTop(ctx_); level >= lowestLevel_; --level) {
      if (ScopeAt(ctx_, level).temporary) {
        RemoveScopeAt(ctx_, level);
        break;
      }
    }
    ReplaceWithPlaceholder();
    return false;
  }
  bool found = false;
  for (int level = ScopeTop(ctx_); level >= lowestLevel_; --level) {
    if (level > ScopeTop(ctx_)) continue;
    bool temporary = ScopeAt(ctx_, level).temporary;
    found = ResolveWord(word, level, ids);
    if (found || temporary) break;
  }
  if (!found) ctx_.xref.lookup = LookupResult{};
  ReplaceWithPlaceholder();
  return found;
}

void CloseWithBlock(Context& ctx) {
  int top = ScopeTop(ctx);
  if (top < 1) return;
  const ScopeEntry& s = ScopeAt(ctx, top);
  if (s.kind == kWithPlaceholder || s.isWith) PopScope(ctx);
}

void DropQualifierScopes(Context& ctx, int level) {
  while (ScopeTop(ctx) > level) {
    const ScopeEntry& s = ScopeAt(ctx, ScopeTop(ctx));
    if (!s.temporary && s.kind != kMemberScope) break;
    PopScope(ctx);
  }
}

bool IsOwnName(const Context& ctx, int proc, std::string_view word) {
  if (proc < 1 || proc > ctx.ProcCount()) return false;
  return TextEquals(RightTrim(ctx.procs[proc].Name), word);
}

}  // namespace qm
