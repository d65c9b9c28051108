/*
 * Prints the third parties, as one line each or, in the detailed form, as a block with address and
 * bank. ThirdPartyList describes the columns, the text file and the progress display to the base
 * class. ThirdPartiesCatalogue swaps in a taller band for the detailed form and reads the city
 * before each line.
 */
#include "platform/data/fetch.h"
#include "reports/catalogues/catalogue_report.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kReport = ListReport(kThirdPartiesCatalogueName, "Catalogo de Terceros",
                                  "Los terceros con su NIT, su representante y su ciudad. El detallado muestra "
                                  "además su dirección, sus teléfonos y su banco.",
                                  "Vorb2:winclaPRO");

// Shared with AddressBlock, which starts its lines one gap past this width; change it here and
// both move together.
constexpr int kCodeWidth = 900;

Catalogue ThirdPartyList() {
  return {.procedure = kReport.name(),
          .frame_line = "#REPORT,AT(271,1260,7917,8604),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,,7896,740)",
          .rows = View(pro),
          .columns = {{"TERCERO", pro.IDTERCERO, "s20", kCodeWidth},
                      {"NIT", pro.NIT, "s14", 750},
                      {"RAZON SOCIAL", pro.RAZONSOCIAL, "s60"},
                      {"REPRESENTANTE", pro.R_LEGAL, "s30", 1650},
                      {"CIUDAD", ciu.NOMBRE, "s23", 1200}},
          .text_line = {pro.IDTERCERO, pro.RAZONSOCIAL, pro.NIT, pro.R_LEGAL, ciu.NOMBRE, "DIRECCION",
                        "TELEFONOS", "FAX", "CLASE", pro.DIRECCION, pro.TELEFONOS, pro.FAX, pro.CLASE, "BANCO",
                        "CUENTA", pro.BANCO, pro.CUENTA},
          .progress_item = pro.RAZONSOCIAL,
          .progress_title = "Generando Reporte...",
          .break_builder = VORB2_DISRMPTOPRO};
}

// Gives four rows, captions and values for the address and then for the bank. Both column sets use
// the same indent and first width, so TELEFONOS and CUENTA start at the same place.
Band AddressBlock() {
  constexpr int kIndent = kCodeWidth + Span::kGap, kAddressWidth = 2000;
  const Columns address(kIndent, {{"DIRECCION", pro.DIRECCION, "s30", kAddressWidth},
                                  {"TELEFONOS", pro.TELEFONOS, "s35"},
                                  {"FAX", pro.FAX, "s10", 1650},
                                  {"CLASE", pro.CLASE, "s2", 1200}});
  const Columns bank(kIndent, {{"BANCO", pro.BANCO, "s20", kAddressWidth}, {"CUENTA", pro.CUENTA, "s20"}});
  return {address.MinorCaptions(), address.Values(), bank.MinorCaptions(), bank.Values().RuleBelow()};
}

class ThirdPartiesCatalogue : public CatalogueReport {
 public:
  ThirdPartiesCatalogue() : CatalogueReport(ThirdPartyList()) {}

 private:
  // One band with the line that it belongs to, so that no page starts with somebody's address.
  void Init() override {
    if (!IsDetailed()) return;
    line_.rows = {columns().Values().Bold()};
    // The loop binds to a member of the temporary band, which keeps the whole band alive until the
    // loop ends, so its rows can be moved out. The band then has five rows.
    for (Row& row : AddressBlock().rows) line_.rows.push_back(std::move(row));
  }

  void PrintCatalogueLine() override {
    // The city column shows ciu.NOMBRE, so the record for this third party's city has to be read
    // before the line prints.
    Read(ciu, {pro.CIUDAD});
    Print(line_);
  }
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_RptPRO() { catalogues::ThirdPartiesCatalogue().Run(); }
