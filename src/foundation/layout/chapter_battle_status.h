#pragma once

namespace zarn::inline foundation {

/// Whether a chapter's fight is going on, which the layout must not disturb.
class IChapterBattleStatus {
public:
    virtual ~IChapterBattleStatus() = default;
    virtual bool IsInChapterBattle() const = 0;
};

}  // namespace zarn::inline foundation
