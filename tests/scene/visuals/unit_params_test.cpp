/*
 * Checks that a UnitParams record survives being written to a buffer and read back, and that Set
 * and Reset respect the tie between health and its maximum.
 */
#include "scene/visuals/unit_params.h"

#include <gtest/gtest.h>

#include "net/codec/channel_buffer.h"

namespace zarn::battle {
namespace {

TEST(UnitParamsTest, ARecordCrossesTheWireInTwentyBytesAndComesBackWhole) {
    UnitParams sent;
    sent.hp.maxValue = 900;
    sent.hp.value = 250;
    sent.speed = 3.5f;
    sent.attackSpeed = 1.25f;
    // The values try both signs: 200 and 180 are above 127, so read as a signed byte 200 would
    // come back as -56, while the negative ones would turn positive if read unsigned.
    sent.attack = 200;
    sent.attackBonusPc = -15;
    sent.defence = 180;
    sent.defenceIgnored = -3;
    net::ChannelBuffer buffer(32);
    sent.Write(buffer);
    EXPECT_EQ(buffer.readableBytes(), 2 + 2 + 4 + 4 + 1 + 2 + 1 + 1);
    EXPECT_EQ(buffer.getShort(0), 250) << "the value first";
    UnitParams received;
    received.Read(buffer);
    EXPECT_EQ(received.ToString(), sent.ToString());
    EXPECT_EQ(
        received.ToString(),
        "{hp=250/900, speed=3.5, attackSpeed=1.25, attack=200, attackBonusPc=-15, defence=180, defenceIgnored=-3}");
}

TEST(UnitParamsTest, CopyingTakesTheMaximumBeforeTheValueAndResetStartsAfresh) {
    UnitParams strong;
    strong.hp.maxValue = 400;
    strong.hp.value = 350;
    UnitParams copy;
    // A new record has a maximum of 100, so if the value came first, 350 would be cut to 100.
    copy.Set(strong);
    EXPECT_EQ(copy.hp.value, 350) << "not clamped to the old maximum of 100";
    EXPECT_EQ(copy.hp.maxValue, 400);
    copy.Reset();
    EXPECT_EQ(copy.ToString(), UnitParams().ToString());
    EXPECT_EQ(copy.hp.value, 100);
    EXPECT_EQ(copy.speed, 4);
}

}  // namespace
}  // namespace zarn::battle
