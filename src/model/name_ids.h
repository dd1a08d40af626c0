// Hash tables of the resolver's indexes: names interned to small ids, and maps from a
// (scope, name id) pair to a table index. A word is hashed once and every scope it is
// looked up in answers from its id.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A hash of a short text, eight bytes at a time.
inline std::uint64_t HashText(std::string_view s) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = s.size() * kMul;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, s.data() + i, 8);
    h = (h ^ chunk) * kMul;
    h ^= h >> 29;
  }
  if (i < s.size()) {
    // The last bytes: eight at once when the text has eight (some hashed already), as a
    // copy of a variable length is a call for a word of a few letters.
    std::uint64_t chunk = 0;
    if (s.size() >= 8)
      std::memcpy(&chunk, s.data() + s.size() - 8, 8);
    else
      for (size_t k = i; k < s.size(); ++k) chunk |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * (k - i));
    h = (h ^ chunk) * kMul;
  }
  h ^= h >> 32;
  h *= 0xBF58476D1CE4E5B9ULL;
  return h ^ (h >> 29);
}

// Distinct texts, each with an id from 1 in the order they were added. The slots are
// small and the texts lie in one buffer, so a lookup touches little memory.
class NameIds {
 public:
  // The id of text, adding it when new.
  int Add(std::string_view text) {
    if ((Count() + 1) * 2 >= static_cast<int>(slots_.size())) Grow();
    std::uint64_t h = HashText(text);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.id == 0) {
        texts_.append(text);
        starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
        s = {Tag(h), Count()};
        return s.id;
      }
      if (s.tag == Tag(h) && Text(s.id) == text) return s.id;
    }
  }
  // The id of text; 0 when it was never added.
  int Find(std::string_view text) const {
    if (slots_.empty()) return 0;
    std::uint64_t h = HashText(text);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.id == 0) return 0;
      if (s.tag == Tag(h) && Text(s.id) == text) return s.id;
    }
  }
  int Count() const { return static_cast<int>(starts_.size()) - 1; }
  std::string_view Text(int id) const {
    size_t from = starts_[static_cast<size_t>(id) - 1];
    return std::string_view(texts_).substr(from, starts_[static_cast<size_t>(id)] - from);
  }

 private:
  struct Slot {
    std::uint32_t tag = 0;  // the hash's high half
    int id = 0;             // 0: empty
  };
  static std::uint32_t Tag(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }
  void Grow() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (int id = 1; id <= Count(); ++id) {
      std::uint64_t h = HashText(Text(id));
      size_t i = h & mask_;
      while (slots_[i].id != 0) i = (i + 1) & mask_;
      slots_[i] = {Tag(h), id};
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  std::string texts_;                        // every text, one after another
  std::vector<std::uint32_t> starts_ = {0};  // text id ends at starts_[id]
};

// (scope, name id) -> a table index; the first value put for a pair stays.
class ScopedIdMap {
 public:
  // Keeps value for the pair unless one is there already; true when it was kept.
  bool PutFirst(int scope, int id, int value) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    std::uint64_t key = Key(scope, id);
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
      Entry& e = slots_[i];
      if (e.key == 0) {
        e = {key, value};
        ++used_;
        return true;
      }
      if (e.key == key) return false;
    }
  }
  // Room for n pairs without growing; a map that holds some already keeps them.
  void Reserve(size_t n) {
    size_t size = slots_.empty() ? 64 : slots_.size();
    while ((n + 1) * 2 > size) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }
  // The value of the pair; 0 when none was put.
  int Get(int scope, int id) const {
    if (slots_.empty() || id <= 0) return 0;
    std::uint64_t key = Key(scope, id);
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
      const Entry& e = slots_[i];
      if (e.key == key) return e.value;
      if (e.key == 0) return 0;
    }
  }

 private:
  struct Entry {
    std::uint64_t key = 0;  // 0: empty (ids start at 1)
    int value = 0;
  };
  static std::uint64_t Key(int scope, int id) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(scope)) << 32) |
           static_cast<std::uint32_t>(id);
  }
  // The top bits of the product depend on every bit of the key.
  size_t Slot(std::uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
  }
  void Grow() { Rehash(slots_.empty() ? 64 : slots_.size() * 2); }
  void Rehash(size_t size) {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(size, Entry{});
    mask_ = slots_.size() - 1;
    shift_ = 64;
    for (size_t n = slots_.size(); n > 1; n >>= 1) --shift_;
    for (const Entry& e : old) {
      if (e.key == 0) continue;
      size_t i = Slot(e.key);
      while (slots_[i].key != 0) i = (i + 1) & mask_;
      slots_[i] = e;
    }
  }

  std::vector<Entry> slots_;
  size_t mask_ = 0;
  int shift_ = 64;
  size_t used_ = 0;
};

}  // namespace qm
