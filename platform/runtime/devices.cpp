/*
 * Holds the one pointer through which the program reaches the devices that its host lends and
 * still owns.
 */
#include "platform/runtime/devices.h"

namespace talverin {
namespace {

Devices* devices_in_use = nullptr;

}  // namespace

void UseDevices(Devices* lent) { devices_in_use = lent; }

Devices& devices() { return *devices_in_use; }

}  // namespace talverin
