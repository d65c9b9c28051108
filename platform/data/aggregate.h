#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/amount.h"

namespace talverin {

/// What an aggregate keeps over the rows of one group.
class AggregateGroup {
 public:
  virtual ~AggregateGroup() = default;

  /// One row's arguments, read where they lie: the texts hold only until the next row. A Failure stops the
  /// statement with its text.
  virtual void Add(std::span<const Amount> amounts, std::span<const std::string_view> texts) = 0;

  virtual Amount Answer() const = 0;
};

/// An aggregate of the reports' own, which the database runs over the rows it selects, so that only its answer
/// comes back. It is called with its amounts first, then its texts. A group with no rows answers NULL.
struct Aggregate {
  std::string name;
  int amounts, texts;
  std::function<std::unique_ptr<AggregateGroup>()> start;
};

}  // namespace talverin
