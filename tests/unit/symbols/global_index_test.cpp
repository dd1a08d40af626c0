/*
 * Checks the sorting and searching of the two global indexes, one of public procedures and one of
 * global identifiers. Both may hold the same name several times, and a search returns just one of
 * them, so the tests pin the order of equal names as well as the sorting itself. Entries carry an
 * id that shows where each one ended up. Fixed cases are backed by random ones, compared with a
 * plain reference sort or with single searches. The searches expect an index that is already
 * sorted.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "support/test_context.h"
#include "symbols/identifier_tables.h"
#include "unit/symbols/symbol_fixtures.h"

namespace qm {
namespace {

// Counts the event pumps that the procedure sort lets run.
class CountingPump final : public EventPump {
 public:
  int calls = 0;
  void ProcessEvents() override { ++calls; }
};

// The name is only pointed to, so the string behind it must outlive the entry and must not move.
struct Named { const char* name; int id; };

// The id goes into SelfIndex, which keeps entries of the same name distinguishable after sorting.
Table<IdentRecord> IdentTable(const std::vector<Named>& entries) {
  Table<IdentRecord> table;
  for (const auto& e : entries) {
    IdentRecord r;
    r.Name = e.name;
    r.SelfIndex = e.id;
    table.Append(r);
  }
  return table;
}

// Replaces the index and keeps the given order. A test that searches without sorting must pass its
// entries in sorted order.
void FillPublicProcs(Context& ctx, const std::vector<Named>& entries) {
  ctx.publicProcs.Clear();
  for (const auto& e : entries) ctx.publicProcs.Append({e.name, e.id});
}

// Writes each entry as name#id and a blank, as in "a#3 b#1 ", so one string comparison shows both
// order and origin.
std::string Order(const std::vector<std::string>& names, const std::vector<int>& ids) {
  std::string out;
  for (size_t k = 0; k < names.size(); ++k) out += names[k] + "#" + std::to_string(ids[k]) + " ";
  return out;
}

std::string IdentOrder(const Table<IdentRecord>& t) {
  std::vector<std::string> names;
  std::vector<int> ids;
  for (int i = 1; i <= t.Count(); ++i) names.push_back(t[i].Name), ids.push_back(t[i].SelfIndex);
  return Order(names, ids);
}

std::string ProcOrder(const Context& ctx) {
  std::vector<std::string> names;
  std::vector<int> ids;
  for (int i = 1; i <= ctx.publicProcs.Count(); ++i)
    names.push_back(ctx.publicProcs[i].Name), ids.push_back(ctx.publicProcs[i].ProcIndex);
  return Order(names, ids);
}

// The order of same-named entries is what the two quicksorts make of them, and it decides
// which entry a search finds; these orders were worked out by hand.
TEST(GlobalIndexSort, OrdersSameNamedEntriesAsTheQuicksortsDo) {
  // The last case tells the two sorts apart. In the procedure sort the first pass moves nothing.
  // The second covers entries 1 to 3 and swaps b#1 with a#3, giving a#3 b#2 b#1, and b#4 stays
  // last. The identifier sort keeps 1, 2, 4.
  struct Case { std::vector<Named> input; const char* idents; const char* procs; } cases[] = {
      {{{"b", 1}, {"a", 2}, {"b", 3}, {"B", 4}, {"a", 5}},
       "a#5 a#2 b#3 B#4 b#1 ", "a#5 a#2 b#3 B#4 b#1 "},
      {{{"p", 1}, {"a", 2}, {"P", 3}}, "a#2 p#1 P#3 ", "a#2 p#1 P#3 "},
      {{{"b", 1}, {"b", 2}, {"a", 3}, {"b", 4}}, "a#3 b#1 b#2 b#4 ", "a#3 b#2 b#1 b#4 "},
  };
  for (const auto& c : cases) {
    Table<IdentRecord> idents = IdentTable(c.input);
    SortIdentRecords(idents, 1, idents.Count());
    EXPECT_EQ(IdentOrder(idents), c.idents);
    test::TestContext t;
    FillPublicProcs(t.ctx, c.input);
    SortGlobalProcs(t.ctx);
    EXPECT_EQ(ProcOrder(t.ctx), c.procs);
  }
}

// The procedure sort as it partitioned every range, the order the index has always had.
void PartitionEveryRange(std::vector<PublicProcEntry>& v, int lo, int hi) {
  // Entry a is named by its index and not by a reference, so the comparison sees whatever a swap
  // has put there.
  auto cmp = [&](int a, const std::string& b) { return TextCompare(v[a].Name, b); };
  while (lo < hi) {
    // Two entries are swapped only when they are out of order, so equal ones keep their places.
    if (hi - lo == 1) {
      if (cmp(lo, v[hi].Name) > 0) std::swap(v[lo], v[hi]);
      return;
    }
    // The pivot must be a copy, because the swaps below can move the entry it came from.
    const std::string pivot = v[(lo + hi) / 2].Name;
    int i = lo;
    int j = hi;
    do {
      while (i < hi && cmp(i, pivot) < 0) ++i;
      while (j > lo && cmp(j, pivot) > 0) --j;
      if (i < j) {
        // Both scans stop at names equal to the pivot. Swapping two equal names would change
        // nothing and the loop would never end, so an index steps on instead. This step also
        // decides the order of equal names.
        if (cmp(i, v[j].Name) == 0) {
          if (cmp(i, pivot) <= 0) ++i;
          else --j;
        } else {
          std::swap(v[i], v[j]);
        }
      }
    } while (i < j);
    // Entry i now has its final place and belongs to neither side. Recursing into the smaller side
    // and looping over the larger one keeps the recursion shallow even when the split is lopsided.
    if (i - lo < hi - i) {
      PartitionEveryRange(v, lo, i - 1);
      lo = i + 1;
    } else {
      PartitionEveryRange(v, i + 1, hi);
      hi = i - 1;
    }
  }
}

TEST(GlobalIndexSort, RepeatedNamesKeepThePartitionedOrderInAnyMix) {
  // The fixed seed repeats the same rounds on every run, so a reported round can be reproduced.
  std::mt19937 rng(11);
  const char* frequent[] = {"Init", "INIT", "init"};
  const char* others[] = {"a", "B", "Init2", "Ini", "zap", "Main", "b"};
  for (int round = 0; round < 300; ++round) {
    const int n = 2 + static_cast<int>(rng() % 300);
    const unsigned share = rng() % 100;  // how often the repeated name comes
    // Entry 0 is a filler, so that both lists count from 1.
    std::vector<PublicProcEntry> expected(1);
    test::TestContext t;
    t.ctx.publicProcs.Clear();
    for (int k = 1; k <= n; ++k) {
      // The three spellings compare as equal, and "Ini" and "Init2" sort directly beside them. The
      // shares run from 0 to 99 percent, from hardly a repeat to almost nothing else.
      const char* name = rng() % 100 < share ? frequent[rng() % 3] : others[rng() % 7];
      expected.push_back({name, k});
      t.ctx.publicProcs.Append({name, k});
    }
    PartitionEveryRange(expected, 1, n);
    SortGlobalProcs(t.ctx);
    // Compares the ids and not the names, since equal names in a different order would otherwise
    // pass.
    for (int k = 1; k <= n; ++k)
      ASSERT_EQ(t.ctx.publicProcs[k].ProcIndex, expected[static_cast<size_t>(k)].ProcIndex)
          << "round " << round << " entry " << k;
  }
}

TEST(GlobalIndexSort, SortsAnyInputAndPumpsEvents) {
  std::mt19937 rng(7);
  // The draw below uses 16 as the pool size, so the two must change together.
  const char* pool[] = {"alpha", "Alpha", "beta", "\xC9t\xE9", "\xE9t\xE9", "gamma", "zeta",
                        "a", "ab", "a_b", "B", "\xFF", "delta", "x1", "x10", "x2"};
  for (int round = 0; round < 200; ++round) {
    int n = 1 + static_cast<int>(rng() % 40);
    std::vector<Named> input;
    for (int k = 0; k < n; ++k) input.push_back({pool[rng() % 16], k + 1});
    Table<IdentRecord> idents = IdentTable(input);
    SortIdentRecords(idents, 1, idents.Count());
    test::TestContext t;
    CountingPump pump;
    t.ctx.svc.events = &pump;
    FillPublicProcs(t.ctx, input);
    SortGlobalProcs(t.ctx);
    std::vector<int> seenIdents, seenProcs;
    for (int i = 1; i <= n; ++i) {
      if (i > 1) {
        ASSERT_LE(TextCompare(idents[i - 1].Name, idents[i].Name), 0) << IdentOrder(idents);
        ASSERT_LE(TextCompare(t.ctx.publicProcs[i - 1].Name, t.ctx.publicProcs[i].Name), 0)
            << ProcOrder(t.ctx);
      }
      seenIdents.push_back(idents[i].SelfIndex);
      seenProcs.push_back(t.ctx.publicProcs[i].ProcIndex);
    }
    // The ids went in as 1 to n. Sorted again they must be the same row, or a swap has overwritten
    // an entry.
    std::sort(seenIdents.begin(), seenIdents.end());
    std::sort(seenProcs.begin(), seenProcs.end());
    for (int i = 1; i <= n; ++i) {
      ASSERT_EQ(seenIdents[i - 1], i) << "an entry was lost or doubled";
      ASSERT_EQ(seenProcs[i - 1], i) << "an entry was lost or doubled";
    }
    // A single entry needs no sorting, so no pump is required for it.
    if (n > 1) {
      EXPECT_GT(pump.calls, 0);
    }
  }
}

TEST(GlobalIndexSearch, FindsEveryEntryOfSortedIndexesOfAnySize) {
  // The sizes run through the powers of two up to 32 and their neighbours, where the first step of
  // the search changes.
  for (int n = 1; n <= 40; ++n) {
    test::TestContext t;
    std::vector<Named> entries;
    std::vector<std::string> names;
    // Gives "na0" to "nd9", which rise with k, so the index is in order without a sort.
    for (int k = 0; k < n; ++k) names.push_back("n" + std::string(1, static_cast<char>('a' + k / 10)) +
                                                std::to_string(k % 10));
    // A separate loop, because the entries point into the strings and a growing vector would move
    // them.
    for (int k = 0; k < n; ++k) entries.push_back({names[k].c_str(), 100 + k});
    FillPublicProcs(t.ctx, entries);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(FindGlobalProcedure(t.ctx, names[k]), 100 + k) << names[k] << " of " << n;
      // With an "x" added, the name falls just behind its entry, so each gap of the index is
      // probed for a false hit.
      EXPECT_EQ(FindGlobalProcedure(t.ctx, names[k] + "x"), 0) << names[k] << "x of " << n;
    }
    EXPECT_EQ(FindGlobalProcedure(t.ctx, "a"), 0) << "below all, " << n;
    EXPECT_EQ(FindGlobalProcedure(t.ctx, "z"), 0) << "above all, " << n;
  }
}

TEST(GlobalIndexSearch, OneEntryAndDuplicates) {
  test::TestContext t;
  Context& ctx = t.ctx;
  FillPublicProcs(ctx, {{"Main", 7}});
  EXPECT_EQ(FindGlobalProcedure(ctx, "MAIN"), 7);
  EXPECT_EQ(FindGlobalProcedure(ctx, "a"), 0);
  EXPECT_EQ(FindGlobalProcedure(ctx, "z"), 0);
  FillPublicProcs(ctx, {});
  EXPECT_EQ(FindGlobalProcedure(ctx, "Main"), 0);

  // The search starts at the largest power of two, so of two equal names it can find the
  // second one.
  FillPublicProcs(ctx, {{"b", 7}, {"b", 9}, {"c", 3}});
  EXPECT_EQ(FindGlobalProcedure(ctx, "b"), 9);
  FillPublicProcs(ctx, {{"a", 1}, {"b", 7}, {"b", 9}});
  EXPECT_EQ(FindGlobalProcedure(ctx, "b"), 7);
}

// Global identifiers of the same name in two files are both in the index; the search
// returns the one that the sort and the search together settle on.
TEST(GlobalIndexSearch, GlobalIdentifiersThroughTheIndex) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int a = test::AddTestFile(ctx, "C:\\P\\A.BAS");
  int b = test::AddTestFile(ctx, "C:\\P\\B.BAS");
  AddModuleIdentifier(ctx, a, "Global", "Shared", "", "");
  // Takes identifier number 2 but stays out of the global index, so the index holds 1, 3 and 4.
  AddModuleIdentifier(ctx, a, "Dim", "Hidden", "", "");
  AddModuleIdentifier(ctx, b, "Public", "shared", "", "");
  AddModuleIdentifier(ctx, b, "Global Const", "Only", "1", "");
  SortGlobalIdents(ctx);
  ASSERT_EQ(ctx.globalIdents.Count(), 3);
  EXPECT_EQ(IdentOrder(ctx.globalIdents), "Only#4 shared#3 Shared#1 ");
  // The middle one of three entries is probed first, and the sort has put shared#3 there.
  EXPECT_EQ(FindGlobalIdentifier(ctx, "SHARED"), 3);
  EXPECT_EQ(FindGlobalIdentifier(ctx, "only"), 4);
  EXPECT_EQ(FindGlobalIdentifier(ctx, "hidden"), 0) << "module-level only";
}

// The searches for many names answer as one search at a time does, for names that
// differ in case, in length around the record length, by blanks or by bytes below the
// blank, in any order of the indexes: the same step of a search compares the same way.
TEST(GlobalIndexSearch, ManySearchesAnswerAsSingleOnes) {
  std::mt19937 rng(5);
  const std::string longName(70, 'q');
  const std::string pool[] = {"a", "A", "ab", "a b", "a\x01", "ab ", "b", "\xC9t\xE9", "\xE9T\xC9",
                              longName.substr(0, 63), longName.substr(0, 64), longName, "q", "zz", "\xFF"};
  // Taken from the array itself, so names can be added to the pool without touching the draw.
  const size_t poolSize = sizeof pool / sizeof pool[0];
  for (int round = 0; round < 200; ++round) {
    test::TestContext t;
    Context& ctx = t.ctx;
    const int n = static_cast<int>(rng() % 30);
    ctx.globalIdents.Clear();
    std::vector<std::string> names;
    for (int k = 1; k <= n; ++k) names.push_back(pool[rng() % poolSize]);
    std::vector<Named> entries;
    for (int k = 0; k < n; ++k) entries.push_back({names[static_cast<size_t>(k)].c_str(), k + 1});
    FillPublicProcs(ctx, entries);
    ctx.globalIdents = IdentTable(entries);
    // Every other round leaves the indexes unsorted. A search may then miss a name that is
    // present, but both ways of searching must miss it alike.
    if (round % 2 == 0) {
      SortGlobalProcs(ctx);
      SortIdentRecords(ctx.globalIdents, 1, ctx.globalIdents.Count());
    }
    // Built only after the indexes have their final order; nothing changes them while it is in
    // use.
    const GlobalIndexSearches searches(ctx);
    for (const std::string& name : pool) {
      ASSERT_EQ(searches.Procedure(name), FindGlobalProcedure(ctx, name)) << "round " << round << " " << name;
      ASSERT_EQ(searches.Identifier(name), FindGlobalIdentifier(ctx, name)) << "round " << round << " " << name;
    }
  }
}

}  // namespace
}  // namespace qm
