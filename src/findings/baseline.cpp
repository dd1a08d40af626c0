#include "findings/baseline.h"

#include <array>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "findings/finding_paths.h"
#include "findings/output_text.h"
#include "findings/sarif_format.h"
#include "output/helper_threads.h"

namespace qm {

namespace {

// The baseline is read through one of two JSON readers: simdjson, which reads a large
// log in a tenth of the time, and nlohmann's, for any text simdjson does not take (a
// number beyond 64 bits, nesting past its depth). Both are seen through the same few
// questions, so that they read a file alike.

struct NlohmannView {
  using Value = const nlohmann::json*;
  static bool IsObject(Value v) { return v->is_object(); }
  template <typename Each>
  static void ForEachMember(Value v, const Each& each) {  // each(key, value)
    if (v->is_object())
      for (auto it = v->begin(); it != v->end(); ++it) each(std::string_view(it.key()), &it.value());
  }
  static std::optional<std::string_view> String(Value v) {
    return v->is_string() ? std::optional<std::string_view>(v->get_ref<const std::string&>()) : std::nullopt;
  }
  static std::optional<int> Integer(Value v) {
    return v->is_number_integer() ? std::optional<int>(v->get<int>()) : std::nullopt;
  }
  template <typename Each>
  static bool ForEach(Value v, const Each& each) {  // false when v is no array
    if (!v->is_array()) return false;
    for (const nlohmann::json& item : *v) each(&item);
    return true;
  }
};

struct SimdView {
  using Value = simdjson::dom::element;
  static bool IsObject(Value v) { return v.is_object(); }
  template <typename Each>
  static void ForEachMember(Value v, const Each& each) {
    simdjson::dom::object object;
    if (v.get_object().get(object)) return;
    for (simdjson::dom::key_value_pair field : object) each(field.key, field.value);
  }
  static std::optional<std::string_view> String(Value v) {
    std::string_view text;
    return v.get_string().get(text) ? std::nullopt : std::optional<std::string_view>(text);
  }
  static std::optional<int> Integer(Value v) {
    std::int64_t value;
    if (!v.get_int64().get(value)) return static_cast<int>(value);
    std::uint64_t large;
    if (!v.get_uint64().get(large)) return static_cast<int>(large);
    return std::nullopt;
  }
  template <typename Each>
  static bool ForEach(Value v, const Each& each) {
    simdjson::dom::array array;
    if (v.get_array().get(array)) return false;
    for (Value item : array) each(item);
    return true;
  }
};

constexpr const char* kNotFindings = "neither a SARIF log nor JSON findings";

std::string InFolder(const std::string& folder, std::string_view path) {
  if (path.empty() || path.front() == '/') return std::string(path);
  return (std::filesystem::path(folder) / path).lexically_normal().string();
}

// The members of an object with the given keys, each the last of equal keys (as a
// document tree keeps it), found in one pass over the object.
template <typename View, size_t N>
std::array<std::optional<typename View::Value>, N> Members(typename View::Value object,
                                                           const std::array<std::string_view, N>& keys) {
  std::array<std::optional<typename View::Value>, N> found;
  View::ForEachMember(object, [&](std::string_view key, typename View::Value value) {
    for (size_t i = 0; i < N; ++i)
      if (key == keys[i]) found[i] = value;
  });
  return found;
}

template <typename View>
std::optional<typename View::Value> Member(typename View::Value object, std::string_view key) {
  return Members<View>(object, std::array<std::string_view, 1>{key})[0];
}
template <typename View>
std::string_view Text(const std::optional<typename View::Value>& value) {
  auto text = value ? View::String(*value) : std::nullopt;
  return text.value_or(std::string_view());
}
template <typename View>
std::string_view TextAt(const std::optional<typename View::Value>& object, std::string_view key) {
  return object ? Text<View>(Member<View>(*object, key)) : std::string_view();
}

// What a baseline's items are: the results of a SARIF log, or JSON findings.
enum class ItemKind { kSarifResult, kJsonFinding };

// Finds the items of one document and their fingerprints, through the reader View,
// reading nothing else of them: take(item, fingerprint) for each item with one.
template <typename View, typename TakeItem>
class ItemScan {
 public:
  using Value = typename View::Value;
  explicit ItemScan(const TakeItem& take) : take_(take) {}

  // Whether doc is a SARIF log or a JSON findings document (or one line of them).
  bool Document(Value doc, ItemKind& kind) {
    const auto [runs, findings, fingerprint] = Members<View>(doc, kDocumentKeys);
    kind = ItemKind::kSarifResult;
    if (runs && View::ForEach(*runs, [&](Value run) {
          if (auto results = Member<View>(run, "results"))
            View::ForEach(*results, [&](Value result) { SarifResult(result); });
        }))
      return true;
    kind = ItemKind::kJsonFinding;
    if (findings && View::ForEach(*findings, [&](Value item) { JsonFinding(item); })) return true;
    if (!fingerprint) return false;
    JsonFinding(doc);  // JSON Lines of one finding
    return true;
  }

  // A line of JSON Lines: one finding. False when it is none.
  bool JsonLine(Value item) {
    if (!Member<View>(item, "fingerprint")) return false;
    JsonFinding(item);
    return true;
  }

 private:
  static constexpr std::array<std::string_view, 3> kDocumentKeys{"runs", "findings", "fingerprint"};
  static constexpr std::array<std::string_view, 2> kResultKeys{"baselineState", "partialFingerprints"};

  void JsonFinding(Value item) {
    if (View::IsObject(item)) Keep(item, Text<View>(Member<View>(item, "fingerprint")));
  }
  void SarifResult(Value result) {
    if (!View::IsObject(result)) return;
    const auto [state, fingerprints] = Members<View>(result, kResultKeys);
    if (Text<View>(state) != "absent") Keep(result, TextAt<View>(fingerprints, kFingerprintKey));
  }
  void Keep(Value item, std::string_view fingerprint) {
    if (!fingerprint.empty()) take_(item, fingerprint);
  }

  const TakeItem& take_;
};

// Makes items into findings, through the reader View.
template <typename View>
class EntryReader {
 public:
  using Value = typename View::Value;
  EntryReader(const std::string& folder, const CodePage& codePage) : folder_(folder), codePage_(codePage) {}

  // The item as an absent finding; nullopt for a rule this version does not know, which
  // cannot be shown.
  std::optional<Finding> Of(Value item, ItemKind kind) {
    std::string_view ruleId, fingerprint;
    Finding f = kind == ItemKind::kSarifResult ? SarifResult(item, ruleId, fingerprint)
                                               : JsonFinding(item, ruleId, fingerprint);
    auto rule = FindRule(ruleId);
    if (!rule) return std::nullopt;
    f.rule = *rule;
    f.fingerprint = std::string(fingerprint);
    f.lineInCode = false;
    f.baseline = BaselineState::kAbsent;
    return f;
  }

 private:
  static constexpr std::array<std::string_view, 8> kFindingKeys{"rule",   "message",   "file",       "line",
                                                                "module", "procedure", "identifier", "fingerprint"};
  static constexpr std::array<std::string_view, 4> kResultKeys{"ruleId", "message", "locations",
                                                               "partialFingerprints"};

  static int Line(const std::optional<Value>& value) {
    auto line = value ? View::Integer(*value) : std::nullopt;
    return line.value_or(1);
  }
  // Messages and names are UTF-8 in the file; findings keep the project's code page.
  std::string Ansi(std::string_view utf8) const {
    return IsAscii(utf8) ? std::string(utf8) : codePage_.FromUtf8(utf8);
  }
  // A path of the file made absolute; findings come file by file, so the last is kept.
  const std::string& HostPath(std::string_view path) {
    if (!madePath_ || path != lastPath_) {
      madePath_ = true;
      lastPath_ = path;
      lastHostPath_ = InFolder(folder_, path);
    }
    return lastHostPath_;
  }

  Finding JsonFinding(Value item, std::string_view& ruleId, std::string_view& fingerprintText) {
    const auto [rule, message, file, line, module, procedure, identifier, fingerprint] =
        Members<View>(item, kFindingKeys);
    Finding f;
    f.message = Ansi(Text<View>(message));
    f.hostPath = HostPath(Text<View>(file));
    f.line = Line(line);
    f.module = Ansi(Text<View>(module));
    f.procedure = Ansi(Text<View>(procedure));
    f.identifier = Ansi(Text<View>(identifier));
    ruleId = Text<View>(rule);
    fingerprintText = Text<View>(fingerprint);
    return f;
  }

  Finding SarifResult(Value result, std::string_view& ruleIdText, std::string_view& fingerprintText) {
    const auto [ruleId, message, locations, fingerprints] = Members<View>(result, kResultKeys);
    Finding f;
    f.message = Ansi(TextAt<View>(message, "text"));
    if (!f.message.empty() && f.message.back() == '.') f.message.pop_back();
    std::optional<Value> first;
    if (locations)
      View::ForEach(*locations, [&](Value location) {
        if (!first) first = location;
      });
    if (first) {
      auto physical = Member<View>(*first, "physicalLocation");
      auto artifact = physical ? Member<View>(*physical, "artifactLocation") : std::nullopt;
      const std::string_view uri = TextAt<View>(artifact, "uri");
      auto absolute = PathOfFileUri(uri);
      f.hostPath = absolute ? *absolute : HostPath(PercentDecode(uri));
      auto region = physical ? Member<View>(*physical, "region") : std::nullopt;
      f.line = Line(region ? Member<View>(*region, "startLine") : std::nullopt);
    }
    ruleIdText = Text<View>(ruleId);
    fingerprintText = TextAt<View>(fingerprints, kFingerprintKey);
    return f;
  }

  const std::string& folder_;
  const CodePage& codePage_;
  bool madePath_ = false;
  std::string lastPath_, lastHostPath_;
};

// Each line of text that is not blank, in order; false as soon as take returns false.
template <typename Take>
bool EachLine(std::string_view text, const Take& take) {
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.find_first_not_of(" \t\r") != std::string_view::npos && !take(line)) return false;
  }
  return true;
}

// Where a baseline's items are kept until they are made into findings: the document
// they were read from, or for JSON Lines the text, read again line by line.
class EntrySource {
 public:
  virtual ~EntrySource() = default;
  // The items as findings, those of unknown rules left out.
  virtual std::vector<Finding> Make(const std::vector<size_t>& items, const std::string& folder,
                                    const CodePage& codePage) const = 0;
};

// The items of a document, which the parser (or the tree) holds.
template <typename View, typename Holder>
class DocumentSource : public EntrySource {
 public:
  explicit DocumentSource(std::unique_ptr<Holder> holder) : holder_(std::move(holder)) {}
  void Add(typename View::Value item) { items_.push_back(item); }
  size_t Count() const { return items_.size(); }
  void SetKind(ItemKind kind) { kind_ = kind; }

  std::vector<Finding> Make(const std::vector<size_t>& items, const std::string& folder,
                            const CodePage& codePage) const override {
    EntryReader<View> reader(folder, codePage);
    std::vector<Finding> out;
    for (size_t item : items)
      if (auto f = reader.Of(items_[item], kind_)) out.push_back(std::move(*f));
    return out;
  }

 private:
  std::unique_ptr<Holder> holder_;  // never moved: the items point into it
  std::vector<typename View::Value> items_;
  ItemKind kind_ = ItemKind::kJsonFinding;
};

// The lines of JSON Lines, each of one finding, read again through the reader that
// took them all.
class LinesSource : public EntrySource {
 public:
  LinesSource(std::string_view text, bool throughTree)
      : text_(text), origin_(text.data()), throughTree_(throughTree) {}
  // A line of the text given.
  void Add(std::string_view line) { lines_.emplace_back(static_cast<size_t>(line.data() - origin_), line.size()); }
  size_t Count() const { return lines_.size(); }

  std::vector<Finding> Make(const std::vector<size_t>& items, const std::string& folder,
                            const CodePage& codePage) const override {
    std::vector<Finding> out;
    EntryReader<SimdView> fast(folder, codePage);
    EntryReader<NlohmannView> tree(folder, codePage);
    simdjson::dom::parser parser;
    for (size_t item : items) {
      const std::string_view line = std::string_view(text_).substr(lines_[item].first, lines_[item].second);
      std::optional<Finding> f;
      if (throughTree_) {
        const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_discarded()) f = tree.Of(&json, ItemKind::kJsonFinding);
      } else {
        simdjson::dom::element json;
        if (!parser.parse(line.data(), line.size()).get(json)) f = fast.Of(json, ItemKind::kJsonFinding);
      }
      if (f) out.push_back(std::move(*f));
    }
    return out;
  }

 private:
  std::string text_;
  const char* origin_;  // of the text the lines were found in
  bool throughTree_;
  std::vector<std::pair<size_t, size_t>> lines_;  // offset and length in text_
};

}  // namespace

struct Baseline::Impl {
  struct Entry {
    size_t slot;  // of its fingerprint
    size_t item;  // in source
  };
  std::string fingerprintText;  // every item's fingerprint, one after another
  std::unordered_map<std::string_view, size_t> slots;  // each fingerprint, into fingerprintText
  std::vector<Entry> entries;
  std::unique_ptr<EntrySource> source;

  std::vector<Finding> Make(const std::atomic<bool>* found, const std::string& folder,
                            const CodePage& codePage) const {
    std::vector<size_t> items;
    for (const Entry& entry : entries)
      if (!found || !found[entry.slot].load(std::memory_order_relaxed)) items.push_back(entry.item);
    return source->Make(items, folder, codePage);
  }
};

namespace {

// Collects the fingerprints of a baseline's items as they are found; the items
// themselves are kept by a source.
class FingerprintCollector {
 public:
  void Add(std::string_view fingerprint, size_t item) {
    spans_.push_back({text_.size(), fingerprint.size(), item});
    text_ += fingerprint;
  }

  Baseline Finish(std::unique_ptr<EntrySource> source) {
    auto impl = std::make_unique<Baseline::Impl>();
    impl->fingerprintText = std::move(text_);
    impl->slots.reserve(spans_.size());
    impl->entries.reserve(spans_.size());
    const std::string_view text(impl->fingerprintText);
    for (const Span& span : spans_) {
      auto [at, added] = impl->slots.try_emplace(text.substr(span.offset, span.size), impl->slots.size());
      impl->entries.push_back({at->second, span.item});
    }
    impl->source = std::move(source);
    return Baseline(std::move(impl));
  }

 private:
  struct Span {
    size_t offset, size, item;
  };
  std::string text_;
  std::vector<Span> spans_;
};

// Each line a finding, through the reader View. parse(line, use) is false when the
// line is no JSON, else it calls use(value). nullopt when a line is no JSON; no baseline,
// with the reason in error, when a line is no finding.
template <typename View, typename Parse>
std::optional<std::optional<Baseline>> ReadLines(std::string_view text, bool throughTree, const Parse& parse,
                                                 std::string& error) {
  FingerprintCollector collected;
  auto source = std::make_unique<LinesSource>(text, throughTree);
  auto take = [&](typename View::Value, std::string_view fingerprint) { collected.Add(fingerprint, source->Count()); };
  ItemScan<View, decltype(take)> scan(take);
  bool taken = true, findings = true;
  EachLine(text, [&](std::string_view line) {
    findings = false;
    taken = parse(line, [&](typename View::Value item) { findings = scan.JsonLine(item); });
    if (findings) source->Add(line);
    return findings;
  });
  if (!taken) return std::nullopt;
  if (findings) return std::optional<Baseline>(collected.Finish(std::move(source)));
  error = kNotFindings;
  return std::optional<Baseline>();
}

// The items of a document that holder holds; no baseline, with the reason in error, when
// it holds no findings.
template <typename View, typename Holder>
std::optional<Baseline> ReadDocument(std::unique_ptr<Holder> holder, typename View::Value doc, std::string& error) {
  FingerprintCollector collected;
  auto source = std::make_unique<DocumentSource<View, Holder>>(std::move(holder));
  auto take = [&](typename View::Value item, std::string_view fingerprint) {
    collected.Add(fingerprint, source->Count());
    source->Add(item);
  };
  ItemScan<View, decltype(take)> scan(take);
  ItemKind kind;
  if (!scan.Document(doc, kind)) {
    error = kNotFindings;
    return std::nullopt;
  }
  source->SetKind(kind);
  return collected.Finish(std::move(source));
}

// Read with simdjson; nullopt when it does not take the text as JSON (nor each line).
std::optional<std::optional<Baseline>> ReadFast(const std::string& text, std::string& error) {
  auto parser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element doc;
  static_assert(kBaselineTextRoom >= simdjson::SIMDJSON_PADDING);
  const bool roomAfter = text.capacity() - text.size() >= kBaselineTextRoom;
  if (!parser->parse(text.data(), text.size(), !roomAfter).get(doc))
    return std::make_optional(ReadDocument<SimdView>(std::move(parser), doc, error));
  auto parse = [&parser](std::string_view line, const auto& use) {
    simdjson::dom::element item;
    if (parser->parse(line.data(), line.size()).get(item)) return false;
    use(item);
    return true;
  };
  return ReadLines<SimdView>(text, false, parse, error);
}

}  // namespace

Baseline::Baseline(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Baseline::Baseline(Baseline&&) noexcept = default;
Baseline& Baseline::operator=(Baseline&&) noexcept = default;
Baseline::~Baseline() = default;

bool Baseline::Holds(std::string_view fingerprint) const { return impl_->slots.count(fingerprint) > 0; }

size_t Baseline::FingerprintCount() const { return impl_->slots.size(); }

std::vector<Finding> Baseline::Entries(const std::string& projectFolder, const CodePage& codePage) const {
  return impl_->Make(nullptr, projectFolder, codePage);
}

std::optional<Baseline> ParseBaseline(const std::string& text, std::string& error) {
  if (auto read = ReadFast(text, error)) return std::move(*read);
  auto tree = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
  if (!tree->is_discarded()) {
    const nlohmann::json* doc = tree.get();
    return ReadDocument<NlohmannView>(std::move(tree), doc, error);
  }
  auto parse = [](std::string_view line, const auto& use) {
    const nlohmann::json item = nlohmann::json::parse(line, nullptr, false);
    if (item.is_discarded()) return false;
    use(&item);
    return true;
  };
  auto read = ReadLines<NlohmannView>(text, true, parse, error);
  if (read && *read) return std::move(**read);
  if (!read) error = kNotFindings;
  return std::nullopt;
}

BaselineMarks::BaselineMarks(const Baseline& baseline)
    : baseline_(baseline), found_(std::make_unique<std::atomic<bool>[]>(baseline.impl_->slots.size())) {}

void BaselineMarks::Mark(Finding& f) {
  const auto& slots = baseline_.impl_->slots;
  auto at = slots.find(f.fingerprint);
  f.baseline = at == slots.end() ? BaselineState::kNew : BaselineState::kUnchanged;
  // Read once all marks are made, which orders the stores before it.
  if (at != slots.end()) found_[at->second].store(true, std::memory_order_relaxed);
}

std::vector<Finding> BaselineMarks::Absent(const std::string& projectFolder, const CodePage& codePage) const {
  return baseline_.impl_->Make(found_.get(), projectFolder, codePage);
}

void ApplyBaseline(const Baseline& baseline, FindingSet& set) {
  BaselineMarks marks(baseline);
  for (Finding& f : set.findings) marks.Mark(f);
  set.absent = marks.Absent(set.projectFolder, set.codePage);
}

// Findings in a run that are worth marking on several threads.
constexpr size_t kMarkedInParts = 4096;

void ApplyBaselineWhileMade(const Baseline& baseline, FindingSet& set, const MadeCount& made, MadeCount& marked) {
  try {
    BaselineMarks marks(baseline);
    bool all = false;
    made.Await(0, all);  // the set's paths are known
    if (!made.Failed()) marked.Start();
    size_t done = 0;
    for (;;) {
      const size_t there = made.Await(done + 1, all);
      // The findings come in a few large runs: a long one is marked on helpers too, so
      // that the writer behind waits less.
      const size_t count = there - done;
      const int parts = count >= kMarkedInParts ? HelperThreadCount() + 1 : 1;
      RunInParts(parts, parts - 1, [&](int part) {
        const size_t end = done + count * static_cast<size_t>(part + 1) / static_cast<size_t>(parts);
        for (size_t i = done + count * static_cast<size_t>(part) / static_cast<size_t>(parts); i < end; ++i)
          marks.Mark(set.findings[i]);
      });
      done = there;
      if (all) break;
      marked.Made(done);
    }
    if (made.Failed()) return marked.Fail();
    set.absent = marks.Absent(set.projectFolder, set.codePage);
    marked.Made(done);
    marked.Finish();
  } catch (...) {
    marked.Fail();
    throw;
  }
}

}  // namespace qm
