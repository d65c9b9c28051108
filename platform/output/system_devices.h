#pragma once

#include "platform/runtime/devices.h"

namespace talverin {

/// The machine's real printers, files and mail.
class SystemDevices : public Devices {
 public:
  std::vector<std::string> Printers() override;
  void Print(const PageSpool& pages, const PrintJob& job) override;
  void DrawMetafiles(const PageSpool& pages, const ByteSink& take_image) override;
  std::string Mail(const Letter& letter) override;
  std::string Export(const ExportTable& table, const std::string& format, const std::string& name) override;
};

/// For the host, which finds it by name. The caller owns the answer.
extern "C" Devices* NewSystemDevices();

/// ".xlsx" for "EXCEL".
std::string ExportEnding(const std::string& format);

}  // namespace talverin
