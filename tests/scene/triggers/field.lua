-- Solid boxes on the game's layers, and the navigation mesh baked from the walkable ones.
local field = { Floor = 8, Wall = 9 }

--- Boxes as { center, size } pairs of vectors.
function field.add(layer, walkable, boxes)
    local bounds = {}
    for i, box in ipairs(boxes) do bounds[i] = Engine.Bounds(box[1], box[2]) end
    Test.Field.Build(bounds, layer, walkable)
end

function field.bake()
    local node = Engine.SceneNode("Navigation")
    node:SetActive(false)
    node:AddComponent(Engine.NavMeshSurface).navMeshData = Test.Field.Bake()
    node:SetActive(true)
end

return field
