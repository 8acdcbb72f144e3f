-- A player's collider that the tests walk into and out of trigger gates at the origin.
local V = Engine.Vector3
local walker = {}

local outside = V(20, 0, 0)

function walker.make()
    local node = Engine.SceneNode("Walker")
    node.tag = "Player"
    node.transform.position = outside
    local controller = node:AddComponent(Engine.CharacterController)
    controller.center = V(0, 1, 0)
    return controller
end

--- Puts the walker inside the gate, and lets the physics see it.
function walker.enter(controller, at)
    controller.transform.position = at or V(0, 0, 0)
    step()
end

function walker.leave(controller)
    controller.transform.position = outside
    step()
end

--- A gate 4 wide at (0, 1, 0) with one trigger of `kind`; `fields` and `children` are JSON
--- fragments of the trigger's stored fields and of the gate's children.
function walker.gate(kind, fields, children)
    local json = ([[{"name": "Gate", "position": [0, 1, 0],
        "components": [{"type": "BoxCollider", "size": [4, 2, 4]}, {"type": "%s"%s}],
        "children": [%s]}]]):format(kind, fields and ", " .. fields or "", children or "")
    local node = instantiate(json)
    return node, node:GetComponent(_G[kind])
end

return walker
