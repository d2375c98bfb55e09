// The product-name table: model id -> display name and internal name.
//
// Product names are the same in every UI language. The internal name names the settings backup
// archive and is matched, case-sensitively, against the model field of the server's lists.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ui_text {

struct ProductName {
  int modelId;
  std::string_view display;
  std::string_view internal;  // empty: the internal name is the display name
};

// The internal name when `forInternal` is set, else the display name; nullopt when the id is not
// in the table. The id is compared whole (not reduced to 16 bits).
std::optional<std::string_view> vexa_product_name_for_internal(int modelId, bool forInternal);
// The display name.
std::optional<std::string_view> vexa_product_name(int modelId);

// Every row, ordered by model id.
std::span<const ProductName> productNameTable();

}  // namespace ui_text
