/*
 * Describes the ledger windows and reports as constants that are built while the program loads.
 * Two small factories fill in the texts and the kind of procedure; two wrappers then take a
 * finished report and add how it gets its inputs, either asked for one by one or prepared by a
 * window. The accumulated, general and period reports pass through neither wrapper, so they carry
 * a picker but no family.
 */
#include "reports/ledgers/procedures.h"

#include "frame/library.h"

namespace talverin::ledgers {
namespace {

using Inputs = std::vector<Procedure::Input>;

// Sets the family itself, since no wrapper is applied to a window. The picker, the inputs and the
// preparing window keep their defaults.
Procedure LedgerWindow(const char* name, const char* title, const char* help) {
  return {
      .name = name, .kind = Procedure::Kind::Window, .title = title, .help = help, .family = family::kLedgers};
}

// Leaves the family unset: AskingFor and PreparedBy assign it for the reports that pass through
// them.
Procedure LedgerReport(const char* name, const char* title, const char* help) {
  return {
      .name = name, .kind = Procedure::Kind::Report, .title = title, .help = help, .picker = "Vorb2:wincla"};
}

// The menu asks for what every ledger of one period reads, and then for the report's own inputs.
Procedure AskingFor(const Inputs& own, Procedure report) {
  report.family = family::kLedgers;
  // The assignment replaces whatever inputs the report came with, so it has to stand before the
  // insert below.
  report.globals = {{"Año :", "GLO:ANO"},
                    {"Mes :", "GLO:MES"},
                    {"Clasificado ?", "GLO:CLASIFICADO"},
                    {"Salto de Pagina por Rompimiento ?", "GLO:SALTORPMTO"},
                    {"Seleccionar Cuentas", "GLO:TODAS_CUE"},
                    {"Desde :", "GLO:CUENTA"},
                    {"Hasta :", "GLO:CUENTA1"}};
  // A report's own inputs follow the seven common ones: kByThirdParty adds none and ends with
  // seven, kTraced adds four and ends with eleven.
  report.globals.insert(report.globals.end(), own.begin(), own.end());
  return report;
}

// Counterpart of AskingFor for a report that asks nothing: it names the window and leaves the list
// of inputs as it was.
Procedure PreparedBy(const char* window, Procedure report) {
  report.family = family::kLedgers;
  report.prepared_by = window;
  return report;
}

const Listed kAccumulatedWindow{LedgerWindow(
    "Vorb2:WinRptAuxAcum", "Informe de Auxiliar Acumulado",
    "Las cuentas de un período, cada una abierta por el índice que la agrupa: tercero, centro de costo u otro. "
    "El detallado muestra además los movimientos.")};

const Listed kGeneralWindow{LedgerWindow(
    "Vorb2:WinRptAuxGen", "Informe de Auxiliar General",
    "Las cuentas mes por mes, del período inicial al final. El detallado muestra además los terceros y los "
    "movimientos de cada cuenta de detalle.")};

const Listed kPeriodWindow{
    LedgerWindow("Vorb2:WinRptAux", "Informe de Auxiliares",
                 "Las cuentas de un período, con el saldo de cada tercero y los movimientos que lo explican.")};

const Listed kAccumulated{
    LedgerReport("Vorb2:RptAuxAcum", "Auxiliar Acumulado",
                 "Imprime las cuentas del período con sus grupos y el total de cada cuenta de detalle.")};

const Listed kGeneral{
    LedgerReport("Vorb2:RptAuxGen", "Auxiliar General",
                 "Imprime las cuentas de cada mes del rango. El total general suma las cuentas de detalle.")};

const Listed kPeriod{LedgerReport("Vorb2:RptAux2", "Auxiliares",
                                  "Imprime las cuentas del período con sus terceros y sus movimientos.")};

const Listed kByThirdParty{
    AskingFor({}, LedgerReport("Vorb2:RptAuxCOPY", "Auxiliares por cuenta y tercero",
                               "Imprime cada cuenta del período con sus movimientos. Clasificado, lleva una "
                               "línea por tercero y solo las cuentas de detalle."))};

// The window is given by the name under which kGeneralWindow is listed, so the two strings have to
// change together.
const Listed kPrepared{
    PreparedBy("Vorb2:WinRptAuxGen",
               LedgerReport("Vorb2:RptAuxGenCOPY", "Auxiliar General, saldo por saldo",
                            "Imprime, uno por línea, los saldos de las cuentas de detalle que se eligieron en "
                            "la ventana del auxiliar general."))};

// The second input carries its permitted answers, D and R; the others here give just a prompt and
// the global that receives the answer.
const Listed kTraced{
    AskingFor({{"Imprimir Saldos en Cero ?", "GLO:IMPRIMECEROS"},
               {"Detallado (D) o resumido (R) :", "GLO:TPINFORME", {"D", "R"}},
               {"Año final de los totales por clasificación :", "GLO:ANO_FINAL"},
               {"Mes final de los totales por clasificación :", "GLO:MES_FINAL"}},
              LedgerReport("Vorb2:RptAux", "Auxiliares con exportación y sentencias a la vista",
                           "Imprime los auxiliares del período y permite exportarlos. Se detiene a mostrar "
                           "cada sentencia antes de ejecutarla: conviene limitarlo a pocas cuentas."))};

}  // namespace
}  // namespace talverin::ledgers
