#pragma once

#include <string>

#include "controllers/abstract_controller.h"

namespace zarn::controllers {

/// Decides whether the runner tutorial is due: once for each login, and only for a player who has earned nothing yet.
class TutorialController : public AbstractController {
public:
    using TutorialLaunchCallback = Callback<void(ErrorEnum networkStatus, bool shouldEnterTutorial)>;

    bool IsTutorialSessionComplete() const;
    void MarkTutorialSessionComplete();
    /// Calls back at once. A tutorial counts as done from the moment it has started.
    void LaunchTutorialIfNeededAfterSync(const TutorialLaunchCallback& callback, ErrorEnum syncResult = ErrorEnum::OK);

private:
    static std::string PreferenceKey();
};

}  // namespace zarn::controllers
