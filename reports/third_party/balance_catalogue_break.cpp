/*
 * Turns the chosen classifications into the break expression for the balance row now in sac, in
 * the order of the list. The caller must load that row first; if the account is among the choices,
 * its record is read again into cue.
 */
#include "classification/break_builder.h"
#include "frame/accounts.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kBuilder{BreakBuilderListing("VORB2:DISRMPTOSACPRO", "saldos por tercero")};

BreakField AccountBreakField(const QCL& row) {
  ReadAccount(sac.CUENTA);
  return {row.CAMPO, cue.NOMCUENTA};
}

}  // namespace

}  // namespace talverin::third_party

void talverin::VORB2_DISRMPTOSACPRO() {
  std::vector<BreakField> fields;
  for (const QCL& row : glo.QCL.Chosen()) {
    fields.push_back(SameText(row.CLASIFICA, "Cuenta") ? third_party::AccountBreakField(row)
                                                       : BalanceBreakField(row));
  }
  BuildBreakExpression(fields);
}
