/*
 * Pairs popups by group and shows at most one of a pair. The first entry of a group is just
 * stored; the second one starts the decision, which asks the higher priority first and may put the
 * answer off in a routine. Once a pair is decided, both entries leave the list.
 */
#include "controllers/popup_collision_controller.h"

#include "engine/core/format.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::controllers {

namespace {

void Log(std::string_view line) {
    MobileLogger::log("ConcurrentPopupCollisionController" + std::string(line));
}

}  // namespace

void ConcurrentPopupCollisionController::PutPopup(std::string_view group, int priority, Action showMethod,
                                                  Callback<bool()> checkMethod, int delayCheck) {
    Log(Format(".PutPopup: {0} {1} {2} {3} {4}", group, priority, static_cast<bool>(showMethod),
               static_cast<bool>(checkMethod), delayCheck));
    // The search runs before the new entry is added, or the entry would find itself as its
    // partner.
    const auto partner = std::ranges::find(popups_, group, &PopupData::group);
    const bool hasPair = partner != popups_.end();
    Log(Format(".PutPopup: hasPair {0}", hasPair));
    // Entries are told apart by a number of their own, since two callbacks can't be compared.
    const PopupData entry{++lastId_, std::string(group), priority, std::move(showMethod), std::move(checkMethod),
                          delayCheck};
    std::optional<PopupData> waiting;
    // A copy is taken because `push_back` may move the list's elements and leave `partner`
    // dangling.
    if (hasPair) waiting = *partner;
    popups_.push_back(entry);
    if (!waiting) return;
    if (waiting->priority == priority) {
        MobileLogger::logWarning("ConcurrentPopupCollisionController.PutPopup: match priority popups! for group " +
                                 std::string(group));
    }
    // On equal priorities the one that waited goes first: with 5 waiting, a new 5 is asked second
    // and a new 7 first.
    if (priority > waiting->priority) {
        TryShowPopup(entry, *waiting);
    } else {
        TryShowPopup(*waiting, entry);
    }
}

void ConcurrentPopupCollisionController::TryShowPopup(const PopupData& first, const PopupData& second) {
    if (first.checkMethod()) {
        Log(".TryShowPopup: show first");
        first.showMethod();
        // Both references point to copies held by `PutPopup`, so erasing the list's entries leaves
        // them valid.
        RemovePopups(first, second);
    } else if (first.delayCheck > 0) {
        Log(Format(".TryShowPopup: first delayCheck {0}", first.delayCheck));
        StartRoutine(this, ShowOneOfPopups(first, second));
    } else if (second.checkMethod()) {
        Log(".TryShowPopup: show second");
        second.showMethod();
        RemovePopups(first, second);
    }
}

// The popups are taken by value, since the routine goes on after `PutPopup` has returned and its
// local copies are gone.
Routine ConcurrentPopupCollisionController::ShowOneOfPopups(PopupData first, PopupData second) {
    co_await Seconds(static_cast<float>(first.delayCheck));
    if (first.checkMethod()) {
        Log(".ShowOneOfPopups: show first");
        first.showMethod();
    } else if (second.checkMethod()) {
        Log(".ShowOneOfPopups: show second");
        second.showMethod();
    }
    // Runs even when neither popup was ready, so a delayed pair gets just this one decision.
    RemovePopups(first, second);
}

void ConcurrentPopupCollisionController::RemovePopups(const PopupData& first, const PopupData& second) {
    const auto remove = [this](const PopupData& popup) {
        // An entry that has already left the list is no error; it is reported as not removed.
        const auto found = std::ranges::find(popups_, popup.id, &PopupData::id);
        if (found == popups_.end()) return false;
        popups_.erase(found);
        return true;
    };
    const bool removedFirst = remove(first);
    const bool removedSecond = remove(second);
    Log(Format(".RemovePopups: remFirst = {0}, remSecond = {1}", removedFirst ? "True" : "False",
               removedSecond ? "True" : "False"));
}

}  // namespace zarn::controllers
