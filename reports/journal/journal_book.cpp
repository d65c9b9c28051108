/*
 * Prints the month's debits and credits of each account that the window's statement returns, then
 * the totals and the signatures. The driver only supplies the period; ComputeJournalBook does the
 * whole walk when that record is taken. Each account's sums go into `loc`, which the bands and
 * text columns are bound to, and PrintJournalByLevel picks the band. At levels 4 and 5 the
 * detailed book adds a line for each voucher type, queried from the movements.
 */
#include <array>
#include <map>

#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/period_rows.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/skeletons/signatures.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "platform/services/gruv.h"
#include "reports/journal/amount_columns.h"
#include "reports/journal/journal_book_query.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kReport{
    {.name = kJournalBookName,
     .kind = Procedure::Kind::Report,
     .title = "Libro Diario",
     .help = "Imprime los débitos y créditos del período por cuenta, con los totales y las firmas.",
     .picker = kBalancePickerName,
     .prepared_by = kJournalBookWindowName}};

constexpr Span kVoucher{1450, 650};
constexpr Span kVoucherName = kVoucher.Next(0).UpTo(kSides.debits);
constexpr const char* kAmount = "n(18.2)";
constexpr const char* kTotal = "Total :";

// Some companies print the book on sheets that already carry their name.
bool PrintsLetterhead() {
  // Only the answer "N" suppresses the letterhead; other values print it.
  return LEERVSV({"Vorb2:RptLibDiaLogo", "Imprima Logo Libro diario", "Alfanumerica", "S"}) != "N";
}

bool PrintsVoucherSums() { return SameText(glo.TIP_INF, "Detallado") && (glo.NVL == 4 || glo.NVL == 5); }

Sides SumAccountClassified(const std::string& account) {
  const Balance sum =
      SumBalances(glo.CLASIFICADO ? ClassifiedRowsOfMonth(account) : AccountRowsOfMonth(account));
  return {sum.debits, sum.credits};
}

// The picker named the columns of the balances.
void AppendClassificationOfLines(Sql& lines) {
  // Each row is a copy, so pointing CAMPO at the movement table leaves the picker's own list
  // unchanged for the balance queries. Rows whose dimension is not found add no condition.
  for (QCL row : glo.QCL.Chosen()) {
    const Dimension* dimension = FindDimension(row.CLASIFICA);
    if (!dimension) continue;
    row.CAMPO = std::string("MCH.") + dimension->column;
    lines.Append(" AND ?", RangeOf(row));
  }
}

// The query returns a row for each TIPO within a voucher type, and the map folds them together: a
// debit row of 300 and a credit row of 120 become one entry with both sides.
std::map<std::string, Sides> SumByVoucherType(const std::string& account) {
  Sql select(
      "SELECT MCH.COMPROBANTE,MCH.TIPO,SUM(MCH.VALOR) FROM MCH"
      " WHERE MCH.COMPANIA = ? AND MCH.ANO = ? AND MCH.MES = ? AND MCH.CUENTA = ?",
      glo.CIAUSR, glo.ANO, glo.MES, account);
  if (glo.CLASIFICADO) AppendClassificationOfLines(select);
  select.Append(" GROUP BY MCH.TIPO,MCH.COMPROBANTE");

  std::map<std::string, Sides> sums;
  for (Rows rows = Select(select, {mch.COMPROBANTE, mch.TIPO, mch.VALOR}, kStopWithCode); rows.Next();) {
    sums[mch.COMPROBANTE] += SidesOf(mch);
  }
  return sums;
}

/// "Libro Diario", the statutory book: the period's debits and credits by account, over the window's statement.
class JournalBook : public ReportProcedure {
 public:
  JournalBook()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(271,1542,7823,8698),PAPER(PAPER:LETTER)#DETAIL,AT(,,,2667)") {}

 private:
  void Init() override {
    SetMonthName();
    // The text columns include `cbt`, which is not read when no voucher sums print, so an old row
    // must not linger there.
    cbt = {};
  }

  Layout BuildLayout() override {
    const bool letterhead = PrintsLetterhead();
    Layout layout = LayoutWith({
        .company = letterhead ? SetCompanyHeader() : "",
        .title = "Libro Diario",
        .reference = "Ref - Vorb2:Vorb2:RptLibroDiario",
        .subtitles = {Phrase({"Período: ", glo.ANO}), MonthLine()},
        .captions = {{Caption("Movimientos", kSides.debits.Indented(560).Through(kSides.credits)).Centered()},
                     kSides.MovementCaptions({Caption("Cuenta", Span().UpTo(kVoucher)),
                                              Caption("Comprobante", kVoucher.Through(kVoucherName))},
                                             kUnaccented)},
    });
    if (!letterhead) layout.logo = {};
    return layout;
  }

  Row AccountRow(int indent) {
    return kSides.MovementRow({Show(loc.NOMCUENTA, "s90", kBeforeAmounts.Indented(indent))}, loc.account,
                              kAmount);
  }

  TextLine TextColumns() override {
    const Source name = loc.NOMCUENTA, debit = loc.account.debit, credit = loc.account.credit;
    // Name, debit and credit each appear four times, once for each of the four account bands.
    const TextLine bands{name, debit, credit, debit, credit, name, name, debit, credit, credit, name, debit};
    const TextLine voucher{cbt.COMPROBANTE, cbt.DESCRIPCION, loc.voucher.debit, loc.voucher.credit};
    return bands + voucher + TextLine{loc.totals.credit, loc.totals.debit, kTotal} + signatures_.TextColumns();
  }

  View Driver() override { return PeriodDriver(); }

  void TakeRecord() override {
    ComputeJournalBook();
    if (signatures_.Read()) Print(Band(signatures_.Rows()));
  }

  void ComputeJournalBook() {
    // LevelCondition, used in the next statement, takes its length from `nvl`, so the level has to
    // be read first.
    if (!ReadChosenLevel()) return;
    // The window's count comes without the level, while glo.SQL already includes it. The append
    // changes the global itself, which the window builds anew for each run.
    ExpectRows(Count(glo.COUNTSQL.Append("?", LevelCondition()), kStopWithCode));
    std::string account;
    for (Rows accounts = Select(glo.SQL, {account}); accounts.Next();) {
      loc.account = SumAccountClassified(account);
      // A class already contains the accounts below it. With class 1 at 500 and its account 11 at
      // 500, the total must be 500 and not 1000.
      if (IsClassAccount(account)) loc.totals += loc.account;
      ReadAccount(account);
      ShowProgress(cue.NOMCUENTA);
      loc.NOMCUENTA = Clip(cue.CUENTA) + "  " + Clip(cue.NOMCUENTA);
      PrintJournalByLevel(account);
    }
    EvenOutClosingTotals(loc.totals.debit, loc.totals.credit);
    Print(totals_line_);
  }

  void PrintJournalByLevel(const std::string& account) {
    // An account whose level has no band prints no line of its own, though its voucher sums may
    // still follow.
    if (const std::optional<int> band = BandByLevel(account)) Print(account_lines_[*band]);
    if (PrintsVoucherSums()) PrintVoucherSums(account);
  }

  void PrintVoucherSums(const std::string& account) {
    const std::map<std::string, Sides> sums = SumByVoucherType(account);
    // Without sums the loop does not run, and the previous account's last amounts would remain.
    loc.voucher = {};
    for (const auto& [type, sum] : sums) {
      loc.voucher = sum;
      // A type with zero on both sides is left out only when it is the last in code order; an
      // earlier one prints with zeros.
      if (type == sums.rbegin()->first && sum.debit.IsZero() && sum.credit.IsZero()) break;
      Read(cbt, {glo.CIAUSR, type});
      // Put back after the read, so that the line shows the code of the sums whatever the read
      // left in the record.
      cbt.COMPROBANTE = type;
      Print(voucher_line_);
    }
  }

  struct {
    std::string NOMCUENTA;
    Sides account, voucher, totals;
  } loc;

  Signatures signatures_;

  // The position is the number that BandByLevel returns, so the order and count must agree with
  // it; the indent grows with depth.
  std::array<Band, 4> account_lines_{Band{AccountRow(0).Bold().SpaceAbove(90)},
                                     Band{AccountRow(125).Bold().SpaceAbove(30)}, Band{AccountRow(440)},
                                     Band{AccountRow(760)}};
  Band voucher_line_{
      kSides
          .MovementRow({Show(cbt.COMPROBANTE, "s10", kVoucher), Show(cbt.DESCRIPCION, "s45", kVoucherName)},
                       loc.voucher, kAmount)
          .Italic()};
  // As a heading, it stays on the page of the signatures.
  Band totals_line_ =
      Band{kSides.MovementRow({Caption(kTotal, kBeforeAmounts)}, loc.totals, kAmount).GrandTotal()}.Heading();
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptLibroDiario() { journal::JournalBook().Run(); }
