#pragma once

/// The exported procedures of the balances.
namespace talverin {

extern "C" {
void Vorb2_WinRptSACP();
void Vorb2_RptSACP();
}

}  // namespace talverin
