--- Short ways to build and read rectangles in tests.
local elements = {}

--- A node with a rectangle of this size and a component of `type`, whose `fields` are then set.
function elements.add(parent, type, fields, width, height)
    local node = Engine.SceneNode("Element", parent and parent.transform)
    node.transform.sizeDelta = Engine.Vector2(width or 100, height or 100)
    local component = type and node:AddComponent(type) or node.transform
    for name, value in pairs(fields or {}) do
        component[name] = value
    end
    return component
end

--- "left,top widthxheight" of each active child, counted from the parent's top left.
function elements.boxes(parent)
    Engine.Canvas.ForceUpdate()
    local outer, boxes = parent.transform.rect, {}
    for index = 0, parent.transform.childCount - 1 do
        local child = parent.transform:GetChild(index)
        local at, rect = child.localPosition, child.rect
        if child.sceneNode.activeSelf then
            boxes[#boxes + 1] = ("%g,%g %gx%g"):format(at.x + rect.x - outer.x,
                outer.y + outer.height - (at.y + rect.y + rect.height), rect.width, rect.height)
        end
    end
    return boxes
end

return elements
