#pragma once

/// The exported procedures of the subsidiary ledgers.
namespace talverin {

/// The name of the general ledger's window, whose statement one of its reports runs.
inline constexpr const char* kGeneralLedgerWindowName = "Vorb2:WinRptAuxGen";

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
