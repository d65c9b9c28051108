#pragma once

#include <memory>

#include "platform/data/database.h"
#include "platform/data/tables.h"

namespace talverin {

/// What the user is shown when the database refuses a statement; if the user goes on, it has no more rows.
/// The wording may name {driver} (the driver's text), {code}, {error} (our own short text) and {statement}.
struct Refusal {
  enum class Shown { InStopPrompt, InMessage };

  const char* wording = "{driver}";
  Shown shown = Shown::InStopPrompt;
};

inline constexpr Refusal kStopWithCode{"{code}  {driver}"};
inline constexpr Refusal kStopWithError{"{error} {driver}"};
inline constexpr Refusal kMessageWithCode{"{code}  {driver}", Refusal::Shown::InMessage};
inline constexpr Refusal kMessageWithDriverText{"{driver}", Refusal::Shown::InMessage};
inline constexpr Refusal kMessageWithStatement{"{statement}", Refusal::Shown::InMessage};

/// The rows of a statement, each left in the same variables: `for (Rows rows = Select(...); rows.Next();)`.
class Rows {
 public:
  Rows(const Sql& select, Fields into, Refusal refusal);

  bool Next() { return Next(into_); }

  /// Leaves the next row in other variables than those given at the start.
  bool Next(const Fields& into);

 private:
  void Refuse(const DatabaseError& error);
  void Show(const std::string& text) const;

  Sql select_;
  Fields into_;
  Refusal refusal_;
  std::unique_ptr<Cursor> cursor_;
};

/// The same, read into a table's buffer, which a range-based loop also names.
template <class Row>
class RowsOf : public Rows {
 public:
  struct Iterator {
    const Row& operator*() const { return *static_cast<const Row*>(Row::table().buffer); }
    void operator++() { has_row = rows->Next(); }
    bool operator!=(std::nullptr_t) const { return has_row; }

    Rows* rows;
    bool has_row;
  };

  using Rows::Rows;

  Iterator begin() { return {this, Next()}; }
  std::nullptr_t end() { return nullptr; }
};

/// The columns fill the table's buffer from its first field on: `for (const SAC& row : Select<SAC>(sql))`.
template <class Row>
RowsOf<Row> Select(const Sql& select, Refusal refusal = {}) {
  return {select, Record(Row::table()).AllFields(), refusal};
}

/// The columns fill the given variables.
inline Rows Select(const Sql& select, Fields into, Refusal refusal = {}) {
  return {select, std::move(into), refusal};
}

/// For "SELECT MCH.CUENTA,CBT.DESCRIPCION FROM ...": each column fills the buffer field of its own name.
Rows SelectColumns(const Sql& select, Refusal refusal = {});

/// Reads the first row. With none, the variables are left empty and the answer is false.
bool SelectOne(const Sql& select, const Fields& into, Refusal refusal = {});

/// The number that a "SELECT COUNT(...)" gives.
int Count(const Sql& select, Refusal refusal = {});

}  // namespace talverin
