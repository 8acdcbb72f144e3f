-- Entities as the game makes them: in the fight's roots, over a floor whose top is at height 1.
local V = Engine.Vector3
local field = require "scene.triggers.field"
local entities = {}

entities.Entity = XGame.Scene.GameEntity

function entities.startFight()
    local fight = XGame.Mapfting.MapFtingPro.instance
    fight:AwakeFight()
    fight:AwakeEntity()
    Engine.Device.memorySize = 4096
end

--- A floor 60 wide with walls and raised floor given as { center, size } pairs, and its mesh
--- baked: paths go around the walls.
function entities.field(walls, steps)
    field.add(field.Floor, true, { { V(0, 0.5, 0), V(60, 1, 60) } })
    if walls then field.add(field.Wall, true, walls) end
    if steps then field.add(field.Floor, true, steps) end
    field.bake()
end

--- A live entity of that type, standing at `at`.
function entities.make(name, eType, at)
    local entity = entities.Entity(name)
    entity:InitByLua(name, eType, "id-" .. name)
    entity:Live(true)
    if at then entity:SetPosition(at.x, at.y, at.z, false) end
    return entity
end

function entities.position(entity)
    return V(entity:GetPosition())
end

--- The local player, as the focus of screen tests and distance triggers.
function entities.player(at)
    local player = entities.make("player", 0, at)
    XGame.Scene.ETBoundAgent.SetFouceTarget(player.transfrom)
    return player
end

return entities
