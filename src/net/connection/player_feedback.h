#pragma once

#include <string>

#include "engine/core/callback.h"

// How the connections and the controllers speak to the player. The window framework implements these.

namespace zarn::net {

/// The spinner that blocks the screen while the player waits for the server. One `Hide` undoes any number of `Show`s.
class ILoadingIndicator {
public:
    virtual ~ILoadingIndicator() = default;

    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Floating messages of low priority. Texts are already translated.
class IToasts {
public:
    virtual ~IToasts() = default;

    /// In red.
    virtual void ShowBadNews(const std::string& text) = 0;
    /// In green.
    virtual void ShowGoodNews(const std::string& text) = 0;
};

/// Message boxes. Texts are already translated.
class IDialogs {
public:
    enum class Dismissal { AnyTap, ButtonOnly };

    virtual ~IDialogs() = default;

    /// With the usual single button.
    virtual void Inform(const std::string& title, const std::string& text, Dismissal dismissal) = 0;
    /// With a single button of its own, and no other way out.
    virtual void Demand(const std::string& title, const std::string& text, const std::string& button,
                        Action onPress) = 0;
    /// With a confirming button of its own and the usual cancel button. A tap outside does not close it.
    virtual void Ask(const std::string& title, const std::string& text, const std::string& confirmButton,
                     Action onConfirm, Action onCancel) = 0;
};

}  // namespace zarn::net
