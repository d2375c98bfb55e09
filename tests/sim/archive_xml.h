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

// Well-formed XML that the property-list library reads otherwise than an XML reader does: a second
// copy of the document (or of one entry) that names `key` twice, where an XML reader sees a comment
// or a quoted value and the library sees the document.
enum class HiddenFromXml {
  kInDocumentTypeComment,      // the internal subset holds a comment with "]>" in it
  kInEntityValue,              // ... an entity declaration whose single-quoted value holds "]>"
  kBetweenQuotedInstructions,  // processing instructions whose data hold a double quote
  kBehindQuotedSystemId,       // the document type's single-quoted system identifier holds one
  kBehindQuotedAttribute,      // a single-quoted attribute value holds one
};
inline constexpr HiddenFromXml kHiddenFromXml[] = {
    HiddenFromXml::kInDocumentTypeComment, HiddenFromXml::kInEntityValue,
    HiddenFromXml::kBetweenQuotedInstructions, HiddenFromXml::kBehindQuotedSystemId,
    HiddenFromXml::kBehindQuotedAttribute};
const char* nameOf(HiddenFromXml how);
// `xml` (as asXmlPropertyList writes it) with the entry named `key` repeated where only the
// library reads it, as `how` says. Throws when `xml` has no such entry.
std::string withRepeatHidden(const std::string& xml, std::string_view key, HiddenFromXml how);

}  // namespace sim
