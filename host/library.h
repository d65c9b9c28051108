#pragma once

#include <string>

#include "host/menu/launcher.h"
#include "platform/runtime/application_objects.h"
#include "platform/runtime/procedure.h"

namespace talverin {

/// libvorb2.so, loaded and started for as long as this object lives. Its procedures are then in Procedures().
class Library {
 public:
  Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  /// Answers the procedure's result; empty for those that have none.
  std::string Call(const Procedure& procedure, const Procedure::Arguments& arguments = {}) const;
  Caller AsCaller() const { return std::bind_front(&Library::Call, this); }

 private:
  void* Symbol(const std::string& procedure) const;

  void* handle_;
  ErrorClass errors_;
  INIClass settings_{"talverin.ini"};
};

}  // namespace talverin
