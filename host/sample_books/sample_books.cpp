/*
 * Fills a database with the books of two sample companies over fourteen months. FillSampleBooks
 * writes the shared data, then for each company its record, chart, references and budgets, and
 * last its postings through KeepBooks. That one goes month by month, handing vouchers from
 * Business and DeferredItems to one Bookkeeper until the month's target of lines is reached.
 */
#include "host/sample_books/sample_books.h"

#include "host/sample_books/budgets.h"
#include "host/sample_books/business.h"
#include "host/sample_books/chart.h"
#include "host/sample_books/deferred_items.h"

namespace talverin {
namespace sample {
namespace {

constexpr int kFirstMonth = 2023 * 12 + 10;  // November, with January as 0.
constexpr int kMonthCount = 14;
// 40,000 movements give 50 customers; below 19,200 the minimum of 24 takes over.
constexpr int kMovementsPerCustomer = 800;
constexpr int kFewestCustomers = 24;

struct Company {
  EPR record;
  // The shares of the companies add up to 100.
  int percent_of_movements;
  Business::Character character;
};

// The first makes a profit; the second sells too near its cost, and makes a loss.
std::vector<Company> Companies() {
  return {{{"01", "900482173", CheckDigit("900482173"), "Materiales Andinos S.A.S.", "María Fernanda Ríos",
            "Jorge Iván Peña", "Clara Inés Montoya", "52.318.904", "79.655.120", "43.207.781", "118420-T",
            "96315-T"},
           85,
           {.seed = 1, .cost_percent = 58, .donates = false}},
          {{"02", "830915642", CheckDigit("830915642"), "Ferretería del Caribe Ltda.", "Álvaro Barrios Lara",
            "Nubia Cárdenas", "Hernán Zúñiga", "8.720.415", "32.690.334", "72.148.902", "74108-T", "130552-T"},
           15,
           {.seed = 2, .cost_percent = 96, .donates = true}}};
}

// The vouchers are spread over the days of the month.
void TradeUntil(int lines_at_end, Business& business, Bookkeeper& bookkeeper) {
  const int lines_at_start = bookkeeper.lines_posted();
  // Posts at least one voucher, even when the target has been passed already.
  do {
    const long long done = bookkeeper.lines_posted() - lines_at_start;
    // With 155 of 310 lines done the day is 1 + 15 = 16. After the first pass done is below the
    // total, so the day stays within 31, and max avoids a division by zero.
    bookkeeper.Post(business.Next(),
                    1 + static_cast<int>(done * 31 / std::max(lines_at_end - lines_at_start, 1)));
    CheckInterrupt();
  } while (bookkeeper.lines_posted() < lines_at_end);
}

void KeepBooks(Transaction& books, const Company& company, const ThirdParties& parties, int lines) {
  Business business(parties, company.character);
  Bookkeeper bookkeeper(books, company.record.COMPANIA);
  DeferredItems deferred_items(books, company.record.COMPANIA, parties.insurer);
  for (int month = 0; month < kMonthCount; ++month) {
    bookkeeper.OpenPeriod((kFirstMonth + month) / 12, (kFirstMonth + month) % 12 + 1);
    if (month == 0) {
      for (const Voucher& voucher : business.Opening(lines)) bookkeeper.Post(voucher, 1);
    }
    deferred_items.PostMonth(bookkeeper);
    // The target is cumulative, so rounding and overshoot do not pile up: 8,500 lines aim at 607
    // after the first month and at 8,500 after the last.
    TradeUntil(static_cast<int>((month + 1LL) * lines / kMonthCount), business, bookkeeper);
    InsertBudgetAmounts(books, bookkeeper);
    bookkeeper.ClosePeriod();
  }
  deferred_items.Finish();
}

}  // namespace
}  // namespace sample

void FillSampleBooks(Transaction& books, int movements) {
  using namespace sample;
  InsertStandardChart(books);
  InsertSharedReferences(books);
  books.Insert(vcf = {"P", "DF"});
  const ThirdParties parties =
      InsertThirdParties(books, std::max(kFewestCustomers, movements / kMovementsPerCustomer));
  for (Company& company : Companies()) {
    const std::string& code = company.record.COMPANIA;
    books.Insert(company.record);
    // The same trait makes Business post donations, so the class 8 accounts exist just where
    // Expense uses them.
    InsertChart(books, code, company.character.donates);
    InsertCompanyReferences(books, code);
    InsertBudgets(books, code);
    // 1LL widens the product before it can overflow int; 10,000 movements split into 8,500 and
    // 1,500.
    KeepBooks(books, company, parties, static_cast<int>(1LL * movements * company.percent_of_movements / 100));
  }
}

}  // namespace talverin
