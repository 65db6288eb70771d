#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace zarn::controllers {

/// Of two popups that want to appear by themselves at the same moment, shows one. An entry waits for a partner.
class ConcurrentPopupCollisionController : public Object {
public:
    static constexpr std::string_view GROUP_STARTUP = "groupStartup";

    /// The higher priority is asked first. If it is not ready and has a `delayCheck`, the pair is decided so many
    /// seconds later.
    void PutPopup(std::string_view group, int priority, Action showMethod, Callback<bool()> checkMethod,
                  int delayCheck);

private:
    struct PopupData {
        int id;
        std::string group;
        int priority;
        Action showMethod;
        Callback<bool()> checkMethod;
        int delayCheck;
    };

    void TryShowPopup(const PopupData& first, const PopupData& second);
    Routine ShowOneOfPopups(PopupData first, PopupData second);
    void RemovePopups(const PopupData& first, const PopupData& second);

    std::vector<PopupData> popups_;
    int lastId_ = 0;
};

}  // namespace zarn::controllers
