/*
 * Resolves one word by trying the scopes of the stack from the top down and returning the first
 * match. LookupWord turns the word into name ids, dismisses keywords and unknown names, then calls
 * ResolveWord level by level. Lookups change the shared stack: a qualifier may push a scope for
 * its member, a temporary scope goes once tried, and a With placeholder gives way to its object's
 * scope. Words must therefore come in text order, each after its own SetStatement, whose rest of
 * line decides between property procedures and reveals members behind a parenthesised list.
 */
#include "xref/resolve_word.h"

#include <string>

#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "symbols/frequent_keywords.h"
#include "symbols/global_index.h"
#include "symbols/identifier_table.h"
#include "xref/assignment_target.h"
#include "xref/name_indexes.h"

namespace qm {

namespace {

bool IsTypedToModule(const IdentRecord& ident) { return ident.TypeIsModule != 0 && ident.TypeFile > 0; }

std::string_view WithoutLeadingPeriod(std::string_view w) {
  if (!w.empty() && w.front() == '.') w.remove_prefix(1);
  return w;
}

// When rest opens a parenthesised list followed by ".", the (lower-case) member after
// the period; qualifier tells whether there is such a list.
void MemberAfterList(std::string_view rest, const CodePage& codePage, bool& qualifier, std::string& member) {
  // The outputs stay untouched unless the list's own closing parenthesis is followed directly by a
  // period. With rest "(f(1)).caption", depth runs 1, 2, 1, 0 and member becomes "caption";
  // "(1)(2).x" gives no qualifier.
  if (rest.empty() || rest.front() != '(') return;
  int depth = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '(') {
      ++depth;
    } else if (rest[i] == ')' && --depth == 0) {
      if (i + 1 < rest.size() && rest[i + 1] == '.') {
        qualifier = true;
        std::string_view after = rest.substr(i + 2);
        member = codePage.Lower(NextIdentifier(after, ByteClassesOf(codePage)));
      }
      return;
    }
  }
}

}  // namespace

WordResolver::WordResolver(const Context& ctx, ScopeStack& scopes, int proc) : ctx_(ctx), scopes_(scopes) {
  SetProcedure(proc);
}

void WordResolver::SetProcedure(int proc) {
  proc_ = proc;
  file_ = (proc >= 1 && proc <= ctx_.ProcCount()) ? ctx_.procs[proc].FileIndex : 0;
}

bool WordResolver::IsAssignment(bool memberMode) const {
  return IsAssignmentTarget(rest_, atStatementStart_, memberMode);
}

// found only supplies the file; the assignment test picks the accessor. A 0 makes the caller
// report no match at its level, so assigning to a property that has only a Get does not count as a
// use of that Get.
int WordResolver::ChoosePropertyProcedure(int found, int nameId) const {
  bool assigned = IsAssignment(false);
  for (int p : FileProceduresOfId(ctx_, ctx_.procs[found].FileIndex, nameId)) {
    std::uint8_t kind = ctx_.procs[p].PropertyKind;
    if (assigned ? (kind == kPropertySet || kind == kPropertyLet) : kind == kPropertyGet) return p;
  }
  return 0;
}

// After "x." the next word is the member, so a temporary scope serves it. In "x(i).caption" the
// word i comes first and would use up a temporary scope; a member scope, which answers to
// "caption" alone, outlasts it.
void WordResolver::OpenTypeScope(const IdentRecord& ident, bool qualifier, const std::string& member) {
  if (!qualifier || !IsTypedToModule(ident)) return;
  if (member.empty()) {
    scopes_.PushTemporary(ident.TypeFile, kModuleScope);
    return;
  }
  scopes_.Push(ident.TypeFile, kMemberScope);
  ScopeEntry& s = scopes_.At(scopes_.Top());
  s.memberName = member;
  s.memberOwnerKind = kModuleScope;
}

// For ".caption." whole is the id of ".caption" and bare that of "caption"; without a leading
// period both are equal.
WordResolver::WordIds WordResolver::IdsOf(std::string_view word) const {
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  WordIds ids;
  ids.whole = FoldedNameIdOf(ctx_, word);
  if (!word.empty() && word.front() == '.')
    ids.bare = FoldedNameIdOf(ctx_, word.substr(1));
  else
    ids.bare = ids.whole;
  return ids;
}

std::optional<LookupResult> WordResolver::ResolveWord(std::string_view word, int level, const WordIds& ids) {
  if (level < 1 || level > scopes_.Top()) return std::nullopt;
  const std::string_view original = word;
  bool qualifier = false;
  std::string member;
  if (!word.empty() && word.back() == '.') {
    word.remove_suffix(1);
    qualifier = true;
  } else {
    MemberAfterList(rest_, ctx_.run.codePage, qualifier, member);
  }

  std::optional<LookupResult> r;
  // What is needed of the scope is read before anything is pushed, which may move the
  // entries (a copy of the whole entry, with its member name, for every level of every
  // word would cost more than the lookups).
  const ScopeEntry& entry = scopes_.At(level);
  const std::uint8_t kind = entry.kind;
  const int index = entry.index;
  const bool temporary = entry.temporary;
  switch (kind) {
    case kGlobalScope: {
      if (int p = GlobalProcedureOfId(ctx_, ids.whole)) {
        if (ctx_.procs[p].PropertyKind != kNoProperty) p = ChoosePropertyProcedure(p, ids.whole);
        if (p) r = LookupResult{kOtherFileProcedure, p, 0, 0};
        break;
      }
      int f = word == "me" && file_ >= 1 ? FindFileByModuleName(ctx_, ctx_.files[file_].ModuleName)
                                         : FileByModuleNameId(ctx_, ids.whole);
      if (f) {
        r = LookupResult{kFileName, 0, 0, f};
        if (qualifier) scopes_.PushTemporary(f, kModuleScope);
      }
      break;
    }
    case kModuleScope: {
      std::string_view w = word;
      if (!w.empty() && w.front() == '.') {
        w.remove_prefix(1);
      } else if (entry.isWith) {
        break;  // only ".member" words resolve in the object of a With block
      }
      if (w.empty()) break;
      int id = FileIdentifierOfId(ctx_, index, ids.bare);
      if (id == 0) id = GlobalIdentifierOfId(ctx_, ids.bare);
      if (id != 0) {
        r = LookupResult{kNonLocalIdent, 0, id, 0};
        OpenTypeScope(ctx_.idents[id], qualifier, member);
        break;
      }
      std::span<const int> procs = FileProceduresOfId(ctx_, index, ids.bare);
      if (procs.empty()) {
        if (int userControl = UserControlOfControlId(ctx_, index, ids.bare)) {
          r = LookupResult{kFileName, 0, 0, userControl};
          if (qualifier) scopes_.PushTemporary(userControl, kModuleScope);
        }
        break;
      }
      int p = procs.front();
      if (ctx_.procs[p].PropertyKind != kNoProperty) p = ChoosePropertyProcedure(p, ids.bare);
      // Compared with the file being scanned, not the scope's: a member reached through "me." can
      // still be a same-file procedure.
      if (p) r = LookupResult{ctx_.procs[p].FileIndex == file_ ? kSameFileProcedure : kOtherFileProcedure, p, 0, 0};
      break;
    }
    case kProcedureScope: {
      // The whole id keeps a leading period, so ".count" inside a With block is not taken for a
      // local named count.
      if (int id = LocalIdentifierOfId(ctx_, index, ids.whole)) {
        r = LookupResult{kLocalIdent, 0, id, 0};
        OpenTypeScope(ctx_.locals[id], qualifier, member);
      }
      break;
    }
    case kMemberScope: {
      if (!entry.memberName.empty() && WithoutLeadingPeriod(word) == entry.memberName) {
        scopes_.PushTemporary(index, entry.memberOwnerKind);
        // The temporary scope removes itself after this lookup.
        r = ResolveWord(original, scopes_.Top(), ids);
      }
      break;
    }
    default:  // a With placeholder never resolves
      break;
  }
  // Removed by level rather than with Pop, since the lookup may have pushed the next qualifier's
  // scope above. In "a.b.c", a's scope may sit at 4; b, if typed to a module, adds 5, and removing
  // 4 moves that scope down to 4 for c.
  if (temporary) scopes_.RemoveAt(level);
  return r;
}

void WordResolver::ReplaceWithPlaceholder(const std::optional<LookupResult>& found) {
  int top = scopes_.Top();
  // Nothing happens while a qualifier's scope covers the placeholder. In "With a.b", "a." may push
  // a temporary scope on top; the lookup of b removes it, and only then can the placeholder become
  // the scope of b's type.
  if (top < 1 || scopes_.At(top).kind != kWithPlaceholder) return;
  scopes_.Pop();
  int withFile = 0;
  if (found && found->kind == kFileName) {
    withFile = found->fileIndex;
  } else if (found && found->kind == kNonLocalIdent && IsTypedToModule(ctx_.idents[found->identIndex])) {
    withFile = ctx_.idents[found->identIndex].TypeFile;
  }
  if (withFile == 0) return;
  scopes_.Push(withFile, kModuleScope);
  scopes_.At(scopes_.Top()).isWith = true;
}

// A keyword returns before the stack is touched, so pending qualifier scopes and a With
// placeholder remain for the next word.
std::optional<LookupResult> WordResolver::LookupWord(std::string_view word) {
  const WordIds ids = IdsOf(word);
  // The keyword search is exact: a (folded) word without a period is its own id's text.
  if (!word.empty() && word.back() != '.' && word.front() != '.' ? IsFrequentKeywordId(ctx_, ids.whole)
                                                                  : IsFrequentKeyword(ctx_, word))
    return std::nullopt;
  std::string_view bare = word;
  if (!bare.empty() && bare.back() == '.') bare.remove_suffix(1);
  bare = WithoutLeadingPeriod(bare);
  if (bare != "me" && !IsKnownNameId(ctx_, ids.bare)) {
    // Nothing can be found: only what a failed search does to the stack remains, the
    // first temporary scope from the top ends the search and goes.
    for (int level = scopes_.Top(); level >= 1; --level) {
      if (scopes_.At(level).temporary) {
        scopes_.RemoveAt(level);
        break;
      }
    }
    ReplaceWithPlaceholder(std::nullopt);
    return std::nullopt;
  }
  std::optional<LookupResult> found;
  for (int level = scopes_.Top(); level >= 1; --level) {
    if (level > scopes_.Top()) continue;
    // Read beforehand, because ResolveWord removes a temporary entry. A miss there still ends the
    // search: in "a.count" a count unknown to a's module must not bind to the caller's local
    // count.
    bool temporary = scopes_.At(level).temporary;
    found = ResolveWord(word, level, ids);
    if (found || temporary) break;
  }
  ReplaceWithPlaceholder(found);
  return found;
}

bool IsOwnName(const Context& ctx, int proc, std::string_view word) {
  if (proc < 1 || proc > ctx.ProcCount()) return false;
  // Trailing blanks in the stored name do not count.
  return ctx.run.codePage.NamesEqual(RightTrim(ctx.procs[proc].Name), word);
}

}  // namespace qm
