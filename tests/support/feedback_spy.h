#pragma once

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "foundation/game_register.h"
#include "net/connection/player_feedback.h"

namespace zarn::test {

/// Stands where the window framework would, and records what the player is shown.
struct FeedbackSpy : Object, net::ILoadingIndicator, net::IToasts, net::IDialogs {
    struct Dialog {
        std::string text;
        Action confirm;
        Action cancel;
    };

    FeedbackSpy() {
        GameRegister::Set<net::ILoadingIndicator>(*this);
        GameRegister::Set<net::IToasts>(*this);
        GameRegister::Set<net::IDialogs>(*this);
    }

    bool Visible() const override { return loading; }
    void Show() override { loading = true; }
    void Hide() override { loading = false; }
    void ShowBadNews(const std::string& text) override {
        if (toastsBreak) throw Error("The toast broke");
        toasts.push_back(text);
    }
    void ShowGoodNews(const std::string& text) override { toasts.push_back(text); }
    void Inform(const std::string&, const std::string& text, Dismissal) override { dialogs.push_back({text}); }
    void Demand(const std::string&, const std::string& text, const std::string&, Action onPress) override {
        dialogs.push_back({text, onPress});
    }
    void Ask(const std::string&, const std::string& text, const std::string&, Action onConfirm,
             Action onCancel) override {
        dialogs.push_back({text, onConfirm, onCancel});
    }

    bool loading = false;
    bool toastsBreak = false;
    std::vector<std::string> toasts;
    std::vector<Dialog> dialogs;
};

}  // namespace zarn::test
