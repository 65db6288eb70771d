#pragma once

#include "controllers/abstract_controller.h"

namespace zarn::protocol {
struct HandshakeNotification;
}

namespace zarn::controllers {

/// Applies and stores the settings that the server pushes.
class HandshakeController : public AbstractController {
public:
    /// Once, before the initial check-in.
    void Init();
    void HandleNotification(const protocol::HandshakeNotification& handshake);
};

}  // namespace zarn::controllers
