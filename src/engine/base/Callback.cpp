/*
 * Keeps the handler lists behind callbacks, whatever their signature. Each change copies the live
 * handlers out of the shared list, edits the copy and installs it as a new list, so a call that is
 * walking the old list is not disturbed. Handlers themselves are shared between lists by an atomic
 * count.
 */
#include "engine/base/Callback.h"

#include <algorithm>
#include <atomic>

namespace engine {

CallbackBase::SharedHandler::SharedHandler(HandlerBase* made) noexcept : m_Handler(made) {
    m_Handler->holds = 1;
}

// Callbacks are copied on more than one thread, and with them their handlers.
CallbackBase::SharedHandler::SharedHandler(const SharedHandler& other) noexcept
    : m_Handler(other.m_Handler) {
    if (m_Handler) std::atomic_ref(m_Handler->holds).fetch_add(1, std::memory_order_relaxed);
}

CallbackBase::SharedHandler::~SharedHandler() {
    // The last hold to go destroys the handler; acquire and release ordering makes what other
    // threads did with it visible first.
    if (m_Handler && std::atomic_ref(m_Handler->holds).fetch_sub(1, std::memory_order_acq_rel) == 1)
        m_Handler->destroy(m_Handler);
}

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
    // With no match the list stays as it is, still shared with copies of this callback.
    if (found == handlers.rend()) return;
    // A reverse iterator's base lies one past its element, hence the step: in A, B, A the last A
    // is erased, not the end.
    handlers.erase(std::next(found).base());
    Replace(std::move(handlers));
}

void CallbackBase::AppendAll(const CallbackBase& other) {
    Handlers handlers = LiveHandlers();
    // Walks a separate copy, so a callback can be appended to itself.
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

void CallbackBase::Append(SharedHandler added, const Owner& owner, Key key) {
    // Owner and key are written before the handler joins a list, while nobody else can see it.
    added->owner = owner;
    added->key = key;
    Handlers handlers = LiveHandlers();
    handlers.push_back(std::move(added));
    Replace(std::move(handlers));
}

CallbackBase::Handlers CallbackBase::LiveHandlers() const {
    Handlers handlers = m_Handlers ? *m_Handlers : Handlers();
    // Handlers of ended owners leave the list here, at the next change, not when the owner ends.
    std::erase_if(handlers, [](const auto& handler) { return handler->owner.IsGone(); });
    return handlers;
}

void CallbackBase::Replace(Handlers handlers) {
    // An empty list is stored as null, so two emptied callbacks compare equal by pointer.
    m_Handlers = handlers.empty() ? nullptr : std::make_shared<const Handlers>(std::move(handlers));
}

}  // namespace engine
