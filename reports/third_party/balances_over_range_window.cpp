/*
 * Asks for the third parties, the periods and, if wanted, the accounts of the balance report, and
 * runs it. The controls write straight to the globals that the report reads. Init clears them,
 * FillEmptyLastPeriod proposes the last period, and RunReport starts the report once the required
 * fields are filled.
 */
#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"
#include "platform/runtime/screen.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kWindow{
    {.name = "Vorb2:WinSACPRO",
     .kind = Procedure::Kind::Window,
     .title = "Saldos por Tercero",
     .help = "Saldo inicial, débitos, créditos y saldo final de cada tercero entre dos períodos. El "
             "detallado muestra, cuenta por cuenta, a los terceros que tuvieron movimientos.",
     .family = family::kThirdParty,
     .opens = {kBalancesOverRangeName}}};

class ThirdPartyBalancesWindow : public ParameterWindow {
 public:
  ThirdPartyBalancesWindow() : ParameterWindow(kWindow.name()) {
    // Typing the period and picking it with the button both lead here, so the last period is
    // proposed either way.
    first_period_.on_typed = first_period_.on_button = FillEmptyLastPeriod;
    first_period_.year_entry.Tip("Año Inicial");
    last_period_.year_entry.Tip("Año final");
    accounts_.first.entry.picture = accounts_.last.entry.picture = "s17";
    accounts_.last.entry.Tip("Cuenta Hasta");

    AddLine(accounts_.box.Tip("Todas las Cuentas"));
    AddLine("Tipo de Informe :", {Drop("?GLO:TPINFORME", glo.TPINFORME, "Detallado|Sumario")});
    AddSection(Section::Frame::Group, "Seleccionar");
    AddLine("", {Label("Desde")}, {Label("Hasta")});
    AddLine("Tercero :", third_parties_.first.controls(), third_parties_.last.controls());
    AddLine("Periodo :", first_period_.controls(), last_period_.controls());
    AddLine("Cuenta :", accounts_.first.controls(), accounts_.last.controls());
    AddReportButton("?Button7", "Reporte", RunReport);
    AddCloseButton("?Button8", "Salir", "Exits.ico");
    Secure({"?glo:desde", "?CallLookup:2", "?glo:ano_incial", "?glo:mes_inicial", "?CallLookup:3",
            "?glo:ano_final", "?glo:mes_final", "?CallLookup:4", "?glo:cuenta", "?CallLookup:5", "?glo:cuenta1",
            "?CallLookup:6", "?Button7", "?Button8", "?CallLookup", "?glo:hasta"});
  }

 private:
  // Init clears this list and RunReport checks it, so a field added here is both emptied at the
  // start and required.
  static Fields RequiredFields() {
    return {glo.DESDE, glo.HASTA, glo.ANO_INCIAL, glo.MES_INICIAL, glo.ANO_FINAL, glo.MES_FINAL};
  }

  void Init() override {
    Clear(RequiredFields());
    Clear({glo.CUENTA, glo.CUENTA1, glo.TODAS_CUE, glo.CLASIFICADO});
    // This window offers no classifications, so rows left by another one are removed before they
    // can narrow the report.
    glo.QCL.Free();
    glo.TPINFORME = "Detallado";
    // Comes after TODAS_CUE is cleared, so that the account fields match the empty box.
    accounts_.ToggleAccountRange();
  }

  // Leaves the shared list empty for the next window.
  void Kill() override { glo.QCL.Free(); }

  static void FillEmptyLastPeriod() {
    // Fills in the last period when both its parts are empty: a first period of 2024/03 then gives
    // 2024/03 as the last. If either part has been entered, both stay as they are.
    if (!glo.ANO_FINAL.empty() || !glo.MES_FINAL.empty()) return;
    glo.ANO_FINAL = glo.ANO_INCIAL;
    glo.MES_FINAL = glo.MES_INICIAL;
  }

  static void RunReport() {
    // The accounts are required when TODAS_CUE is set, which here means that a range of accounts
    // is wanted. Otherwise they may stay empty.
    if (AnyEmpty(RequiredFields()) || (glo.TODAS_CUE && AnyEmpty({glo.CUENTA, glo.CUENTA1}))) {
      return ShowFailure("Diligencie los Campos en Pantalla", "Revise");
    }
    Vorb2_RptProSAC();
  }

  CodeRange third_parties_{*this,         {"?glo:desde", "?CallLookup:2"},
                           glo.DESDE,     {"?glo:hasta", "?CallLookup"},
                           glo.HASTA,     "s30",
                           ThirdParties()};
  PeriodField first_period_ = PeriodField::FirstOfRange(*this, "?CallLookup:3", PeriodField::Checked::Year);
  PeriodField last_period_ = PeriodField::LastOfRange(*this, "?CallLookup:4", PeriodField::Checked::Year);
  AccountRange accounts_{*this, "Seleccionar Cuentas ?", "?CallLookup:5", "?CallLookup:6", PostingAccounts()};
};

}  // namespace

}  // namespace talverin::third_party

void talverin::Vorb2_WinSACPRO() { third_party::ThirdPartyBalancesWindow().Run(); }
