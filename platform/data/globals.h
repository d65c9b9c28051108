#pragma once

#include <string>

#include "platform/data/classification_queue.h"
#include "platform/data/filter.h"
#include "platform/data/sql.h"
#include "platform/runtime/window_manager.h"

/// One instance of each for the whole process, without locks: the host runs one procedure at a time.
namespace talverin {

struct Globals {
  // Who is working, and when.
  std::string CIAUSR;   ///< The user's company.
  std::string EMPRESA;  ///< Its name line.
  std::string USUARIO;
  Date FECHA;
  int HORA = 0;  ///< Seconds since midnight.

  // The period, or the ends of a range of periods.
  std::string ANO, MES;
  std::string ANO_INCIAL, MES_INICIAL;
  std::string ANO_FINAL, MES_FINAL;
  std::string ANO1, MES1;  ///< The end of the annexes' range.
  std::string DESCRIMES;   ///< The name of the month.
  std::string ANOCNT;      ///< The year that document numbers are looked up in.
  Date F_I;                ///< The last day of that period.

  // What to print.
  bool CLASIFICADO = false;
  bool TODAS_CUE = false;  ///< Despite its name: only the accounts from CUENTA to CUENTA1.
  bool IMPRIMECEROS = false;
  bool SALTO = false;       ///< A new page after each group.
  bool SALTORPMTO = false;  ///< A new page before each classification group.
  std::string CUENTA, CUENTA1;
  std::string DESDE, HASTA;
  Date FECHA_I, FECHA_F;
  std::string TIP_INF;    ///< "Resumido" or "Detallado".
  std::string TPINFORME;  ///< "Sumario" or "Detallado"; "R" or "D" in the general ledger.
  int NVL = 0;
  int NVLMAXIMO = 0, NVLMAXINICIO = 0, NVLMAXLONGITUD = 0;  ///< Of the deepest level.
  std::string PRESUPUESTO;
  std::string INDICE;  ///< A reference table.

  // Deferred items.
  bool PORDCTO = false;
  std::string NRODOCTO, COMPROBANTE, CLASE;

  // Catalogues.
  std::string CLASIFICA;  ///< The order chosen.
  bool DETALLE_CI = false, DETALLE_AF = false, DETALLE_IN = false;

  // What a window hands to its report.
  Sql SQL, ORDENSQL;
  Sql COUNTSQL;  ///< Counts the rows that SQL reads, where the window composes both.
  Filter FILTRADO;
  Order ORDEN;
  ClassificationQueue QCL;
  Sql DRIVERPEGAR{"||"};

  // The control break of the row in hand: its columns, its key and its descriptions.
  std::string CAMRPMTO, RPMTO, DESCPMTO;
  std::string STRING99;

  std::string NOMBREARCHIVO;  ///< The text file or the page index last written.
  std::string NOMBRERRU;
};

/// What the host and the system services know about the user and the output.
struct ServiceGlobals {
  static constexpr int kBold = 1, kItalic = 2;  ///< The bits of FONTSTYLE.

  std::string APLICACION, USUARIO, GRUPO, COMPANIA;
  std::string PROCESO;    ///< The procedure that started last.
  std::string CNFOPCION;  ///< The version.
  bool A_ADI = false, A_MOD = false, A_BOR = false, A_VERONLY = false;

  std::string DESTINO;
  std::string TMPFILE;
  std::string GENPRINT;    ///< The printer that prints into TMPFILE.
  std::string SAVPRINTER;  ///< The printer that was in use before it.
  int NCOPIAS = 1;
  std::string LOGO;
  bool SLCFONT = false;
  std::string TYPEFACE;
  int FONTSIZE = 0, FONTCOLOR = 0, FONTSTYLE = 0;
  bool LANDSCAPE = false;
};

extern Globals glo;
extern ServiceGlobals qev;

/// What a caller asks of the window it is about to open, and what that window answered.
extern Request GLOBALREQUEST;
extern Response GLOBALRESPONSE;

}  // namespace talverin
