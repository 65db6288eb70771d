#pragma once

#include "config/resources/payment_resource.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "ui/shop/bank_cells.h"

namespace zarn::ui {

class View;

class CommonRewardCell;

/// One item of the starter offer, with a glint behind it: an item's count on a plate of the offer's colour, and the
/// portrait of the hero that a reward is for.
class OfferCellBehaviour final : public Component {
public:
    static View Layout();

    /// False, with the cell hidden, for a reward that the game does not know.
    bool Init(const config::PaymentResource::RewardParam& param, Color backColour);
    void ToggleEffects(bool enable);
    /// Together with its effects.
    void Hide();

    Ref<Image> heroIcon;
    Ref<CommonRewardCell> commonRewardCell;
    Ref<Text> ValueText;
    Ref<Image> ValueBack;
    std::vector<Ref<GameObject>> Effects;
};

}  // namespace zarn::ui
