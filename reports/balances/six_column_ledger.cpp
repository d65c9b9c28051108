/*
 * Prints each balance row of the period in six columns, a debit and a credit one for the opening
 * balance, the movement and the closing balance. One table, `kPairs`, ties each pair's caption and
 * position to its amounts, and the captions, the lines and the sums all loop over it. Init settles
 * the level, ValidateRecord filters by it, and TakeRecord fills `line_`, adds the one-digit
 * accounts to `sums_` and prints.
 */
#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/period_rows.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/runtime/text.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

const Listed kReport{
    {.name = "Vorb2:RptSACM_COPIA",
     .kind = Procedure::Kind::Report,
     .title = "Mayor y Balances a seis columnas",
     .help = "Saldo anterior, movimiento y saldo de cada fila de saldos del período hasta el nivel "
             "indicado, cada uno en su columna de débitos o de créditos.",
     .family = family::kBalances,
     .globals = {{"Año :", "GLO:ANO"}, {"Mes :", "GLO:MES"}, {"Nivel :", "GLO:NVL"}}}};

constexpr const char* kEqualSums = "SUMAS IGUALES  >>>";

struct SideColumns {
  static constexpr int kWidth = 800;

  // Works leftwards from the right edge: with 7800, the credit column runs from 7000 to 7800 and
  // the debit column lies to its left.
  constexpr explicit SideColumns(int right) : credit{right - kWidth, kWidth}, debit(credit.Previous(kWidth)) {}
  constexpr SideColumns Previous() const { return SideColumns(debit.left - Span::kGap); }

  // The order of declaration matters: `credit` is initialized first, and `debit` is derived from
  // it.
  Span credit, debit;
};

constexpr SideColumns kClosing(kPortraitWidth);
constexpr SideColumns kMovement = kClosing.Previous();
constexpr SideColumns kOpening = kMovement.Previous();
constexpr Span kCode{0, 520};
constexpr Span kName = kCode.Next(0).UpTo(kOpening.debit);

struct SixAmounts {
  Sides opening, movement, closing;
};

// A credit balance keeps its minus sign.
Sides InItsColumn(Amount balance) { return balance.IsNegative() ? Sides{{}, balance} : Sides{balance, {}}; }

// An opening balance of -500 with debits of 200 and credits of 50 closes at -350, so both balances
// land in the credit columns. A zero balance goes to the debit side.
SixAmounts SixAmountsOf(const Balance& balance) {
  return {InItsColumn(balance.opening), {balance.debits, balance.credits}, InItsColumn(balance.Closing())};
}

struct ColumnPair {
  const char* caption;
  SideColumns columns;
  Sides SixAmounts::*amounts;
};

// Runs from left to right as printed. A pair added here appears in captions, lines and sums alike,
// but not in TextColumns, which lists its fields by hand.
constexpr ColumnPair kPairs[] = {{"SALDO ANTERIOR", kOpening, &SixAmounts::opening},
                                 {"MOVIMIENTO DEL PERIODO", kMovement, &SixAmounts::movement},
                                 {"SALDO", kClosing, &SixAmounts::closing}};

std::vector<Row> Captions() {
  std::vector<Cell> pairs, sides;
  for (const auto& [caption, columns, amounts] : kPairs) {
    pairs.push_back(Caption(caption, columns.debit.Through(columns.credit).Indented(300)).Centered());
    sides.push_back(Caption("Débitos", columns.debit).Right());
    sides.push_back(Caption("Créditos", columns.credit).Right());
  }
  return {Row(pairs), Row(sides)};
}

// The cells show `shown` itself, not its values at this moment, so it must live as long as the row
// and may be refilled between prints.
Row WithAmounts(std::vector<Cell> cells, SixAmounts& shown) {
  for (const auto& [caption, columns, amounts] : kPairs) {
    cells.push_back(Show((shown.*amounts).debit, "n14.2", columns.debit));
    cells.push_back(Show((shown.*amounts).credit, "n14.2", columns.credit));
  }
  return Row(std::move(cells));
}

// A window leaves its level in the record; a caller with no window only names it, and may find there the level
// of an earlier report.
std::optional<Level> CallersLevel() {
  // With level 3 in the record, GLO:NVL of 0 or 3 uses it and 4 reads the level afresh; a record
  // without a length is never used.
  const bool in_record = nvl.LONGITUD > 0 && (glo.NVL == 0 || glo.NVL == nvl.NIVEL);
  return in_record ? LevelOf(nvl) : ReadChosenLevel();
}

class SixColumnLedger : public ReportProcedure {
 public:
  SixColumnLedger()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(271,1240,7823,9177),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,260)") {}

 private:
  void Init() override {
    progress_window_.title = "Report Progress...";
    progress_window_.cancel.text = "Cancel";
    SetMonthName();
    // Settled once, before the first row is tested.
    level_ = CallersLevel();
  }

  Layout BuildLayout() override {
    return LayoutWith({.company = Left(glo.EMPRESA, 40),
                       .title = "MAYOR Y BALANCES",
                       .reference = "Ref - Vorb2:RptSACM",
                       .subtitles = {PeriodLine(), MonthLine(), "Compañia : " + Left(glo.CIAUSR, 2)},
                       .captions = Captions(),
                       .numbered = false});
  }

  TextLine TextColumns() override {
    auto& [opening, movement, closing] = line_;
    return {movement.credit, sac.CUENTA,     NOMCUENTA,      opening.debit,  opening.credit,
            movement.debit,  closing.debit,  closing.credit, closing.credit, closing.debit,
            movement.credit, movement.debit, kEqualSums,     opening.debit,  opening.credit};
  }

  View Driver() override { return PeriodRows(); }

  // An account that the chart lacks has no code to be too long, so its balance is never hidden.
  bool ValidateRecord() override {
    ReadAccount(sac.CUENTA);
    // Without a level no row passes, and the sums stay empty too.
    return level_ && level_->KeepsWhole(cue.CUENTA);
  }

  void TakeRecord() override {
    NOMCUENTA = Left(cue.NOMCUENTA, 45);
    line_ = SixAmountsOf(BalanceOf(sac));
    // Needs the `line_` just filled. Deeper accounts print but are not added.
    if (IsClassAccount(sac.CUENTA)) AddToSums();
    Print(detail_);
  }

  void AddToSums() {
    // Each side is summed on its own, without netting: closings of 900, -600 and -300 give 900
    // under debits and -900 under credits, which is how equal sums show.
    for (const ColumnPair& pair : kPairs) sums_.*pair.amounts += line_.*pair.amounts;
  }

  void PrintClosing() override { Print({WithAmounts({Caption(kEqualSums, kName)}, sums_).GrandTotal()}); }

  std::optional<Level> level_;
  std::string NOMCUENTA;
  SixAmounts line_, sums_;
  // Declared after the members it shows, which must exist when the band is built.
  Band detail_{WithAmounts(
      {Show(sac.CUENTA, "s16", kCode).Shrinking(), Show(NOMCUENTA, "s35", kName).Shrinking()}, line_)};
};

}  // namespace

}  // namespace talverin::balances

void talverin::Vorb2_RptSACM_COPIA() { balances::SixColumnLedger().Run(); }
