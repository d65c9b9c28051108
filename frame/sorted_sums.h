#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/balance.h"

namespace talverin {

/// The balances summed by a key, read in the key's order alongside a listing that is sorted the same way. One
/// statement serves all the lines of a kind, and only the sum in hand is in memory.
class SortedSums {
 public:
  using Key = std::vector<std::string>;

  struct Sum {
    Key key;
    std::string first_period;
    Balance balance;  ///< Each balance key's opening counts from the first period in which it has rows.
  };

  /// `rows` is "FROM SAC WHERE ...", and `columns` names the key: "SAC.IDTERCERO,SAC.CUENTA". With no columns,
  /// all the rows make one sum, whose key is empty.
  SortedSums(const Sql& rows, const Sql& columns, Refusal refusal);
  SortedSums(const SortedSums&) = delete;

  /// Moves on to the next key; false after the last one.
  bool Next();

  /// Moves on to that key, which must not come before one already sought; false when it has no balance rows.
  bool Seek(const Key& key);

  const Sum& sum() const { return sum_; }

  /// The same sums all at once, for a caller who keeps them. The rows come account by account, in no order of
  /// the key, and only one account's balance keys are held beside the sums.
  static std::map<Key, Sum> All(const Sql& rows, const Sql& columns, Refusal refusal);

 private:
  struct PeriodSum {
    Fields AllFields();
    /// The balance key's pieces for RangeSum, in room kept from row to row.
    RangeSum::Key BalanceKeyPieces();

    Key key, balance_key;
    std::string year, month;
    Balance balance;
    std::vector<std::string_view> balance_key_pieces;
  };

  PeriodSum ahead_;
  Rows rows_;
  bool has_ahead_;
  Sum sum_;
};

}  // namespace talverin
