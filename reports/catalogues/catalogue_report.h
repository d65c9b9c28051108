#pragma once

#include <string>

#include "frame/skeletons/report_procedure.h"
#include "reports/catalogues/columns.h"

namespace talverin::catalogues {

inline constexpr const char* kRecordCount = "TOTALES DE REGISTROS >>>";

/// What one catalogue is. Its title is the one that its procedure is listed with.
struct Catalogue {
  std::string procedure;
  const char* frame_line;
  View rows;  ///< Before GLO:FILTRADO and GLO:ORDEN choose and order them.
  Columns columns;
  TextLine text_line;
  const std::string& progress_item;
  const char* progress_title = "Generando Reporte ...";
  std::vector<Source> subtitles;

  /// Of the page footer; null for no footer.
  const char* count_caption = kRecordCount;

  /// Null for a catalogue that is not classified.
  void (*break_builder)() = nullptr;
};

/// Prints a line for each record, and at the foot of each page how many it has printed so far.
class CatalogueReport : public ReportProcedure {
 public:
  explicit CatalogueReport(Catalogue catalogue);

 protected:
  Layout BuildLayout() override;
  virtual std::vector<Row> Captions() const { return {columns().Captions()}; }
  virtual void PrintCatalogueLine() { Print(line_); }

  const Columns& columns() const { return catalogue_.columns; }

  Band line_;

 private:
  TextLine TextColumns() override { return catalogue_.text_line; }
  View Driver() override;
  void TakeRecord() override;

  Catalogue catalogue_;
  Tally printed_;
};

/// A caption and a count, ruled off.
Band CountBand(const char* caption, Tally& tally);

/// Anything but "Resumido" is.
bool IsDetailed();

}  // namespace talverin::catalogues
