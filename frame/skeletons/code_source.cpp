/*
 * Describes, for each kind of code, the record to search, its code field and the lookup that lists
 * it. Prime readies the shared record for a fetch or a lookup, so it has to run before either.
 */
#include "frame/skeletons/code_source.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/runtime/text.h"
#include "platform/services/lookups.h"

namespace talverin {
namespace {

// For tables whose key also holds the company. The company is read each time the record is primed,
// not when the source is built.
template <class Row>
CodeSource OfCompany(Row& record, std::string& code, void (*lookup)()) {
  return {record, code, lookup, [&record] { record.COMPANIA = glo.CIAUSR; }};
}

}  // namespace

void CodeSource::Prime(const std::string& value) const {
  // Clearing comes first, or it would wipe the key parts set below.
  record.Clear();
  if (prime_rest_of_key) prime_rest_of_key();
  // With a width of 2, "05001" is looked for as "05"; a width of 0 takes the whole value.
  code.Set(code_width > 0 ? Left(value, code_width) : value);
}

// Works on a temporary, as in Accounts().Direct(), and moves it out.
CodeSource CodeSource::Direct() && {
  direct = true;
  return std::move(*this);
}

CodeSource Accounts() { return OfCompany(cue, cue.CUENTA, PLIXC::SLCCUE); }
CodeSource PostingAccounts() { return OfCompany(cue, cue.CUENTA, PLIXC::SLCCUEDET); }
CodeSource Levels() { return {nvl, nvl.NIVEL, PLIX0::SLCNVL}; }
CodeSource ThirdParties() { return {pro, pro.IDTERCERO, PLIX1::SLCPRO}; }
CodeSource ThirdPartyClasses() {
  return {.record = cla, .code = cla.CLASE, .lookup = PLIX1::BRWCLA, .code_width = 10};
}
CodeSource VoucherTypes() { return OfCompany(cbt, cbt.COMPROBANTE, PLIXC::SLCCBT); }
CodeSource VoucherTypesOfRange() { return OfCompany(cbt, cbt.COMPROBANTE, PLIXC::SLCCBTS); }
CodeSource Budgets() { return OfCompany(pggr, pggr.PRESUPUESTO, DWEN0::SLCPGGR); }
CodeSource Cities() { return {.record = ciu, .code = ciu.CIUDAD, .lookup = PLIX0::BRWCIU, .code_width = 5}; }
CodeSource Departments() { return {.record = dep, .code = dep.DPTO, .lookup = PLIX0::BRWDEP, .code_width = 2}; }
CodeSource StandardAccounts() { return {puc, puc.CUENTA, PLIX0::BRWPUC}; }

CodeSource ReferenceCodes(const std::string& reference_table, bool per_company) {
  if (!per_company) {
    // The table name is captured by value because Prime runs after this function has returned.
    // Priming also sets glo.INDICE, not just the record.
    return {dts, dts.CODIGO, PLIX0::SLCDTS, [reference_table] { glo.INDICE = dts.INDICE = reference_table; }};
  }
  return {dtx, dtx.CODIGO, PLIX0::SLCDTX, [reference_table] {
            glo.INDICE = dtx.INDICE = reference_table;
            dtx.COMPANIA = glo.CIAUSR;
          }};
}

}  // namespace talverin
