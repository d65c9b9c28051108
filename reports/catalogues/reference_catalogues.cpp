/*
 * Prints the codes of one reference table, either shared or belonging to the company. The table
 * comes from glo.INDICE and the order from glo.CLASIFICA, so both must be set before the report
 * runs. Init replaces glo.FILTRADO and glo.ORDEN, and BuildLayout groups the lines by table name,
 * with a heading and a count.
 */
#include "platform/runtime/text.h"
#include "reports/catalogues/catalogue_report.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

constexpr const char* kTitle = "TABLAS DE REFERENCIA";
// Serves as the caption of the first column and as the key by which BuildLayout finds that column;
// were the two to differ, Under would throw.
constexpr const char* kTableCaption = "TABLA DE";

const Listed kSharedTablesReport = ListReport(
    kSharedTablesCatalogueName, kTitle, "Los códigos de una tabla de referencia común a todas las compañías.");

const Listed kCompanyTablesReport = ListReport(kCompanyTablesCatalogueName, kTitle,
                                               "Los códigos que la compañía tiene en una tabla de referencia.");

struct ReferenceTable {
  Catalogue catalogue;
  // Refers to the record's own field, so it follows the record in hand and can serve as the group
  // key.
  std::string& table_name;
  Filter filter;
  // Both orders put the table name ahead of the code or description, which keeps the lines of one
  // group together.
  Order order_by_code, order_by_description;
};

// The first column is blank in the lines. It keeps 1500 free for the table name, which the group
// heading prints there.
Columns ReferenceColumns(std::string& code, std::string& description) {
  return {{kTableCaption, "", "s", 1500}, {"CODIGO", code, "s20", 1500}, {"DESCRIPCION", description, "s40"}};
}

ReferenceTable SharedTable() {
  return {
      .catalogue = {.procedure = kSharedTablesReport.name(),
                    .frame_line =
                        "#REPORT,AT(115,1313,8125,8677),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,,8052,198)",
                    .rows = View(dts).Where(Filter("DTS:INDICE = GLO:INDICE")),
                    .columns = ReferenceColumns(dts.CODIGO, dts.DESCRIPCION),
                    .text_line = {dts.CODIGO, dts.DESCRIPCION, ""},
                    .progress_item = dts.CODIGO,
                    .progress_title = "Generando Reporte...",
                    .subtitles = {"General  ", dts.INDICE},
                    .count_caption = nullptr},
      .table_name = dts.INDICE,
      .filter = Filter("UPPER(CLIP(DTs:indice)) = UPPER(CLIP(glo:indice))"),
      .order_by_code = Order("DTs:indice,Dts:Codigo"),
      .order_by_description = Order("DTs:indice,DTs:descripcion")};
}

// The view restricts the table name alone; the company is restricted by the filter that Init puts
// in glo.FILTRADO.
ReferenceTable CompanyTable() {
  return {
      .catalogue = {.procedure = kCompanyTablesReport.name(),
                    .frame_line =
                        "#REPORT,AT(115,1500,8125,8302),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,7896,167)",
                    .rows = View(dtx).Where(Filter("DTX:INDICE = GLO:INDICE")),
                    .columns = ReferenceColumns(dtx.CODIGO, dtx.DESCRIPCION),
                    .text_line = {dtx.CODIGO, dtx.DESCRIPCION, ""},
                    .progress_item = dtx.CODIGO,
                    .subtitles = {dtx.INDICE}},
      .table_name = dtx.INDICE,
      .filter = Filter("UPPER(CLIP(DTX:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR)) AND "
                       "UPPER(CLIP(DTX:INDICE)) = UPPER(CLIP(GLO:INDICE))"),
      .order_by_code = Order("DTX:compania,DTX:indice,Dtx:Codigo"),
      .order_by_description = Order("DTX:compania,DTX:indice,DTX:descripcion")};
}

class ReferenceCatalogue : public CatalogueReport {
 public:
  explicit ReferenceCatalogue(const ReferenceTable& table) : CatalogueReport(table.catalogue), table_(table) {
    // The line keeps the address of in_group_, as do the resets of the break below, so this object
    // must stay where it is while it runs.
    line_.tallies.push_back(&in_group_);
  }

 private:
  void Init() override {
    glo.FILTRADO = table_.filter;
    // Anything but Codigo, an empty choice included, gives the order by description.
    glo.ORDEN = SameText(glo.CLASIFICA, "Codigo") ? table_.order_by_code : table_.order_by_description;
  }

  Layout BuildLayout() override {
    Layout layout = CatalogueReport::BuildLayout();
    // Takes the place of whatever breaks the base layout has; the rest of that layout is kept.
    layout.breaks = {{.key = table_.table_name,
                      .heading = {Row{Caption(table_.table_name, columns().Under(kTableCaption))}},
                      .footer = CountBand("TOTALES DE REGISTROS  >>>", in_group_),
                      .resets = {&in_group_}}};
    return layout;
  }

  const ReferenceTable table_;
  Tally in_group_;
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_RptDTS() { catalogues::ReferenceCatalogue(catalogues::SharedTable()).Run(); }

void talverin::Vorb2_RptDTX() { catalogues::ReferenceCatalogue(catalogues::CompanyTable()).Run(); }
