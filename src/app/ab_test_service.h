#pragma once

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "app/ab_test.h"

namespace zarn::protocol {
struct HandshakeNotification;
}

namespace zarn::app {

/// Runs our own A/B tests: enrols a new player in one qualified test, or in none, and switches the tests' settings
/// when the server moves the player to another group.
class ABTestService final : public Component {
public:
    /// After the local tables are loaded.
    void Init();
    /// After a check-in has stored the server's profile.
    void OnSync();
    void OnHandshake(const protocol::HandshakeNotification& /*notification*/) {}

    bool Exists(const std::optional<config::ABTestGroup>& group) const;
    ABTest* GetABTest(std::string_view name) const;

private:
    void EnrollToTest();
    bool Qualifies(const ABTest& test) const;
    void BroadcastEvent(ABEvent event, const std::optional<config::ABTestGroup>& eventArg);
    static void Prepare(config::ABTestResource& row);

    std::vector<std::unique_ptr<ABTest>> abTests_;
    std::map<std::string, ABTest*, std::less<>> abTestDict_;
    std::mt19937_64 random_;  // Seeded by `Init`.
    std::optional<config::ABTestGroup> enrollGroup_;
};

}  // namespace zarn::app
