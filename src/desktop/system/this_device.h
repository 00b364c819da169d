// Finds out about the machine the game runs on.
#pragma once

#include "platform/device.h"
#include "platform/preferences.h"

namespace corvanta {

/// The device's identifier is drawn at the first start and kept in the preferences: it tells nothing of the machine.
DeviceInfo DescribeThisDevice(Preferences& preferences);

/// 32 hexadecimal digits that no other call, here or elsewhere, will give.
std::string MakeUniqueId();

} // namespace corvanta
