-- The arguments of the member walk, and its ways to use a member.
local hostile = {}

local nan, huge = 0 / 0, 3e38
local destroyed = Engine.SceneNode("Destroyed")
local destroyedTransform = destroyed.transform
destroyed:Destroy()

-- Few entries, but a length of 2^40.
local sparse = {}
for power = 40, 0, -1 do sparse[1 << power] = destroyed end

--- The first of each kind is harmless: it stands in while another argument is varied.
--- The only non-empty text that could be taken for a host is the loopback address.
hostile.values = {
    1, 0, -1, 0x7fffffff, -0x80000000, math.maxinteger, 0.5, nan, huge, -huge, math.huge, 1e300,
    true, false, "127.0.0.1", "", "\xff\0{0}%<",
    {}, { 1, "x", {} }, sparse, function() end, io.stdout,
    Engine.Vector2(1, 1), Engine.Vector2(nan, -huge), Engine.Vector2(huge, huge),
    Engine.Vector3(1, 1, 1), Engine.Vector3(nan, huge, -huge),
    Engine.Rect(0, 0, 1, 1), Engine.Rect(nan, huge, -1, huge), Engine.Color.white, Engine.Color(nan, huge, -1),
    Engine.Transform, Engine.Vector3, destroyed, destroyedTransform,
}

function hostile.read(subject, name)
    local value = subject[name]
    if getmetatable(value) == "Collection" then
        for key in pairs(value) do local _ = value[key] end
    end
    return value
end

function hostile.write(subject, name, value)
    subject[name] = value
end

function hostile.call(subject, name, count, arguments)
    return (name and subject[name] or subject)(table.unpack(arguments, 1, count))
end

function hostile.typeName(value)
    return type(value) == "userdata" and getmetatable(value) or nil
end

return hostile
