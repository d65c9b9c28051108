#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "platform/runtime/page_spool.h"
#include "tests/support/books.h"

namespace talverin::test {

/// Books of two sales to one customer, and the words that print their detailed trial balance.
Books SalesBooks();
inline const std::string kSalesBalance =
    "Vorb2:WinRptSACP --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:TIP_INF=Detallado --set GLO:NVL=5 ";

Mark TextAt(int top, int width, TextStyle style = {});

/// A PNG file whose upper half is red and whose lower half is transparent.
std::string MakeLogo(const Folder& folder);

/// The lines that a script of this folder prints. It must end well.
Lines RunScript(const std::string& words, const Folder& folder);

/// A script of this folder that prints the port it listens on, and serves while this object lives.
class Server {
 public:
  Server(const std::string& words, const Folder& folder);
  Server(const Server&) = delete;
  ~Server();

  const std::string& address() const { return address_; }

 private:
  std::FILE* input_;
  std::string address_;
};

/// What the Failure that the action ends in says; empty when it ends well.
std::string FailureOf(const std::function<void()>& action);

}  // namespace talverin::test
