#include "engine/base/Callback.h"

#include <algorithm>

namespace engine {

CallbackBase::operator bool() const {
    const auto isLive = [](const auto& handler) { return !handler->owner.IsGone(); };
    return m_Handlers && std::any_of(m_Handlers->begin(), m_Handlers->end(), isLive);
}

void CallbackBase::RemoveAll(const Owner& owner) {
    Handlers handlers = LiveHandlers();
    std::erase_if(handlers, [&](const auto& handler) { return handler->owner == owner; });
    Replace(std::move(handlers));
}

void CallbackBase::RemoveByKey(const Owner& owner, Key key) {
    Handlers handlers = LiveHandlers();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->key == key && handler->owner == owner;
    });
    if (found == handlers.rend()) return;
    handlers.erase(std::next(found).base());
    Replace(std::move(handlers));
}

void CallbackBase::AppendAll(const CallbackBase& other) {
    Handlers handlers = LiveHandlers();
    for (auto& handler : other.LiveHandlers()) handlers.push_back(std::move(handler));
    Replace(std::move(handlers));
}

void CallbackBase::RemoveEach(const CallbackBase& other) {
    for (const auto& handler : other.LiveHandlers()) RemoveByKey(handler->owner, handler->key);
}

bool CallbackBase::IsSameAs(const CallbackBase& other) const {
    if (m_Handlers == other.m_Handlers) return true;
    // A lambda has no key of its own, so it matches only itself.
    const auto same = [](const auto& a, const auto& b) {
        return a == b || (a->key != Key() && a->key == b->key && a->owner == b->owner);
    };
    return std::ranges::equal(LiveHandlers(), other.LiveHandlers(), same);
}

void CallbackBase::Append(std::shared_ptr<HandlerBase> added, const Owner& owner, Key key) {
    added->owner = owner;
    added->key = key;
    Handlers handlers = LiveHandlers();
    handlers.push_back(std::move(added));
    Replace(std::move(handlers));
}

CallbackBase::Handlers CallbackBase::LiveHandlers() const {
    Handlers handlers = m_Handlers ? *m_Handlers : Handlers();
    std::erase_if(handlers, [](const auto& handler) { return handler->owner.IsGone(); });
    return handlers;
}

void CallbackBase::Replace(Handlers handlers) {
    m_Handlers = handlers.empty() ? nullptr : std::make_shared<const Handlers>(std::move(handlers));
}

}  // namespace engine
