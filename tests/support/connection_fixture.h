#pragma once

#include "foundation/game_settings.h"
#include "net/connection/connection_factories.h"
#include "net/connection/connection_identity.h"
#include "net/connection/main_connection.h"
#include "protocol/command_table.h"
#include "tests/support/feedback_spy.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {

/// A guest whose key changes whenever the server refuses it.
struct GuestIdentity : Object, net::IConnectionIdentity {
    GuestIdentity() { GameRegister::Set<net::IConnectionIdentity>(*this); }

    std::string GetAppUrl() override { return "https://store.example/zarnfolk"; }
    int16_t GetTruePlatformId() override { return 11; }
    int16_t GetPlatformId() override { return 10; }
    std::string GetLogin() override { return "guest"; }
    std::string GetAuthKey() override { return authKey; }
    void RenewCredentials() override { authKey += "+"; }

    std::string authKey = "guest-key";
};

/// The connections without the floors above them.
class ConnectionFixture : public FoundationFixture {
protected:
    ConnectionFixture() { net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE); }

    static net::MainConnection& Main() { return GameRegister::Get<net::MainConnection>(); }
    void Settle() {
        ASSERT_TRUE(RunUntil([] { return Main().IsIdle(); }, 120));
    }

    GameSettings& settings = GameSettings::Current();
    FeedbackSpy shown;
    GuestIdentity identity;
};

}  // namespace zarn::test
