#pragma once

#include <memory>
#include <string>

#include "host/toolkit.h"
#include "platform/data/database.h"

namespace talverin {

/// The books open, the user signed in and the devices at hand: all that a procedure needs but a company.
class Session {
 public:
  explicit Session(const std::string& address);
  ~Session();

 private:
  std::unique_ptr<Database> books_;
  DevicesOnDemand devices_;
};

}  // namespace talverin
