local Input = Engine.Input

test("an injected click takes the next two frames", function()
    Input.InjectClick(Engine.Vector2(30, 40))
    assertEqual(Input.GetMouseButton(0), false)
    step()
    assertEqual({ Input.GetMouseButtonDown(0), Input.mousePosition }, { true, Engine.Vector2(30, 40) })
    step()
    assertEqual({ Input.GetMouseButton(0), Input.GetMouseButtonUp(0) }, { false, true })
end)
