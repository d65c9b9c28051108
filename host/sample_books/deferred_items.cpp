/*
 * Keeps yearly insurance policies that are paid at once and charged off in twelve equal
 * instalments. PostMonth is called once per period, with that period open; it adds a policy on
 * every third call, starting with the first, and posts an instalment of the running ones. The
 * items stay in memory meanwhile, since their accumulated value still changes, and Finish writes
 * them once after the last month.
 */
#include "host/sample_books/deferred_items.h"

#include "platform/runtime/picture.h"

namespace talverin::sample {
namespace {

constexpr int kInstalments = 12;
constexpr int kMonthsBetweenPolicies = 3;
constexpr int kLastDay = 31;
constexpr const char* kConcept = "SEGUROS";
constexpr const char* kPrepaid = "17052001";

// Divides without remainder because AddPolicy makes the premium a multiple of twelve; otherwise
// cents would be lost.
Amount InstalmentOf(const DFR& item) { return Amount::FromCents(item.VALOR_TOTAL.cents() / kInstalments); }

}  // namespace

DeferredItems::DeferredItems(Transaction& books, std::string company, std::string insurer)
    : books_(books), company_(std::move(company)), insurer_(std::move(insurer)) {
  books_.Insert(cpd = {company_, kConcept, "Amortización de seguros"});
}

void DeferredItems::PostMonth(Bookkeeper& bookkeeper) {
  if (months_++ % kMonthsBetweenPolicies == 0) {
    // The reference points into policies_ and holds until the next AddPolicy, which may move the
    // elements.
    DFR& item = AddPolicy(bookkeeper.period().FECHAINI).item;
    item.MCPCNS =
        bookkeeper.Post(VoucherOf(item, "Póliza anual", kPrepaid, "11100501", item.VALOR_TOTAL), kLastDay);
  }
  for (auto& [item, instalments_posted] : policies_) {
    // Policies stay in the list after their twelve months, so a finished one is passed over.
    if (instalments_posted == kInstalments) continue;
    const Voucher voucher = VoucherOf(item, "Cuota de la póliza", "51302501", kPrepaid, InstalmentOf(item));
    InsertInstalment(item, ++instalments_posted, bookkeeper.period().FECHAFIN,
                     bookkeeper.Post(voucher, kLastDay));
    item.VALOR_ACUMULADO += InstalmentOf(item);
  }
}

void DeferredItems::Finish() {
  // Starts the day after the last period, December 2024, so all twelve of its instalments are
  // written without date or voucher.
  AddPolicy(Date::From(2025, 1, 1));
  for (auto& [item, instalments_posted] : policies_) {
    books_.Insert(item);
    while (instalments_posted < kInstalments) InsertInstalment(item, ++instalments_posted, {}, "");
  }
}

DeferredItems::Policy& DeferredItems::AddPolicy(Date start) {
  const int number = static_cast<int>(policies_.size()) + 1;
  // Policy 1 costs 12 times 23,517,525 cents: 2,822,103.00 pesos, or 235,175.25 a month.
  const Amount premium = Amount::FromCents(kInstalments * (20'000'000 + number * 3'517'525LL));
  const CalendarDay first_day = start.calendar();
  // F_FINAL is the day before the same month of the next year begins: a start on 1 November 2023
  // ends on 31 October 2024.
  return policies_.emplace_back(
      Policy{{.CNSDFR = "DFR-" + company_ + "-" + std::to_string(number),
              .COMPANIA = company_,
              .N_FACTURA = "POL" + Picture("n03").Format(number),
              .IDTERCERO = insurer_,
              .TRANSACCION = "POLIZA",
              .F_INICIAL = start,
              .F_FINAL = {Date::From(first_day.year + 1, first_day.month, 1).number - 1},
              .CALENDARIO = "M",
              .VALOR_DIFERIDO = premium,
              .VALOR_TOTAL = premium}});
}

Voucher DeferredItems::VoucherOf(const DFR& item, const char* detail, const char* debited, const char* credited,
                                 Amount value) const {
  return {"DF", detail, {insurer_}, {{debited, value}, {credited, -value}}, item.N_FACTURA, item.CNSDFR};
}

void DeferredItems::InsertInstalment(const DFR& item, int number, Date date, const std::string& voucher) {
  books_.Insert(
      dfri = {company_, item.CNSDFR, number, kConcept, InstalmentOf(item).ToDouble(), date, "DB", voucher});
}

}  // namespace talverin::sample
