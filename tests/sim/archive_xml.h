// Keyed archive files as XML property lists, and XML files damaged as a flipped bit could damage
// them: what a person or another program may leave where a backup or the configuration should be.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sim {

// The property list `binary` (a keyed archive this program wrote) as XML, as the property-list
// library writes it; empty when `binary` is no property list.
std::string asXmlPropertyList(std::span<const std::uint8_t> binary);

// `xml` with the first entry named `key` (its key and its value) written twice, one after the
// other. Throws when `xml` has no such entry.
std::string withEntryRepeated(const std::string& xml, std::string_view key);

}  // namespace sim
