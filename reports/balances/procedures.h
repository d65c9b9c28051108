#pragma once

/// The exported procedures of the balances.
namespace talverin {

/// The names of the windows whose statements the balance sheets run.
inline constexpr const char* kBalanceSheetWindowName = "Vorb2:WinRptBalance";
inline constexpr const char* kBalanceSheetRowsWindowName = "Vorb2:WinRptB";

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
