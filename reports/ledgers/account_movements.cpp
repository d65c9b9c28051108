#include "reports/ledgers/account_movements.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "reports/ledgers/balance_rows.h"

namespace talverin::ledgers {
namespace {

// A row of more lines than this is read again by itself, in order, so that no row's lines fill the memory.
constexpr std::size_t kMostLinesHeld = 16384;

// The account line's rows that `rows` names, with their lines in the given order.
Sql BuildMovementQuery(const Sql& rows, const char* order, bool has_documents) {
  // CROSS JOIN keeps SQLite from starting with the movements, which would search the balances for every line.
  Sql select(
      "SELECT SAC.ROWID,MCH.ROWID,MCH.COMPROBANTE,MCH.FECHACTABLE,MCH.DOCUMENTO,?,"
      "MCH.REFERENCIA1,MCH.N_CHEQUE,MCH.DETALLE,MCH.VALOR,MCH.TIPO FROM SAC CROSS JOIN MCH?"
      " WHERE ? AND MCH.COMPANIA = SAC.COMPANIA AND MCH.CUENTA = SAC.CUENTA"
      " AND MCH.ANO = SAC.ANO AND MCH.MES = SAC.MES",
      has_documents ? Sql("MCH.MCPCNS") : Sql("MCP.DOCUMENTO"),
      has_documents ? Sql() : Sql(" LEFT JOIN MCP ON MCP.COMPANIA = MCH.COMPANIA AND MCP.MCPCNS = MCH.MCPCNS"),
      AppendRowClassification(AccountInHand(), sac));
  for (const Dimension& dimension : Dimensions()) {
    const Sql column = Sql::Trusted(dimension.column);
    select.Append(" AND MCH.? = SAC.?", column, column);
  }
  return select.Append("? ORDER BY ?", rows, Sql::Trusted(order));
}

// The lines come by balance row alone, which the balances' index gives, so that the server sends them as it
// finds them instead of sorting the whole account line first; each row's lines are put in order here.
Sql BuildAccountLineQuery(const std::string& row_left_out, bool has_documents) {
  const Sql rows = row_left_out.empty() ? Sql() : Sql(" AND SAC.ROWID <> ?", row_left_out);
  return BuildMovementQuery(rows, "SAC.IDTERCERO,SAC.ROWID", has_documents);
}

Sql BuildRowQuery(const std::string& row, bool has_documents) {
  return BuildMovementQuery(Sql(" AND SAC.ROWID = ?", row), "MCH.REFERENCIA1,MCH.ROWID", has_documents);
}

}  // namespace

AccountMovements::Line::Line(std::string& row)
    : columns{row,         posting,  COMPROBANTE, FECHACTABLE, DOCUMENTO, voucher,
              REFERENCIA1, N_CHEQUE, DETALLE,     VALOR,       TIPO} {}

// Texts compare byte by byte, as both engines compare them, and a ROWID's digits compare as a number when there
// are as many of them.
bool AccountMovements::Line::IsListedBefore(const Line& other) const {
  const std::size_t digits = posting.size(), other_digits = other.posting.size();
  return std::tie(REFERENCIA1, digits, posting) < std::tie(other.REFERENCIA1, other_digits, other.posting);
}

AccountMovements::AccountMovements(const std::string& row_left_out, const VoucherHeaders* headers)
    : headers_(headers),
      lines_(Select(BuildAccountLineQuery(row_left_out, headers), {}, kStopWithError)),
      line_alone_(row_of_line_alone_) {}

bool AccountMovements::Next(const std::string& row) {
  if (row_in_hand_ != row) TakeLinesOf(row);
  if (row_alone_) return NextOfRowAlone();
  if (lines_given_ == lines_taken_) return false;
  Give(*lines_of_row_[lines_given_++]);
  return true;
}

void AccountMovements::TakeLinesOf(const std::string& row) {
  row_in_hand_ = row;
  row_alone_.reset();
  if (has_line_) std::swap(lines_of_row_.front(), lines_of_row_[lines_taken_]);
  lines_taken_ = lines_given_ = 0;
  if (!has_line_) has_line_ = ReadLine();
  for (; has_line_ && row_of_line_ == row; has_line_ = ReadLine()) {
    if (lines_taken_ == kMostLinesHeld) return ReadRowAlone(row);
    ++lines_taken_;
  }
  const auto lines = std::span(lines_of_row_).first(lines_taken_);
  const auto is_listed_before = [](const auto& one, const auto& other) { return one->IsListedBefore(*other); };
  if (!std::ranges::is_sorted(lines, is_listed_before)) std::ranges::sort(lines, is_listed_before);
  if (!lines.empty()) repeated_ = !first_lines_.insert(lines.front()->posting).second;
}

// Past the rest of the row's lines in the account line's statement, which its own statement then gives in
// order.
void AccountMovements::ReadRowAlone(const std::string& row) {
  lines_taken_ = 0;
  do has_line_ = ReadLine();
  while (has_line_ && row_of_line_ == row);
  row_alone_.emplace(Select(BuildRowQuery(row, headers_), {}, kStopWithError));
  first_alone_ = true;
}

bool AccountMovements::NextOfRowAlone() {
  if (!row_alone_->Next(line_alone_.columns)) return false;
  if (std::exchange(first_alone_, false)) repeated_ = !first_lines_.insert(line_alone_.posting).second;
  Give(line_alone_);
  return true;
}

// Into the place after the row's lines.
bool AccountMovements::ReadLine() {
  if (lines_taken_ == lines_of_row_.size()) lines_of_row_.push_back(std::make_unique<Line>(row_of_line_));
  return lines_.Next(lines_of_row_[lines_taken_]->columns);
}

void AccountMovements::Give(const Line& line) {
  mch.COMPROBANTE = line.COMPROBANTE;
  mch.DOCUMENTO = line.DOCUMENTO;
  mch.REFERENCIA1 = line.REFERENCIA1;
  mch.N_CHEQUE = line.N_CHEQUE;
  mch.DETALLE = line.DETALLE;
  mch.TIPO = line.TIPO;
  mch.FECHACTABLE = line.FECHACTABLE;
  mch.VALOR = line.VALOR;
  mcp.DOCUMENTO = headers_ ? headers_->Of(line.voucher).DOCUMENTO : line.voucher;
}

}  // namespace talverin::ledgers
