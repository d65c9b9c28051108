#pragma once

#include "platform/data/table.h"

/// For each table of tables.def, a record type (`SAC`) and the buffer that reads leave their rows in (`sac`).
namespace talverin {

#define TABLE(Name, buffer) \
  struct Name;              \
  extern Name buffer;       \
  struct Name {             \
    static const Table& table();
#define TEXT(name, width) std::string name;
#define AMOUNT(name) Amount name;
#define DATE(name) Date name;
#define INTEGER(name) int name = 0;
#define REAL(name) double name = 0;
#define KEY(name, parts)
#define INDEX(name, parts)
#define CARRYING(columns)
#define SUMMING(columns)
#define ONLY_WHERE_CARRIED
#define ORDER_OF_POSTING
#define END_TABLE \
  }               \
  ;
#include "platform/data/tables.def"

/// A second buffer on the chart of accounts, to read one account while another is in hand.
extern CUE a_cue;

}  // namespace talverin
