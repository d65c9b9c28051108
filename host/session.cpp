/*
 * Lends the books and the devices to the rest of the program before signing in, and withdraws both
 * before the members that own them are destroyed.
 */
#include "host/session.h"

#include "platform/data/drivers/books.h"
#include "platform/data/globals.h"
#include "platform/services/rights.h"

namespace talverin {

Session::Session(const std::string& address) : books_(OpenBooks(address)) {
  UseBooks(books_.get(), [address] { return BeginTransactionOn(address); });
  UseDevices(&devices_);
  qev.CNFOPCION = TALVERIN_VERSION;
  SignIn();
}

Session::~Session() {
  UseDevices(nullptr);
  UseBooks(nullptr);
}

}  // namespace talverin
