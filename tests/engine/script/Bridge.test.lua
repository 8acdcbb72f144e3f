local Bag, Vector3 = Test.Bag, Engine.Vector3

test("fields keep 64 bits, bytes and nil", function()
    local bag = Bag()
    assertEqual(bag.label, nil)
    bag.gold, bag.label, bag.rarity, Bag.capacity = math.maxinteger, "a\0\xff", Bag.Rarity.Epic, 9
    assertEqual({ bag.gold, bag.label, bag.rarity, Test.Pouch.capacity }, { math.maxinteger, "a\0\xff", 4, 9 })
    assertEqual(bag.unknown, nil)
end)

test("mistakes name the class and member", function()
    local bag = Bag()
    for text, action in pairs({
        ["Test.Bag.unknown: no such member"] = function() bag.unknown = 1 end,
        ["Test.Bag.Change: read-only"] = function() bag.Change = print end,
        ["Test.Bag.gold: expected integer, got string"] = function() bag.gold = "1" end,
        ["Test.Bag.rarity: 2 is no Test.Bag.Rarity"] = function() bag.rarity = 2 end,
        ["Test.Bag.codes: expected integer, got table"] = function() bag.codes = { 1, {} } end,
        ["Test.Bag.Change: bad argument 1: 4294967296 is out of range"] = function() bag:Change(1 << 32) end,
        ["Test.Bag.Change: bad self: expected Test.Bag, got userdata"] = function() bag.Change(io.stdout) end,
        ["no signature takes (boolean)\n\tTest.Bag.Kind(text: string)"] = function() Bag.Kind(true) end,
        ["Engine.Vector3: bad argument 1: 1e+300 is out of range"] = function() Vector3(1e300) end,
        ["Engine.Object.Destroy: bad self"] = function() Engine.SceneNode().Destroy() end,
        ["Engine.Transform cannot be constructed"] = Engine.Transform,
    }) do
        assertRaises(text, action)
    end
end)

test("overloads go by count and then by type, and outputs follow the result", function()
    local kinds = { Bag.Kind("1"), Bag.Kind(1), Bag.Kind(1.0), Bag.Kind(1, 2), Bag.Kind(Bag()) }
    assertEqual(kinds, { "text", "integer", "number", "pair", "bag" })
    assertEqual(Bag.Kind(Bag.MakePouch()), "pouch")
    assertEqual({ Bag.Count(10), Bag.Count(10, nil, "x") }, { 10, 12 })

    local bag = Bag()
    bag.prices = { sword = 5 }
    assertEqual({ bag:TryGetPrice("sword", 1) }, { true, 5, 2 })
end)

test("an object has one Lua value, and a value is a copy", function()
    local bag, node = Bag(), Engine.SceneNode("A")
    bag.inner = Bag.MakePouch()
    local seen = { [bag.inner] = true, [node] = true }
    collectgarbage()
    assert(seen[bag.inner] and seen[node.transform.sceneNode])

    local position = node.transform.position
    position.x = 2
    assertEqual(node.transform.position, Vector3.zero)
    assertEqual(tostring(-(2 * position + Vector3(0, 0.1, 1)) / 2), "(-2, -0.05, -0.5)")
    assert(position ~= Engine.Vector2(2, 0) and position ~= node)
end)

test("lists and maps are live views", function()
    local bag = Bag()
    local codes, prices = bag.codes, bag.prices
    bag.codes = { 3, 1 }
    table.insert(codes, 2)
    table.sort(codes)
    assertEqual({ table.remove(codes, 1), #codes, codes[0], codes[3] }, { 1, 2 })
    assertEqual(bag.sealedCodes, { 2, 3 })
    assertRaises("outside the list", function() codes[9] = 1 end)
    assertRaises("read-only", function() bag.sealedCodes[1] = 1 end)

    prices.a, prices.b, prices.c = 1, 2, 3
    local other = Bag()
    other.prices = prices
    for key in pairs(prices) do prices[key] = nil end
    assertEqual({ #bag.prices, other.prices }, { 0, { a = 1, b = 2, c = 3 } })
end)

test("callbacks are assigned, added to and removed from", function()
    local bag, calls = Bag(), {}
    local function record(amount) calls[#calls + 1] = amount end
    bag.onChange = error
    bag.onChange = record
    bag.onChange:Add(function(amount)
        bag.onChange:Remove(record)
        return amount * 2
    end)
    assertEqual({ bag:Change(), bag:Change(4), bag.onChange(5) }, { 2, 8, 10 })
    assertEqual(calls, { 1 })
    bag.onChange = nil
    assertEqual(bag:Change(), 0)
end)

test("a function outlives the coroutine that handed it over", function()
    local bag = Bag()
    coroutine.wrap(function() bag.onChange = function(amount) return amount + 1 end end)()
    collectgarbage()
    assertEqual(coroutine.wrap(bag.Change)(bag, 1), 2)
end)

test("errors cross both ways with one traceback, and endless recursion is only an error", function()
    local bag = Bag()
    bag.onChange = function(depth) return depth == 0 and error("deep down") or bag:Change(depth - 1) end
    local _, problem = pcall(bag.Change, bag, 2)
    assert(problem:find("^Bridge.test.lua:%d+: deep down"), problem)
    assertEqual(select(2, problem:gsub("stack traceback:", "")), 1)
    assertRaises("stack overflow", bag.Change, bag, -1)
end)

test("a destroyed object is an error when it is used", function()
    local node = Engine.SceneNode("Doomed")
    local id, transform = node:GetInstanceID(), node.transform
    node:Destroy()
    assertEqual(node.name, "Doomed")
    step()
    assertEqual({ node:IsDestroyed(), node:GetInstanceID() }, { true, id })
    assertEqual(tostring(node), "destroyed Engine.SceneNode")
    assertRaises("Engine.Object.name: the Engine.SceneNode has been destroyed", function() return node.name end)
    assertRaises("bad argument 2: the Engine.Transform has been destroyed", Engine.SceneNode, "Child", transform)
end)
