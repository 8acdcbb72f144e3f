local recorder = require "recorder"

local function makePicture()
    local texture = Engine.Texture2D(32, 16)
    for index = 0, 32 * 16 - 1 do
        texture:SetPixel(index % 32, index // 32, Engine.Color(index * 7 % 11 / 11, index * 5 % 13 / 13, 0))
    end
    return texture
end

test("loads the host's picture for the latest caller, and shows it", function()
    local host, photo = Engine.ScriptedHost.Install(), Engine.SceneNode("Picker"):AddComponent(UploadPhoto)
    local path, pictures, record = storageFolder .. "/photo.png", recorder()
    assert(assert(io.open(path, "wb")):write(makePicture():EncodePng())):close()
    photo.img = makeBox(makeCanvas(), "Face", 0, 0, 10, 10):GetComponent(Engine.Image)
    photo:OpenCamera(error)
    photo:OpenAlbumEditor(record)
    assertEqual(host.calls[4], "com.vorel.manager.PhotoManager.GetInstance().OpenGalleryCull(activity)")
    for _, answer in ipairs({ "", "没权限", path .. ".absent", path }) do
        Engine.Host.SendMessage("Picker", "GetImagePath", answer)
    end
    waitUntil(function() return countLog("www加载完成") == 2 end)
    step(2)
    assertEqual({ #pictures, pictures[1][1].width, photo.img.sprite.rect.height }, { 1, 32, 16 })

    host:Load([[{"answers": {"OpenGallery": {"error": "busy"}}}]])
    assertRaises("busy", photo.OpenAlbum, photo, error, record)
    assertEqual(pictures[2], {})
end)

test("finds the best quality that fits", function()
    local photo, picture = Engine.SceneNode("Picker"):AddComponent(UploadPhoto), makePicture()
    local qualities, record = recorder()
    photo.CompressFunc:Add(record)
    photo:CompressTexture(picture, #picture:EncodeJpeg(75))
    assertEqual(qualities, { { 75 } })
    photo:CompressTexture(picture, #picture:EncodeJpeg(40))
    photo:CompressTexture(picture, -1)
    step(16)
    photo:CompressTexture(picture, 1)
    photo:StopCompress()
    step(16)
    assertEqual(qualities, { { 75 }, { 40 }, { 0 } })
end)

test("makes a texture of Base64 text", function()
    local photo = Engine.SceneNode("Picker"):AddComponent(UploadPhoto)
    local dot = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"
    assertEqual(photo:Base64ToTexter2d(dot).width, 1)
    assertRaises("Base64ToTexter2d", photo.Base64ToTexter2d, photo, "!")
end)
