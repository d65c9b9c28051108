#pragma once

#include <string>

#include "platform/runtime/window_manager.h"

namespace talverin {

/// What every window and report does about being a procedure: its name, its request, its rights and its help.
/// It is the running procedure for as long as this object lives.
class ProcedureFrame {
 public:
  /// Takes the request from GLOBALREQUEST, and clears it and GLOBALRESPONSE.
  explicit ProcedureFrame(std::string name);
  ProcedureFrame(const ProcedureFrame&) = delete;
  ProcedureFrame& operator=(const ProcedureFrame&) = delete;
  ~ProcedureFrame();

  bool CheckProcedureRights() const;
  void ApplyControlSecurity(Control& control) const;
  void ShowProcedureHelp() const;

  const std::string& name() const { return name_; }
  Request request() const { return request_; }

 private:
  std::string name_;
  std::string caller_;
  Request request_;
};

}  // namespace talverin
