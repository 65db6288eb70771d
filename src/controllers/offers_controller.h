#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "protocol/features/offers.h"

namespace zarn::controllers {

/// Hands each part of the pushed offers to the window that shows it. They come with the initial check-in, so windows
/// subscribe when they are made.
class OffersController : public AbstractController {
public:
    void Init();

    // In the order they are raised.
    /// For the offers popup; only while `GameSettings::OfferButtonInMapMenu` is on.
    Event<const std::optional<protocol::SpecialOffersStructure>&> PopupOffersReceived;
    /// These two are for the bank.
    Event<const std::optional<protocol::SpecialOffersStructure>&> SpecialOffersReceived;
    Event<const std::optional<protocol::OfferStructure>&> StarterOfferReceived;
    Event<const std::optional<protocol::OfferStructure>&> FirstPaymentOfferReceived;
};

}  // namespace zarn::controllers
