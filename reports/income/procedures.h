#pragma once

/// The exported procedures of the income statements.
namespace talverin {

/// The name of the picker of the statements by reference, which their listings name.
inline constexpr const char* kReferencePickerName = "Vorb2:winclaPyG";

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kDetailedStatementName = "Vorb2:RptPYG";
inline constexpr const char* kComparativeStatementName = "Vorb2:RptPYGc";
inline constexpr const char* kSummaryStatementName = "Vorb2:RptPYGR";
inline constexpr const char* kStatutoryStatementName = "Vorb2:RptPYGRc";
inline constexpr const char* kAccumulatedStatementName = "Vorb2:RptPYGacum";
inline constexpr const char* kComparativeAccumulatedStatementName = "Vorb2:RptPYGacumc";
inline constexpr const char* kReferenceStatementName = "Vorb2:RptPyGRefMES";
inline constexpr const char* kComparativeReferenceStatementName = "Vorb2:RptPyGRefMESc";
inline constexpr const char* kReferenceRowEditorName = "Vorb2:FrmQCLPyG";

extern "C" {
void Vorb2_WinPyG();
void Vorb2_RptPYG();
void Vorb2_RptPYGc();
void Vorb2_RptPYGR();
void Vorb2_RptPYGRc();
void Vorb2_RptPYG_COPY();

void Vorb2_WinPyGacum();
void Vorb2_RptPYGacum();
void Vorb2_RptPYGacumc();

void Vorb2_WinRptSlcPyG();
void Vorb2_RptPyGRefMES();
void Vorb2_RptPyGRefMESc();
void Vorb2_winclaPyG();
void Vorb2_FrmQCLPyG();
void VORB2_DISRMPTOPYG();
}

}  // namespace talverin
