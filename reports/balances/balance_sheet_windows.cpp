/*
 * Offers the windows of the two balance sheets. The first turns its parameters into SQL, one
 * statement for the sums and one for their count, and leaves both in `glo` for the report. The
 * second builds no statement, because its report reads the period's rows itself and needs only the
 * period and the level.
 */
#include "classification/classified_period_window.h"
#include "classification/conditions.h"
#include "classification/picker.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

void BuildBalanceSheetQuery() {
  // Both statements are built from this one condition, so that the count agrees with the accounts
  // selected.
  const Sql condition = ClassifiedPeriodCondition();
  glo.ORDENSQL.clear();
  // LoadBalanceSheetRows binds the columns by position, the first six in this order, so a new
  // column belongs at the end. Grouping turns an account's many rows into one, and the join drops
  // balance rows whose account is not in CUE.
  glo.SQL =
      Sql("SELECT SAC.CUENTA,CUE.NOMCUENTA,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS), "
          "CUE.PYG,CUE.TIPO"
          " FROM SAC,CUE  WHERE SAC.COMPANIA = CUE.COMPANIA AND SAC.CUENTA = CUE.CUENTA AND ?"
          " GROUP BY SAC.CUENTA,CUE.NOMCUENTA,CUE.PYG,CUE.TIPO ORDER BY SAC.CUENTA",
          condition);
  glo.COUNTSQL = AccountCount(condition);
}

const Listed kBalanceSheet{
    {.name = kBalanceSheetWindowName,
     .kind = Procedure::Kind::Window,
     .title = "Balance General",
     .help = "Activo, pasivo y patrimonio al cierre de un período, hasta el nivel indicado. El "
             "resultado del ejercicio se calcula y se lleva al patrimonio.",
     .family = family::kBalances,
     .opens = {kBalanceSheetName, kBalancePickerName}}};

class BalanceSheetWindow : public ClassifiedPeriodWindow {
 public:
  BalanceSheetWindow() : ClassifiedPeriodWindow(kBalanceSheet.name()) { AddUsualLines(); }

 private:
  void RunClassifiedReport() override {
    // The report reads GLO:SQL and GLO:COUNTSQL as soon as it runs, so they have to be filled
    // first.
    BuildBalanceSheetQuery();
    Vorb2_RptBalance();
  }
};

const Listed kBalanceSheetRows{
    {.name = kBalanceSheetRowsWindowName,
     .kind = Procedure::Kind::Window,
     .title = "Balance General con movimiento",
     .help = "Saldo inicial, débitos, créditos y saldo de las cuentas de balance hasta el "
             "nivel indicado, por tercero y dimensión, sin el resultado del ejercicio.",
     .family = family::kBalances,
     .opens = {kBalanceSheetRowsName}}};

class BalanceSheetRowsWindow : public PeriodLevelWindow {
 public:
  BalanceSheetRowsWindow() : PeriodLevelWindow(kBalanceSheetRows.name(), "Balance General") {
    AddPeriodAndLevel();
  }

 private:
  void RunReport() override { Vorb2_RptB(); }
};

}  // namespace

}  // namespace talverin::balances

void talverin::Vorb2_WinRptBalance() { balances::BalanceSheetWindow().Run(); }

void talverin::Vorb2_WinRptB() { balances::BalanceSheetRowsWindow().Run(); }
