/*
 * Lays out the header that report pages share, as a grid of rows filled by index. Small print goes
 * to both sides and the company, title and subtitles to the middle, so one row can hold cells from
 * several sources. The period table follows the subtitles, and the boxed column captions come
 * below the whole grid.
 */
#include "frame/skeletons/page_header.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/runtime/page_spool.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kSideWidth = 1400;
constexpr int kSmallPrint = 7;
constexpr std::size_t kFixedRows = 5;

}  // namespace

Layout LayoutWithHeader(PageHeader header, Source page_number) {
  const Span left{0, kSideWidth};
  // For a width of 8000 the right block starts at 6600, and the middle takes what lies between the
  // two sides.
  const Span right{header.width - kSideWidth, kSideWidth};
  const Span middle = left.Next(0).UpTo(right);
  const auto aside = [](Source text, Span span) {
    return Show(std::move(text), "s", span).Size(kSmallPrint).Shrinking();
  };

  const std::size_t table_start = 2 + header.subtitles.size();
  // The side cells use rows 0 to 4, so five rows exist even in a short header. Two subtitles and a
  // period table of three rows start the table at row 4 and make seven rows.
  std::vector<Row> rows(std::max(kFixedRows, table_start + header.period_table.size()), Row{});
  rows[3].cells.push_back(aside("Sistema - Talverin", left));
  rows[4].cells.push_back(aside(std::move(header.reference), left));

  rows[0].cells.push_back(Caption(Clip(header.company), middle).Centered().Size(10));
  rows[1].cells.push_back(Caption(Clip(header.title), middle).Centered().Size(12));
  for (std::size_t line = 0; line < header.subtitles.size(); ++line) {
    rows[2 + line].cells.push_back(Caption(header.subtitles[line], middle).Bold(false).Centered().Size(9));
  }
  for (std::size_t line = 0; line < header.period_table.size(); ++line) {
    // Cells are appended, not assigned, because the row may already hold side print.
    for (const Cell& cell : header.period_table[line].cells) rows[table_start + line].cells.push_back(cell);
  }

  // When pages are counted, the caller's page_number is not used.
  const Source page = header.counts_pages ? kPageCounter : Phrase({"Pagina ", std::move(page_number)});
  if (header.numbered) rows[0].cells.push_back(aside(page, right).Right());
  rows[1].cells.push_back(aside(Phrase({"Fecha : ", Formatted(glo.FECHA, "d6.")}), right).Right());
  rows[2].cells.push_back(aside(Phrase({"Hora : ", Formatted(glo.HORA, "t4.")}), right).Right());
  rows[3].cells.push_back(aside(Formatted(glo.USUARIO, "s12"), right).Right());

  for (Row& captions : header.captions) rows.push_back(std::move(captions).Boxed().SpaceAbove(30));
  return {.title = header.title, .width = header.width, .page_header = Band(std::move(rows)), .logo = left};
}

std::string SetCompanyHeader(const char* check_digit_separator) {
  Read(epr, {glo.CIAUSR});
  // With "-" as separator this gives, for example, "Empresa  900123456-7"; with null the line ends
  // after the tax number.
  const std::string line = Clip(epr.NOMBRE) + "  " + Clip(epr.NIT);
  return check_digit_separator ? line + check_digit_separator + Clip(epr.DIGITO) : line;
}

Source PeriodLine() { return Phrase({"Período ", glo.ANO, " ", glo.MES}); }

Source MonthLine() { return Phrase({"Fecha : ", glo.DESCRIMES, " de ", glo.ANO}); }

}  // namespace talverin
