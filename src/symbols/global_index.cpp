#include "symbols/global_index.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/ansi_text.h"
#include "symbols/fixed_text.h"
#include "symbols/power_of_two_search.h"

namespace qm {

namespace {

// Text comparison of a stored name, blank-padded to its record length, with name.
int ComparePadded(std::string_view stored, size_t length, std::string_view name) {
  size_t padded = stored.size() > length ? stored.size() : length;
  size_t n = padded < name.size() ? padded : name.size();
  for (size_t i = 0; i < n; ++i) {
    char s = i < stored.size() ? stored[i] : ' ';
    auto x = static_cast<unsigned char>(AnsiToLower(s));
    auto y = static_cast<unsigned char>(AnsiToLower(name[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (padded == name.size()) return 0;
  return padded < name.size() ? -1 : 1;
}

// Entry pos of a sorted index against name, for PowerOfTwoSearch.
template <typename Index>
int CompareEntry(const Index& index, int pos, std::string_view name) {
  std::string_view stored = index[pos].Name;
  if (TextEquals(RightTrim(stored), name)) return 0;
  return ComparePadded(stored, kNameLength, name) > 0 ? 1 : -1;
}

// The entry of exactly name among those the Windows-1252 folding makes equal to entry
// pos. Under a double-byte code page those can be other names ("陰" and "餌" differ
// only in a trail byte 41 or 61); they sort next to each other, so the search looks
// through them. Under a single-byte code page pos itself.
template <typename Index>
int ExactEntry(const Context& ctx, const Index& index, int pos, std::string_view name) {
  const CodePage& codePage = ctx.run.codePage;
  if (pos == 0 || !codePage.IsDoubleByte()) return pos;
  const std::string wanted = codePage.Lower(RightTrim(name));
  auto exact = [&](int k) { return codePage.Lower(RightTrim(index[k].Name)) == wanted; };
  if (exact(pos)) return pos;
  auto equal = [&](int k) { return TextEquals(RightTrim(index[k].Name), RightTrim(name)); };
  int first = pos;
  while (first > 1 && equal(first - 1)) --first;
  for (int k = first; k <= index.Count() && equal(k); ++k)
    if (exact(k)) return k;
  return 0;
}

// The first eight bytes of a name folded, the first one highest, pad after its end.
std::uint64_t FoldedPrefix(std::string_view name, char pad) {
  std::uint64_t prefix = 0;
  for (size_t i = 0; i < 8; ++i)
    prefix = prefix << 8 | static_cast<unsigned char>(i < name.size() ? AnsiToLower(name[i]) : pad);
  return prefix;
}

// CompareEntry against a name folded already, for an entry folded already: the same
// answers, with the bytes compared without folding them again at every step.
int CompareFoldedEntry(std::string_view stored, size_t trimmed, std::string_view name) {
  if (trimmed == name.size() && std::memcmp(stored.data(), name.data(), trimmed) == 0) return 0;
  const size_t padded = stored.size() > kNameLength ? stored.size() : kNameLength;
  const size_t n = padded < name.size() ? padded : name.size();
  const size_t common = stored.size() < n ? stored.size() : n;
  if (int c = std::memcmp(stored.data(), name.data(), common); c != 0) return c > 0 ? 1 : -1;
  for (size_t i = common; i < n; ++i)
    if (name[i] != ' ') return static_cast<unsigned char>(name[i]) > ' ' ? -1 : 1;
  return padded > name.size() ? 1 : -1;
}

// An entry of a table being sorted: the first eight bytes of its folded name, the first
// one highest, and its place in the table as it was. Keys whose prefixes differ compare
// as the names do (a name that ends sooner has zero bytes where the other goes on);
// equal prefixes are settled by the names themselves. The sorts move keys, and the
// entries once at the end: comparing and swapping the records took most of phase 1's
// last step.
struct SortKey {
  std::uint64_t prefix = 0;
  int entry = 0;
};

template <typename T>
class SortKeys {
 public:
  SortKeys(const Table<T>& table, int lo, int hi) : table_(table), keys_(static_cast<size_t>(hi) + 1) {
    for (int k = lo; k <= hi; ++k) keys_[static_cast<size_t>(k)] = {FoldedPrefix(table[k].Name, '\0'), k};
  }

  SortKey& operator[](int k) { return keys_[static_cast<size_t>(k)]; }
  int Compare(const SortKey& a, const SortKey& b) const {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    return a.entry == b.entry ? 0 : TextCompare(table_[a.entry].Name, table_[b.entry].Name);
  }
  bool Greater(const SortKey& a, const SortKey& b) const { return Compare(a, b) > 0; }
  bool Less(const SortKey& a, const SortKey& b) const { return Compare(a, b) < 0; }
  void Swap(int a, int b) { std::swap(keys_[static_cast<size_t>(a)], keys_[static_cast<size_t>(b)]); }

  // Puts entries lo..hi of table (the table the keys were made of) in the keys' order.
  void Apply(Table<T>& table, int lo, int hi) {
    std::vector<T> sorted;
    sorted.reserve(static_cast<size_t>(hi - lo + 1));
    for (int k = lo; k <= hi; ++k) sorted.push_back(std::move(table[(*this)[k].entry]));
    for (int k = lo; k <= hi; ++k) table[k] = std::move(sorted[static_cast<size_t>(k - lo)]);
  }

 private:
  const Table<T>& table_;
  std::vector<SortKey> keys_;  // by position in the table
};

void SortIdentRange(SortKeys<IdentRecord>& v, int lo, int hi) {
  // The larger part is sorted by the loop, the smaller by recursion, so the depth stays
  // logarithmic; the order of the parts does not change the result.
  while (lo < hi) {
    if (hi - lo == 1) {
      if (v.Greater(v[lo], v[hi])) v.Swap(lo, hi);
      return;
    }
    int mid = (lo + hi) / 2;
    if (v.Greater(v[lo], v[mid])) v.Swap(lo, mid);
    if (v.Greater(v[lo], v[hi])) v.Swap(lo, hi);
    if (v.Greater(v[mid], v[hi])) v.Swap(mid, hi);
    v.Swap(mid, hi - 1);
    const SortKey pivot = v[hi - 1];
    int i = lo;
    int j = hi - 1;
    do {
      do ++i;
      while (v.Less(v[i], pivot));
      do --j;
      while (v.Greater(v[j], pivot));
      if (i < j) v.Swap(i, j);
    } while (i < j);
    v.Swap(i, hi - 1);
    if (i - lo < hi - i) {
      SortIdentRange(v, lo, i - 1);
      lo = i + 1;
    } else {
      SortIdentRange(v, i + 1, hi);
      hi = i - 1;
    }
  }
}

// No entry of lo..hi has a name after pivot's.
bool IsLargestName(SortKeys<PublicProcEntry>& v, int lo, int hi, const SortKey& pivot) {
  for (int k = lo; k <= hi; ++k)
    if (v.Greater(v[k], pivot)) return false;
  return true;
}

void SortProcRange(Context& ctx, SortKeys<PublicProcEntry>& v, int lo, int hi) {
  while (lo < hi) {
    if (ctx.svc.events) ctx.svc.events->ProcessEvents();
    if (hi - lo == 1) {
      if (v.Greater(v[lo], v[hi])) v.Swap(lo, hi);
      return;
    }
    const SortKey pivot = v[(lo + hi) / 2];
    if (IsLargestName(v, lo, hi, pivot)) {
      // A public name that many modules share makes this common: every partition
      // below would swap the first entry of that name with the last entry (unless
      // that has the name too) and end there, one entry shorter. Done in place, to
      // the same order, as long as the middle entry still has the name; partitioning
      // each time took quadratic time.
      int first = lo;
      while (hi - lo > 1 && v.Compare(v[(lo + hi) / 2], pivot) == 0) {
        while (v.Less(v[first], pivot)) ++first;
        if (v.Compare(v[hi], pivot) != 0) v.Swap(first, hi);
        --hi;
      }
      continue;
    }
    int i = lo;
    int j = hi;
    do {
      while (i < hi && v.Less(v[i], pivot)) ++i;
      while (j > lo && v.Greater(v[j], pivot)) --j;
      if (i < j) {
        if (v.Compare(v[i], v[j]) == 0) {
          if (!v.Greater(v[i], pivot)) ++i;
          else --j;
        } else {
          v.Swap(i, j);
        }
      }
    } while (i < j);
    if (i - lo < hi - i) {
      SortProcRange(ctx, v, lo, i - 1);
      lo = i + 1;
    } else {
      SortProcRange(ctx, v, i + 1, hi);
      hi = i - 1;
    }
  }
}

}  // namespace

void SortIdentRecords(Table<IdentRecord>& table, int lo, int hi) {
  if (lo < 1 || hi > table.Count() || lo >= hi) return;
  SortKeys<IdentRecord> keys(table, lo, hi);
  SortIdentRange(keys, lo, hi);
  keys.Apply(table, lo, hi);
}

void SortGlobalIdents(Context& ctx) {
  ctx.globalIdents.Clear();
  for (int i = 1; i <= ctx.idents.Count(); ++i)
    if (ctx.idents[i].IsGlobal) ctx.globalIdents.Append(ctx.idents[i]);
  SortIdentRecords(ctx.globalIdents, 1, ctx.globalIdents.Count());
}

void SortGlobalProcs(Context& ctx) {
  const int count = ctx.publicProcs.Count();
  if (count < 2) return;
  SortKeys<PublicProcEntry> keys(ctx.publicProcs, 1, count);
  SortProcRange(ctx, keys, 1, count);
  keys.Apply(ctx.publicProcs, 1, count);
}

int FindGlobalIdentifier(const Context& ctx, std::string_view name) {
  const auto& index = ctx.globalIdents;
  int pos = PowerOfTwoSearch(index.Count(), [&](int k) { return CompareEntry(index, k, name); });
  pos = ExactEntry(ctx, index, pos, name);
  return pos == 0 ? 0 : index[pos].SelfIndex;
}

int FindGlobalProcedure(const Context& ctx, std::string_view name) {
  const auto& index = ctx.publicProcs;
  int pos = PowerOfTwoSearch(index.Count(), [&](int k) { return CompareEntry(index, k, name); });
  pos = ExactEntry(ctx, index, pos, name);
  return pos == 0 ? 0 : index[pos].ProcIndex;
}

template <typename Index>
GlobalIndexSearches::Folded GlobalIndexSearches::FoldIndex(const Index& index) {
  Folded folded;
  folded.starts.reserve(static_cast<size_t>(index.Count()) + 2);
  folded.trimmed.reserve(static_cast<size_t>(index.Count()) + 1);
  // Positions are 1-based.
  folded.starts.assign(2, 0);
  folded.trimmed.push_back(0);
  folded.prefixes.reserve(static_cast<size_t>(index.Count()) + 1);
  folded.prefixes.push_back(0);
  for (const auto& entry : index) {
    for (char c : entry.Name) folded.texts += AnsiToLower(c);
    folded.starts.push_back(folded.texts.size());
    folded.trimmed.push_back(RightTrim(entry.Name).size());
    // Blanks, as the comparison pads a stored name.
    folded.prefixes.push_back(FoldedPrefix(entry.Name, ' '));
  }
  return folded;
}

GlobalIndexSearches::GlobalIndexSearches(const Context& ctx)
    : ctx_(ctx), procs_(FoldIndex(ctx.publicProcs)), idents_(FoldIndex(ctx.globalIdents)) {}

int GlobalIndexSearches::Search(const Folded& index, std::string_view name) const {
  folded_.resize(name.size());
  for (size_t i = 0; i < name.size(); ++i) folded_[i] = AnsiToLower(name[i]);
  const std::string_view texts(index.texts);
  // Where the eight bytes differ, the first byte that differs decides (a zero where the
  // name ended sorts it first, as its end does), unless the names are equal: names of
  // eight bytes or more then have equal prefixes, shorter ones the same length.
  const std::uint64_t prefix = FoldedPrefix(folded_, '\0');
  const bool shortName = folded_.size() < 8;
  return PowerOfTwoSearch(static_cast<int>(index.trimmed.size()) - 1, [&](int k) {
    const size_t at = static_cast<size_t>(k);
    const std::string_view stored = texts.substr(index.starts[at], index.starts[at + 1] - index.starts[at]);
    if (index.prefixes[at] != prefix && (!shortName || index.trimmed[at] != folded_.size()))
      return index.prefixes[at] > prefix ? 1 : -1;
    return CompareFoldedEntry(stored, index.trimmed[at], folded_);
  });
}

int GlobalIndexSearches::Procedure(std::string_view name) const {
  const int pos = ExactEntry(ctx_, ctx_.publicProcs, Search(procs_, name), name);
  return pos == 0 ? 0 : ctx_.publicProcs[pos].ProcIndex;
}

int GlobalIndexSearches::Identifier(std::string_view name) const {
  const int pos = ExactEntry(ctx_, ctx_.globalIdents, Search(idents_, name), name);
  return pos == 0 ? 0 : ctx_.globalIdents[pos].SelfIndex;
}

}  // namespace qm
