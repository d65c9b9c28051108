/*
 * Builds the parts that movement listings share: column captions, the printed line, group totals
 * and the general total. DefineColumns and Group both add to line_, the first its cells and the
 * second its tallies. PrintLine then turns the movement in `mch` into debit and credit and prints
 * that line.
 */
#include "reports/journal/movement_listing.h"

namespace talverin::journal {
namespace {

constexpr const char* kAmount = "n18.2";

}  // namespace

Row MovementListing::RangeRow(const char* label, Source first, Source last) {
  constexpr Span kFirst{kPortraitWidth / 2 - 830, 800};
  return {Caption(label, kFirst.Previous(1000)).Right(),
          Show(std::move(first), "s20", kFirst).Centered().Shrinking(),
          Show(std::move(last), "s20", kFirst.Next(kFirst.width)).Centered().Shrinking()};
}

Row MovementListing::DefineColumns(const std::vector<ListedColumn>& columns) {
  // Whatever the fixed columns and gaps leave before the debits goes to the column marked
  // kRemainingWidth. Mark only one, as each would receive the full remainder.
  int remaining = kSides.debits.left;
  for (const ListedColumn& column : columns) remaining -= column.width + Span::kGap;

  std::vector<Cell> captions, values;
  // Starts one gap left of the edge, so that the first column begins at zero.
  Span span{-Span::kGap, 0};
  for (const ListedColumn& column : columns) {
    span = span.Next(column.width == kRemainingWidth ? remaining : column.width);
    captions.push_back(Caption(column.caption, span));
    values.push_back(Show(column.value, column.picture, span).Shrinking());
  }
  line_.rows = {kSides.MovementRow(values, amounts_, kAmount)};
  return kSides.MovementCaptions(captions, kUnaccented);
}

Break MovementListing::Group(Source key, Source heading, Source footer_caption, bool ends_page) {
  // The line and the returned break keep pointers to these totals, so group_totals_ must not move
  // its elements as it grows.
  Totals& totals = group_totals_.emplace_back(Totals{Tally(amounts_.debit), Tally(amounts_.credit)});
  line_.tallies.insert(line_.tallies.end(), {&totals.debits, &totals.credits});
  return {.key = std::move(key),
          .heading = {Row{Caption(std::move(heading), {0, kPortraitWidth}).Size(9)}.SpaceAbove(70)},
          .footer = Band{TotalsRow(std::move(footer_caption), totals).Total()}.PageAfter(ends_page),
          .resets = {&totals.debits, &totals.credits}};
}

Row MovementListing::GeneralTotal(const char* caption) { return TotalsRow(caption, general_).GrandTotal(); }

void MovementListing::PrintLine() {
  // The amounts come first, because the cells and the tallies read amounts_ when the line prints.
  amounts_ = SidesOf(mch);
  Print(line_);
}

View MovementListing::PublishedPeriodDriver(const std::string& year, const std::string& month, Order order) {
  glo.FILTRADO = Filter(" CPC:COMPANIA = ? AND  CPC:ANO = ? AND  CPC:MES = ?", glo.CIAUSR, year, month);
  glo.ORDEN = std::move(order);
  return PeriodDriver(year, month);
}

Row MovementListing::TotalsRow(Source caption, Totals& totals) {
  return kSides.MovementRow({Caption(std::move(caption), kBeforeAmounts)}, totals.debits.sum,
                            totals.credits.sum, kAmount);
}

}  // namespace talverin::journal
