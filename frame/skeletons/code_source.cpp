#include "frame/skeletons/code_source.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/services/lookups.h"

namespace talverin {
namespace {

template <class Row>
CodeSource OfCompany(Row& record, std::string& code, void (*lookup)()) {
  return {record, code, lookup, [&record] { record.COMPANIA = glo.CIAUSR; }};
}

}  // namespace

void CodeSource::Prime(const std::string& value) const {
  record.Clear();
  if (prime_rest_of_key) prime_rest_of_key();
  code.Set(value);
}

CodeSource CodeSource::Direct() && {
  direct = true;
  return std::move(*this);
}

CodeSource Accounts() { return OfCompany(cue, cue.CUENTA, PLIXC::SLCCUE); }
CodeSource PostingAccounts() { return OfCompany(cue, cue.CUENTA, PLIXC::SLCCUEDET); }
CodeSource Levels() { return {nvl, nvl.NIVEL, PLIX0::SLCNVL}; }
CodeSource ThirdParties() { return {pro, pro.IDTERCERO, PLIX1::SLCPRO}; }
CodeSource ThirdPartyClasses() { return {cla, cla.CLASE, PLIX1::BRWCLA}; }
CodeSource VoucherTypes() { return OfCompany(cbt, cbt.COMPROBANTE, PLIXC::SLCCBT); }
CodeSource VoucherTypesOfRange() { return OfCompany(cbt, cbt.COMPROBANTE, PLIXC::SLCCBTS); }
CodeSource Budgets() { return OfCompany(pggr, pggr.PRESUPUESTO, DWEN0::SLCPGGR); }
CodeSource Cities() { return {ciu, ciu.CIUDAD, PLIX0::BRWCIU}; }
CodeSource Departments() { return {dep, dep.DPTO, PLIX0::BRWDEP}; }
CodeSource StandardAccounts() { return {puc, puc.CUENTA, PLIX0::BRWPUC}; }

CodeSource ReferenceCodes(const std::string& reference_table, bool per_company) {
  if (!per_company) {
    return {dts, dts.CODIGO, PLIX0::SLCDTS, [reference_table] { glo.INDICE = dts.INDICE = reference_table; }};
  }
  return {dtx, dtx.CODIGO, PLIX0::SLCDTX, [reference_table] {
            glo.INDICE = dtx.INDICE = reference_table;
            dtx.COMPANIA = glo.CIAUSR;
          }};
}

}  // namespace talverin
