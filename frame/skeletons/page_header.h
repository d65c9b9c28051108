#pragma once

#include <string>
#include <vector>

#include "platform/runtime/layout.h"

namespace talverin {

/// What differs from one report's page header to the next.
struct PageHeader {
  std::string company;
  std::string title;
  std::string reference;          ///< "Ref - " and the report's name, as the report spells it.
  std::vector<Source> subtitles;  ///< Centred under the title, one a line.
  std::vector<Row> period_table;  ///< Under the subtitles, in columns of its own.
  std::vector<Row> captions;      ///< Boxed, over the columns.
  int width = kPortraitWidth;
  bool counts_pages = false;  ///< "Pagina 2 de 5" in place of "Pagina 2".
  bool numbered = true;
};

/// A layout with that header, its logo, and the page number, date, time and user that every header shows.
Layout LayoutWithHeader(PageHeader header, Source page_number);

/// Reads the user's company into `epr`, and answers its name and tax number; with a separator, "-" or " - ",
/// also its check digit.
std::string SetCompanyHeader(const char* check_digit_separator = nullptr);

/// "Período 2024 02"
Source PeriodLine();

/// "Fecha : Febrero de 2024"
Source MonthLine();

}  // namespace talverin
