#pragma once

/// The exported procedures of the balances.
namespace talverin {

/// The names of the windows whose statements the balance sheets run.
inline constexpr const char* kBalanceSheetWindowName = "Vorb2:WinRptBalance";
inline constexpr const char* kBalanceSheetRowsWindowName = "Vorb2:WinRptB";

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kTrialBalanceName = "Vorb2:RptSACP";
inline constexpr const char* kLedgerAndBalancesName = "Vorb2:RptSACM";
inline constexpr const char* kBalanceSheetName = "Vorb2:RptBalance";
inline constexpr const char* kBalanceSheetRowsName = "Vorb2:RptB";

extern "C" {
void Vorb2_WinRptSACP();
void Vorb2_RptSACP();
void Vorb2_WinRptMAYOR();
void Vorb2_RptSACM();
void Vorb2_RptSACM_COPIA();
void Vorb2_WinRptBalance();
void Vorb2_RptBalance();
void Vorb2_WinRptB();
void Vorb2_RptB();
}

}  // namespace talverin
