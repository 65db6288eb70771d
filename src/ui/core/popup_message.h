#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "foundation/timing/tick_engine.h"
#include "net/connection/player_feedback.h"
#include "ui/core/message_color.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class View;

enum class PopupPriority { Low = 1, High };

/// Where toasts appear.
class PopupMessageBehaviour final : public Component {
public:
    static View Layout();

    Ref<ObjectPool> pool;
    Ref<GameObject> parent;
    /// Holds the rising toasts, and lifts them clear of a message box while one is open.
    Ref<GameObject> rising;
};

/// Toasts: short texts that rise and fade on real time, queued so that they never overlap, and above any message box.
class PopupMessage : public Object, public ITickable, public net::IToasts {
public:
    void Init(PopupMessageBehaviour* behaviour);

    /// A text that is already waiting, or that the last toast still shows, is not told twice.
    void Show(std::string msg, Color color = MessageColor::White, PopupPriority priority = PopupPriority::Low);
    /// Stands still for `duration` seconds of game time, outside the queue.
    void ShowStaticTextAtBottom(std::string msg, Color color, float duration);
    /// Takes down every toast on screen and drops the waiting ones: they speak of a screen that has gone.
    void Clear();

    void Tick(float deltaTime) override;
    void ShowBadNews(const std::string& text) override { Show(text, MessageColor::Red); }
    void ShowGoodNews(const std::string& text) override { Show(text, MessageColor::Green); }

private:
    struct PopupMessageRecord {
        std::string msg;
        Color color;
        PopupPriority priority;
    };

    void Launch(const PopupMessageRecord& record);
    Text& TakeText(const std::string& msg, Color color, GameObject& parent, float y);
    void KeepClearOfMessageBox();

    Ref<ObjectPool> pool_;
    Ref<GameObject> parent_;
    Ref<GameObject> rising_;
    bool liftedOverBox_ = false;
    double nextMsgTime_ = -1;
    std::string lastMsg_;
    double lastMsgGoneTime_ = -1;
    std::deque<PopupMessageRecord> msgQueue_;  // Highest priority first.
};

}  // namespace zarn::ui
