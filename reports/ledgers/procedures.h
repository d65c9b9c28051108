#pragma once

/// The exported procedures of the subsidiary ledgers.
namespace talverin {

/// The name of the general ledger's window, whose statement one of its reports runs.
inline constexpr const char* kGeneralLedgerWindowName = "Vorb2:WinRptAuxGen";

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kGeneralLedgerName = "Vorb2:RptAuxGen";
inline constexpr const char* kAccumulatedLedgerName = "Vorb2:RptAuxAcum";
inline constexpr const char* kPeriodLedgerName = "Vorb2:RptAux2";

extern "C" {
void Vorb2_WinRptAuxAcum();
void Vorb2_RptAuxAcum();
void Vorb2_RptAuxCOPY();

void Vorb2_WinRptAuxGen();
void Vorb2_RptAuxGen();
void Vorb2_RptAuxGenCOPY();

void Vorb2_WinRptAux();
void Vorb2_RptAux2();
void Vorb2_RptAux();
}

}  // namespace talverin
