#include "findings/baseline.h"

#include <array>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "findings/finding_paths.h"
#include "findings/output_text.h"
#include "findings/sarif_format.h"
#include "findings/baseline_impl.h"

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

  // One item of a document of the kind.
  void Item(Value item, ItemKind kind) {
    if (kind == ItemKind::kSarifResult)
      SarifResult(item);
    else
      JsonFinding(item);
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

// Items kept as their places in the text (the lines of JSON Lines, or the items of a
// document read in pieces), each read again on its own through the reader that took
// them.
class TextItemsSource : public EntrySource {
 public:
  TextItemsSource(ItemKind kind, bool throughTree) : kind_(kind), throughTree_(throughTree) {}
  // The item at [offset, offset + size) of the text.
  void Add(size_t offset, size_t size) { items_.emplace_back(offset, size); }
  size_t Count() const { return items_.size(); }
  // The text the items were found in, once they all are.
  void Keep(std::string text) { text_ = std::move(text); }

  std::vector<Finding> Make(const std::vector<size_t>& items, const std::string& folder,
                            const CodePage& codePage) const override {
    std::vector<Finding> out;
    EntryReader<SimdView> fast(folder, codePage);
    EntryReader<NlohmannView> tree(folder, codePage);
    simdjson::dom::parser parser;
    for (size_t item : items) {
      const std::string_view text = std::string_view(text_).substr(items_[item].first, items_[item].second);
      std::optional<Finding> f;
      if (throughTree_) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_discarded()) f = tree.Of(&json, kind_);
      } else {
        simdjson::dom::element json;
        if (!parser.parse(text.data(), text.size()).get(json)) f = fast.Of(json, kind_);
      }
      if (f) out.push_back(std::move(*f));
    }
    return out;
  }

 private:
  ItemKind kind_;
  bool throughTree_;
  std::string text_;
  std::vector<std::pair<size_t, size_t>> items_;  // offset and size in text_
};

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
    impl->firstWith.reserve(spans_.size());
    impl->entries.reserve(spans_.size());
    const std::string_view text(impl->fingerprintText);
    for (const Span& span : spans_) {
      const std::string_view fingerprint = text.substr(span.offset, span.size);
      auto [at, added] = impl->firstWith.try_emplace(fingerprint, impl->entries.size());
      impl->entries.push_back({fingerprint, at->second, span.item});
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
// The text is kept by the baseline read.
template <typename View, typename Parse>
std::optional<std::optional<Baseline>> ReadLines(std::string& text, bool throughTree, const Parse& parse,
                                                 std::string& error) {
  FingerprintCollector collected;
  auto source = std::make_unique<TextItemsSource>(ItemKind::kJsonFinding, throughTree);
  auto take = [&](typename View::Value, std::string_view fingerprint) { collected.Add(fingerprint, source->Count()); };
  ItemScan<View, decltype(take)> scan(take);
  bool taken = true, findings = true;
  EachLine(text, [&](std::string_view line) {
    findings = false;
    taken = parse(line, [&](typename View::Value item) { findings = scan.JsonLine(item); });
    if (findings) source->Add(static_cast<size_t>(line.data() - text.data()), line.size());
    return findings;
  });
  if (!taken) return std::nullopt;
  if (!findings) {
    error = kNotFindings;
    return std::optional<Baseline>();
  }
  source->Keep(std::move(text));
  return std::optional<Baseline>(collected.Finish(std::move(source)));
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

// Reads a SARIF log or a JSON findings document a piece at a time: simdjson's on-demand
// reader walks the containers down to the items, and each item and every other value is
// parsed on its own. So the whole text is checked as a parse of all of it checks it,
// without the memory of that parse, and only the items' places are kept. nullopt when
// the text is laid out otherwise (a key of the walk twice, a container of another kind,
// the items of both kinds) or is refused anywhere: the parse of the whole text decides
// then.
class PieceReader {
 public:
  explicit PieceReader(const std::string& text) : text_(text) {
    // No item is nested deeper than the whole log would be allowed to be.
    if (pieces_.allocate(4096, simdjson::DEFAULT_MAX_DEPTH - kLevelsAboveItems)) failed_ = true;
  }

  std::optional<Baseline> Read(std::string& text) {
    namespace od = simdjson::ondemand;
    if (failed_ || text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    od::parser walker;
    od::document doc;
    od::object root;
    if (walker.iterate(text.data(), text.size(), text.capacity()).get(doc) || doc.get_object().get(root))
      return std::nullopt;
    int runs = 0, findings = 0;
    for (auto field : root) {
      std::string_view key;
      od::value value;
      if (field.unescaped_key().get(key) || field.value().get(value)) return std::nullopt;
      const bool read = key == "runs"       ? ++runs == 1 && Runs(value)
                        : key == "findings" ? ++findings == 1 && Items(value, ItemKind::kJsonFinding)
                                            : Check(value);
      if (!read) return std::nullopt;
    }
    const char* after = nullptr;
    if (doc.current_location().get(after) != simdjson::OUT_OF_BOUNDS || runs + findings != 1) return std::nullopt;
    source_ = std::make_unique<TextItemsSource>(runs ? ItemKind::kSarifResult : ItemKind::kJsonFinding, false);
    for (const auto& [offset, size] : places_) source_->Add(offset, size);
    source_->Keep(std::move(text));
    return collected_.Finish(std::move(source_));
  }

 private:
  // The root object, the runs, a run and its results hold a result.
  static constexpr size_t kLevelsAboveItems = 4;

  bool Runs(simdjson::ondemand::value value) {
    simdjson::ondemand::array runs;
    if (value.get_array().get(runs)) return false;
    for (auto each : runs) {
      simdjson::ondemand::object run;
      if (each.get_object().get(run)) return false;
      int results = 0;
      for (auto field : run) {
        std::string_view key;
        simdjson::ondemand::value member;
        if (field.unescaped_key().get(key) || field.value().get(member)) return false;
        if (!(key == "results" ? ++results == 1 && Items(member, ItemKind::kSarifResult) : Check(member)))
          return false;
      }
    }
    return true;
  }

  bool Items(simdjson::ondemand::value value, ItemKind kind) {
    simdjson::ondemand::array items;
    if (value.get_array().get(items)) return false;
    auto take = [&](simdjson::dom::element, std::string_view fingerprint) {
      collected_.Add(fingerprint, places_.size());
      places_.emplace_back(static_cast<size_t>(item_.data() - text_.data()), item_.size());
    };
    ItemScan<SimdView, decltype(take)> scan(take);
    for (auto each : items) {
      simdjson::ondemand::value item;
      simdjson::dom::element parsed;
      if (each.get(item) || !Parse(item, parsed)) return false;
      scan.Item(parsed, kind);
    }
    return true;
  }

  // Whether the value is JSON as a parse of the whole text would take it.
  bool Check(simdjson::ondemand::value value) {
    simdjson::dom::element parsed;
    return Parse(value, parsed);
  }

  // The value parsed on its own; its text is kept in item_.
  bool Parse(simdjson::ondemand::value value, simdjson::dom::element& parsed) {
    namespace od = simdjson::ondemand;
    od::json_type type;
    if (value.type().get(type)) return false;
    if (type == od::json_type::object) {
      od::object object;
      if (value.get_object().get(object) || object.raw_json().get(item_)) return false;
    } else if (type == od::json_type::array) {
      od::array array;
      if (value.get_array().get(array) || array.raw_json().get(item_)) return false;
    } else {
      item_ = value.raw_json_token();
    }
    // The text goes on after the value (with room after its end): no copy is needed.
    return !pieces_.parse(item_.data(), item_.size(), false).get(parsed);
  }

  const std::string& text_;
  simdjson::dom::parser pieces_;
  bool failed_ = false;
  FingerprintCollector collected_;
  std::vector<std::pair<size_t, size_t>> places_;  // of the items with fingerprints
  std::string_view item_;                          // the text of the value last parsed
  std::unique_ptr<TextItemsSource> source_;
};

std::optional<Baseline> ReadInPieces(std::string& text) { return PieceReader(text).Read(text); }

// Read with simdjson; nullopt when it does not take the text as JSON (nor each line).
std::optional<std::optional<Baseline>> ReadFast(std::string& text, std::string& error) {
  auto parser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element doc;
  if (!parser->parse(text.data(), text.size(), false).get(doc))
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

bool Baseline::Holds(std::string_view fingerprint) const { return impl_->firstWith.count(fingerprint) > 0; }

size_t Baseline::FingerprintCount() const { return impl_->firstWith.size(); }

std::vector<Finding> Baseline::Entries(const std::string& projectFolder, const CodePage& codePage) const {
  return impl_->Make(nullptr, projectFolder, codePage);
}

std::optional<Baseline> ParseBaseline(std::string text, std::string& error) {
  // Room after the text, so that simdjson reads it where it is.
  static_assert(kBaselineTextRoom >= simdjson::SIMDJSON_PADDING);
  const size_t size = text.size();
  text.resize(size + kBaselineTextRoom);
  text.resize(size);
  if (auto read = ReadInPieces(text)) return read;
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

}  // namespace qm
