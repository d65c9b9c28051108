#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/data/tables.h"

/// Reads by a table's first key.
namespace talverin {

/// Reads the row that the record's key fields name. When there is none, the record stays as it was.
bool Fetch(Record record);

/// Reads the row with the given key: `Read(cue, {glo.CIAUSR, account})`. When there is none, the record is
/// cleared.
bool Read(Record record, std::initializer_list<std::string_view> key);

/// While it lives, every read sees the books as they were at one moment. That also makes it safe to remember
/// the rows read by key, so a name that is asked for a million times costs one trip to the database.
class Snapshot {
 public:
  Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot();

  /// Throws a Failure if what was read may not be shown: call it when the last row is in.
  void Confirm() const;
};

}  // namespace talverin
