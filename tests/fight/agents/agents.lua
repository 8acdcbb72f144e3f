-- An entity as the agents see it: a root "Entity" under the fight's entity root, and the avatar
-- node "AVATAR" beneath it, polled every fifth frame as the entity polls its agents.
local avatar = require "scene.avatar.avatar"

local agents = { Body = avatar.Body, Head = avatar.Head, Wings = avatar.Wings }

-- The controller whose placeholders the part clips of the hero fill by the name after their "_".
avatar.files["EntityCtrl.controller"] = [[{ "parameters": { "cross": { "type": "bool", "default": true } },
    "states": { "idle": { "placeholder": "idle" }, "run": { "placeholder": "run" },
                "skill": { "placeholder": "skill" } } }]]
avatar.files["hero_pack.asset"] = [[{"type": "AnimationPack", "m_list": [
    {"key": "hero_idle", "clip": "hero_idle.anim"}, {"key": "hero_run", "clip": "hero_run.anim"}]}]]
avatar.files["hero_single.asset"] = [[{"type": "AnimationPack", "m_list": [
    {"key": "hero_skill", "clip": "hero_skill.anim"}]}]]

agents.install = avatar.install

local polled = {}

--- An entity at (x, 0, 0) with its avatar agent.
function agents.entity(x, entityType)
    local mapFting = XGame.Mapfting.MapFtingPro.instance
    mapFting:AwakeEntity()
    local root = Engine.SceneNode("Entity")
    root.transform:SetParent(mapFting.entityParent, false)
    root.transform.position = Engine.Vector3(x or 0, 0, 0)
    local node = Engine.SceneNode("AVATAR")
    node.transform:SetParent(root.transform, false)
    local agent = Test.Agents.AvatarAgent(node.transform, entityType or 1)
    polled[#polled + 1] = agent
    return agent, root
end

--- Steps frames, polling the agents on every fifth, until `condition` holds.
function agents.waitUntil(condition, extra)
    waitUntil(function()
        if Engine.Time.frameCount % 5 == 0 then
            for _, agent in ipairs(polled) do agent:Update() end
            for _, agent in ipairs(extra or {}) do agent:Update() end
        end
        return condition()
    end)
end

return agents
