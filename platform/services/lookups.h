#pragma once

/// The lookup libraries. The caller sets GLOBALREQUEST and primes the table's record; see RunLookup. Only the
/// rows of the user's company are shown.
namespace talverin {

namespace PLIX0 {
void SLCCPCG();  ///< Periods, `cpc`.
void SLCNVL();   ///< Levels, `nvl`.
void SLCDTS();   ///< Shared codes of the reference table GLO:INDICE, `dts`.
void SLCDTX();   ///< The company's codes of that table, `dtx`.
void BRWCIU();   ///< Cities, `ciu`.
void BRWDEP();   ///< Departments, `dep`.
void BRWPUC();   ///< The standard chart, `puc`.
}  // namespace PLIX0

namespace PLIX1 {
void SLCPRO();  ///< Third parties, `pro`.
void BRWCLA();  ///< Their classes, `cla`.
}  // namespace PLIX1

namespace PLIXC {
void SLCCUE();     ///< Accounts, `cue`.
void SLCCUEDET();  ///< Posting accounts, `cue`.
void SLCCBT();     ///< Voucher types, `cbt`.
void SLCCBTS();    ///< The same, for one end of a range.
void SLCCBTN();    ///< The numbers issued for the voucher type and year primed in `cbtn`.
void SLCCUGH();    ///< The accounts of each grouping of the annexes, `cugh`.
}  // namespace PLIXC

namespace DWEN0 {
void SLCPGGR();  ///< Budgets, `pggr`.
}  // namespace DWEN0

}  // namespace talverin
