/*
 * Runs a catalogue report from a description of its rows, columns and captions. For each record it
 * refreshes the classification break, shows progress and calls PrintCatalogueLine, which derived
 * reports can replace.
 */
#include "reports/catalogues/catalogue_report.h"

#include "classification/break_builder.h"
#include "platform/runtime/text.h"

namespace talverin::catalogues {

CatalogueReport::CatalogueReport(Catalogue catalogue)
    : ReportProcedure(catalogue.procedure, catalogue.frame_line), catalogue_(std::move(catalogue)) {
  progress_window_.title = catalogue_.progress_title;
  progress_window_.cancel.text = "Cancel";
  // The tally is tied to this band, so sub-lists and headings printed by derived reports do not
  // add to the count.
  line_ = Band{columns().Values()}.Tallies({&printed_});
}

Layout CatalogueReport::BuildLayout() {
  Layout layout = LayoutWith({.company = SetCompanyHeader(),
                              .title = FindProcedure(catalogue_.procedure)->title,
                              .reference = Reference(),
                              .subtitles = catalogue_.subtitles,
                              .captions = Captions()});
  if (catalogue_.break_builder) layout.breaks = {{glo.RPMTO, BreakHeading(), Band().PageAfter(glo.SALTO)}};
  if (catalogue_.count_caption) layout.page_footer = CountBand(catalogue_.count_caption, printed_);
  return layout;
}

// The user's filter is added to the catalogue's own and does not replace it.
View CatalogueReport::Driver() { return View(catalogue_.rows).Where(glo.FILTRADO).OrderBy(glo.ORDEN); }

void CatalogueReport::TakeRecord() {
  // The break value has to be current before the line is printed, or the line would fall under the
  // previous record's group.
  if (catalogue_.break_builder) catalogue_.break_builder();
  ShowItem(Clip(catalogue_.progress_item));
  PrintCatalogueLine();
}

Band CountBand(const char* caption, Tally& tally) {
  constexpr Span kCount{kPortraitWidth - 500, 500};
  return {Row{Caption(caption, kCount.Previous(3000)).Right(), Show(tally.count, "n7", kCount)}.Total()};
}

bool IsDetailed() { return !SameText(glo.TIP_INF, "Resumido"); }

}  // namespace talverin::catalogues
