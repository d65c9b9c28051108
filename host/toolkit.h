#pragma once

#include <memory>

#include "platform/desktop/desktop.h"
#include "platform/runtime/devices.h"

/// The desktop and the outputs need some sixty system libraries, which take longer to load than a trial balance
/// takes to print. So they are a shared library of their own, loaded when something first needs it.
namespace talverin {

std::unique_ptr<Desktop> OpenDesktop();

/// The system's devices. Printing to "Texto" loads nothing.
class DevicesOnDemand : public Devices {
 public:
  std::vector<std::string> Printers() override { return Loaded().Printers(); }
  void Print(const PageSpool& pages, const PrintJob& job) override;
  void DrawMetafiles(const PageSpool& pages, const ByteSink& take_image) override {
    Loaded().DrawMetafiles(pages, take_image);
  }
  std::string Mail(const Letter& letter) override { return Loaded().Mail(letter); }
  std::string Export(const ExportTable& table, const std::string& format, const std::string& name) override {
    return Loaded().Export(table, format, name);
  }

 private:
  Devices& Loaded();

  std::unique_ptr<Devices> loaded_;
};

}  // namespace talverin
