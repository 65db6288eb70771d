/*
 * Passes the parts of the server's offers push on as events and stores nothing. A window that
 * subscribes after a push has to wait for the next one, so `Init` and the subscriptions must come
 * before the check-in.
 */
#include "controllers/offers_controller.h"

#include "foundation/game_settings.h"

namespace zarn::controllers {

void OffersController::Init() {
    connection_.Listen<protocol::OffersNotification>({this, [this](const protocol::OffersNotification& pushed) {
                                                          // Read again with each push, so a changed setting
                                                          // counts from the next one.
                                                          if (GameSettings::Current().OfferButtonInMapMenu) {
                                                              PopupOffersReceived.Emit(pushed.specialOffers);
                                                          }
                                                          SpecialOffersReceived.Emit(pushed.specialOffers);
                                                          StarterOfferReceived.Emit(pushed.actualStarterOffer);
                                                          FirstPaymentOfferReceived.Emit(pushed.firsPaymentRewardOffer);
                                                      }});
}

}  // namespace zarn::controllers
