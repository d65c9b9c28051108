#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/voucher_headers.h"
#include "platform/data/select.h"

namespace talverin::ledgers {

/// The movements behind all the balance rows of one account line, from one statement instead of one for each
/// row and one for each voucher; only a row of thousands of lines has one of its own. A balance row goes by its
/// ROWID.
class AccountMovements {
 public:
  /// For the account, period and classification values in `sac`, but for the row that the ledger left out.
  /// Without the documents at hand, the statement reads each line's from its header.
  AccountMovements(const std::string& row_left_out, const VoucherHeaders* headers);
  AccountMovements(const AccountMovements&) = delete;

  /// Leaves the row's next line in `mch`, and its voucher's document in `mcp`. Every row must be read to its
  /// end, in the order of the third parties and then of the rows themselves.
  bool Next(const std::string& row);

  /// Whether that line came already, with an earlier row that agrees with its own in every dimension.
  bool IsRepeated() const { return repeated_; }

 private:
  /// What the ledgers print of a line, read straight into it, and where it stands among its row's.
  struct Line {
    explicit Line(std::string& row);

    /// By reference, and then in the order of posting.
    bool IsListedBefore(const Line& other) const;

    std::string posting;  ///< Its ROWID.
    std::string voucher;  ///< Its header's number, or without the documents at hand the header's document.
    std::string COMPROBANTE, DOCUMENTO, REFERENCIA1, N_CHEQUE, DETALLE, TIPO;
    Date FECHACTABLE;
    Amount VALOR;
    Fields columns;
  };

  void TakeLinesOf(const std::string& row);
  bool ReadLine();
  void ReadRowAlone(const std::string& row);
  bool NextOfRowAlone();
  void Give(const Line& line);

  const VoucherHeaders* headers_;
  std::string row_of_line_;
  bool has_line_ = false;  ///< Read already, after the row's lines.
  Rows lines_;

  // Of the row in hand: its lines, and after them the one read ahead. They keep their room from row to row.
  std::string row_in_hand_;
  std::vector<std::unique_ptr<Line>> lines_of_row_;
  std::size_t lines_taken_ = 0, lines_given_ = 0;
  std::set<std::string> first_lines_;  ///< Rows share all their lines or none, so the first one tells.
  bool repeated_ = false;

  // A row of too many lines to hold comes from a statement of its own.
  std::optional<Rows> row_alone_;
  std::string row_of_line_alone_;  ///< Apart from the account line's, whose next row it must not hide.
  Line line_alone_;
  bool first_alone_ = false;
};

}  // namespace talverin::ledgers
