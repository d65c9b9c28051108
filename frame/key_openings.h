#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/amount.h"

namespace talverin {

/// Each balance key's earliest period so far, and what its rows there open with. Every balance row of a range
/// passes here, so a key is joined into words kept from row to row, hashed and compared a word at a time, and
/// sought among slots that lie in one block; the keys' words lie in another.
class KeyOpenings {
 public:
  /// The pieces of a balance key as a row holds them. Every row names its key with the same pieces.
  using Key = std::span<const std::string_view>;

  /// A year and a month as a row holds them, which the row's own room keeps: they are compared in turn, so no
  /// row joins them.
  struct Period {
    std::string_view year, month;
  };

  struct Opening {
    /// Nothing yet, at `period`.
    static Opening At(Period period);

    /// Below zero where `period` comes before the opening's own, zero where it is the same.
    int Compare(Period period) const;

    std::string year, month;
    Amount amount;
  };

  /// The key's opening; a key not met before opens at `period` with nothing.
  Opening& Find(Key key, Period period);

  /// What every key opens with.
  Amount Total() const;

  void Clear();

 private:
  using Word = std::uint64_t;

  struct Entry {
    std::uint32_t first_word, letters;  ///< Where the key's words lie among `keys_`, and how many letters.
    Opening opening;
  };

  struct Slot {
    Word hash = 0;
    std::uint32_t entry = 0;  ///< One past the entry's place; none in an empty slot.
  };

  void Join(Key key);
  bool IsJoined(const Entry& entry) const;
  Opening& Add(Period period);
  void Grow();
  std::size_t FirstSlot(Word hash) const;
  std::size_t NextSlot(std::size_t at) const;

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
  std::vector<Word> keys_;
  /// The key being sought: each piece followed by a zero letter, so that no two keys join alike, and zeros up
  /// to the end of the last word, which its count of letters tells from those zeros.
  std::vector<Word> joined_;
  std::size_t joined_letters_ = 0;
};

}  // namespace talverin
