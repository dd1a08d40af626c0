#include "findings/baseline.h"

#include <array>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "findings/finding_paths.h"
#include "findings/output_text.h"
#include "findings/sarif_format.h"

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

void Add(Baseline& out, std::string_view ruleId, std::string_view fingerprint, Finding entry) {
  if (fingerprint.empty()) return;
  out.fingerprints.emplace(fingerprint);
  auto rule = FindRule(ruleId);
  if (!rule) return;  // a rule this version does not know cannot be shown
  entry.rule = *rule;
  entry.fingerprint = std::string(fingerprint);
  entry.lineInCode = false;
  entry.baseline = BaselineState::kAbsent;
  out.entries.push_back(std::move(entry));
}

// The findings of one document, through the reader View.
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

// The findings of one document, through the reader View.
template <typename View>
class Reader {
 public:
  using Value = typename View::Value;
  Reader(Baseline& out, const std::string& folder, const CodePage& codePage)
      : out_(out), folder_(folder), codePage_(codePage) {}

  // Whether doc is a SARIF log or a JSON findings document (or one line of them).
  bool Document(Value doc) {
    const auto [runs, findings, fingerprint] = Members<View>(doc, kDocumentKeys);
    if (runs && View::ForEach(*runs, [&](Value run) {
          if (auto results = Member(run, "results"))
            View::ForEach(*results, [&](Value result) { SarifResult(result); });
        }))
      return true;
    if (findings && View::ForEach(*findings, [&](Value item) { JsonFinding(item); })) return true;
    if (!fingerprint) return false;
    JsonFinding(doc);  // JSON Lines of one finding
    return true;
  }

  // A line of JSON Lines: one finding. False when it is none.
  bool JsonLine(Value item) {
    if (!Member(item, "fingerprint")) return false;
    JsonFinding(item);
    return true;
  }

 private:
  static constexpr std::array<std::string_view, 3> kDocumentKeys{"runs", "findings", "fingerprint"};
  static constexpr std::array<std::string_view, 8> kFindingKeys{"rule",   "message",   "file",       "line",
                                                                "module", "procedure", "identifier", "fingerprint"};
  static constexpr std::array<std::string_view, 5> kResultKeys{"ruleId", "baselineState", "message", "locations",
                                                               "partialFingerprints"};

  static std::optional<Value> Member(Value object, std::string_view key) {
    return Members<View>(object, std::array<std::string_view, 1>{key})[0];
  }
  static std::string_view Text(const std::optional<Value>& value) {
    auto text = value ? View::String(*value) : std::nullopt;
    return text.value_or(std::string_view());
  }
  static std::string_view TextAt(const std::optional<Value>& object, std::string_view key) {
    return object ? Text(Member(*object, key)) : std::string_view();
  }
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

  void JsonFinding(Value item) {
    if (!View::IsObject(item)) return;
    const auto [rule, message, file, line, module, procedure, identifier, fingerprint] =
        Members<View>(item, kFindingKeys);
    Finding f;
    f.message = Ansi(Text(message));
    f.hostPath = HostPath(Text(file));
    f.line = Line(line);
    f.module = Ansi(Text(module));
    f.procedure = Ansi(Text(procedure));
    f.identifier = Ansi(Text(identifier));
    Add(out_, Text(rule), Text(fingerprint), std::move(f));
  }

  void SarifResult(Value result) {
    if (!View::IsObject(result)) return;
    const auto [ruleId, state, message, locations, fingerprints] = Members<View>(result, kResultKeys);
    if (Text(state) == "absent") return;
    Finding f;
    f.message = Ansi(TextAt(message, "text"));
    if (!f.message.empty() && f.message.back() == '.') f.message.pop_back();
    std::optional<Value> first;
    if (locations)
      View::ForEach(*locations, [&](Value location) {
        if (!first) first = location;
      });
    if (first) {
      auto physical = Member(*first, "physicalLocation");
      auto artifact = physical ? Member(*physical, "artifactLocation") : std::nullopt;
      const std::string_view uri = TextAt(artifact, "uri");
      auto absolute = PathOfFileUri(uri);
      f.hostPath = absolute ? *absolute : HostPath(PercentDecode(uri));
      auto region = physical ? Member(*physical, "region") : std::nullopt;
      f.line = Line(region ? Member(*region, "startLine") : std::nullopt);
    }
    Add(out_, Text(ruleId), TextAt(fingerprints, kFingerprintKey), std::move(f));
  }

  Baseline& out_;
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

// Read with simdjson; nullopt when it does not take the text as JSON (nor each line).
std::optional<std::optional<Baseline>> ReadFast(std::string_view text, const std::string& folder,
                                                const CodePage& codePage, std::string& error) {
  Baseline out;
  Reader<SimdView> reader(out, folder, codePage);
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  if (!parser.parse(text.data(), text.size()).get(doc)) {
    if (reader.Document(doc)) return std::optional<Baseline>(std::move(out));
    error = kNotFindings;
    return std::optional<Baseline>();
  }
  bool taken = true, findings = true;
  EachLine(text, [&](std::string_view line) {
    simdjson::dom::element item;
    taken = !parser.parse(line.data(), line.size()).get(item);
    findings = taken && reader.JsonLine(item);
    return findings;
  });
  if (!taken) return std::nullopt;
  if (findings) return std::optional<Baseline>(std::move(out));
  error = kNotFindings;
  return std::optional<Baseline>();
}

std::optional<Baseline> ReadThroughTree(std::string_view text, const std::string& folder, const CodePage& codePage,
                                        std::string& error) {
  Baseline out;
  Reader<NlohmannView> reader(out, folder, codePage);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  bool findings = !doc.is_discarded() && reader.Document(&doc);
  if (doc.is_discarded())
    findings = EachLine(text, [&](std::string_view line) {
      const nlohmann::json item = nlohmann::json::parse(line, nullptr, false);
      return !item.is_discarded() && reader.JsonLine(&item);
    });
  if (findings) return out;
  error = kNotFindings;
  return std::nullopt;
}

}  // namespace

std::optional<Baseline> ParseBaseline(std::string_view text, const std::string& projectFolder,
                                      const CodePage& codePage, std::string& error) {
  if (auto read = ReadFast(text, projectFolder, codePage, error)) return std::move(*read);
  return ReadThroughTree(text, projectFolder, codePage, error);
}

void ApplyBaseline(const Baseline& baseline, FindingSet& set) {
  std::unordered_set<std::string_view> current;
  current.reserve(set.findings.size());
  for (Finding& f : set.findings) {
    f.baseline = baseline.fingerprints.count(f.fingerprint) ? BaselineState::kUnchanged
                                                            : BaselineState::kNew;
    current.insert(f.fingerprint);
  }
  set.absent.clear();
  for (const Finding& entry : baseline.entries)
    if (!current.count(entry.fingerprint)) set.absent.push_back(entry);
}

}  // namespace qm
