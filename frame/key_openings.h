#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/amount.h"

namespace talverin {

/// Each balance key's earliest period so far, and what its rows there open with. Every balance row of a range
/// passes here, so the key is joined into room kept from row to row, hashed eight letters at a time and sought
/// among slots that lie in one block.
class KeyOpenings {
 public:
  /// The pieces of a balance key as a row holds them. Every row names its key with the same pieces.
  using Key = std::span<const std::string_view>;

  struct Opening {
    std::string period;
    Amount amount;
  };

  /// The key's opening; a key not met before opens at `period` with nothing.
  Opening& Find(Key key, std::string_view period);

  /// What every key opens with.
  Amount Total() const;

  void Clear();

 private:
  struct Entry {
    std::uint64_t hash;
    std::string letters;  ///< Each piece ended by a NUL, so that no two keys join alike.
    Opening opening;
  };

  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t entry = 0;  ///< One past the entry's place; none in an empty slot.
  };

  void Join(Key key);
  void Grow();
  std::size_t FirstSlot(std::uint64_t hash) const;
  std::size_t NextSlot(std::size_t at) const;

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
  std::string letters_;
};

}  // namespace talverin
