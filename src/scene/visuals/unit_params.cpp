/*
 * Resets, copies and prints a unit's numbers, and passes them through a byte buffer. Nothing in
 * the buffer names the fields, so `Write` and `Read` must agree on their order and widths.
 */
#include "scene/visuals/unit_params.h"

#include "engine/core/format.h"
#include "net/codec/channel_buffer.h"

namespace zarn::battle {
namespace {

constexpr int kFullHp = 100;
constexpr float kSpeed = 4;

}  // namespace

void UnitParams::Reset() {
    hp.Reset(kFullHp, 0);
    speed = kSpeed;
    attackSpeed = 1;
    attack = 0;
    attackBonusPc = 0;
    defence = 0;
    defenceIgnored = 0;
}

void UnitParams::Set(const UnitParams& other) {
    hp.maxValue = other.hp.maxValue;
    hp.value = other.hp.value;
    speed = other.speed;
    attackSpeed = other.attackSpeed;
    attack = other.attack;
    attackBonusPc = other.attackBonusPc;
    defence = other.defence;
    defenceIgnored = other.defenceIgnored;
}

// The casts limit what survives the trip: hit points must fit a signed 16-bit number, attack and
// defence 0 to 255, and ignored defence -128 to 127. An attack of 300 would be read back as 44.
void UnitParams::Write(net::ChannelBuffer& buffer) const {
    buffer.write(static_cast<int16_t>(hp.value));
    buffer.write(static_cast<int16_t>(hp.maxValue));
    buffer.write(speed);
    buffer.write(attackSpeed);
    buffer.write(static_cast<uint8_t>(attack));
    buffer.write(attackBonusPc);
    buffer.write(static_cast<uint8_t>(defence));
    buffer.write(static_cast<int8_t>(defenceIgnored));
}

void UnitParams::Read(net::ChannelBuffer& buffer) {
    // The value is sent before the maximum but has to be assigned after it, so both are read
    // first. With an old maximum of 100, an incoming 150 of 200 would otherwise be clamped to 100.
    const int value = buffer.readShort();
    const int maximum = buffer.readShort();
    hp.maxValue = maximum;
    hp.value = value;
    speed = buffer.readFloat();
    attackSpeed = buffer.readFloat();
    attack = buffer.readUnsignedByte();
    attackBonusPc = buffer.readShort();
    defence = buffer.readUnsignedByte();
    defenceIgnored = buffer.readByte();
}

std::string UnitParams::ToString() const {
    return Format(
        "{{hp={0}/{1}, speed={2}, attackSpeed={3}, attack={4}, attackBonusPc={5}, defence={6}, "
        "defenceIgnored={7}}}",
        hp.value, hp.maxValue, speed, attackSpeed, attack, attackBonusPc, defence, defenceIgnored);
}

}  // namespace zarn::battle
