/*
 * Takes a menu line from its preparing window, if it has one, through the report form to the
 * procedure itself. The steps communicate through the globals: the preparing window leaves its
 * statement in glo.SQL, and the picker fills glo.QCL. Leaving the preparing window without a
 * statement, or the picker without completing it, stops the report.
 */
#include "host/menu/launcher.h"

#include "host/menu/report_form.h"
#include "platform/data/globals.h"
#include "platform/runtime/screen.h"

namespace talverin {
namespace {

bool Prepare(const MenuLine& line, const Caller& call) {
  const Procedure& window = *FindProcedure(line.procedure->prepared_by);
  Notify("Este informe usa la selección de la ventana «" + window.title +
             "», que se abre a continuación.\n\nLlénela, pulse Reporte, cancele esa salida y pulse Salir.",
         line.title);
  // Emptied first, so that any text found afterwards comes from this window and not from an
  // earlier one.
  glo.SQL.clear();
  call(window, {});
  return !glo.SQL.empty();
}

bool Classify(const Procedure& report, const Caller& call) {
  const bool is_asked = AsksForClassification(report);
  // Such a report keeps the queue and the flag as its preparing window left them.
  if (!is_asked && !report.prepared_by.empty()) return true;
  glo.QCL.Free();
  // Turns classification off where the report cannot ask for it, but never on.
  glo.CLASIFICADO &= is_asked && !report.picker.empty();
  if (glo.CLASIFICADO) RunPickerOf(report, call);
  return !glo.CLASIFICADO || GLOBALRESPONSE == Response::Completed;
}

}  // namespace

void Launch(const MenuLine& line, const Caller& call) {
  const Procedure& procedure = *line.procedure;
  // What another window left here names the fields of other tables.
  glo.FILTRADO.clear();
  glo.ORDEN.clear();
  if (!procedure.prepared_by.empty() && !Prepare(line, call)) return;
  // The report may use the statement's buffer for its own, and the form can run it again.
  RunReportForm(line, [&, statement = glo.SQL](const Procedure::Arguments& arguments) {
    glo.SQL = statement;
    if (procedure.kind != Procedure::Kind::Report || Classify(procedure, call)) call(procedure, arguments);
  });
}

void RunPickerOf(const Procedure& report, const Caller& call) {
  const Sql statement = glo.SQL;
  const Filter filter = glo.FILTRADO;
  const Order order = glo.ORDEN;
  glo.QCL.Free();
  call(*FindProcedure(report.picker), {});
  glo.SQL = statement;
  glo.FILTRADO = filter;
  glo.ORDEN = order;
}

}  // namespace talverin
