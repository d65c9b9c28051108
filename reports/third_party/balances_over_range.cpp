#include <algorithm>
#include <optional>
#include <utility>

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
    {.name = "Vorb2:RptProSAC",
     .kind = Procedure::Kind::Report,
     .title = "Informe de Saldos por Tercero",
     .help = "Imprime el saldo de cada tercero en un rango de períodos, con o sin sus movimientos.",
     .picker = "Vorb2:wincla"}};

constexpr const char* kTotals = "Total General ... ";

Sql BalanceRows() {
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
  for (SortedSums sums(BalanceRows(), Sql("SAC.IDTERCERO"), kMessageWithDriverText); sums.Next();) {
    QSAC.push_back(sums.sum());
  }
  std::ranges::stable_sort(QSAC, {}, &SortedSums::Sum::first_period);
  return QSAC;
}

/// The balances of each third party and account over the range, in their order, taken as the movements come.
class AccountBalances {
 public:
  explicit AccountBalances(const Sql& rows)
      : sums_(rows, Sql("SAC.IDTERCERO,SAC.CUENTA"), kMessageWithDriverText), has_sum_(sums_.Next()) {}

  /// The next of those that come no later than `last`; with no `last`, the next of all.
  std::optional<SortedSums::Sum> Next(const std::optional<SortedSums::Key>& last) {
    if (!has_sum_ || (last && sums_.sum().key > *last)) return {};
    std::optional<SortedSums::Sum> sum = sums_.sum();
    has_sum_ = sums_.Next();
    return sum;
  }

 private:
  SortedSums sums_;
  bool has_sum_;
};

void ShowResultFile() {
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

  // Every third party and account of the balances has its line, those that did not move too, and the movements
  // of each come under it: a third party's line is the sum of its accounts', and the total is the summary's.
  void PrintThirdPartyDetail() {
    SortedSums QSAC(BalanceRows(), Sql("SAC.IDTERCERO"), kMessageWithDriverText);
    AccountBalances QSACT(BalanceRows());
    const Sql order("MCH.IDTERCERO,MCH.CUENTA,MCH.ANO,MCH.MES,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.REFERENCIA1");
    std::optional<SortedSums::Key> last_movement;
    PrintMovements(MovementRows(), order, [&] {
      const SortedSums::Key key{mch.IDTERCERO, mch.CUENTA};
      if (std::exchange(last_movement, key) == key) return;
      PrintBalancesUpTo(QSAC, QSACT, key);
      StartThirdParty(QSAC, mch.IDTERCERO);
    });
    PrintBalancesUpTo(QSAC, QSACT, std::nullopt);
    if (third_party_in_hand_) Print(totals_line_);
  }

  // Those up to the account whose movements come next, or all that are left. An account without movements whose
  // balance is zero adds nothing, and prints nothing.
  void PrintBalancesUpTo(SortedSums& QSAC, AccountBalances& QSACT,
                         const std::optional<SortedSums::Key>& moving) {
    while (const std::optional<SortedSums::Sum> sum = QSACT.Next(moving)) {
      if (sum->key != moving && sum->balance == Balance()) continue;
      StartThirdParty(QSAC, sum->key[0]);
      SetAccount(sum->key[1], sum->balance);
      Print(account_line_);
    }
  }

  void StartThirdParty(SortedSums& QSAC, const std::string& code) {
    if (std::exchange(third_party_in_hand_, code) != code && QSAC.Seek({code}))
      PrintThirdParty(third_party_line_, QSAC.sum());
  }

  void PrintThirdParty(const Band& line, const SortedSums::Sum& sum) {
    SetThirdParty(sum.key.front(), sum.balance);
    loc.totals += sum.balance;
    Print(line);
  }

  std::optional<std::string> third_party_in_hand_;

  Band summary_line_{NamedBalance(loc.TERCERO, loc.third_party)};
  Band third_party_line_ = Band{NamedBalance(loc.TERCERO, loc.third_party).Bold().SpaceAbove(110)}.Heading();
  Band account_line_ =
      Band{NamedBalance(loc.NOMCUENTA, loc.account, 100).Bold().Italic().SpaceAbove(30)}.Heading();
  Band totals_line_ = TotalsLine(kTotals);
};

}  // namespace
}  // namespace talverin::third_party

void talverin::Vorb2_RptProSAC() { third_party::BalancesOverRange().Run(); }
