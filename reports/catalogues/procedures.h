#pragma once

namespace talverin {

extern "C" {
// Cities, accounts and third parties: the classification window, its row editor, the break builder, the report.
void Vorb2_winclaCIU();
void Vorb2_FrmQCLCIU();
void VORB2_DISRMPTOCIU();
void Vorb2_RptCIU();

void Vorb2_winclaCUE();
void Vorb2_FrmQCLCUE();
void VORB2_DISRMPTOCUE();
void Vorb2_RptCUE();

void Vorb2_winclaPRO();
void Vorb2_FrmQCLPRO();
void VORB2_DISRMPTOPRO();
void Vorb2_RptPRO();

// The reference tables: shared, and of the company.
void Vorb2_WinRptDTX();
void Vorb2_RptDTS();
void Vorb2_RptDTX();

// The range lists: periods, departments, cities and the standard chart.
void Vorb2_WinRptCPC();
void Vorb2_RptCPC();

void Vorb2_WinRptDEP();
void Vorb2_RptDEP();

void Vorb2_WinRptCIU();
void Vorb2_RptCiudades();

void Vorb2_WinRptPUC();
void Vorb2_RptPUC();
}

}  // namespace talverin
