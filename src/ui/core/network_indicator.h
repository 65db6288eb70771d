#pragma once

#include "engine/core/component.h"

namespace zarn::ui {

class View;

/// A blinking sign that appears while the connection is poor or lost.
class NetworkIndicator final : public Component {
public:
    enum class Status { NORMAL, PERIODIC_PROBLEM, NETWORK_ERROR };

    static View Layout();
    static Status StatusOf(bool reachable, double connectQuality);

    Ref<GameObject> background;
    Ref<GameObject> redIcon;
    Ref<GameObject> yellowIcon;

private:
    void OnStarted() override;
    void Display(Status status);
};

}  // namespace zarn::ui
