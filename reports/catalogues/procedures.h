#pragma once

namespace talverin {

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kPeriodsCatalogueName = "Vorb2:RptCPC";
inline constexpr const char* kSharedTablesCatalogueName = "Vorb2:RptDTS";
inline constexpr const char* kCompanyTablesCatalogueName = "Vorb2:RptDTX";
inline constexpr const char* kDepartmentsCatalogueName = "Vorb2:RptDEP";
inline constexpr const char* kCityListName = "Vorb2:RptCiudades";
inline constexpr const char* kStandardChartName = "Vorb2:RptPUC";
inline constexpr const char* kCitiesCatalogueName = "Vorb2:RptCIU";
inline constexpr const char* kAccountsCatalogueName = "Vorb2:RptCUE";
inline constexpr const char* kThirdPartiesCatalogueName = "Vorb2:RptPRO";
inline constexpr const char* kCityRowEditorName = "Vorb2:FrmQCLCIU";
inline constexpr const char* kAccountRowEditorName = "Vorb2:FrmQCLCUE";
inline constexpr const char* kThirdPartyRowEditorName = "Vorb2:FrmQCLPRO";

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
