#include "framework/message/MessageBus.h"

#include <algorithm>
#include <memory>

namespace frw::message {
namespace {

std::unique_ptr<manager> instance;

}  // namespace

void manager::initialize() { instance = std::make_unique<manager>(); }

void manager::finalize() { instance.reset(); }

manager* manager::getInstance() { return instance.get(); }

void manager::registerListener(const std::string& name, listener* added) {
    if (added) listenersByName.emplace(name, added);
}

void manager::unRegisterListener(const std::string& name) { remove(listenersByName.find(name)); }

void manager::unRegisterListener(listener* removed) { remove(firstNameOf(removed)); }

void manager::sendMessage(const std::string& name, unsigned id, const parameters* params) {
    const auto entry = listenersByName.find(name);
    if (entry == listenersByName.end()) return;
    (dispatching ? pending : queue).push_back({entry->second, params ? *params : parameters{}, id});
}

void manager::onUpdate(float) {
    if (dispatching) return;
    dispatching = true;
    while (!queue.empty()) {
        Message message = std::move(queue.front());
        queue.pop_front();
        message.target->onMessage(message.id, &message.params);
        if (queue.empty()) queue.swap(pending);
    }
    dispatching = false;
}

void manager::clear() {
    queue.clear();
    listenersByName.clear();
}

manager::Registry::iterator manager::firstNameOf(const listener* wanted) {
    return std::ranges::find(listenersByName, wanted, &Registry::value_type::second);
}

void manager::remove(Registry::iterator entry) {
    if (entry == listenersByName.end()) return;
    const listener* removed = entry->second;
    listenersByName.erase(entry);
    if (firstNameOf(removed) != listenersByName.end()) return;

    const auto isForRemoved = [removed](const Message& message) { return message.target == removed; };
    std::erase_if(queue, isForRemoved);
    std::erase_if(pending, isForRemoved);
}

}  // namespace frw::message
