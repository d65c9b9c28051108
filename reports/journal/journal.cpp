/*
 * Prints the balance rows of a month that had movement and, under each posting account, what moved
 * it. The driver reads `sac` by account, SelectJournalRow drops rows outside the level or the
 * account range, and PrintJournalRow prints the rest. Depending on detailed_, the movements are
 * listed one by one or summed in QCB by voucher type, and both ways feed the closing totals. The
 * bands are bound to `loc` and the table records, so these must be filled before each Print.
 */
#include <map>

#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/plain_number.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/twin_rows.h"
#include "frame/voucher_headers.h"
#include "frame/zero_lines.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/journal/amount_columns.h"
#include "reports/journal/chosen_ranges.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kReport{{.name = kJournalName,
                      .kind = Procedure::Kind::Report,
                      .title = "Caja Diario",
                      .help = "Imprime los saldos que se movieron en el período, cada uno con sus movimientos.",
                      .picker = kMovementPickerName}};

constexpr Span kAccount{0, 900};
constexpr Span kName = kAccount.Next(0).UpTo(kSides.debits);
constexpr Span kArrow = kName.Previous(160);
// Starts where the account names start; the two never share a line, as they belong to different
// bands.
constexpr Span kVoucher{kName.left, 1250};
constexpr Span kDate = kVoucher.Next(500);
constexpr Span kDocument = kDate.Next(1250);
constexpr Span kReference = kDocument.Next(0).UpTo(kSides.debits);
constexpr const char* kAmount = "n20.2b";
constexpr const char* kVoucherMark = ">>";
constexpr const char* kTotals = "TOTALES GENERALES";

/// "CAJA DIARIO": each balance row that moved, followed by its lines or by their sums for each voucher type.
class Journal : public ReportProcedure {
 public:
  Journal()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(271,1260,7844,9177),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)") {
    progress_window_.title = "Generando Reporte ...";
  }

 private:
  void Init() override {
    SetMonthName();
    // The window leaves the level in its record, but the host may call without the window.
    if (nvl.NIVEL != glo.NVL) Read(nvl, {std::to_string(glo.NVL)});
    // Built once here and added to the movement query of each posting account.
    in_chosen_range_ = AnyChosenRangeCondition();
    // The text columns also write `mcp` fields that the summary does not fill, so rows left from
    // earlier work are cleared.
    mch = {};
    mcp = {};
  }

  bool ClassificationLeavesNothing() const override { return EveryChosenRangeIsEmpty(); }

  Layout BuildLayout() override {
    std::vector<Row> captions{kSides.MovementCaptions({Caption("CUENTA", kAccount)})};
    if (detailed_) {
      captions.push_back({Caption("Comprobante", kVoucher), Caption("Fecha", kDate),
                          Caption("Docto", kDocument), Caption("Refe", kReference)});
    }
    return LayoutWith({.company = Left(SetCompanyHeader(), 70),
                       .title = "CAJA DIARIO",
                       .reference = Reference(),
                       .subtitles = {PeriodLine(), MonthLine()},
                       .captions = captions,
                       .numbered = false});
  }

  TextLine TextColumns() override {
    const TextLine account{sac.DEBITOS, PlainNumber(sac.CREDITOS), sac.CUENTA, loc.NOMCUENTA};
    const TextLine movement{PlainNumber(loc.line.debit), mcp.REFERENCIA1, mcp.DOCUMENTO, mch.COMPROBANTE,
                            PlainNumber(loc.line.credit)};
    const TextLine voucher{loc.voucher_type, loc.voucher.debit, loc.voucher.credit, kVoucherMark};
    return account + movement + voucher + TextLine{kTotals, loc.totals.debit, loc.totals.credit};
  }

  View Driver() override {
    glo.ORDEN = Order("sac:Compania,sac:Ano,sac:Mes,sac:Cuenta");
    // Year and month are compared as one joined text, for example "2024" and "03" as "202403".
    glo.FILTRADO = Filter(
        "UPPER(sac:Compania) = UPPER(GLO:CIAUSR) AND UPPER(sac:Ano & sac:Mes) = UPPER(GLO:ANO & GLO:MES)");
    return View(sac).Where(glo.FILTRADO).OrderBy(glo.ORDEN);
  }

  bool ValidateRecord() override { return SelectJournalRow(); }
  void TakeRecord() override { PrintJournalRow(); }
  void PrintClosing() override { Print(totals_line_); }

  // Codes shorter than the level's length lie above the level and are left out. Despite its name,
  // TODAS_CUE set means that the account range applies. The range compares only the level's slice
  // of each code: if that is the first four digits, a lower bound of "110510" still admits
  // "110505", since both become "1105".
  static bool SelectJournalRow() {
    if (HasNoMovement(BalanceOf(sac))) return false;
    if (Length(Clip(sac.CUENTA)) < nvl.LONGITUD) return false;
    const auto cut = [](const std::string& code) { return Substring(Clip(code), nvl.INICIO, nvl.LONGITUD); };
    return !glo.TODAS_CUE || (cut(sac.CUENTA) >= cut(glo.CUENTA) && cut(sac.CUENTA) <= cut(glo.CUENTA1));
  }

  void PrintJournalRow() {
    ReadAccount(sac.CUENTA);
    loc.NOMCUENTA = Left(cue.NOMCUENTA, 45);
    // Accounts that take no postings get just their balance line; their amounts reach the totals
    // through the posting accounts.
    if (!IsPostingAccount(cue)) return Print(account_line_);
    Print(posting_account_line_);
    // A repeated balance row still prints its own line, but its movements are not read again,
    // which would count them twice in the totals.
    if (twins_.Repeats(sac)) return;

    // The sums belong to one account. In the detailed report the map stays empty, so the loop over
    // it below prints nothing.
    QCB.clear();
    const Sql movements("SELECT MCH.MCPCNS,MCH.COMPROBANTE,MCH.TIPO,MCH.VALOR ??",
                        MovementsOfBalanceRow(sac.COMPANIA), in_chosen_range_);
    for (Rows lines = SelectColumns(movements); lines.Next();) {
      loc.line = SidesOf(mch);
      loc.totals += loc.line;
      detailed_ ? PrintMovement() : AddVoucherSum();
    }
    for (const auto& [type, sums] : QCB) {
      loc.voucher_type = type;
      loc.voucher = sums;
      Print(voucher_line_);
    }
  }

  // The headers of the balance row's period must be read before one is looked up by MCPCNS. The
  // two fields are copied into `mcp` because the movement band and the text columns read them
  // there.
  void PrintMovement() {
    headers_.ReadPeriod(sac.COMPANIA, sac.ANO, sac.MES);
    const VoucherHeaders::Printed& header = headers_.Of(mch.MCPCNS);
    mcp.DOCUMENTO = header.DOCUMENTO;
    mcp.REFERENCIA1 = header.REFERENCIA1;
    Print(movement_line_);
  }

  void AddVoucherSum() {
    // A type's first movement creates its entry with empty sides, so debits of 100 and credits of
    // 40 end up on one line.
    QCB[mch.COMPROBANTE] += loc.line;
    ShowItem(loc.NOMCUENTA);
  }

  struct {
    std::string NOMCUENTA;
    std::string voucher_type;
    Sides line, voucher, totals;
  } loc;

  // Fixed when the report object is created; glo.TPINFORME must be set by then.
  const bool detailed_ = SameText(glo.TPINFORME, "Detallado");
  Sql in_chosen_range_;
  TwinRows twins_;
  // Read whole and remembered one by one, the headers of a month of a million movements took 6 MB.
  VoucherHeaders headers_;
  std::map<std::string, Sides> QCB;

  Band account_line_{kSides
                         .MovementRow({Show(sac.CUENTA, "s16", kAccount), Show(loc.NOMCUENTA, "s60", kName)},
                                      sac.DEBITOS, sac.CREDITOS, kAmount)
                         .Bold()};
  // As a heading, it stays on the page of its first movement.
  Band posting_account_line_ = Band(account_line_).Heading();
  Band movement_line_{
      kSides.MovementRow({Show(mch.COMPROBANTE, "s20", kVoucher), Show(mcp.DOCUMENTO, "s20", kDocument),
                          Show(mcp.REFERENCIA1, "s20", kReference)},
                         loc.line, kAmount)};
  Band voucher_line_{kSides.MovementRow(
      {Show(kVoucherMark, "s", kArrow), Show(loc.voucher_type, "s20", kVoucher)}, loc.voucher, kAmount)};
  Band totals_line_{kSides.MovementRow({Caption(kTotals, kName)}, loc.totals, kAmount).GrandTotal()};
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptDiario() { journal::Journal().Run(); }
