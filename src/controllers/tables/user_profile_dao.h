#pragma once

#include <memory>

#include "controllers/tables/abstract_dao.h"
#include "protocol/profile/user_profile_structure.h"

namespace zarn::model {
class UserProfile;
}

namespace zarn::controllers {

extern template class AbstractDao<EmptyHeader, protocol::UserProfileStructure>;

/// Keeps the registry's profile on disk, beside the record that the server last sent.
class UserProfileDao final : public AbstractDao<EmptyHeader, protocol::UserProfileStructure> {
public:
    UserProfileDao() : AbstractDao("profile.db") {}

    /// A new player's profile. This is the registry's factory for `UserProfile`.
    static std::unique_ptr<model::UserProfile> CreateProfile();

    /// Restores the profile from its row.
    void Load() override;
    /// Writes the profile as it is now.
    void Persist() override;
    /// Makes the profile a new player's again.
    void Wipe(bool persist) override;

    /// Replaces the profile with the server's. Local energy is kept without `syncEnergy`.
    void OnSync(protocol::UserProfileStructure profileSync, bool syncEnergy);
    const protocol::UserProfileStructure& LastSyncStruct();
    /// Counts energy that an answer of the server gave or took into its record, which the next check-in reports: so
    /// the server can tell the energy of an answer that never arrived, and keep it. Written with the profile's next
    /// save.
    void OnServerEnergy(int change);

private:
    void DoWipe(bool persist, bool wipeProfile);
};

}  // namespace zarn::controllers
