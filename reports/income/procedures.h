#pragma once

/// The exported procedures of the income statements.
namespace talverin {

/// The name of the picker of the statements by reference, which their listings name.
inline constexpr const char* kReferencePickerName = "Vorb2:winclaPyG";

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
