/*
 * Declares one tab of the bank's bar: the screen it stands for, its toggle and its notification
 * label.
 */
#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"

namespace zarn::inline engine {
class Button;
class ScrollView;
class Widget;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

// Numbering starts at 1, so CHEST is 2, CURRENCY is 3 and no screen has the value 0.
ZARN_ENUM(BankMenuScreenIndex, SPECIAL = 1, CHEST, CURRENCY);

class NotificationLabel;

/// One screen's button over the bank.
class BankMenuTabBtn final : public Component {
public:
    void Init(Callback<void(BankMenuTabBtn&)> onClick);
    void SetEnable(bool enable);
    bool IsEnable() const;

    BankMenuScreenIndex type = BankMenuScreenIndex::CURRENCY;
    Ref<Toggle> btn;
    Ref<NotificationLabel> notificationLabel;

private:
    Callback<void(BankMenuTabBtn&)> onClick_;
};

}  // namespace zarn::ui
