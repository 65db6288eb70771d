#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace zarn::inline engine {
class Image;
class Text;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::services {

/// Covers the game for a few seconds in place of a real advertisement. Its button or the back key closes it early.
class AdScreen final : public Component {
public:
    static constexpr float kSeconds = 3;

    /// `onClosed` learns whether it was watched to the end.
    static AdScreen& Open(const std::string& captionTerm, Callback<void(bool)> onClosed);

    void SetPaused(bool paused) { paused_ = paused; }

private:
    void Build(Widget& root, const std::string& captionTerm);
    void Update() override;
    void ShowProgress();
    void Close();

    Callback<void(bool)> onClosed_;
    Ref<Image> ring_;
    Ref<Text> countdown_;
    float elapsed_ = 0;
    bool paused_ = false;
};

}  // namespace zarn::services
