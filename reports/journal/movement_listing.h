#pragma once

#include <deque>
#include <vector>

#include "frame/skeletons/report_procedure.h"
#include "reports/journal/amount_columns.h"

namespace talverin::journal {

/// A report that prints the movement lines passing through `mch`, and totals them by groups.
class MovementListing : public ReportProcedure {
 public:
  using ReportProcedure::ReportProcedure;

 protected:
  struct ListedColumn {
    const char* caption;
    Source value;
    Picture picture;
    int width;
  };

  struct Totals {
    Tally debits, credits;
  };

  static constexpr int kRemainingWidth = 0;
  static constexpr int kCodeWidth = 600, kDateWidth = 500;

  /// For the page header: the captions "Desde" and "Hasta", and a range to go under them.
  static Row RangeCaptions() { return RangeRow("", "Desde", "Hasta").Bold(); }
  static Row RangeRow(const char* label, Source first, Source last);

  /// Makes a line of these columns and the two amounts, and answers the captions that go over it.
  Row DefineColumns(const std::vector<ListedColumn>& columns);
  /// A group whose footer sums its lines.
  Break Group(Source key, Source heading, Source footer_caption, bool ends_page);
  /// The sums of all the lines printed so far.
  Row GeneralTotal(const char* caption);

  void Init() override { mch = {}; }
  void PrintLine();
  /// Of that period, with its filter and this order left in GLO:FILTRADO and GLO:ORDEN.
  static View PublishedPeriodDriver(const std::string& year, const std::string& month, Order order);

  Sides amounts_;
  Totals general_{Tally(amounts_.debit), Tally(amounts_.credit)};

 private:
  static Row TotalsRow(Source caption, Totals& totals);

  std::deque<Totals> group_totals_;
  Band line_ = Band().Tallies({&general_.debits, &general_.credits});
};

}  // namespace talverin::journal
