#include "ui/core/popup_message.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/core/message_box.h"

namespace zarn::ui {
namespace {

constexpr float kStartY = 170;
constexpr float kRise = 250;
constexpr float kLifeSeconds = 6;
constexpr float kSecondsPerLine = 0.75f;
/// Low on the screen, yet above the main menu's bar and play button, so that two lines stay readable.
constexpr float kBottomTextY = -0.2f * GameSettings::GUI_SCREEN_HEIGHT;
/// While a message box is open the toasts start this much higher, so that two lines rise clear of its title.
constexpr float kOverBoxLift = 330;
constexpr float kLiftSeconds = 0.25f;
/// The room a toast's text has, and the dark plate around the text, which keeps it readable over a busy page.
constexpr Vector2 kTextRoom{940, 260};
constexpr Vector2 kPlateMargin{56, 24};

}  // namespace

View PopupMessageBehaviour::Layout() {
    return kit::Part<PopupMessageBehaviour>("Toasts", [](PopupMessageBehaviour& self) -> Views {
        self.parent = self.Node();
        return {
            kit::Group("Rising").Bind(self.rising),
            kit::Group("Pool")
                .With<ObjectPool>(kit::Shape("Toast", BoxStyle{.radius = 44, .color = palette::kInk.WithAlpha(0.86f)})
                                      .Add({kit::Title("Text", 54).Size(kTextRoom.x, kTextRoom.y)})
                                      .Size(kTextRoom.x, kTextRoom.y)
                                      .AsTemplate())
                .Bind(self.pool)};
    });
}

void PopupMessage::Init(PopupMessageBehaviour* behaviour) {
    msgQueue_.clear();
    if (!behaviour) return MobileLogger::logWarning("PopupMessageBehaviour provided to PopupMessage is null!");
    pool_ = behaviour->pool;
    parent_ = behaviour->parent;
    rising_ = behaviour->rising;
    liftedOverBox_ = false;
}

void PopupMessage::Show(std::string msg, Color color, PopupPriority priority) {
    // A failure is often named both by the connection and by the window that waited for it.
    if (msg == lastMsg_ && Time::RealTime() < lastMsgGoneTime_) return;
    if (std::ranges::any_of(msgQueue_, [&msg](const PopupMessageRecord& queued) { return queued.msg == msg; })) return;
    PopupMessageRecord record{std::move(msg), color, priority};
    if (msgQueue_.empty() && Time::RealTime() > nextMsgTime_) return Launch(record);
    const auto firstLower =
        std::ranges::find_if(msgQueue_, [=](const auto& queued) { return queued.priority < priority; });
    msgQueue_.insert(firstLower, std::move(record));
}

void PopupMessage::ShowStaticTextAtBottom(std::string msg, Color color, float duration) {
    if (pool_) TakeText(msg, color, *parent_, kBottomTextY).Node().Parent()->Get<PooledObject>().ReturnAfter(duration);
}

void PopupMessage::Clear() {
    msgQueue_.clear();
    lastMsg_.clear();
    nextMsgTime_ = -1;
    if (!pool_) return;
    for (GameObject* holder : {parent_.Get(), rising_.Get()}) {
        for (GameObject* toast : holder->Children()) {
            if (!toast->Find<PooledObject>()) continue;
            Tweens::Kill(*toast);
            Tweens::Kill(toast->Get<Image>());
            Tweens::Kill(toast->FindChild("Text")->Get<Text>());
        }
    }
    pool_->ReturnAll();
}

void PopupMessage::Tick(float) {
    KeepClearOfMessageBox();
    if (msgQueue_.empty() || Time::RealTime() <= nextMsgTime_) return;
    const PopupMessageRecord head = std::move(msgQueue_.front());
    msgQueue_.pop_front();
    Launch(head);
}

void PopupMessage::Launch(const PopupMessageRecord& record) {
    if (!pool_) return;
    Text& text = TakeText(record.msg, record.color, *rising_, kStartY);
    GameObject& toast = *text.Node().Parent();
    Tweens::Fade(text, 0, kLifeSeconds).Unscaled();
    Tweens::Fade(toast.Get<Image>(), 0, kLifeSeconds).Unscaled();
    Tweens::LocalMove(toast, Tweens::kY, kStartY + kRise, kLifeSeconds)
        .Unscaled()
        .OnComplete({toast, [&toast] { toast.Get<PooledObject>().Return(); }});
    nextMsgTime_ = Time::RealTime() + kSecondsPerLine * text.LineCount();
    lastMsg_ = record.msg;
    lastMsgGoneTime_ = Time::RealTime() + kLifeSeconds;
}

Text& PopupMessage::TakeText(const std::string& msg, Color color, GameObject& parent, float y) {
    GameObject& toast = pool_->GetObject();
    toast.SetParent(&parent, Keep::Local);
    toast.SetLocalScale(1);
    toast.SetLocalPosition({0, y, 0});
    Text& text = toast.FindChild("Text")->Get<Text>();
    text.SetText(msg);
    text.SetColor(color);
    // The plate hugs the text as it is laid out, however many lines it takes.
    toast.Get<Image>().SetAlpha(1);
    toast.Get<Widget>().SetSize(text.Layout().size + 2.f * kPlateMargin);
    return text;
}

void PopupMessage::KeepClearOfMessageBox() {
    // A toast told of a failure just before the failure's box opened would otherwise rise across the box's title.
    const MessageBox* box = GameRegister::Find<MessageBox>();
    const bool lift = box && box->IsShowed();
    if (!rising_ || lift == liftedOverBox_) return;
    liftedOverBox_ = lift;
    Tweens::LocalMove(*rising_, Tweens::kY, lift ? kOverBoxLift : 0, kLiftSeconds).Unscaled();
}

}  // namespace zarn::ui
