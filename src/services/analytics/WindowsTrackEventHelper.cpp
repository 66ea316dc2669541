/*
 * Looks up a network interface's hardware address and keeps it, so later calls skip the search
 * once one is found.
 */
#include "services/analytics/WindowsTrackEventHelper.h"

#include "platform/Device.h"

namespace tuppo {

std::string WindowsTrackEventHelper::GetMacAddress() {
    if (!physicalAddress.empty()) return physicalAddress;
    for (const NetworkInterface& each : Device::Get().NetworkInterfaces()) {
        if (each.description == "en0") return physicalAddress = each.physicalAddress;
        // Keeps the first address as a fallback while the loop goes on looking for "en0".
        if (physicalAddress.empty()) physicalAddress = each.physicalAddress;
    }
    return physicalAddress;
}

}  // namespace tuppo
