/*
 * Asks for the parameters of the trial balance and of the ledger, then runs the chosen report. The
 * shared base builds the tab, the account range and the period fields; each window adds what is
 * its own and names its report in RunClassifiedReport. The answers travel in the `glo` fields, not
 * as arguments, so what a window clears or leaves there decides what the report sees.
 */
#include "classification/classified_period_window.h"
#include "classification/picker.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

class BalanceListingWindow : public ClassifiedPeriodWindow {
 protected:
  // Adds only the lines that come first. The rest waits in AddFields, so that a derived window can
  // put a check box of its own in between, as the trial balance does for zero balances.
  explicit BalanceListingWindow(const std::string& procedure) : ClassifiedPeriodWindow(procedure) {
    accounts_.AcceptAnyCode();
    AddSection(Section::Frame::Tab, "Parametros");
    AddClassifiedBox();
    AddLine(accounts_.box.Tip("Todas las Cuentas"));
  }

  /// What follows the check boxes.
  void AddFields() {
    StartInnerGroup();
    AddLine("Desde :", accounts_.first.controls());
    AddLine("Hasta :", accounts_.last.controls());
    EndInnerGroup();
    AddReportKind();
    AddPeriodAndLevel({"?glo:cuenta", "?Button5", "?glo:cuenta1", "?Button6"});
  }

  void Init() override {
    ClassifiedPeriodWindow::Init();
    // Set before the range is toggled, so that the account fields start from a known choice and
    // not from one that another window left in GLO:TODAS_CUE.
    glo.TODAS_CUE = false;
    accounts_.ToggleAccountRange();
  }

 private:
  AccountRange accounts_{*this, " Seleccionar Cuentas ?", "?Button5", "?Button6", Accounts().Direct()};
};

const Listed kTrialBalance{
    {.name = "Vorb2:WinRptSACP",
     .kind = Procedure::Kind::Window,
     .title = "Balance de Comprobacion",
     .help = "Saldo inicial, débitos, créditos y saldo de cada cuenta en un período. El resumido "
             "llega hasta el nivel indicado; el detallado muestra además los movimientos.",
     .family = family::kBalances,
     .opens = {kTrialBalanceName, kBalancePickerName}}};

class TrialBalanceWindow : public BalanceListingWindow {
 public:
  TrialBalanceWindow() : BalanceListingWindow(kTrialBalance.name()) {
    AddLine(Check("?GLO:IMPRIMECEROS", "Imprimir Saldos en Cero ?", glo.IMPRIMECEROS));
    AddFields();
  }

 private:
  void Init() override {
    // Comes before the inherited Init; afterwards it would wipe whatever that had set up.
    ClearParameters();
    BalanceListingWindow::Init();
  }

  void Kill() override { ClearParameters(); }
  void RunClassifiedReport() override { Vorb2_RptSACP(); }

  // Runs when the window opens and again when it closes, so that neither an earlier choice enters
  // this report nor this one's choices linger in the globals.
  static void ClearParameters() {
    Clear({glo.CLASIFICADO, glo.ANO, glo.MES, glo.TODAS_CUE, glo.TIP_INF, glo.NVL, glo.IMPRIMECEROS, glo.CUENTA,
           glo.CUENTA1});
    glo.QCL.Free();
  }
};

const Listed kLedger{
    {.name = "Vorb2:WinRptMAYOR",
     .kind = Procedure::Kind::Window,
     .title = "Mayor y Balances",
     .help = "El libro mayor de un período: saldo inicial, movimiento y saldo de todas las cuentas, "
             "con totales y firmas. El detallado muestra además los movimientos.",
     .family = family::kBalances,
     .opens = {kLedgerAndBalancesName, kBalancePickerName}}};

class LedgerWindow : public BalanceListingWindow {
 public:
  // Has no check box of its own, so the shared fields follow the account box directly.
  LedgerWindow() : BalanceListingWindow(kLedger.name()) { AddFields(); }

 private:
  void RunClassifiedReport() override { Vorb2_RptSACM(); }
};

}  // namespace

}  // namespace talverin::balances

void talverin::Vorb2_WinRptSACP() { balances::TrialBalanceWindow().Run(); }

void talverin::Vorb2_WinRptMAYOR() { balances::LedgerWindow().Run(); }
