/*
 * Prints third-party balances period by period, grouped by classification, third party and
 * account, with movements in the detailed form. PrintThirdPartyRows reads the rows in one order
 * and lets three RowGroups notice where a group, a third party or an account starts. Their sums
 * come from separate queries, so a heading can show its total before the rows below it are read.
 * The Start and Print methods put those sums in loc, which the bands show.
 */
#include "reports/third_party/balances_by_period.h"

#include <utility>

#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/sorted_sums.h"
#include "frame/twin_rows.h"
#include "frame/zero_lines.h"
#include "platform/data/fetch.h"
#include "platform/data/names.h"
#include "platform/runtime/text.h"
#include "reports/third_party/asked_ranges.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kReport{
    {.name = "Vorb2:RptSacProH_COPY",
     .kind = Procedure::Kind::Report,
     .title = "Saldos por Tercero, período por período",
     .help = "Los saldos de cada período por tercero y cuenta; el detallado lista los movimientos.",
     .family = family::kThirdParty,
     .globals = {{"Tercero desde :", "GLO:DESDE", {}, "PRO.IDTERCERO"},
                 {"Tercero hasta :", "GLO:HASTA", {}, "PRO.IDTERCERO"},
                 {"Año inicial :", "GLO:ANO_INCIAL"},
                 {"Mes inicial :", "GLO:MES_INICIAL"},
                 {"Año final :", "GLO:ANO_FINAL"},
                 {"Mes final :", "GLO:MES_FINAL"},
                 {"Año del encabezado :", "GLO:ANO"},
                 {"Mes del encabezado :", "GLO:MES"},
                 {"Tipo de Informe :", "GLO:TPINFORME", {"Detallado", "Sumario"}},
                 {"Seleccionar Cuentas ?", "GLO:TODAS_CUE"},
                 {"Cuenta desde :", "GLO:CUENTA"},
                 {"Cuenta hasta :", "GLO:CUENTA1"},
                 {"Clasificado ?", "GLO:CLASIFICADO"}},
     .picker = kBalancePickerName}};

}  // namespace

BalancesByPeriod::BalancesByPeriod() : ReportProcedure(kReport.name(), kFrameLine) {}

namespace {

/// The groups of rows that agree in some columns, which must lead the report's order.
class RowGroups {
 public:
  RowGroups(const Sql& rows, const Sql& columns) : sums_(rows, columns, kStopWithCode) {
    // The column list serves twice, to group the sums and to find the fields to compare, so both
    // keys have their parts in the same order.
    for (const std::string& column : Split(columns.text(), ',')) fields_.push_back(FindField(column).value());
  }

  /// Whether the row in `sac` starts a group.
  bool TakeRow() {
    SortedSums::Key key;
    for (const Field& field : fields_) key.push_back(field.Text());
    // The exchange stores the new key and returns the old one. Periods 01, 01, 02 give true,
    // false, true; the first row starts a group because the key begins empty.
    return std::exchange(key_, key) != key;
  }

  // Seeks the key that TakeRow stored, so TakeRow must come first. A key without a sum gives an
  // empty balance.
  Balance Sum() { return sums_.Seek(key_) ? sums_.sum().balance : Balance(); }

 private:
  SortedSums sums_;
  Fields fields_;
  SortedSums::Key key_;
};

Sql GroupColumns() {
  Sql columns("SAC.ANO,SAC.MES");
  for (const QCL& row : ClassifiedDimensions()) columns.AddToList(ColumnOf(row));
  return columns;
}

}  // namespace

void BalancesByPeriod::Init() {
  SetMonthName();
  cue = {};
  mch = {};
}

bool BalancesByPeriod::ClassificationLeavesNothing() const { return SomeDimensionRangeIsEmpty(); }

void BalancesByPeriod::TakeRecord() {
  PrintThirdPartyRows();
  // Despite its name, TODAS_CUE set means that a range of accounts was chosen. The grand total is
  // printed when the report is neither classified nor limited to such a range.
  if (!glo.CLASIFICADO && !glo.TODAS_CUE) Print(totals_line_);
}

void BalancesByPeriod::PrintThirdPartyRows() {
  const Sql of_any_account("FROM SAC WHERE ??", PeriodsAndThirdParties("SAC"), ClassificationRanges());
  const Sql rows("??", of_any_account, AccountRangeCondition());
  const Sql order("?,SAC.IDTERCERO,SAC.CUENTA", GroupColumns());
  const int count = Count(Sql("SELECT COUNT(*) ?", rows));
  if (count == 0) return;
  ExpectRows(count);

  RowGroups groups(rows, GroupColumns());
  // The third party's sum leaves out the account range. With 500 in an account inside the range
  // and 300 in one outside, its line shows 800 while the account lines below add up to 500.
  RowGroups third_parties(of_any_account, GroupColumns().Append(",SAC.IDTERCERO"));
  RowGroups accounts(rows, order);
  RangeSum totals;
  TwinRows twins;
  for (const SAC& row : Select<SAC>(Sql("SELECT * ? ORDER BY ?", rows, order))) {
    // Comes before the TakeRow calls, so a group whose rows have no figures is never started.
    if (HasNoFigures(BalanceOf(row))) continue;
    ReadAccount(row.CUENTA);
    ShowProgress(cue.NOMCUENTA);
    // From the widest key to the narrowest. Each key extends the one before, so a new group also
    // starts a third party and an account, even if their codes stay the same.
    if (groups.TakeRow()) StartGroup(groups.Sum());
    if (third_parties.TakeRow()) StartThirdParty(third_parties.Sum());
    if (accounts.TakeRow()) PrintAccountLine(accounts.Sum());
    // Other accounts have had their line by now, but add nothing to the totals and list no
    // movements.
    if (!IsPostingAccount(cue)) continue;
    totals.Add(row);
    if (SameText(glo.TPINFORME, "Detallado") && !twins.Repeats(row)) PrintRowMovements();
  }
  loc.totals = totals.total();
}

void BalancesByPeriod::StartGroup(const Balance& sum) {
  ++loc.group_number;
  loc.heading = glo.CLASIFICADO ? BuildClassificationHeading(sac) : ClassificationHeading();
  // Without classification, period 2024 and 05 gives "202405"; StartThirdParty then puts the third
  // party's code in front, so 900 gives "900202405".
  loc.heading.ROMPTO += Clip(sac.ANO) + Clip(sac.MES);
  loc.group = sum;
  if (!IsBlank(loc.heading.CLASIFICACION)) Print(group_total_line_);
}

void BalancesByPeriod::StartThirdParty(const Balance& sum) {
  Read(pro, {sac.IDTERCERO});
  loc.TERCERO = Clip(sac.IDTERCERO) + "  " + pro.RAZONSOCIAL;
  loc.CAMPO = Clip(sac.IDTERCERO) + loc.heading.ROMPTO;
  loc.third_party = sum;
}

void BalancesByPeriod::PrintAccountLine(const Balance& sum) {
  loc.NOMCUENTA = Left(Clip(sac.CUENTA) + "  " + cue.NOMCUENTA, 80);
  loc.account = sum;
  // Adds up the printed account lines for the text file. This happens before the test for posting
  // accounts, so it can differ from loc.totals.
  loc.account_lines += sum;
  Print(account_line_);
}

void BalancesByPeriod::PrintRowMovements() {
  for (Rows lines = ReadMovements(MovementsOfBalanceRow(), kStopWithError); lines.Next();) {
    loc.movement = SidesOf(mch);
    ShowItem(mch.DETALLE);
    Print(movement_line_);
  }
}

}  // namespace talverin::third_party

void talverin::Vorb2_RptSacProH_COPY() { third_party::BalancesByPeriod().Run(); }
