/*
 * Prints each third party's balance over a range of periods, either as one line or with its
 * accounts and movements. The summary walks the sums themselves; the detail walks the movements
 * and looks up the matching sums whenever the third party or account changes. Both go through
 * PrintThirdParty, which also builds the grand total. The result file is emptied before the run
 * and opened after it, once the totals are back at zero.
 */
#include <algorithm>
#include <utility>

#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/run_document.h"
#include "frame/sorted_sums.h"
#include "platform/data/result_file.h"
#include "platform/runtime/text.h"
#include "reports/third_party/asked_ranges.h"
#include "reports/third_party/movement_listing.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kReport{
    {.name = kBalancesOverRangeName,
     .kind = Procedure::Kind::Report,
     .title = "Informe de Saldos por Tercero",
     .help = "Imprime el saldo de cada tercero en un rango de períodos, con o sin sus movimientos.",
     .picker = kBalancePickerName}};

constexpr const char* kTotals = "Total General ... ";

Sql BalanceRows() {
  // The join leaves out balances whose third party has no record in PRO.
  return Sql("FROM SAC,PRO WHERE SAC.IDTERCERO = PRO.IDTERCERO AND ???", PeriodsAndThirdParties("SAC"),
             AccountRangeCondition(), ClassificationRanges());
}

Sql MovementRows() {
  return Sql("FROM MCH,CUE WHERE MCH.COMPANIA = CUE.COMPANIA AND MCH.CUENTA = CUE.CUENTA AND ??",
             PeriodsAndThirdParties("MCH"), AccountRangeCondition(Sql("MCH.CUENTA")));
}

// In the order of the periods that they first appear in, and then of their codes.
std::vector<SortedSums::Sum> LoadThirdPartyBalances() {
  std::vector<SortedSums::Sum> QSAC;
  // In the order of the third parties, which an index gives.
  for (SortedSums sums(BalanceRows(), Sql("SAC.IDTERCERO"), kMessageWithDriverText); sums.Next();) {
    QSAC.push_back(sums.sum());
  }
  // The sort must be stable to keep the order of codes within a period. If 100 and 300 first
  // appear in March and 200 in January, the result is 200, 100, 300.
  std::ranges::stable_sort(QSAC, {}, &SortedSums::Sum::first_period);
  return QSAC;
}

void ShowResultFile() {
  // Nothing was written, so there is no file to open.
  if (rru.size() == 0) return;
  glo.NOMBRERRU = rru.name();
  RunDocument(glo.NOMBRERRU);
}

/// "Saldos por Tercero": each third party's figures over a range of periods, alone or with its movements.
class BalancesOverRange : public MovementListing {
 public:
  BalancesOverRange() : MovementListing(kReport.name(), kAmounts, "s30") {}

 private:
  void Init() override { SetMonthName(); }
  bool ClassificationLeavesNothing() const override { return SomeDimensionRangeIsEmpty(); }

  Layout BuildLayout() override {
    return LayoutWith({.company = glo.EMPRESA,
                       .title = "Saldos por Tercero",
                       .reference = Reference(),
                       .subtitles = Subtitles(glo.ANO_INCIAL, glo.MES_INICIAL, glo.ANO_FINAL, glo.MES_FINAL),
                       .captions = {columns_.Captions(MovementCaptions())}});
  }

  TextLine TextColumns() override {
    const TextLine totals{ClosingOf(loc.totals), loc.totals.debits, loc.totals.credits, loc.totals.opening,
                          kTotals};
    return ThirdPartyText() + AccountText() + MovementText() + totals;
  }

  void TakeRecord() override { RunThirdPartyBalances(); }

  void RunThirdPartyBalances() {
    // Empties the file first, so that ShowResultFile judges its size by this run alone.
    rru.Clear();
    Clip(glo.TPINFORME) == "Detallado" ? PrintThirdPartyDetail() : PrintThirdPartySummary();
    loc.totals = {};  // Programs that read the text file expect zeros there.
    ShowResultFile();
  }

  void PrintThirdPartySummary() {
    const std::vector<SortedSums::Sum> QSAC = LoadThirdPartyBalances();
    ExpectRows(static_cast<int>(QSAC.size()));
    for (const SortedSums::Sum& sum : QSAC) {
      PrintThirdParty(summary_line_, sum);
      ShowProgress(pro.RAZONSOCIAL);
    }
    if (!QSAC.empty()) Print(totals_line_);
  }

  void PrintThirdPartyDetail() {
    SortedSums QSAC(BalanceRows(), Sql("SAC.IDTERCERO"), kMessageWithDriverText);
    SortedSums QSACT(BalanceRows(), Sql("SAC.IDTERCERO,SAC.CUENTA"), kMessageWithDriverText);
    // Third party and account must lead this order. Otherwise their movements would not come in
    // one piece, and a heading would be printed and its balance added more than once.
    const Sql order("MCH.IDTERCERO,MCH.CUENTA,MCH.ANO,MCH.MES,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.REFERENCIA1");
    // Empty optionals differ from any text, so the first movement starts a third party and an
    // account even if its codes are blank.
    std::optional<std::string> last_third_party, last_account;
    PrintMovements(MovementRows(), order, [&] {
      const bool starts_third_party = std::exchange(last_third_party, mch.IDTERCERO) != mch.IDTERCERO;
      // The exchange stands on the left so that it runs for each movement. If starts_third_party
      // came first, the step from 100/1105 to 200/2205 would skip it, and the next movement of
      // 200/2205 would seem to start the account again. The second test covers the same account
      // under a new third party.
      const bool starts_account = std::exchange(last_account, mch.CUENTA) != mch.CUENTA || starts_third_party;
      if (starts_third_party && QSAC.Seek({mch.IDTERCERO})) PrintThirdParty(third_party_line_, QSAC.sum());
      if (starts_account && QSACT.Seek({mch.IDTERCERO, mch.CUENTA})) {
        SetAccount(mch.CUENTA, QSACT.sum().balance);
        Print(account_line_);
      }
    });
    // Has a value once a movement has been read. The total covers third parties with movements:
    // with balances of 100 for one that has them and 50 for one that has none, the detail adds up
    // to 100 and the summary to 150.
    if (last_third_party) Print(totals_line_);
  }

  void PrintThirdParty(const Band& line, const SortedSums::Sum& sum) {
    // Fills the fields that both kinds of line show, so it must come before Print.
    SetThirdParty(sum.key.front(), sum.balance);
    loc.totals += sum.balance;
    Print(line);
  }

  Band summary_line_{NamedBalance(loc.TERCERO, loc.third_party)};
  Band third_party_line_ = Band{NamedBalance(loc.TERCERO, loc.third_party).Bold().SpaceAbove(110)}.Heading();
  Band account_line_ =
      Band{NamedBalance(loc.NOMCUENTA, loc.account, 100).Bold().Italic().SpaceAbove(30)}.Heading();
  Band totals_line_ = TotalsLine(kTotals);
};

}  // namespace
}  // namespace talverin::third_party

void talverin::Vorb2_RptProSAC() { third_party::BalancesOverRange().Run(); }
