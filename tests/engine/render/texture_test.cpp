/*
 * Checks that a texture's pixel store grows with the rows written and that writes which do not fit
 * are refused.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zarn {
namespace {

constexpr size_t kBytesPerPixel = 4;

TEST(Texture, KeepsOnlyTheRowsUpToTheHighestThatWasSet) {
    Texture page(256, 256);
    EXPECT_TRUE(page.Pixels().empty());

    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    page.SetPixels(10, 3, 2, 2, red);
    const size_t row = 256 * kBytesPerPixel;
    // Rows 3 and 4 were written, so rows 0 to 4 are kept.
    ASSERT_EQ(page.Pixels().size(), 5 * row);
    EXPECT_EQ(page.Pixels()[4 * row + 11 * kBytesPerPixel], 255);
    EXPECT_EQ(page.Pixels()[4 * row + 12 * kBytesPerPixel + 3], 0);

    const std::vector<uint8_t> blue = {0, 0, 255, 255};
    page.SetPixels(0, 0, 1, 1, blue);
    // Writing a lower row neither shrinks the store nor clears what is above.
    ASSERT_EQ(page.Pixels().size(), 5 * row);
    EXPECT_EQ(page.Pixels()[2], 255);
    EXPECT_EQ(page.Pixels()[3 * row + 10 * kBytesPerPixel], 255);

    // Columns 255 and 256 would pass the right edge; below, 16 bytes are given for a pixel of 4.
    EXPECT_THROW(page.SetPixels(255, 0, 2, 1, std::vector<uint8_t>(2 * kBytesPerPixel)), Error);
    EXPECT_THROW(page.SetPixels(0, 0, 1, 1, red), Error);
}

}  // namespace
}  // namespace zarn
