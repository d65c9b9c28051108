#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/runtime/amount.h"

namespace talverin::sample {

/// The standard fixes this engine's numbers but not its distributions, so none is used.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  std::int64_t Below(std::int64_t limit) { return static_cast<std::int64_t>(engine_() % limit); }
  bool OneIn(int times) { return Below(times) == 0; }

  /// With cents.
  Amount Pesos(std::int64_t least, std::int64_t most) {
    return Amount::FromCents(least * 100 + Below((most - least) * 100));
  }

  template <class List>
  auto& Pick(List& list) {
    return list[Below(std::ssize(list))];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace talverin::sample
