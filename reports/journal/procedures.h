#pragma once

#include <string>

/// The exported procedures of the journals, the voucher listings and the deferred items.
namespace talverin {

/// The range of documents that the voucher window hands to its reports.
struct DTO {
  bool PORDOCTO = false;  ///< Without it, the bounds mean nothing.
  std::string DOCTO_D, DOCTO_H;
};

/// The names of the procedures that other listings name.
inline constexpr const char* kMovementPickerName = "Vorb2:winclaMCH";
inline constexpr const char* kVoucherWindowName = "Vorb2:WinRptMCHCBT";
inline constexpr const char* kJournalBookWindowName = "Vorb2:WinRptLibroDiario";

/// The names of the reports and dialogs that a window or a picker opens, which its listing names too.
inline constexpr const char* kClassifiedMovementsName = "Vorb2:RptMCH";
inline constexpr const char* kDeferredPostingsName = "Vorb2:RptDfrMCP";
inline constexpr const char* kDeferredPickerName = "Vorb2:SlcDFRcont";
inline constexpr const char* kMovementsByVoucherTypeName = "Vorb2:RptMCHCBT";
inline constexpr const char* kMovementsByDocumentName = "Vorb2:RptMCHCBTn";
inline constexpr const char* kConsecutivePickerName = "Vorb2:SlcCBTN";
inline constexpr const char* kJournalName = "Vorb2:RptDiario";
inline constexpr const char* kJournalBookName = "Vorb2:RptLibroDiario";
inline constexpr const char* kMovementRowEditorName = "Vorb2:FrmQCLMCH";

extern "C" {
void Vorb2_winclaMCH();
void Vorb2_FrmQCLMCH();

void Vorb2_WinRptDiario();
void Vorb2_RptDiario();

void Vorb2_WinRptMCH();
void Vorb2_RptMCH();

void Vorb2_WinRptMCHCBT();
void Vorb2_SlcCBTN();
void Vorb2_RptMCHCBT(const DTO& dto);
void Vorb2_RptMCHCBTn(const DTO& dto);
void Vorb2_RptMCHCBT_COPY();

void Vorb2_WinRptLibroDiario();
void Vorb2_RptLibroDiario();

void Vorb2_WinSlcContDFR();
void Vorb2_SlcDFRcont();
void Vorb2_RptDfrMCP();
}

}  // namespace talverin
