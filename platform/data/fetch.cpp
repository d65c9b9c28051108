/*
 * Reads one row by its table's first key into the record's buffer. Fetch takes the key from the
 * record and Read from its caller, and both go through ReadByKey, which asks the database unless a
 * living Snapshot has remembered the answer.
 */
#include "platform/data/fetch.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/data/select.h"

namespace talverin {
namespace {

constexpr std::size_t kMostRowsRemembered = 20'000;  // Of each table.

using KeyValues = std::vector<std::string_view>;
using RowsByKey = std::unordered_map<std::string, std::shared_ptr<void>>;  // Null for a missing row.

std::optional<std::map<const Table*, RowsByKey>> remembered;

bool Query(Record record, const KeyValues& key) {
  const Table& table = record.table();
  Sql select("SELECT * FROM ? WHERE ", Sql::Trusted(table.name));
  for (std::size_t part = 0; part < key.size(); ++part) {
    if (part > 0) select.Append(" AND ");
    select.Append("? = ?", Sql::Trusted(table.keys.front().parts.at(part)), key[part]);
  }
  return Select(select, record.AllFields()).Next();
}

bool ReadByKey(Record record, const KeyValues& key) {
  if (!remembered) return Query(record, key);

  std::string joined_key;
  // The zero byte ends each part, so the keys ("1", "23") and ("12", "3") stay apart.
  for (const std::string_view part : key) joined_key.append(part).push_back('\0');
  RowsByKey& rows = (*remembered)[&record.table()];
  if (const auto known = rows.find(joined_key); known != rows.end()) {
    if (known->second) record.Restore(known->second);
    // A null is a remembered miss: it answers false without a query and leaves the record
    // untouched.
    return known->second != nullptr;
  }

  const bool found = Query(record, key);
  // A full table forgets everything at once and starts again with this row.
  if (rows.size() >= kMostRowsRemembered) rows.clear();
  rows.emplace(std::move(joined_key), found ? record.Save() : nullptr);
  return found;
}

}  // namespace

bool Fetch(Record record) {
  std::vector<std::string> key;
  for (const Field& field : record.KeyFields()) key.push_back(field.Text());
  return ReadByKey(record, {key.begin(), key.end()});
}

bool Read(Record record, std::initializer_list<std::string_view> key) {
  if (ReadByKey(record, key)) return true;
  record.Clear();
  return false;
}

Snapshot::Snapshot() {
  // Comes first, so that no row read before the snapshot is ever remembered.
  books().BeginSnapshot();
  remembered.emplace();
}

void Snapshot::Confirm() const { books().ConfirmSnapshot(); }

Snapshot::~Snapshot() {
  remembered.reset();
  books().EndSnapshot();
}

}  // namespace talverin
