/*
 * Collects the period, level and classification for the journal book and prepares its statements.
 * The report takes no arguments: it finds the account query in glo.SQL and the count in
 * glo.COUNTSQL, so both are built before it starts.
 */
#include "classification/classified_period_window.h"
#include "classification/conditions.h"
#include "classification/picker.h"
#include "platform/data/fetch.h"
#include "reports/journal/journal_book_query.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kWindow{{.name = kJournalBookWindowName,
                      .kind = Procedure::Kind::Window,
                      .title = "Libro Diario",
                      .help =
                          "El libro oficial: débitos y créditos de cada cuenta en un período. En los niveles 4 "
                          "y 5, el detallado los desglosa por comprobante.",
                      .family = family::kJournal,
                      .opens = {kJournalBookName, kBalancePickerName}}};

// The level is read first because LevelCondition uses nvl.LONGITUD. The account query gets that
// condition here, whereas the count leaves it for the report to append.
void BuildJournalBookQuery() {
  Read(nvl, {std::to_string(glo.NVL)});
  const Sql condition = ClassifiedPeriodCondition();
  glo.ORDENSQL.clear();
  glo.SQL =
      Sql("SELECT DISTINCT SAC.CUENTA FROM SAC WHERE ?? ORDER BY SAC.CUENTA", condition, LevelCondition());
  glo.COUNTSQL = AccountCount(condition);
}

class JournalBookWindow : public ClassifiedPeriodWindow {
 public:
  JournalBookWindow() : ClassifiedPeriodWindow(kWindow.name()) { AddUsualLines(); }

 private:
  void RunClassifiedReport() override {
    BuildJournalBookQuery();
    Vorb2_RptLibroDiario();
  }
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_WinRptLibroDiario() { journal::JournalBookWindow().Run(); }
