/*
 * Creates the desktop and the devices through maker functions looked up by name in a library that
 * is loaded on first need.
 */
#include "host/toolkit.h"

#include "host/shared_object.h"
#include "platform/output/plain/text_printer.h"

namespace talverin {
namespace {

// Never unloaded: Qt does not allow it.
template <class Made>
std::unique_ptr<Made> MakeInToolkit(const char* maker) {
  static void* const toolkit = LoadBesideProgram("libtalverin-toolkit.so");
  // The cast is unchecked, so the maker's name must match Made; the object it returns belongs to
  // the caller.
  return std::unique_ptr<Made>(reinterpret_cast<Made* (*)()>(FindSymbol(toolkit, maker))());
}

}  // namespace

std::unique_ptr<Desktop> OpenDesktop() { return MakeInToolkit<Desktop>("NewDesktop"); }

void DevicesOnDemand::Print(const PageSpool& pages, const PrintJob& job) {
  job.printer == kTextPrinter ? PrintText(pages, job) : Loaded().Print(pages, job);
}

Devices& DevicesOnDemand::Loaded() {
  if (!loaded_) loaded_ = MakeInToolkit<Devices>("NewSystemDevices");
  return *loaded_;
}

}  // namespace talverin
