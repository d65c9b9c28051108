/*
 * Describes five catalogues as data and runs each through CatalogueReport from an exported
 * procedure. A description names the rows to read, the columns to print, the fields of the text
 * line and the field that shows progress. The range or order that a user picks is not part of it:
 * the windows leave that in glo.ORDEN and glo.FILTRADO before they call the procedure.
 */
#include "reports/catalogues/catalogue_report.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

// The catalogues that print one line for each record and nothing else.
namespace talverin::catalogues {
namespace {

const Listed kPeriodsReport =
    ListReport(kPeriodsCatalogueName, "Catalogo Para Periodos Contables",
               "Los períodos contables, con sus fechas, su PAAG y si están cerrados y ajustados.");

const Listed kDepartmentsReport = ListReport(kDepartmentsCatalogueName, "DEPARTAMENTOS O REGIONES",
                                             "Los departamentos y regiones, con su país.");

const Listed kCitiesReport =
    ListReport(kCityListName, "CIUDADES", "Las ciudades, con su departamento y su país.");

const Listed kChartReport =
    ListReport(kStandardChartName, "PLAN UNICO DE CUENTAS", "Los códigos y nombres del Plan Único de Cuentas.");

// Names its picker because its groups follow the classification chosen in that window.
const Listed kClassifiedCitiesReport = ListReport(
    kCitiesCatalogueName, "Catalogo de Ciudades",
    "Las ciudades con su departamento y su país, agrupadas según la clasificación elegida.", "Vorb2:winclaCIU");

// The join brings in the department's name and the country. Sorting by dep:nombre or dep:pais,
// which the city range window offers, also depends on it.
View CitiesWithDepartment() { return View(ciu).Join(dep, "CIU:DPTO"); }

// The seven fixed columns take 5750, so DESCRIPCION, which has no width, gets the page width less
// that and seven gaps. The text line keeps an order of its own and does not follow the columns.
Catalogue Periods() {
  // Both texts are worked out from the period record when the source is read. Just the value 1
  // counts as closed or adjusted; anything else, 0 included, gives the other text.
  const Source closed = [] { return cpc.CERRADO == 1 ? "Cerrado" : "Abierto"; };
  const Source adjusted = [] { return cpc.AJUSTADO == 1 ? "Ajustado" : "Sin Ajuste"; };
  return {
      .procedure = kPeriodsReport.name(),
      .frame_line = "#REPORT,AT(271,1240,7958,8604),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)",
      .rows = View(cpc).Where(Filter("UPPER(CLIP(CPC:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR))")),
      .columns = {{"AÑO", cpc.ANO, "s4", 550},
                  {"MES", cpc.MES, "s2", 500},
                  {"DESCRIPCION", cpc.NOMPERIODO, "s15"},
                  {"FECHA INICIAL", cpc.FECHAINI, "d6.", 1100},
                  {"FECHA FINAL", cpc.FECHAFIN, "d6.", 900},
                  {"PAAG", cpc.PAAG, "n7.2", 600},
                  {"ESTADO", closed, "s10", 1300, true},
                  {"", adjusted, "s10", 800}},
      .text_line = {cpc.FECHAINI, cpc.FECHAFIN, cpc.PAAG, adjusted, closed, cpc.NOMPERIODO, cpc.MES, cpc.ANO},
      .progress_item = cpc.NOMPERIODO};
}

// The view takes in the whole table; a range of codes comes from the window, through glo.FILTRADO.
// PAIS has no width and gets what 4100 and two gaps leave.
Catalogue Regions() {
  return {.procedure = kDepartmentsReport.name(),
          .frame_line = "#REPORT,AT(271,1240,7948,8635),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)",
          .rows = View(dep),
          .columns = {{"CODIGO", dep.DPTO, "s2", 900},
                      {"NOMBRE DEL DEPARTAMENTO O REGION", dep.NOMBRE, "s40", 3200},
                      {"PAIS", dep.PAIS, "s15"}},
          .text_line = {dep.DPTO, dep.NOMBRE, dep.PAIS},
          .progress_item = dep.NOMBRE,
          .progress_title = "Generando Reporte..."};
}

Catalogue CityList() {
  return {.procedure = kCitiesReport.name(),
          .frame_line = "#REPORT,AT(271,1240,7938,8625),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)",
          .rows = CitiesWithDepartment(),
          .columns = {{"CODIGO", ciu.CIUDAD, "s5", 900},
                      {"NOMBRE DE LA CIUDAD", ciu.NOMBRE, "s30", 2500},
                      {"DEPARTAMENTO", dep.NOMBRE, "s30", 2500},
                      {"PAIS", dep.PAIS, "s15"}},
          .text_line = {ciu.CIUDAD, ciu.NOMBRE, dep.PAIS, dep.NOMBRE},
          .progress_item = ciu.NOMBRE};
}

// The account name has no width, so it takes the page beside a column of 1200 and one gap.
Catalogue StandardChart() {
  return {.procedure = kChartReport.name(),
          .frame_line = "#REPORT,AT(271,1240,7917,8573),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,188)",
          .rows = View(puc),
          .columns = {{"CODIGO", puc.CUENTA, "s16", 1200}, {"NOMBRE DE LA CUENTA", puc.NOMCUENTA, "s60"}},
          .text_line = {puc.CUENTA, puc.NOMCUENTA},
          .progress_item = puc.NOMCUENTA};
}

// Differs from CityList in the department's code, which has a column under a blank caption, in the
// total's caption and in the break builder. That is a procedure rather than a fixed list of
// breaks, because the groups depend on the classification chosen.
Catalogue ClassifiedCities() {
  return {.procedure = kClassifiedCitiesReport.name(),
          .frame_line = "#REPORT,AT(250,1260,7948,8510),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)",
          .rows = CitiesWithDepartment(),
          .columns = {{"CODIGO", ciu.CIUDAD, "s5", 900},
                      {"NOMBRE", ciu.NOMBRE, "s30", 2200},
                      {"", dep.DPTO, "s2", 200},
                      {"DEPARTAMENTO", dep.NOMBRE, "s30", 2500},
                      {"PAIS", dep.PAIS, "s15"}},
          .text_line = {ciu.CIUDAD, ciu.NOMBRE, dep.PAIS, dep.DPTO, dep.NOMBRE},
          .progress_item = ciu.NOMBRE,
          .count_caption = "TOTAL DE REGISTROS  >>>",
          .break_builder = VORB2_DISRMPTOCIU};
}

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_RptCPC() { catalogues::CatalogueReport(catalogues::Periods()).Run(); }

void talverin::Vorb2_RptDEP() { catalogues::CatalogueReport(catalogues::Regions()).Run(); }

void talverin::Vorb2_RptCiudades() { catalogues::CatalogueReport(catalogues::CityList()).Run(); }

void talverin::Vorb2_RptPUC() { catalogues::CatalogueReport(catalogues::StandardChart()).Run(); }

void talverin::Vorb2_RptCIU() { catalogues::CatalogueReport(catalogues::ClassifiedCities()).Run(); }
