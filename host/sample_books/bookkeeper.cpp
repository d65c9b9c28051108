/*
 * Posts vouchers to the open period while keeping running balances in memory, which the closing
 * writes out as rows. The order is OpenPeriod, then Post for each voucher, then ClosePeriod, with
 * periods in order of time because each opening balance comes from the period before. Post has
 * IssueDocument number and write the header, then PostLine write each line and add it to the
 * balances of its account and that account's parents. The books are only written to, never read
 * back.
 */
#include "host/sample_books/bookkeeper.h"

#include "host/sample_books/chart.h"
#include "platform/runtime/picture.h"

namespace talverin::sample {
namespace {

constexpr const char* kClerk = "contador";
constexpr std::string_view kNumberedPerMonth = "NM";

constexpr std::pair<const char*, const char*> kVoucherTypes[] = {
    {"AP", "Apertura"},         {"CE", "Comprobante de egreso"},
    {"DF", "Diferidos"},        {"FC", "Factura de compra"},
    {"FV", "Factura de venta"}, {"NC", "Nota de contabilidad"},
    {"NM", "Nómina"},           {"RC", "Recibo de caja"}};

constexpr const char* kMonths[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                   "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

// CarriedBy answers a set of bits. What the account does not carry is left blank, so that deals
// differing only there share one balance. Location, cost centre and project are kept for any
// account.
BalanceKey KeyOf(const char* account, const Deal& deal) {
  const int carries = CarriedBy(account);
  return {.account = account,
          .third_party = carries & kThirdParty ? deal.third_party : "",
          .unit = deal.unit,
          .has_organisation = (carries & kOrganisation) != 0,
          .product = carries & kProduct ? deal.product : nullptr,
          .project = deal.project};
}

template <class Row>
void FillFromKey(Row& row, const BalanceKey& key) {
  row.CUENTA = key.account;
  row.IDTERCERO = key.third_party;
  row.UBICACION = key.unit->location;
  row.CCOSTO = key.unit->cost_centre;
  row.PROYECTO = key.project;
  if (key.has_organisation) {
    row.AREA = key.unit->area;
    row.DPTO = key.unit->department;
    row.SECCION = key.unit->section;
    row.SUCURSAL = key.unit->branch;
  }
  if (key.product) {
    row.PRODUCTO = key.product->code;
    row.GRUPO = key.product->group;
    row.SUBGRUPO = key.product->subgroup;
  }
}

}  // namespace

Bookkeeper::Bookkeeper(Transaction& books, std::string company) : books_(books), company_(std::move(company)) {
  for (const auto& [type, name] : kVoucherTypes)
    books_.Insert(cbt = {company_, type, name, type == kNumberedPerMonth});
}

void Bookkeeper::OpenPeriod(int year, int month) {
  // The period ends the day before the next month starts, which takes care of month lengths and
  // leap years: for February 2024, 1 March less one day is the 29th. December rolls over to
  // January.
  const Date next_month = month == 12 ? Date::From(year + 1, 1, 1) : Date::From(year, month + 1, 1);
  // Kept as a member because postings and balances take their year, month and dates from it. PAAG
  // depends on the month alone: for month 8, 56 % 50 is 6, which gives 0.46.
  period_ = {.COMPANIA = company_,
             .ANO = std::to_string(year),
             .MES = Picture("n02").Format(month),
             .NOMPERIODO = kMonths[month - 1] + (" " + std::to_string(year)),
             .FECHAINI = Date::From(year, month, 1),
             .FECHAFIN = {next_month.number - 1},
             .CERRADO = year < 2024 || month < 11,
             .AJUSTADO = year < 2024,
             .PAAG = (40 + month * 7 % 50) / 100.0};
  books_.Insert(period_);
}

std::string Bookkeeper::Post(const Voucher& voucher, int day) {
  // Days count from 1, and one past the end falls on the last day: 31 in a month of 30 days
  // becomes the 30th.
  const MCP header =
      IssueDocument(voucher, std::min(Date{period_.FECHAINI.number + day - 1}, period_.FECHAFIN));
  for (const Voucher::Line& line : voucher.lines) PostLine(voucher, header, line);
  return header.MCPCNS;
}

MCP Bookkeeper::IssueDocument(const Voucher& voucher, Date date) {
  // Payroll starts a new series each month, the other types each year. The first NM of March 2024
  // becomes "NM-202403-000001", and the first FV of that year "FV-2024-000001".
  const std::string series = period_.ANO + (voucher.type == kNumberedPerMonth ? period_.MES : "");
  // A series not yet seen starts from the map's zero, so its first number is 1. The counters
  // outlive the period, which lets yearly series run on.
  const int number = ++last_numbers_[voucher.type + series];
  const std::string document = Picture("n06").Format(number);
  MCP header{
      .COMPANIA = company_,
      .MCPCNS = voucher.type + ("-" + series + "-" + document),
      .ANO = period_.ANO,
      .MES = period_.MES,
      .COMPROBANTE = voucher.type,
      .DOCUMENTO = document,
      .FECHACTABLE = date,
      .REFERENCIA1 = voucher.reference.empty() ? voucher.type + std::to_string(number) : voucher.reference};
  books_.Insert(header);
  books_.Insert(cbtn = {company_, voucher.type, series, number, kClerk, date, "U"});
  return header;
}

void Bookkeeper::PostLine(const Voucher& voucher, const MCP& header, const Voucher::Line& line) {
  // The sign becomes the side and VALOR holds the size, so a value that is not positive, zero
  // included, is entered as a credit.
  const bool is_debit = line.value.IsPositive();
  const bool is_cheque = header.COMPROBANTE == "CE";
  // NROASIENTO runs on through all vouchers and periods, and does not restart with a document.
  MCH row{.COMPANIA = company_,
          .ANO = period_.ANO,
          .MES = period_.MES,
          .MCPCNS = header.MCPCNS,
          .COMPROBANTE = header.COMPROBANTE,
          .DOCUMENTO = header.DOCUMENTO,
          .NROASIENTO = std::to_string(++lines_posted_),
          .FECHACTABLE = header.FECHACTABLE,
          .DETALLE = voucher.detail,
          .VALOR = Abs(line.value),
          .TIPO = is_debit ? "DB" : "CR",
          .MONEDA = "COP",
          .REFERENCIA2 = voucher.deal.project,
          .REFERENCIA1 = header.REFERENCIA1,
          .N_CHEQUE = is_cheque ? "7" + header.DOCUMENTO : "",
          .USUARIO = kClerk,
          .TABLA = voucher.deferred_item.empty() ? "" : "DFR",
          .CNSTABLA = voucher.deferred_item};
  BalanceKey key = KeyOf(line.account, voucher.deal);
  FillFromKey(row, key);
  books_.Insert(row);

  // The amount is added at every level, so a parent's balance already includes its children's, and
  // adding up rows of different levels would count it twice.
  for (const std::string& account : AccountAndItsParents(row.CUENTA)) {
    key.account = account;
    // Only the posted account is split by third party. The key is reused from turn to turn, so
    // this is set each time, and the parents gather all third parties in one balance.
    key.third_party = account == row.CUENTA ? row.IDTERCERO : "";
    Sums& sums = balances_[key];
    (is_debit ? sums.debits : sums.credits) += row.VALOR;
  }
}

void Bookkeeper::ClosePeriod() {
  int count = 0;
  // Balances without movement in the period are written too, since keys are never removed. The
  // count restarts at each closing, and the period in front keeps SACCNS distinct.
  for (auto& [key, sums] : balances_) {
    SAC row{.COMPANIA = company_,
            .SACCNS = period_.ANO + period_.MES + "-" + std::to_string(++count),
            .ANO = period_.ANO,
            .MES = period_.MES,
            .SALDOINICIAL = sums.opening,
            .DEBITOS = sums.debits,
            .CREDITOS = sums.credits};
    FillFromKey(row, key);
    books_.Insert(row);
    // Must follow the insert, which needs the old sums. An opening of 100 with debits of 50 and
    // credits of 30 carries 120 forward, and both movements start again from nothing.
    sums = {.opening = sums.opening + sums.debits - sums.credits};
  }
}

}  // namespace talverin::sample
