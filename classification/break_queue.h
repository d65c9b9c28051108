#pragma once

#include <map>
#include <string>

/// The exported break builders of balances and movements, and the queue that they share.
namespace talverin {

struct BreakQueueRow {
  std::string INDICE;  ///< The reference table that describes its codes.
  std::string CAMPO;
  bool IND_CIA = false;
  std::string DESDE, HASTA;
  std::string CAMPORP;  ///< The column that a balance row breaks on.
};

/// By label, and so in the order of the labels, not of the priorities.
extern std::map<std::string, BreakQueueRow> QUI;

extern "C" {
/// For the balance row in `sac`, over the chosen rows of GLO:QCL.
void VORB2_DISRMPTO();

/// The same, and also over the dimensions that the row's account carries.
void VORB2_DISRMPTOCOPY();

/// For the movement line in `mch`, over QUI as one of the other two left it.
void VORB2_DISRMPTOMCH();

/// `CHGTBL("mch", "SAC.UBICACION")` is "MCH.UBICACION". The text lasts until the next call.
const char* CHGTBL(const char* table, const char* column);
}

}  // namespace talverin
