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
    /// Once the tutorial's race is on the screen; until then it stays due, at every start.
    void MarkTutorialSessionComplete();
    /// Calls back at once, and leaves the tutorial due.
    void LaunchTutorialIfNeededAfterSync(const TutorialLaunchCallback& callback, ErrorEnum syncResult = ErrorEnum::OK);

private:
    static std::string PreferenceKey();
};

}  // namespace zarn::controllers
