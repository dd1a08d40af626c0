// Baselines: the findings of an earlier run (a SARIF log or a JSON findings file), so
// that only new findings fail a build.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"
#include "findings/made_count.h"

namespace qm {

// A baseline as read: every fingerprint it holds, and its entries, which are made into
// findings only when they are asked for. A run marks its findings against the
// fingerprints alone, and only the few entries it no longer finds are made.
class Baseline {
 public:
  Baseline(Baseline&&) noexcept;
  Baseline& operator=(Baseline&&) noexcept;
  ~Baseline();

  bool Holds(std::string_view fingerprint) const;
  // How many different fingerprints it holds (those of rules this version does not
  // know too).
  size_t FingerprintCount() const;
  // Its entries of known rules as absent findings, in the file's order. Relative paths
  // are taken from projectFolder; messages and names are put in codePage.
  std::vector<Finding> Entries(const std::string& projectFolder, const CodePage& codePage) const;

  // What ParseBaseline reads into.
  struct Impl;
  explicit Baseline(std::unique_ptr<Impl> impl);

 private:
  friend class BaselineMarks;
  std::unique_ptr<Impl> impl_;
};

// Reads a SARIF log, a JSON findings document or JSON Lines of findings, which the
// baseline keeps. nullopt with the reason in error when the text is none of them. A
// text with kBaselineTextRoom bytes of room after its end (in its capacity) is never
// copied.
std::optional<Baseline> ParseBaseline(std::string text, std::string& error);
inline constexpr size_t kBaselineTextRoom = 64;

// Which of a baseline's fingerprints one run's findings have, marked one finding after
// another in the run's order. A baseline written by an earlier run has its findings in
// the same order, so most marks only look at the entry after the last one found.
class BaselineMarks {
 public:
  explicit BaselineMarks(const Baseline& baseline);
  // Marks the finding new or unchanged.
  void Mark(Finding& f);
  // The baseline's entries that no finding marked had, as Baseline::Entries makes them.
  std::vector<Finding> Absent(const std::string& projectFolder, const CodePage& codePage) const;

 private:
  const Baseline& baseline_;
  std::vector<char> found_;  // by entry, for the first entry of each fingerprint
  size_t next_ = 0;          // the entry after the last one found
};

// Marks each finding new or unchanged, and lists the baseline's entries that are no
// longer found as absent.
void ApplyBaseline(const Baseline& baseline, FindingSet& set);

// The same while another thread makes the set's findings, as made tells: each finding
// made is marked, then handed on through marked to a writer, as FindFindings hands
// them; the absent entries are listed once all are made, before marked is finished.
// marked fails when made does, or when the marking itself fails (then rethrown).
void ApplyBaselineWhileMade(const Baseline& baseline, FindingSet& set, const MadeCount& made, MadeCount& marked);

}  // namespace qm
