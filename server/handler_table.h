#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "server/call.h"

namespace zarn::server {

/// How the server treats one class of request.
struct Handler {
    /// A blank answer; null for a request that has none.
    std::function<net::CommandPtr()> newAnswer;
    std::function<void(Call&, const net::BasicCommand& request, net::BasicCommand* answer)> handle;
    /// Adds the player's state to an answer, and to a refusal too.
    std::function<void(const Call&, net::BasicCommand& answer)> describe;
};

class HandlerTable {
public:
    /// `handle` fills the answer or throws `Refusal`. Give `describe` when the client applies even a refusal's fields.
    template <class Request, class Answer, class Described = Answer>
    void On(void (*handle)(Call&, const Request&, Answer&), void (*describe)(const Call&, Described&) = nullptr) {
        handlers_[typeid(Request)] = {.newAnswer = [] { return std::make_shared<Answer>(); },
                                      .handle =
                                          [=](Call& call, const net::BasicCommand& request, net::BasicCommand* answer) {
                                              handle(call, static_cast<const Request&>(request),
                                                     static_cast<Answer&>(*answer));
                                          },
                                      .describe =
                                          [=](const Call& call, net::BasicCommand& answer) {
                                              if (describe) describe(call, static_cast<Answer&>(answer));
                                          }};
    }

    /// For a request that has no answer.
    template <class Request>
    void On(void (*handle)(Call&, const Request&)) {
        handlers_[typeid(Request)] = {
            .newAnswer = [] { return nullptr; },
            .handle = [=](Call& call, const net::BasicCommand& request,
                          net::BasicCommand*) { handle(call, static_cast<const Request&>(request)); }};
    }

    const Handler* Find(const net::BasicCommand& request) const {
        const auto found = handlers_.find(typeid(request));
        return found == handlers_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::type_index, Handler> handlers_;
};

}  // namespace zarn::server
