#pragma once

#include <string>

/// The objects that a host shares with the libraries it starts.
namespace talverin {

struct ErrorStatusClass {
  /// The window or report that is running on this thread; it heads the stop prompt.
  std::string procedure;
};

class ErrorClass {
 public:
  void SetProcedureName(std::string name) { Status().procedure = std::move(name); }
  const std::string& GetProcedureName() const { return Status().procedure; }

 private:
  static ErrorStatusClass& Status() {
    thread_local ErrorStatusClass status;
    return status;
  }
};

struct INIClass {
  /// Where the preview keeps its settings. A bare name lies in the user's configuration folder.
  std::string file_name;
};

}  // namespace talverin
