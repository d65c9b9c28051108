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
    if (field && field->describe_group) breaking.push_back({row.CAMPO, field->describe_group()});
  }
  BuildBreakExpression(breaking);
}

}  // namespace

void VORB2_DISRMPTOCIU() { BuildCatalogueBreak(CityFields()); }
void VORB2_DISRMPTOCUE() { BuildCatalogueBreak(AccountFields()); }
void VORB2_DISRMPTOPRO() { BuildCatalogueBreak(ThirdPartyFields()); }

}  // namespace talverin::catalogues
