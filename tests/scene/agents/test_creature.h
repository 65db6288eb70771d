/*
 * Test doubles for creatures: one keeps damage notices as plain strings, the other counts damage
 * sounds and disposals and reports its weapon as never active.
 */
#pragma once

#include <string>
#include <vector>

#include "scene/agents/creature_behaviour.h"

namespace zarn::battle {

/// What would rise over the creatures, as "text colour".
class NotifierSpy final : public Object, public IDamageNotifier {
public:
    void Show(const GameObject&, std::string_view text, TextColor color) override {
        // Green is the one colour spelled out; any other leaves the bare text.
        shown.push_back(std::string(text) + (color == TextColor::Green ? " green" : ""));
    }
    std::vector<std::string> shown;
};

class TestCreatureBehaviour final : public CreatureBehaviour {
public:
    using CreatureBehaviour::CreatureBehaviour;
    bool IsWeaponActive() const override { return false; }
    int sounds = 0;
    int disposals = 0;

private:
    void PlayTakeDamageSound(const DamageInstance&) override { ++sounds; }
    void OnDisposed() override {
        ++disposals;
        // The base still does its own disposal; the counter merely comes first.
        CreatureBehaviour::OnDisposed();
    }
};

}  // namespace zarn::battle
