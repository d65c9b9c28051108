#include "frame/key_openings.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace talverin {
namespace {

// The pieces are a few letters each: copies of a known size compile to moves, where a call to memcpy for each
// piece would cost more than the letters.
char* CopyLetters(std::string_view piece, char* to) {
  const char* from = piece.data();
  std::size_t left = piece.size();
  for (; left >= 8; left -= 8, from += 8, to += 8) std::memcpy(to, from, 8);
  if (left & 4) std::memcpy(to, from, 4), from += 4, to += 4;
  if (left & 2) std::memcpy(to, from, 2), from += 2, to += 2;
  if (left & 1) *to++ = *from;
  return to;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

}  // namespace

KeyOpenings::Opening KeyOpenings::Opening::At(Period period) {
  return {std::string(period.year), std::string(period.month), {}};
}

int KeyOpenings::Opening::Compare(Period period) const {
  const int by_year = period.year.compare(year);
  return by_year != 0 ? by_year : period.month.compare(month);
}

KeyOpenings::Opening& KeyOpenings::Find(Key key, Period period) {
  Join(key);
  Word hash = joined_letters_;
  for (const Word word : joined_) hash = Mixed(hash, word);
  // At most half the slots are taken, so that a search meets an empty one soon.
  if (2 * (entries_.size() + 1) > slots_.size()) Grow();
  for (std::size_t at = FirstSlot(hash);; at = NextSlot(at)) {
    Slot& slot = slots_[at];
    if (slot.entry == 0) {
      slot = {hash, static_cast<std::uint32_t>(entries_.size() + 1)};
      return Add(period);
    }
    if (slot.hash == hash && IsJoined(entries_[slot.entry - 1])) return entries_[slot.entry - 1].opening;
  }
}

Amount KeyOpenings::Total() const {
  Amount total;
  for (const Entry& entry : entries_) total += entry.opening.amount;
  return total;
}

void KeyOpenings::Clear() {
  entries_.clear();
  slots_.clear();
  keys_.clear();
}

void KeyOpenings::Join(Key key) {
  std::size_t letters = key.size();
  for (const std::string_view piece : key) letters += piece.size();
  joined_letters_ = letters;
  joined_.assign((letters + sizeof(Word) - 1) / sizeof(Word), 0);
  char* next = reinterpret_cast<char*>(joined_.data());
  // The zero after each piece is already there.
  for (const std::string_view piece : key) next = CopyLetters(piece, next) + 1;
}

bool KeyOpenings::IsJoined(const Entry& entry) const {
  if (entry.letters != joined_letters_) return false;
  const Word* kept = keys_.data() + entry.first_word;
  for (const Word word : joined_) {
    if (*kept++ != word) return false;
  }
  return true;
}

KeyOpenings::Opening& KeyOpenings::Add(Period period) {
  const auto first_word = static_cast<std::uint32_t>(keys_.size());
  keys_.insert(keys_.end(), joined_.begin(), joined_.end());
  entries_.push_back({first_word, static_cast<std::uint32_t>(joined_letters_), Opening::At(period)});
  return entries_.back().opening;
}

// The slots hold each key's hash, so that they move to the larger block without hashing any key again.
void KeyOpenings::Grow() {
  const std::vector<Slot> taken =
      std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, 2 * slots_.size())));
  for (const Slot& slot : taken) {
    if (slot.entry == 0) continue;
    std::size_t at = FirstSlot(slot.hash);
    while (slots_[at].entry != 0) at = NextSlot(at);
    slots_[at] = slot;
  }
}

// The slots are a power of two, so the low bits of the hash choose one, and the search goes on round them.
std::size_t KeyOpenings::FirstSlot(Word hash) const { return hash & (slots_.size() - 1); }

std::size_t KeyOpenings::NextSlot(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

}  // namespace talverin
