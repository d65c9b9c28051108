#include "reports/ledgers/account_movements.h"

#include "reports/ledgers/balance_rows.h"

namespace talverin::ledgers {
namespace {

Sql BuildMovementQuery(const std::string& row_left_out, bool has_documents) {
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
  if (!row_left_out.empty()) select.Append(" AND SAC.ROWID <> ?", row_left_out);
  return select.Append(" ORDER BY SAC.IDTERCERO,SAC.ROWID,MCH.REFERENCIA1,MCH.ROWID");
}

}  // namespace

AccountMovements::AccountMovements(const std::string& row_left_out, const VoucherDocuments* documents)
    : documents_(documents),
      lines_(Select(BuildMovementQuery(row_left_out, documents),
                    {row_of_line_, line_, mch.COMPROBANTE, mch.FECHACTABLE, mch.DOCUMENTO,
                     documents ? Field(voucher_) : Field(mcp.DOCUMENTO), mch.REFERENCIA1, mch.N_CHEQUE,
                     mch.DETALLE, mch.VALOR, mch.TIPO},
                    kStopWithError)) {}

bool AccountMovements::Next(const std::string& row) {
  if (!has_line_) has_line_ = lines_.Next();
  if (!has_line_ || row_of_line_ != row) return false;
  has_line_ = false;
  if (documents_) mcp.DOCUMENTO = documents_->Of(voucher_);
  if (row_in_hand_ != row) {
    row_in_hand_ = row;
    repeated_ = !first_lines_.insert(line_).second;
  }
  return true;
}

}  // namespace talverin::ledgers
