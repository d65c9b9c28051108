#pragma once

/// The exported procedures of the balances by third party.
namespace talverin {

/// The name of the window of the balance catalogue, which its report's listing names.
inline constexpr const char* kBalanceCatalogueWindowName = "Vorb2:winclaSACPRO";

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kBalanceCatalogueName = "Vorb2:RptSACPRO";
inline constexpr const char* kBalancesOverRangeName = "Vorb2:RptProSAC";
inline constexpr const char* kBalanceCatalogueRowEditorName = "Vorb2:FrmQCLSACPRO";

extern "C" {
void Vorb2_WinSACPRO();
void Vorb2_RptProSAC();
void Vorb2_RptSacProH_COPY();

void Vorb2_winclaSACPRO();
void Vorb2_FrmQCLSACPRO();
void VORB2_DISRMPTOSACPRO();
void Vorb2_RptSACPRO();

/// The type is "1" for receivables, "2" for payables, "3" for income and "4" for expenses.
void Vorb5_RptSacProH(const char* grouping, const char* annex_type);
}

}  // namespace talverin
