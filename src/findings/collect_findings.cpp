#include "findings/collect_findings.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "findings/code_findings.h"
#include "findings/file_findings.h"

namespace qm {

namespace {

// Record indexes grouped by the file their findings are in, each group in table order.
struct Groups {
  std::vector<size_t> starts;  // group g holds items[starts[g], starts[g + 1])
  std::vector<int> items;

  std::span<const int> Of(size_t group) const {
    return std::span<const int>(items).subspan(starts[group], starts[group + 1] - starts[group]);
  }
};

// Groups the items by their files. each(add) calls add(item, file) for every item, in
// order, the same each time it is called; a file outside [0, groups) is put in group 0
// (for one group of all). The tables hold their records file by file, so the items come
// grouped already, mostly, and are taken in one pass; others are counted first, then
// put in place, without a list in between.
template <typename Each>
Groups GroupBy(size_t groups, const Each& each) {
  auto groupOf = [groups](int file) {
    return file >= 0 && static_cast<size_t>(file) < groups ? static_cast<size_t>(file) : 0;
  };
  Groups out;
  out.starts.assign(groups + 1, 0);
  bool inOrder = true;
  size_t last = 0;
  each([&](int item, int file) {
    const size_t group = groupOf(file);
    inOrder = inOrder && group >= last;
    last = group;
    ++out.starts[group + 1];
    if (inOrder) out.items.push_back(item);
  });
  std::partial_sum(out.starts.begin(), out.starts.end(), out.starts.begin());
  if (inOrder) return out;
  out.items.assign(out.starts.back(), 0);
  std::vector<size_t> next(out.starts.begin(), out.starts.end() - 1);
  each([&](int item, int file) { out.items[next[groupOf(file)]++] = item; });
  return out;
}

// What each file's findings are made from. The findings of one file are made in the
// order a single pass over the tables makes them, so that a stable sort of the file's
// few by line and rule puts them where a sort of them all would.
struct FileWork {
  Groups idents, locals, procs, needlessProcs, needlessIdents, fileFindings;

  size_t Bound(size_t group) const {  // the most findings the group can have
    auto n = [group](const Groups& g) { return g.starts[group + 1] - g.starts[group]; };
    return 2 * (n(idents) + n(locals) + n(procs)) + n(needlessProcs) + n(needlessIdents) + n(fileFindings);
  }
};

// What the parts share: the places, what the code findings share and the records
// grouped by file. Made on the caller's thread and helpers, in two rounds of jobs that
// only read the tables: the first needs nothing, the second the first's places and code
// findings. The findings about files are made in the second round, after beforeFiles.
class SharedWork {
 public:
  SharedWork(Context& ctx, const std::function<void()>& beforeFiles, HelperTeam& team)
      : ctx_(ctx), code_(ctx), groups_(static_cast<size_t>(ctx.files.Count()) + 1) {
    // The longest jobs first, so that none is left to run alone at the end. The locals
    // are many, and their records large: their files are read in slices.
    if (code_.Ready()) localFiles_.resize(static_cast<size_t>(ctx.locals.Count()) + 1);
    std::vector<std::function<void()>> first = {
        [&] { code_.Prepare(CodeFindings::kNeedlessIdentifiers); },
        [&] { code_.Prepare(CodeFindings::kNeedlessProcedures); },
        [&] { code_.Prepare(CodeFindings::kListedLocals); },
    };
    for (int slice = 0; slice < kLocalSlices; ++slice) first.push_back([this, slice] { ReadLocalFiles(slice); });
    first.push_back([&] { places_.emplace(ctx_); });
    first.push_back([&] { Group(kIdents); });
    std::vector<std::function<void()>> second = {
        [&] { Group(kProcs); },
        [&] { Group(kLocals); },
        [&] {
          if (beforeFiles) beforeFiles();
          fileBuilder_.emplace(ctx_, *places_);
          CollectFileFindings(ctx_, *fileBuilder_);
          Group(kFileFindings);
        },
        [&] {
          Group(kNeedlessProcs);
          Group(kNeedlessIdents);
        },
    };
    for (const auto* round : {&first, &second})
      team.Run(static_cast<int>(round->size()), [round](int job) { (*round)[static_cast<size_t>(job)](); });
    // A record of a file outside the table puts them all in one group instead.
    if (std::find(inTable_.begin(), inTable_.end(), false) != inTable_.end()) {
      groups_ = 1;
      for (size_t table = 0; table < kTables; ++table) Group(table);
    }
  }

  const FindingPlaces& Places() const { return *places_; }
  const CodeFindings& Code() const { return code_; }
  // The findings about files, which the parts take from it.
  std::vector<Finding>& FileFindings() { return fileBuilder_->Built(); }
  const FileWork& Work() const { return work_; }

 private:
  enum : size_t { kIdents, kLocals, kProcs, kNeedlessProcs, kNeedlessIdents, kFileFindings, kTables };
  static constexpr int kLocalSlices = 3;

  // The files of one slice of the locals' table, into their places in localFiles_.
  void ReadLocalFiles(int slice) {
    const size_t count = localFiles_.empty() ? 0 : localFiles_.size() - 1;
    const size_t begin = 1 + count * static_cast<size_t>(slice) / kLocalSlices;
    const size_t end = 1 + count * static_cast<size_t>(slice + 1) / kLocalSlices;
    for (size_t l = begin; l < end; ++l) localFiles_[l] = ctx_.locals[static_cast<int>(l)].FileIndex;
  }

  // Groups a table's records, each job its own table.
  void Group(size_t table) {
    bool& inTable = inTable_[table];
    auto byFile = [&](Groups& out, const auto& each) {
      out = GroupBy(groups_, [&](const auto& add) {
        each([&](int item, int file) {
          inTable = inTable && file >= 0 && static_cast<size_t>(file) < groups_;
          add(item, groups_ == 1 ? 0 : file);
        });
      });
    };
    const Context& ctx = ctx_;
    const bool ready = code_.Ready();
    switch (table) {
      case kIdents:
        return byFile(work_.idents, [&](const auto& add) {
          if (ready)
            for (int i = 1; i <= ctx.idents.Count(); ++i) add(i, ctx.idents[i].FileIndex);
        });
      case kLocals:
        return byFile(work_.locals, [&](const auto& add) {
          for (size_t l = 1; l < localFiles_.size(); ++l) add(static_cast<int>(l), localFiles_[l]);
        });
      case kProcs:
        return byFile(work_.procs, [&](const auto& add) {
          if (ready)
            for (int p = 1; p <= ctx.procs.Count(); ++p) add(p, places_->FileOfProcedure(p));
        });
      case kNeedlessProcs:
        return byFile(work_.needlessProcs, [&](const auto& add) {
          for (int p : code_.NeedlessProcedures()) add(p, places_->FileOfProcedure(p));
        });
      case kNeedlessIdents:
        return byFile(work_.needlessIdents, [&](const auto& add) {
          for (int i : code_.NeedlessIdentifiers()) add(i, ctx.idents[i].FileIndex);
        });
      default: {
        const std::vector<Finding>& made = fileBuilder_->Built();
        return byFile(work_.fileFindings, [&](const auto& add) {
          for (size_t i = 0; i < made.size(); ++i) add(static_cast<int>(i), made[i].file);
        });
      }
    }
  }

  Context& ctx_;
  CodeFindings code_;
  std::optional<FindingPlaces> places_;
  std::optional<FindingBuilder> fileBuilder_;
  size_t groups_;  // one for each file of the table and the project file
  FileWork work_;
  std::vector<int> localFiles_;  // by local index, once phase 1 has finished
  std::array<bool, kTables> inTable_ = {true, true, true, true, true, true};
};

// Consecutive ranges of groups, [cuts[k], cuts[k + 1]). The first parts are small and
// grow, an eighth of the others, two eighths and so on, so that findings are there to be
// written early and go on coming while the threads are at their first large parts; the
// others have about the same work each.
std::vector<size_t> CutIntoParts(const FileWork& work, size_t groups, size_t parts) {
  size_t total = 0;
  for (size_t g = 0; g < groups; ++g) total += work.Bound(g);
  // Shares of the work in eighths of a large part's: 1, 2 and so on to 7, then 8 each.
  auto share = [&](size_t k) { return std::min<size_t>(k + 1, 8); };
  size_t shares = 0;
  for (size_t k = 0; k < parts; ++k) shares += share(k);
  std::vector<size_t> cuts{0};
  size_t sum = 0, before = share(0);  // the shares before the next cut
  for (size_t g = 0; g < groups; ++g) {
    sum += work.Bound(g);
    if (cuts.size() < parts && sum * shares >= total * before && g + 1 < groups) {
      cuts.push_back(g + 1);
      before += share(cuts.size() - 1);
    }
  }
  cuts.push_back(groups);
  return cuts;
}

// Puts the parts' findings into one list in part order, each part as soon as it and all
// before it are made: the thread that made the part completing a run adds the run and
// tells of it while the others go on making later parts.
class PartsInOrder {
 public:
  PartsInOrder(std::vector<FindingList::Block>& parts, FindingList& out, const FindingsMade& made)
      : parts_(parts), out_(out), made_(made), done_(parts.size(), false) {}

  void Done(size_t part) {
    std::unique_lock lock(mutex_);
    done_[part] = true;
    if (moving_) return;  // the thread moving a run takes this part too when its turn comes
    moving_ = true;
    while (next_ < parts_.size() && done_[next_]) {
      const size_t begin = out_.size();  // only the moving thread changes the list
      while (next_ < parts_.size() && done_[next_]) {
        FindingList::Block& made = parts_[next_];
        lock.unlock();
        out_.AddBlock(std::move(made));
        lock.lock();
        ++next_;
      }
      const size_t end = out_.size();
      lock.unlock();
      if (made_) made_(begin, end);
      lock.lock();
    }
    moving_ = false;
  }

 private:
  std::vector<FindingList::Block>& parts_;
  FindingList& out_;
  const FindingsMade& made_;
  std::mutex mutex_;
  std::vector<bool> done_;
  size_t next_ = 0;      // the first part not moved
  bool moving_ = false;  // a thread is moving parts
};

}  // namespace

FindingList CollectFindings(Context& ctx, const FindingFilter& keep, const std::function<void()>& beforeFiles,
                            int helpers) {
  FindingList found;
  CollectFindings(ctx, found, keep, beforeFiles, nullptr, helpers);
  return found;
}

void CollectFindings(Context& ctx, FindingList& found, const FindingFilter& keep,
                     const std::function<void()>& beforeFiles, const FindingsMade& made, int helpers) {
  // The same threads serve the shared work's two rounds and the parts.
  HelperTeam team(std::max(helpers, 0));
  SharedWork shared(ctx, beforeFiles, team);
  const FindingPlaces& places = shared.Places();
  const CodeFindings& code = shared.Code();
  std::vector<Finding>& fileFindings = shared.FileFindings();
  const FileWork& work = shared.Work();
  const size_t groups = work.idents.starts.size() - 1;
  // Four parts a thread and four more, so that none is left to make alone at the end;
  // the first seven are the small ones.
  const std::vector<size_t> cuts = CutIntoParts(work, groups, 4 * (static_cast<size_t>(std::max(helpers, 0)) + 1) + 4);
  const int parts = static_cast<int>(cuts.size() - 1);

  std::vector<FindingList::Block> madeParts(static_cast<size_t>(parts));
  // Room in the index for the most there can be, so that it never moves while read.
  size_t most = 0;
  for (size_t g = 0; g < groups; ++g) most += work.Bound(g);
  found.clear();
  found.ReserveIndex(most);
  PartsInOrder inOrder(madeParts, found, made);
  team.Run(parts, [&](int part) {
    FindingBuilder builder(ctx, places);
    std::optional<ListedDeadLocals> listed = code.ListedLocals();
    // Made in a block of this thread's own and moved into its place when done: the parts'
    // blocks lie side by side, and a block that grows where the others do would have its
    // neighbours' threads wait for the memory they share.
    FindingList::Block out;
    // Room for the most there can be, so that the block never moves: pages of it that no
    // finding fills are never touched, so they cost nothing.
    size_t bound = 0;
    for (size_t g = cuts[static_cast<size_t>(part)]; g < cuts[static_cast<size_t>(part) + 1]; ++g)
      bound += work.Bound(g);
    out.reserve(bound);
    std::vector<size_t> order;
    for (size_t g = cuts[static_cast<size_t>(part)]; g < cuts[static_cast<size_t>(part) + 1]; ++g) {
      std::vector<Finding>& file = builder.Built();
      file.clear();
      for (int i : work.idents.Of(g)) code.OfIdentifier(i, builder);
      for (int l : work.locals.Of(g)) code.OfLocal(l, listed, builder);
      for (int p : work.procs.Of(g)) code.OfProcedure(p, builder);
      for (int p : work.needlessProcs.Of(g)) code.OfNeedlessProcedure(p, builder);
      for (int i : work.needlessIdents.Of(g)) code.OfNeedlessIdentifier(i, builder);
      for (int i : work.fileFindings.Of(g)) file.push_back(std::move(fileFindings[static_cast<size_t>(i)]));
      order.resize(file.size());
      std::iota(order.begin(), order.end(), size_t{0});
      std::stable_sort(order.begin(), order.end(), [&file](size_t a, size_t b) {
        const Finding &x = file[a], &y = file[b];
        return std::tie(x.file, x.line, x.rule) < std::tie(y.file, y.line, y.rule);
      });
      for (size_t i : order) {
        Finding& f = file[i];
        if (keep && !keep(f)) continue;
        MakeFingerprint(f);
        out.push_back(std::move(f));
      }
    }
    madeParts[static_cast<size_t>(part)] = std::move(out);
    inOrder.Done(static_cast<size_t>(part));
  });
}

}  // namespace qm
