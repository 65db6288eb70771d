/*
 * Stores one service slot per type and builds a service when it is first asked for. Obtain returns
 * a living instance or runs a factory through the table, while Lookup never constructs a service.
 * Slots only point at instances; shared ownership sits in a separate list whose order decides the
 * order of destruction.
 */
#include "foundation/game_register.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace zarn::inline foundation {

class GameRegister::Table final : public System {
public:
    struct Slot {
        Service service;
        std::function<Service()> factory;
        bool underConstruction = false;
    };

    ~Table() override { Shutdown(); }

    /// The reference stays valid while constructors add further slots.
    Slot& operator[](const std::type_info& type) { return slots_[type]; }

    // Storage moves to `owned_` once the factory has returned, so services that a constructor
    // asked for are already listed ahead of it. Replacing a slot leaves the old instance in the
    // list, and references to it stay valid until shutdown.
    void Fill(Slot& slot, Service service) {
        if (service.storage) owned_.push_back(std::move(service.storage));
        slot.service = std::move(service);
    }

    void Construct(Slot& slot, const std::function<Service()>& factory) {
        slot.underConstruction = true;
        try {
            Fill(slot, factory());
        } catch (...) {
            // Without this reset, a later request would be mistaken for a circular one instead of
            // trying again.
            slot.underConstruction = false;
            throw;
        }
        slot.underConstruction = false;
    }

    void Shutdown() override {
        while (!owned_.empty()) {
            // Released at the end of each pass, after the slots pointing at it are emptied, so its
            // destructor cannot look itself up. Popping from the back ends dependants before what
            // they depend on.
            const std::shared_ptr<void> newest = std::move(owned_.back());
            owned_.pop_back();
            for (auto& [type, slot] : slots_) {
                if (slot.service.instance == newest.get()) slot.service = {};
            }
        }
    }

private:
    std::unordered_map<std::type_index, Slot> slots_;
    std::vector<std::shared_ptr<void>> owned_;
};

void* GameRegister::Obtain(const std::type_info& type, Service (*defaultFactory)()) {
    Table& table = Engine::Get<Table>();
    Table::Slot& slot = table[type];
    if (slot.service.life.IsAlive()) return slot.service.instance;
    // If A's constructor asks for B and B's asks for A, the second request for A arrives here with
    // the flag still set.
    if (slot.underConstruction) throw Error(TypeName(type) + " is needed by its own construction");

    // A copy, since a factory may replace itself.
    const std::function<Service()> factory = slot.factory ? slot.factory : defaultFactory;
    if (factory) table.Construct(slot, factory);
    // Reached with no living instance when there was no factory, or when it returned a null
    // pointer.
    if (!slot.service.life.IsAlive()) throw Error(TypeName(type) + " is not registered");
    Console::Log(TypeName(type) + " singleton instance created..");
    return slot.service.instance;
}

void* GameRegister::Lookup(const std::type_info& type) {
    Table* table = Engine::Find<Table>();
    if (!table) return nullptr;
    // Indexing adds an empty slot for a type not seen before.
    const Service& service = (*table)[type].service;
    return service.life.IsAlive() ? service.instance : nullptr;
}

void GameRegister::Store(const std::type_info& type, Service service) {
    Table& table = Engine::Get<Table>();
    table.Fill(table[type], std::move(service));
}

// A living service is left alone; the factory is used at the next construction.
void GameRegister::StoreFactory(const std::type_info& type, std::function<Service()> factory) {
    Engine::Get<Table>()[type].factory = std::move(factory);
}

}  // namespace zarn::inline foundation
