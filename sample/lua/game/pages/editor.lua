--- The editing stage of debug builds: a ground grid and guide lines under an orbit camera that the
--- mouse turns (left or right button), pans (middle button) and zooms (wheel), and a timeline item
--- to move along its track or stretch by either edge.
local shell = require("game.ui.shell")
local text = require("game.text")

local Editor = {}

local GRID_SIZE = 20
local GUIDE_SIZE = 6

local caption = text.captions({
    zh = { moved = "移动", left = "左边拉伸", right = "右边拉伸", hint = "拖动时间轴上的片段" },
    en = { moved = "Moved", left = "Left edge", right = "Right edge", hint = "Drag the clip on the timeline" },
})

local KINDS = { "left", "right", "moved" }

function Editor:Open()
    local stage = XEditorScene.Instance()
    stage.groundGridVisible = true
    stage.groundGridSize = GRID_SIZE
    local guide = stage:TryGetGridAssistLine("guide")
    guide.color = Engine.Color(0.3, 0.9, 1, 1)
    guide.size = GUIDE_SIZE
    self.backButton.onClick:Add(function() shell.back() end)
    self.clip.onDragChange = function(kind)
        local placement = self.clip.transform
        self.status.text = ("%s: %d, %d"):format(caption(KINDS[kind]), placement.anchoredPosition.x,
            placement.rect.width)
    end
    self:Relabel()
end

function Editor:Relabel()
    self.title.text = text.get("editorPage")
    self.backButton.label = text.get("back")
    self.status.text = caption("hint")
end

function Editor.Close()
    -- The stage lives across scene loads, so it goes with the page.
    XEditorScene.Instance().sceneNode:Destroy()
end

return Editor
