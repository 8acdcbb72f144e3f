/*
 * Compares one target's position with a set of boxes and reports each crossing to the box's
 * callback. New boxes, and removals of boxes already in use, wait in two queues. On a frame that
 * is due, OnFrame applies the queues, then reports entries, then exits. m_EnterAreas holds the
 * boxes that the target was last found in, which is what turns repeated position tests into single
 * enter and leave events.
 */
#include "scene/loading/XSceneAreaEvent.h"

#include <algorithm>

#include "core/Service.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {

void XSceneAreaEvent::XSceneArea::Describe(engine::TypeBuilder<XSceneArea>& type) {
    type.Field<&XSceneArea::onChange>("onChange")
        .Field<&XSceneArea::name>("name")
        .Field<&XSceneArea::bounds>("bounds");
}

void XSceneAreaEvent::Describe(engine::TypeBuilder<XSceneAreaEvent>& type) {
    using E = XSceneAreaEvent;
    // Remove has two overloads, so each is cast to its exact type; the bare name would not tell
    // the template which one is meant.
    type.Property<&E::Instance>("instance")
        .Field<&E::s_TickFrameCount>("s_TickFrameCount")
        .Field<&E::target>("target")
        .Method<&E::Add>("Add(name, px, py, pz, sx, sy, sz, onChange)")
        .Method<static_cast<void (E::*)(const Area&)>(&E::Remove)>("Remove(area)")
        .Method<static_cast<void (E::*)(const std::string&)>(&E::Remove)>("Remove(name)")
        .Method<&E::Clear>("Clear");
}

XSceneAreaEvent& XSceneAreaEvent::Instance() {
    return Service<XSceneAreaEvent>::Get({"XSceneAreaEvent", true});
}

XSceneAreaEvent::Area XSceneAreaEvent::Add(const std::string& name, float px, float py, float pz,
                                           float sx, float sy, float sz,
                                           engine::Callback<void(bool isEnter)> onChange) {
    auto area = std::make_shared<XSceneArea>();
    area->onChange = std::move(onChange);
    area->name = name;
    area->bounds = engine::Bounds({px, py, pz}, {sx, sy, sz});
    m_WaitAdd.push_back(area);
    return area;
}

void XSceneAreaEvent::Remove(const Area& area) {
    if (!area) return;
    // One that has not taken part yet simply never will.
    if (std::erase(m_WaitAdd, area) > 0) {
        area->onChange.Clear();
        return;
    }
    m_WaitRemove.push_back(area);
}

void XSceneAreaEvent::Remove(const std::string& name) {
    std::erase_if(m_WaitAdd, [&](const Area& area) { return area->name == name; });
    // Areas already in use are only queued here, because the call may come from a callback while
    // Enter or Leave is still walking the lists.
    for (const Area& area : m_AllAreas) {
        if (area->name == name) m_WaitRemove.push_back(area);
    }
}

void XSceneAreaEvent::Clear() {
    for (const Area& area : m_AllAreas) area->onChange.Clear();
    m_EnterAreas.Clear();
    m_AllAreas.Clear();
    m_WaitRemove.clear();
    m_WaitAdd.clear();
}

void XSceneAreaEvent::OnFrame() {
    // Without a target the queues wait too, and the boxes entered so far stay entered.
    if (!target) return;
    // With a count of 5 the looks fall on frames 5, 10, 15 and so on. Raising the count to at
    // least 1 avoids a division by zero.
    if (engine::Time::FrameCount() % std::max(s_TickFrameCount, 1) != 0) return;
    ApplyQueues();
    // Both passes use this one position, so a box entered in this look is not also left in it
    // unless a handler changes its bounds.
    const engine::Vector3 position = target->GetPosition();
    Enter(position);
    Leave(position);
}

void XSceneAreaEvent::ApplyQueues() {
    for (const Area& area : std::exchange(m_WaitRemove, {})) {
        // An area can be queued twice, for example by two removals by name between looks. The
        // second time it is no longer in the list and is skipped.
        if (!m_AllAreas.Remove(area)) continue;
        area->onChange.Clear();
        m_EnterAreas.Remove(area);
    }
    for (Area& area : std::exchange(m_WaitAdd, {})) m_AllAreas.Add(std::move(area));
}

void XSceneAreaEvent::Enter(engine::Vector3 position) {
    // The loop variable is a copy of the shared pointer, so the area outlives a handler that drops
    // it from the lists.
    for (const Area area : m_AllAreas) {
        if (!area->bounds.Contains(position) || m_EnterAreas.Contains(area)) continue;
        // Entered before the callback runs, so that a handler calling Clear empties this entry as
        // well and nothing puts it back afterwards.
        m_EnterAreas.Add(area);
        // The copy survives a handler that clears or replaces the area's callback.
        const auto onChange = area->onChange;
        onChange.CallEachGuarded(true);
    }
}

void XSceneAreaEvent::Leave(engine::Vector3 position) {
    // Areas that were left are collected first and taken out after the walk, so this loop does not
    // itself change the list it is walking.
    std::vector<Area> left;
    for (const Area area : m_EnterAreas) {
        if (area->bounds.Contains(position)) continue;
        left.push_back(area);
        const auto onChange = area->onChange;
        onChange.CallEachGuarded(false);
    }
    for (const Area& area : left) m_EnterAreas.Remove(area);
}

}  // namespace xgame
