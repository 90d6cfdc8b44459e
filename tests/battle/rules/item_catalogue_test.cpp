// Every row of the item catalogue against the shop as it is written out by hand.
#include "battle/rules/item_catalogue.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "battle/catalogue_rows.h"

namespace pelmira {
namespace {

TEST(ItemCatalogue, EveryRowHoldsItsKeyNameDescriptionAndPrice) {
  for (std::size_t n = 0; n < kCatalogueRows.size(); ++n) {
    const CatalogueRow& row = kCatalogueRows[n];
    EXPECT_EQ(itemKey(static_cast<int>(n)), row.key) << "item " << n;
    EXPECT_STREQ(item_name[n], row.name) << "item " << n;
    EXPECT_STREQ(item_desc[n], row.desc) << "item " << n;
    EXPECT_EQ(item_price[n], row.price) << "item " << n;
  }
}

}  // namespace
}  // namespace pelmira
