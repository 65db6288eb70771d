#pragma once

#include <string>
#include <string_view>

#include "controllers/abstract_controller.h"

namespace zarn::controllers {

/// Decides whether the runner tutorial is due: once for each login, and only for a player who has earned nothing yet.
class TutorialController : public AbstractController {
public:
    static constexpr std::string_view kPrefsTutorialKey = "IsTutorialSessionComplete_";

    using TutorialLaunchCallback = Callback<void(ErrorEnum networkStatus, bool shouldEnterTutorial)>;

    bool IsTutorialSessionComplete() const;
    void MarkTutorialSessionComplete();
    /// Calls back at once. A tutorial counts as done from the moment it has started.
    void LaunchTutorialIfNeededAfterSync(const TutorialLaunchCallback& callback, ErrorEnum syncResult = ErrorEnum::OK);

private:
    static std::string PreferenceKey();
};

}  // namespace zarn::controllers
