#include "findings/collect_findings.h"

#include <algorithm>
#include <mutex>
#include <numeric>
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
// order; a file outside [0, groups) is put in group 0 (for one group of all).
template <typename Each>
Groups GroupBy(size_t groups, const Each& each) {
  // The tables' records are large: their files are read once, into a small list.
  std::vector<std::pair<int, size_t>> grouped;
  each([&](int item, int file) {
    grouped.emplace_back(item, file >= 0 && static_cast<size_t>(file) < groups ? static_cast<size_t>(file) : 0);
  });
  Groups out;
  out.starts.assign(groups + 1, 0);
  for (const auto& [item, group] : grouped) ++out.starts[group + 1];
  std::partial_sum(out.starts.begin(), out.starts.end(), out.starts.begin());
  out.items.resize(grouped.size());
  std::vector<size_t> next(out.starts.begin(), out.starts.end() - 1);
  for (const auto& [item, group] : grouped) out.items[next[group]++] = item;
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

// groups: one for each file of the table and the project file; a record of a file
// outside the table puts them all in one group instead.
FileWork GroupWork(const Context& ctx, const FindingPlaces& places, const CodeFindings& code,
                   const std::function<const std::vector<Finding>&()>& fileFindingsMade, size_t groups) {
  FileWork work;
  bool inTable = true;
  auto byFile = [&](size_t count, const auto& each) {
    return GroupBy(count, [&](const auto& add) {
      each([&](int item, int file) {
        inTable = inTable && file >= 0 && static_cast<size_t>(file) < groups;
        add(item, count == 1 ? 0 : file);
      });
    });
  };
  auto all = [&](size_t count) {
    work.idents = byFile(count, [&](const auto& add) {
      if (code.Ready())
        for (int i = 1; i <= ctx.idents.Count(); ++i) add(i, ctx.idents[i].FileIndex);
    });
    work.locals = byFile(count, [&](const auto& add) {
      if (code.Ready())
        for (int l = 1; l <= ctx.locals.Count(); ++l) add(l, ctx.locals[l].FileIndex);
    });
    work.procs = byFile(count, [&](const auto& add) {
      if (code.Ready())
        for (int p = 1; p <= ctx.procs.Count(); ++p) add(p, places.FileOfProcedure(p));
    });
    work.needlessProcs = byFile(count, [&](const auto& add) {
      for (int p : code.NeedlessProcedures()) add(p, places.FileOfProcedure(p));
    });
    work.needlessIdents = byFile(count, [&](const auto& add) {
      for (int i : code.NeedlessIdentifiers()) add(i, ctx.idents[i].FileIndex);
    });
  };
  const std::vector<Finding>* made = nullptr;
  auto files = [&](size_t count) {
    if (!made) made = &fileFindingsMade();
    const std::vector<Finding>& fileFindings = *made;
    work.fileFindings = byFile(count, [&](const auto& add) {
      for (size_t i = 0; i < fileFindings.size(); ++i) add(static_cast<int>(i), fileFindings[i].file);
    });
  };
  all(groups);
  files(groups);
  if (!inTable) {
    all(1);
    files(1);
  }
  return work;
}

// Consecutive ranges of groups with about the same work each: [cuts[k], cuts[k + 1]).
std::vector<size_t> CutIntoParts(const FileWork& work, size_t groups, size_t parts) {
  size_t total = 0;
  for (size_t g = 0; g < groups; ++g) total += work.Bound(g);
  std::vector<size_t> cuts{0};
  size_t sum = 0;
  for (size_t g = 0; g < groups; ++g) {
    sum += work.Bound(g);
    if (cuts.size() < parts && sum * parts >= total * cuts.size() && g + 1 < groups) cuts.push_back(g + 1);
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
  const FindingPlaces places(ctx);
  const CodeFindings code(ctx);
  // The findings about files are few: made once the tables' records are grouped.
  FindingBuilder fileBuilder(ctx, places);
  std::vector<Finding>& fileFindings = fileBuilder.Built();
  const FileWork work = GroupWork(
      ctx, places, code,
      [&]() -> const std::vector<Finding>& {
        if (beforeFiles) beforeFiles();
        CollectFileFindings(ctx, fileBuilder);
        return fileFindings;
      },
      static_cast<size_t>(ctx.files.Count()) + 1);
  const size_t groups = work.idents.starts.size() - 1;
  const std::vector<size_t> cuts = CutIntoParts(work, groups, 4 * (static_cast<size_t>(std::max(helpers, 0)) + 1));
  const int parts = static_cast<int>(cuts.size() - 1);

  std::vector<FindingList::Block> madeParts(static_cast<size_t>(parts));
  // Room in the index for the most there can be, so that it never moves while read.
  size_t most = 0;
  for (size_t g = 0; g < groups; ++g) most += work.Bound(g);
  found.clear();
  found.ReserveIndex(most);
  PartsInOrder inOrder(madeParts, found, made);
  RunInParts(parts, helpers, [&](int part) {
    FindingBuilder builder(ctx, places);
    std::optional<ListedDeadLocals> listed = code.ListedLocals();
    FindingList::Block& out = madeParts[static_cast<size_t>(part)];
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
    inOrder.Done(static_cast<size_t>(part));
  });
}

}  // namespace qm
