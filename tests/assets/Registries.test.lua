test("the shader registry holds every shader of its bundle, which stays loaded", function()
    Test.Content.Install()
    local loader = XShader.InitShaders()
    assertEqual(XShader.GetShader("X_Shader/G_GUI/Gray"), nil)
    waitUntil(function() return not loader.isPending end, 0)
    step(5)
    local unloading = Engine.SceneNode().transform:StartRoutine(AssetManagement.AssetUtility.UnloadUnusedAssets())
    waitUntil(function() return not unloading.isPending end, 0)

    assert(XShader.isInitSuccessful and loader.XAssetBundle.Bundle)
    assertEqual({ XShader.GetShader("X_Shader/G_GUI/Gray").name, XShader.GetShader(nil) }, { "X_Shader/G_GUI/Gray" })
end)

test("the first review bundle with a picture supplies it, and images keep it", function()
    local Review = AssetManagement.AssetBundleVerifyLoader
    for name, size in pairs({ first = 2, second = 4 }) do
        local file <close> = assert(io.open(appFolder .. "/" .. name, "wb"))
        file:write(packFiles({ ["logo.png"] = Engine.Texture2D(size, size):EncodePng() }))
    end
    local image = Engine.SceneNode("Logo"):AddComponent(Engine.Image)
    image.color = Engine.Color.red
    Review.AssetBundleNames = { "missing", "first", "second" }
    assertEqual(Review.VerifyAssetLoad(image, "logo"), false)

    Review.VerifyAssetInit()
    assertEqual({ Review.VerifyAssetLoad(image, "other"), Review.VerifyAssetLoad(image, "logo") }, { false, true })
    Review.ClearVerifyAsset()
    step(2)
    assertEqual({ image.sprite.rect.width, image.color }, { 2, Engine.Color.white })
end)
