/*
 * Checks the product name table and its lookups by id. It checks the row count, the count of
 * distinct strings, and the first and last ids. It checks that every row is found, along with
 * named rows and ids that must give no name. With true, vexa_product_name_for_internal returns the
 * internal name, falling back to the display name when a row has none.
 */
#include "text/product_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ui_text {
namespace {

TEST(ProductNames, TableCounts) {
  const auto table = productNameTable();
  EXPECT_EQ(table.size(), 194u);
  // Display and internal strings share one set, so 271 counts distinct texts across both columns,
  // not rows.
  std::set<std::string_view> strings;
  int internalNames = 0;
  for (const ProductName& row : table) {
    EXPECT_FALSE(row.display.empty()) << std::hex << row.modelId;
    strings.insert(row.display);
    // An empty internal string means the row has no internal name, and it is not counted.
    if (!row.internal.empty()) {
      ++internalNames;
      strings.insert(row.internal);
    }
  }
  EXPECT_EQ(internalNames, 106);
  EXPECT_EQ(strings.size(), 271u);
  EXPECT_EQ(table.front().modelId, 0x2010);
  EXPECT_EQ(table.back().modelId, 0x6803);
}

TEST(ProductNames, EveryRowIsFoundWithBothFlags) {
  for (const ProductName& row : productNameTable()) {
    EXPECT_EQ(vexa_product_name(row.modelId), row.display);
    EXPECT_EQ(vexa_product_name_for_internal(row.modelId, false), row.display);
    // Rows without an internal name must give their display name here.
    EXPECT_EQ(vexa_product_name_for_internal(row.modelId, true),
              row.internal.empty() ? row.display : row.internal);
  }
}

TEST(ProductNames, NamedRows) {
  struct Case {
    int id;
    const char* display;
    const char* internal;
  };
  // Several ids share a display name but differ in their internal name, such as 0x3132 and 0x3210.
  const Case cases[] = {
      {0x2010, "DASK.ULMO", "DASK-ULMO"},
      {0x3010, "Bluetooth Audio Pack", "VANDREK"},
      {0x3132, "OSKELT", "OSKELT"},
      {0x3210, "OSKELT", "OSKELTV2"},
      {0x4D05, "KADDUM", "KADDUM"},
      {0x4D06, "KADDUM", "QCCKADDUM"},
      {0x4D10, "WEXUL", "WEXUL"},
      {0x4D30, "WEXUL", "WEXUL"},
      {0x4D40, "WEXUL", "WEXUL"},
      {0x6010, "DRELLIK", "DRELLIK"},
      {0x6803, "PONTREL EVO", "AIROHAPONTRELEVO"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vexa_product_name_for_internal(c.id, false), c.display) << std::hex << c.id;
    EXPECT_EQ(vexa_product_name_for_internal(c.id, true), c.internal) << std::hex << c.id;
  }
}

TEST(ProductNames, UnknownIdsGiveNothing) {
  // The id is compared whole: no masking to 16 bits.
  for (int id : {0, 0x2000, 0x200F, 0x4D00, 0x6011, 0x6013, 0x6035, 0x6804, 0xFFFF, 0x14D10, -1,
                 0x10000 + 0x2010}) {
    EXPECT_EQ(vexa_product_name_for_internal(id, false), std::nullopt) << std::hex << id;
    EXPECT_EQ(vexa_product_name_for_internal(id, true), std::nullopt) << std::hex << id;
  }
  // Every odd id from 0x6011 to 0x6035 must also give nothing from vexa_product_name.
  for (int id = 0x6011; id < 0x6036; id += 2) EXPECT_EQ(vexa_product_name(id), std::nullopt);
}

}  // namespace
}  // namespace ui_text
