/*
 * Builds the break expression for the city, account and third-party catalogues from the
 * classification rows the user chose. The three entry points differ only in their table of fields.
 * They take no arguments and work on the current record, so they must be called after it is read.
 */
#include "classification/break_builder.h"
#include "platform/data/globals.h"
#include "reports/catalogues/classification_fields.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kBuilders[] = {Listed{BreakBuilderListing("VORB2:DISRMPTOCIU", "ciudades")},
                            Listed{BreakBuilderListing("VORB2:DISRMPTOCUE", "cuentas")},
                            Listed{BreakBuilderListing("VORB2:DISRMPTOPRO", "terceros")}};

void BuildCatalogueBreak(const ClassificationFields& fields) {
  std::vector<BreakField> breaking;
  for (const QCL& row : glo.QCL.Chosen()) {
    const ClassificationField* field = FindByLabel(fields, row.CLASIFICA);
    // Rows whose label is unknown, or whose field has no describe_group, do not break the report.
    // A function that returns no description still counts: its field breaks without one.
    if (field && field->describe_group) breaking.push_back({row.CAMPO, field->describe_group()});
  }
  BuildBreakExpression(breaking);
}

}  // namespace

}  // namespace talverin::catalogues

void talverin::VORB2_DISRMPTOCIU() { catalogues::BuildCatalogueBreak(catalogues::CityFields()); }

void talverin::VORB2_DISRMPTOCUE() { catalogues::BuildCatalogueBreak(catalogues::AccountFields()); }

void talverin::VORB2_DISRMPTOPRO() { catalogues::BuildCatalogueBreak(catalogues::ThirdPartyFields()); }
