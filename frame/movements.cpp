/*
 * Builds the conditions that find the movement lines behind the balance row now in `sac`, and
 * reads those lines. Each condition starts from the account and period, then adds agreement in
 * every dimension or, through CarriedMovements, in the carried and chosen ones. CarriedMovements
 * remembers what it gave out from row to row, so one object has to serve a whole walk, with `sac`
 * loaded before each call.
 */
#include "frame/movements.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

void AppendAgreement(Sql& movements, const Dimension& dimension) {
  movements.Append(" AND MCH.? = ?", Sql::Trusted(dimension.column), sac.*dimension.balance);
}

}  // namespace

Sides SidesOf(const MCH& line) {
  // Any type but "DB" counts as a credit.
  return Clip(line.TIPO) == "DB" ? Sides{line.VALOR, {}} : Sides{{}, line.VALOR};
}

Sql MovementsOfAccount(const std::string& company) {
  return Sql("FROM MCH WHERE MCH.COMPANIA = ? AND MCH.CUENTA = ? AND MCH.ANO = ? AND MCH.MES = ?", company,
             sac.CUENTA, sac.ANO, sac.MES);
}

Sql MovementsOfBalanceRow(const std::string& company) {
  Sql movements = MovementsOfAccount(company);
  for (const Dimension& dimension : Dimensions()) AppendAgreement(movements, dimension);
  return movements;
}

std::optional<Sql> CarriedMovements::OfBalanceRow() {
  // account_ starts with no value, so the first row starts an account too.
  if (account_ != sac.CUENTA) StartAccount();
  Sql agreement;
  for (const Dimension* dimension : carried_) AppendAgreement(agreement, *dimension);
  for (const QCL& row : glo.QCL.Chosen()) {
    const Dimension* chosen = glo.CLASIFICADO ? FindDimension(row.CLASIFICA) : nullptr;
    // A chosen dimension that the account carries already has its condition above.
    if (chosen && std::count(carried_.begin(), carried_.end(), chosen) == 0)
      AppendGroupAgreement(agreement, *chosen);
  }
  // Where only the third party is carried, two rows that differ just in area give the same
  // agreement: the first gets the lines, the second none. The agreement does not name the account,
  // so StartAccount has to clear this set.
  if (!listed_.insert(agreement.text()).second) return std::nullopt;
  return MovementsOfAccount().Append("?", agreement);
}

// Where the account does not carry a dimension, its lines may have values that no balance row has. Those belong
// to the row that has none.
void CarriedMovements::AppendGroupAgreement(Sql& movements, const Dimension& dimension) {
  if (!(sac.*dimension.balance).empty()) return AppendAgreement(movements, dimension);
  const Sql column = Sql::Trusted(dimension.column);
  const Sql rows_with_value(
      "FROM SAC WHERE SAC.COMPANIA = ? AND SAC.CUENTA = ? AND SAC.ANO = ? AND SAC.MES = ? AND SAC.? <> ''",
      glo.CIAUSR, sac.CUENTA, sac.ANO, sac.MES, column);
  // As a rule there are none, and asking again for each of the account's rows would take quadratic time.
  const auto [known, is_new] = row_counts_.try_emplace(rows_with_value.text());
  if (is_new) known->second = Count(Sql("SELECT COUNT(*) ?", rows_with_value));
  // If the account's rows have areas A and B, the row without one takes the lines whose area is
  // neither, such as C. With no such rows, no condition is needed and lines of any area match.
  if (known->second > 0)
    movements.Append(" AND MCH.? NOT IN (SELECT SAC.? ?)", column, column, rows_with_value);
}

void CarriedMovements::StartAccount() {
  account_ = sac.CUENTA;
  carried_.clear();
  listed_.clear();
  const Sql indices("SELECT * FROM CUI WHERE CUI.COMPANIA = ? AND CUI.CUENTA = ?", glo.CIAUSR, sac.CUENTA);
  // An index whose name matches no dimension is passed over. The row counts stay, since their key
  // is the whole statement.
  for (const CUI& index : Select<CUI>(indices)) {
    if (const Dimension* dimension = FindDimension(index.INDICE)) carried_.push_back(dimension);
  }
}

Rows ReadMovements(const Sql& movements, Refusal refusal, const Sql& order) {
  // VALOR and TIPO are what SidesOf needs; a listing that prints a further field needs its column
  // added here.
  return SelectColumns(
      Sql("SELECT MCH.MCPCNS,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.FECHACTABLE,MCH.IDTERCERO,MCH.DETALLE,"
          "MCH.REFERENCIA1,MCH.N_CHEQUE,MCH.VALOR,MCH.TIPO ? ORDER BY ?",
          movements, order),
      refusal);
}

}  // namespace talverin
