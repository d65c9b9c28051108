#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/dimensions.h"
#include "frame/twin_rows.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"
#include "reports/ledgers/auxiliary_ledger.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kReport{
    AskingFor({{"Imprimir Saldos en Cero ?", "GLO:IMPRIMECEROS"},
               {"Detallado (D) o resumido (R) :", "GLO:TPINFORME", {"D", "R"}},
               {"Año final de los totales por clasificación :", "GLO:ANO_FINAL"},
               {"Mes final de los totales por clasificación :", "GLO:MES_FINAL"}},
              ReportListing("Vorb2:RptAux", "Auxiliares con exportación y sentencias a la vista",
                            "Imprime los auxiliares del período y permite exportarlos. Se detiene a mostrar "
                            "cada sentencia antes de ejecutarla: conviene limitarlo a pocas cuentas."))};

void ShowInMessage(const Sql& statement) {
  screen().SetClipboard(statement.text());
  Notify(statement.text(), "", MessageBox::Icon::None);
}

void ShowInStopPrompt(const Sql& statement) {
  screen().SetClipboard(statement.text());
  Pause(statement.text());
}

Sql SumStatement(const Sql& rows) {
  return Sql("SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ?", rows);
}

// The statement is shown as the ledger has always written it: the row's dimensions in an order of its own, and
// each column's name padded to twelve as the pickers spell it.
Sql MovementStatement() {
  constexpr std::size_t kNameWidth = 12;
  Sql statement(
      "SELECT * FROM MCH WHERE MCH.COMPANIA    = ? AND MCH.CUENTA      = ? AND MCH.ANO         = ? AND MCH.MES"
      "         = ?",
      glo.CIAUSR, sac.CUENTA, sac.ANO, sac.MES);
  for (const char* label : {"Ubicacion", "Tercero", "Ccosto", "Area", "Depto", "Grupo", "SubGrupo", "Producto",
                            "Seccion", "Sucursal", "Proyecto"}) {
    const Dimension& dimension = *FindDimension(label);
    const std::string name = dimension.column;
    const std::size_t padding = kNameWidth - std::string_view(dimension.picker_column).size();
    statement.Append(" AND MCH.?= ?", Sql::Trusted(name + std::string(padding, ' ')), sac.*dimension.balance);
  }
  return statement.Append(" ORDER BY MCH.ANO,MCH.MES,MCH.CUENTA,MCH.REFERENCIA1");
}

/// The reads of the traced ledger, each statement shown before it runs: in a message, or in a stop prompt where
/// the user may end the run. Its movements and the sums of its third parties come one statement at a time.
class ShownReads : public LedgerReads {
 public:
  int CountBalanceRows(const Sql& rows) override {
    count_ = Sql("SELECT COUNT(*) ?", rows);
    ShowInStopPrompt(count_);
    return Count(count_);
  }

  Rows OpenBalanceRows(const Sql& /*rows*/, const Sql& /*order*/) override {
    ShowInMessage(glo.SQL);
    return Select<SAC>(glo.SQL);
  }

  void StartRow() override { ShowInStopPrompt(count_); }

  Balance SumGroup(const Sql& periods) override {
    ShowInMessage(SumStatement(AppendRowClassification(PostingRows(periods), sac)));
    return LedgerReads::SumGroup(periods);
  }

  // An account's first line is shown twice. Its third parties are summed one by one below, so the line's sum is
  // the one statement shown.
  Balance SumAccountLine(bool /*sums_third_parties*/) override {
    const Sql statement = SumStatement(RowsOfAccountPeriod());
    if (std::exchange(account_summed_, sac.CUENTA) != sac.CUENTA) ShowInStopPrompt(statement);
    ShowInStopPrompt(statement);
    return LedgerReads::SumAccountLine(false);
  }

  Balance SumThirdParty() override {
    const Sql rows =
        AppendRowClassification(RowsOfAccountInHand().Append(" AND SAC.IDTERCERO = ?", sac.IDTERCERO), sac);
    ShowInMessage(SumStatement(rows));
    return SumBalances(rows, kStopWithCode);
  }

  void OpenMovements() override {
    ShowInMessage(MovementStatement());
    lines_ = Select<MCH>(MovementStatement(), kStopWithError);
    repeated_ = twins_.Repeats(sac);
  }

  bool NextMovement() override { return lines_->Next(); }
  bool IsMovementRepeated() const override { return repeated_; }

  void TakeMovement(const std::optional<std::string>& third_party_in_hand) override {
    // Before its first third party the ledger says that it holds a hundred Z's, as it always has.
    Notify("LOC:IDTERCERO = " + third_party_in_hand.value_or(std::string(100, 'Z')) +
               " SAC:IDTERCERO = " + sac.IDTERCERO + " SAC:CUENTA = " + sac.CUENTA,
           "", MessageBox::Icon::None);
  }

 private:
  Sql count_;
  std::optional<Rows> lines_;
  TwinRows twins_;
  bool repeated_ = false;
  std::string account_summed_;
};

// Its groups are headed by the third party too, and their totals run up to the final period, although the
// ledger lists the first alone.
constexpr LedgerDescription kTraced{
    .periods = ChosenPeriod,
    .group_periods = ChosenPeriodRange,
    .account_line_for_each_row = true,
    .leaves_out_zero_rows = true,
    .evens_out_totals = true,
    .group_heading = BuildHeadingWithThirdParty,
    .third_party_label = [] { return Clip(sac.IDTERCERO) + "  " + pro.RAZONSOCIAL; },
    .no_third_party_label = "SALDO SIN TERCERO, CUENTA: "};

/// The ledger of one period that has an export, and shows the user each statement before it runs.
class TracedLedger : public AuxiliaryLedger {
 public:
  TracedLedger()
      : AuxiliaryLedger(kReport.name(),
                        "#REPORT,AT(260,1156,7844,9479),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)",
                        kTraced, std::make_unique<ShownReads>()) {}

 private:
  void Init() override {
    AuxiliaryLedger::Init();
    DefineExportColumns();
  }

  Layout BuildLayout() override { return PeriodLayout({}); }
  TextLine TextColumns() override { return PeriodColumns({mch.COMPROBANTE, mch.FECHACTABLE.number}); }

  void DefineExportColumns() {
    export_.DefineExportColumns("Reporte Auxiliares",
                                {{"clasificacion", "s254", loc.group.CLASIFICACION, kGroupLine},
                                 {"SALDOINIRPT", "n(21.2)", loc.group_total.opening, kGroupLine},
                                 {"DEBITOSRPT", "n21.2", loc.group_total.debits, kGroupLine},
                                 {"CREDITOSRPT", "n21.2", loc.group_total.credits, kGroupLine},
                                 {"SALDORPT", "n(21.2)", ClosingOf(loc.group_total), kGroupLine},
                                 {"nomcuenta", "s80", loc.NOMCUENTA, kAccountLine},
                                 {"CAMPO", "s255", loc.CAMPO, kAccountLine},
                                 {"SALDOCUE", "n(21.2)", ClosingOf(loc.account), kAccountLine},
                                 {"SALDOINICUE", "n(21.2)", loc.account.opening, kAccountLine},
                                 {"DEBITOSCUE", "n21.2", loc.account.debits, kAccountLine},
                                 {"CREDITOSCUE", "n21.2", loc.account.credits, kAccountLine},
                                 {"DEBITOS", "n10.2", loc.third_party.debits, kThirdPartyLine},
                                 {"CREDITOS", "n10.2", loc.third_party.credits, kThirdPartyLine},
                                 {"Saldo", "n10.2", ClosingOf(loc.third_party), kThirdPartyLine},
                                 {"saldoinicial", "n21.2", loc.third_party.opening, kThirdPartyLine},
                                 {"tercero", "s80", loc.TERCERO, kThirdPartyLine},
                                 {"COMPROBANTE", "s20", mch.COMPROBANTE, kMovementLine},
                                 {"FECHACTABLE", "d6.", mch.FECHACTABLE, kMovementLine},
                                 {"DOCUMENTO", "s20", mch.DOCUMENTO, kMovementLine},
                                 {"REFERENCIA1", "s20", mch.REFERENCIA1, kMovementLine},
                                 {"DETALLE", "s60", mch.DETALLE, kMovementLine},
                                 {"N_CHEQUE", "s20", mch.N_CHEQUE, kMovementLine},
                                 {"debitosmch", "n15.2", loc.movement.debit, kMovementLine},
                                 {"creditosmch", "n15.2", loc.movement.credit, kMovementLine},
                                 {"NOMCUENTA", "s60", cue.NOMCUENTA},
                                 {"debitosac", "n15.2", loc.third_parties.debits},
                                 {"creditosac", "n15.2", loc.third_parties.credits},
                                 {"totalD", "n18.2", loc.totals.debits},
                                 {"totalC", "n18.2", loc.totals.credits},
                                 {"totalSACI", "n21.2", loc.totals.opening},
                                 {"totalSACF", "n21.2", loc.TOTALSACF}});
  }
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAux() { ledgers::TracedLedger().Run(); }
