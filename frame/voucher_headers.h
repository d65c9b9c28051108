#pragma once

#include <string>
#include <vector>

namespace talverin {

/// What the listings print of the voucher headers of one period, read in one pass. A listing that prints about
/// as many lines as there are headers gets each line's from here instead of joining each line to its header,
/// which was a quarter of what a ledger's movement statement cost, or reading each header whole and remembering
/// it. The listings that use it walk their periods one after the other, so that only the period in hand is
/// held, however many the books have.
class VoucherHeaders {
 public:
  struct Printed {
    std::string DOCUMENTO, REFERENCIA1;
  };

  /// Whether the listing of that many balance rows will look up about as many headers as one pass reads.
  static bool WorthReading(int balance_rows);

  /// Those of the company's headers of the period, unless they are in hand already.
  void ReadPeriod(const std::string& company, const std::string& year, const std::string& month);

  /// Those of the header, empty if the company has none of that number, until the next search. A header of
  /// another period than its line's is sought by itself.
  const Printed& Of(const std::string& voucher) const;

 private:
  struct Header {
    std::string MCPCNS;
    Printed printed;
  };

  std::string company_, year_, month_;
  bool has_period_ = false;
  /// By number. A ledger's lines ask for the headers of a few weeks at a time, which lie together here: on
  /// large books a hash table, whose every search lands on a page of its own, took longer than the database.
  std::vector<Header> headers_;
  mutable Printed sought_;  ///< The last one sought by itself.
};

}  // namespace talverin
