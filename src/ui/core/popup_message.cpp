#include "ui/core/popup_message.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

constexpr float kStartY = 170;
constexpr float kRise = 250;
constexpr float kLifeSeconds = 6;
constexpr float kSecondsPerLine = 0.75f;
/// Low on the screen, yet above the main menu's bar and play button, so that two lines stay readable.
constexpr float kBottomTextY = -0.2f * GameSettings::GUI_SCREEN_HEIGHT;

}  // namespace

View PopupMessageBehaviour::Layout() {
    return kit::Part<PopupMessageBehaviour>("Toasts", [](PopupMessageBehaviour& self) -> Views {
        self.parent = self.Node();
        return {
            kit::Group("Pool").With<ObjectPool>(kit::Title("Toast", 54).Size(940, 260).AsTemplate()).Bind(self.pool)};
    });
}

void PopupMessage::Init(PopupMessageBehaviour* behaviour) {
    msgQueue_.clear();
    if (!behaviour) return MobileLogger::logWarning("PopupMessageBehaviour provided to PopupMessage is null!");
    pool_ = behaviour->pool;
    parent_ = behaviour->parent;
}

void PopupMessage::Show(std::string msg, Color color, PopupPriority priority) {
    PopupMessageRecord record{std::move(msg), color, priority};
    if (msgQueue_.empty() && Time::RealTime() > nextMsgTime_) return Launch(record);
    const auto firstLower =
        std::ranges::find_if(msgQueue_, [=](const auto& queued) { return queued.priority < priority; });
    msgQueue_.insert(firstLower, std::move(record));
}

void PopupMessage::ShowStaticTextAtBottom(std::string msg, Color color, float duration) {
    if (pool_) TakeText(msg, color, kBottomTextY).Node().Get<PooledObject>().ReturnAfter(duration);
}

void PopupMessage::Tick(float) {
    if (msgQueue_.empty() || Time::RealTime() <= nextMsgTime_) return;
    const PopupMessageRecord head = std::move(msgQueue_.front());
    msgQueue_.pop_front();
    Launch(head);
}

void PopupMessage::Launch(const PopupMessageRecord& record) {
    if (!pool_) return;
    Text& text = TakeText(record.msg, record.color, kStartY);
    GameObject& toast = text.Node();
    Tweens::Fade(text, 0, kLifeSeconds).Unscaled();
    Tweens::LocalMove(toast, Tweens::kY, kStartY + kRise, kLifeSeconds)
        .Unscaled()
        .OnComplete({toast, [&toast] { toast.Get<PooledObject>().Return(); }});
    nextMsgTime_ = Time::RealTime() + kSecondsPerLine * text.LineCount();
}

Text& PopupMessage::TakeText(const std::string& msg, Color color, float y) {
    GameObject& toast = pool_->GetObject();
    toast.SetParent(parent_.Get(), Keep::Local);
    toast.SetLocalScale(1);
    toast.SetLocalPosition({0, y, 0});
    Text& text = toast.Get<Text>();
    text.SetText(msg);
    text.SetColor(color);
    return text;
}

}  // namespace zarn::ui
