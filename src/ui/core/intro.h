#pragma once

#include <string>

#include "engine/core/component.h"

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

class IntroBehaviour final : public Component {
public:
    static View Layout();

    Ref<Image> progressbar;
    Ref<Text> loadingText;

private:
    /// While the server cannot be reached the splash says that it waits for it, rather than that it loads.
    void Update() override;

    bool waitingForServer_ = false;
};

/// The splash that covers the menus until the server has answered. It does nothing until start-up binds it.
class Intro : public Object {
public:
    void Show();
    void Hide();
    void HideIfShown();
    void SetText(std::string newText, bool localize);

    Ref<IntroBehaviour> intro;
};

}  // namespace zarn::ui
