local Input, Key, Vector2 = Engine.Input, Engine.KeyCode, Engine.Vector2

local function makeField()
    local field = makeBox(makeCanvas(), "Field", 0, 0, 220, 50):AddComponent(Engine.InputField)
    local function addText(name)
        return makeBox(field, name, 0, 0, 200, 40, Engine.Text):GetComponent(Engine.Text)
    end
    field.textComponent, field.placeholder = addText("Text"), addText("Hint")
    click(field)
    return field, field.textComponent
end

local function typeText(text)
    Input.InjectText(text)
    step()
end

test("edits with keys and the clipboard, and ends the edit once", function()
    local field, ended = makeField(), {}
    field.onEndEdit = function(text) ended[#ended + 1] = text end
    typeText("ab😀c")
    pressKey(Key.Left)
    pressKey(Key.Left, Key.LeftShift)
    pressKey(Key.X, Key.LeftControl)
    pressKey(Key.Home)
    pressKey(Key.V, Key.LeftControl)
    pressKey(Key.Delete)
    pressKey(Key.Return)
    typeText("unheard")
    assertEqual({ ended, field.isFocused, field.placeholder.enabled }, { { "😀bc" }, false, false })
    click(field)
    typeText("regret")
    pressKey(Key.Escape)
    click(Vector2(1, 1))
    assertEqual(ended, { "😀bc", "😀bc" })
end)

test("shows a composition without taking it into the text", function()
    local field, label = makeField()
    Input.InjectComposition("nihao")
    pressKey(Key.Return)
    assertEqual({ label.text, field.text, field.isFocused }, { "nihao", "", true })
    typeText("你好")
    assertEqual({ label.text, field.text, field.caretPosition }, { "你好", "你好", 2 })
end)

test("checks typed and assigned text alike, and keeps a password to itself", function()
    local field, label = makeField()
    field.contentType, field.characterLimit = Engine.InputContent.Pin, 4
    typeText("1a2\n345")
    pressKey(Key.A, Key.LeftControl)
    pressKey(Key.C, Key.LeftControl)
    assertEqual({ field.text, label.text, Input.clipboard }, { "1234", "****", "" })
    field.onValidateInput = function(_, _, code) return code == 32 and 0 or code + 1 end
    field.text = "a b"
    assertEqual(field.sceneNode:Clone():GetComponent(Engine.InputField).text, "bc")
end)

test("scrolls to keep the caret in view, and selects by dragging", function()
    local field, label = makeField()
    typeText("start" .. ("-"):rep(200) .. "end")
    assert(label.text:find("^%-+end$") and label.preferredWidth <= 200)
    pressKey(Key.Home)
    assert(label.text:find("^start"))
    wait(1)
    drag(screenPointOf(field) - Vector2(99, 0), Vector2(100, 0))
    assert(field.selectedText:find("^start%-+$"))

    field.multiLine, field.text = true, "1"
    typeText("\n2\n3\n4\n5\n6")
    assert(label.text:find("6$") and not label.text:find("1"))
    for _ = 1, 5 do pressKey(Key.Up) end
    assert(label.text:find("^1\n") and field.caretPosition == 1)
end)

test("hides and reveals a password without having the focus", function()
    local field, label = makeField()
    typeText("abc")
    pressKey(Key.Return)
    for _, case in ipairs({ { "Password", "***" }, { "Standard", "abc" } }) do
        field.contentType = Engine.InputContent[case[1]]
        step()
        assertEqual(label.text, case[2])
    end
end)
