/*
 * Prints an annex for a grouping of accounts: balances by account and third party, each followed
 * by its movements, over a range of months. RunAnnex first sums the whole annex, then walks the
 * movements in order; a callback compares each account and third party with the last and looks up
 * the matching sums to print their lines. The balances and the movements are restricted by the
 * same condition, built in InGrouping, so that they cover the same accounts and periods. The
 * income annex alone also shows each third party's share of the whole.
 */
#include <utility>

#include "frame/periods.h"
#include "frame/sorted_sums.h"
#include "platform/runtime/text.h"
#include "reports/third_party/movement_listing.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

// Each title goes with the code that is passed as the annex type; Title looks the code up here.
const std::vector<Procedure::Variant> kAnnexes{{"Anexo de Cuentas por Cobrar", "1"},
                                               {"Anexo de Cuentas por Pagar", "2"},
                                               {"Anexo de Ingresos", "3"},
                                               {"Anexo de Egresos", "4"}};
constexpr const char* kIncomeAnnex = "3";

const Listed kReport{
    {.name = "Vorb5:RptSacProH",
     .kind = Procedure::Kind::Report,
     .title = "Anexos por Agrupación de Cuentas",
     .help =
         "Saldos y movimientos de las cuentas de una agrupación, por mes, cuenta y tercero. Sin período final, "
         "cubre solo el inicial.",
     .family = family::kThirdParty,
     .globals = {{"Año inicial :", "GLO:ANO"},
                 {"Mes inicial :", "GLO:MES"},
                 {"Año final :", "GLO:ANO1"},
                 {"Mes final :", "GLO:MES1"}},
     .arguments = {{.prompt = "Agrupación :", .codes = "CUGH.AGRUPACION"}, {"Tipo de anexo :"}},
     .variants = kAnnexes,
     .call = [](const Procedure::Arguments& texts) {
       // The texts come in the order of the arguments above: first the grouping, then the type of
       // annex.
       Vorb5_RptSacProH(texts[0].c_str(), texts[1].c_str());
       return std::string();
     }}};

// The share takes the last 360 units of the page's width. In the income annex the amount columns
// end one gap before it.
constexpr Span kShare{kPortraitWidth - 360, 360};
constexpr const char* kTotals = "Total General :";

// Year and month fall back separately. With an initial period of 2023/05, a blank final year and a
// final month of 08, the range ends at 2023/08.
std::string LastYear() { return Clip(IsBlank(glo.ANO1) ? glo.ANO : glo.ANO1); }
std::string LastMonth() { return Clip(IsBlank(glo.MES1) ? glo.MES : glo.MES1); }

/// The balances and movements of a grouping of accounts, by month, account and third party.
class Annex : public MovementListing {
 public:
  // The base is built before type_ exists, so the choice of columns tests the parameter, which is
  // moved from only afterwards.
  Annex(std::string grouping, std::string type)
      : MovementListing(kReport.name(),
                        type == kIncomeAnnex ? AmountColumns(kAmountWidth, kShare.left - Span::kGap) : kAmounts,
                        "s25"),
        grouping_(std::move(grouping)),
        type_(std::move(type)) {}

 private:
  void Init() override { SetMonthName(); }

  bool HasShares() const { return type_ == kIncomeAnnex; }

  // A code that is not among the variants gives an empty title, and the annex still runs.
  std::string Title() const {
    for (const auto& [title, type] : kAnnexes) {
      if (type == type_) return title;
    }
    return "";
  }

  Layout BuildLayout() override {
    Row balance_captions = columns_.Captions({});
    if (HasShares()) balance_captions.cells.push_back(Caption("% ", kShare).Right());
    return LayoutWith({.company = SetCompanyHeader(" - "),
                       .title = Title(),
                       .reference = "Ref - Vorb5:RptAnexo2",
                       .subtitles = Subtitles(glo.ANO, glo.MES, LastYear(), LastMonth()),
                       .captions = {balance_captions, columns_.MovementCaptions(MovementCaptions())}});
  }

  Band ThirdPartyLine() {
    Row row = NamedBalance(loc.TERCERO, loc.third_party, 100);
    if (HasShares()) row.cells.push_back(Show(share_, "n6.2b", kShare));
    return Band{std::move(row).Bold().Italic().SpaceAbove(30)}.Heading();
  }

  // The share keeps its column in each type of annex, so the columns after it do not shift;
  // outside the income annex it stays at 0.
  TextLine TextColumns() override {
    const TextLine totals{loc.totals.debits, loc.totals.credits, loc.totals.opening, kTotals,
                          ClosingOf(loc.totals)};
    return AccountText() + TextLine{share_} + ThirdPartyText() + MovementText() + totals;
  }

  // Takes the table's name so that one condition serves both SAC and MCH. The accounts are chosen
  // by a subquery on the grouping, within the user's company.
  Sql InGrouping(const std::string& table) const {
    const std::string company = Clip(glo.CIAUSR);
    const Sql accounts("SELECT CUGH.REFERENCIA FROM CUGH WHERE CUGH.COMPANIA = ? AND CUGH.AGRUPACION = ?",
                       company, grouping_);
    return Sql("? = ? AND ? AND ? IN(?)", ColumnName(table + ".COMPANIA"), company,
               ListedPeriodRangeCondition(table, {glo.ANO, glo.MES}, {LastYear(), LastMonth()}),
               ColumnName(table + ".CUENTA"), accounts);
  }

  void TakeRecord() override { RunAnnex(); }

  void RunAnnex() {
    // These are inner joins: a balance row whose account or third party has no record of its own
    // is left out of the lines and of the totals.
    const Sql balances(
        "FROM SAC,CUE,PRO WHERE SAC.IDTERCERO = PRO.IDTERCERO AND SAC.COMPANIA = CUE.COMPANIA AND "
        "SAC.CUENTA = CUE.CUENTA AND ?",
        InGrouping("SAC"));
    // Has to come before the lines are printed, since PrintThirdParty measures each share against
    // this total.
    loc.totals = SumBalancesOverRange(balances, kMessageWithDriverText);
    PrintAnnexLines(balances);
    loc.totals = {};  // Programs that read the text file expect zeros there.
  }

  // A change of month alone starts no new line.
  void PrintAnnexLines(const Sql& balances) {
    // Both sums are keyed by the leading columns of the order in which the movements are read, and
    // the values given to Seek must follow that same order.
    SortedSums QSAC(balances, Sql("SAC.ANO,SAC.MES,SAC.CUENTA"), kMessageWithDriverText);
    SortedSums QSACT(balances, Sql("SAC.ANO,SAC.MES,SAC.CUENTA,SAC.IDTERCERO"), kMessageWithDriverText);
    std::optional<std::string> last_account, last_third_party;
    bool printed_account = false;
    const auto print_balances = [&] {
      const bool starts_account = std::exchange(last_account, mch.CUENTA) != mch.CUENTA;
      // The exchange stands first so that it always runs; after a true starts_account it would be
      // skipped and the last third party would go stale. A new account starts a new third party
      // line even for the same code: after 1305/A, the movement 1330/A prints both lines.
      const bool starts_third_party =
          std::exchange(last_third_party, mch.IDTERCERO) != mch.IDTERCERO || starts_account;
      // The account is already remembered by now, so if no balance is found its line is not tried
      // again at its next movement.
      if (starts_account && QSAC.Seek({mch.ANO, mch.MES, mch.CUENTA})) {
        SetAccount(mch.CUENTA, QSAC.sum().balance);
        Print(account_line_);
        printed_account = true;
      }
      if (starts_third_party && QSACT.Seek({mch.ANO, mch.MES, mch.CUENTA, mch.IDTERCERO})) {
        PrintThirdParty(QSACT.sum().balance);
      }
    };
    PrintMovements(Sql("FROM MCH WHERE ?", InGrouping("MCH")), Sql("MCH.ANO,MCH.MES,MCH.CUENTA,MCH.IDTERCERO"),
                   print_balances);
    // Without at least one account line there is nothing to total, and the totals line is left
    // out.
    if (printed_account) Print(totals_line_);
  }

  void PrintThirdParty(const Balance& balance) {
    SetThirdParty(mch.IDTERCERO, balance);
    const Amount whole = loc.totals.Closing();
    // Must be set before the line is printed. A closing balance of 250 in an annex that closes at
    // 1,000 is a share of 25.
    if (HasShares()) share_ = balance.Closing().PercentOf(whole);
    Print(third_party_line_);
  }

  // Declared before the bands because ThirdPartyLine, which initializes one of them, reads type_
  // to decide whether the line has a share.
  const std::string grouping_, type_;
  double share_ = 0;  ///< Of the third party in the closing balance of the whole annex, per cent.

  Band account_line_ = Band{NamedBalance(loc.NOMCUENTA, loc.account).Bold().SpaceAbove(110)}.Heading();
  Band third_party_line_ = ThirdPartyLine();
  Band totals_line_ = TotalsLine(kTotals);
};

}  // namespace
}  // namespace talverin::third_party

// Both texts are clipped because the type is compared exactly: a code padded with blanks would not
// match its variant.
void talverin::Vorb5_RptSacProH(const char* grouping, const char* annex_type) {
  third_party::Annex(Clip(grouping), Clip(annex_type)).Run();
}
