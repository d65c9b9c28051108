#include "classification/break_builder.h"
#include "frame/accounts.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/third_party/procedures.h"

namespace talverin {
namespace {

const Listed kBuilder{BreakBuilderListing("VORB2:DISRMPTOSACPRO", "saldos por tercero")};

BreakField AccountBreakField(const QCL& row) {
  ReadAccount(sac.CUENTA);
  return {row.CAMPO, cue.NOMCUENTA};
}

}  // namespace

void VORB2_DISRMPTOSACPRO() {
  std::vector<BreakField> fields;
  for (const QCL& row : glo.QCL.Chosen()) {
    fields.push_back(SameText(row.CLASIFICA, "Cuenta") ? AccountBreakField(row) : BalanceBreakField(row));
  }
  BuildBreakExpression(fields);
}

}  // namespace talverin
