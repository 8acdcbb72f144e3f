local Vector3 = Engine.Vector3

--- A system set up while inactive, so that it starts playing with these settings.
local function still(settings)
    local node = Engine.SceneNode("Sparks")
    node:SetActive(false)
    local system = node:AddComponent(Engine.ParticleSystem)
    system.startSpeed, system.emissionRate = Engine.ParticleRange(0, 0), 0
    for key, value in pairs(settings or {}) do system[key] = value end
    node:SetActive(true)
    return system
end

test("bursts come once a round, and a system that does not loop ends when its particles die", function()
    local system = still({ playOnAwake = false, duration = 1, loop = false,
        startLifetime = Engine.ParticleRange(1.5, 1.5),
        bursts = { Engine.ParticleBurst(0, 10), Engine.ParticleBurst(0.5, 4) } })
    assertEqual(system.isPlaying, false)
    system:Play()
    assertEqual({ system.particleCount, system.isPlaying }, { 10, true })
    step(20)
    assertEqual({ system.particleCount, system.isEmitting }, { 14, true })
    step(20)
    assertEqual({ system.particleCount, system.isEmitting, system.isPlaying }, { 14, false, true })
    step(10)
    assertEqual(system.particleCount, 4)
    step(15)
    assertEqual({ system.particleCount, system.isPlaying }, { 0, false })

    system.loop = true
    system:Play()
    step(40)
    assertEqual(system.particleCount, 10 + 4 + 10)
end)

test("emits at its rate, stops emitting on Stop, and Clear removes what is out", function()
    local system = still({ emissionRate = 30, startLifetime = Engine.ParticleRange(10, 10) })
    step(30)
    assertNear(system.particleCount, 30, 1)
    system:Stop()
    step(10)
    assertNear(system.particleCount, 30, 1)
    system:Clear()
    assertEqual({ system.particleCount, system.isPlaying }, { 0, false })
end)

test("its maximum is bounded, holds while it is inactive, and removes what is over it", function()
    local system = still({ emissionRate = 1000 })
    system.maxParticles = 5
    step()
    assertEqual(system.particleCount, 5)
    system.sceneNode:SetActive(false)
    system.maxParticles = 3
    assertEqual(system.maxParticles, 3)
    system.maxParticles = -1
    assertEqual(system.maxParticles, 0)
    system.maxParticles = 1 << 30
    assertEqual(system.maxParticles, 100000)
    system.maxParticles = 2
    system.sceneNode:SetActive(true)
    step()
    assertEqual(system.particleCount, 2)
end)

test("activating it again starts from nothing", function()
    local system = still({ emissionRate = 10, startLifetime = Engine.ParticleRange(10, 10) })
    step(30)
    system.sceneNode:SetActive(false)
    assertEqual(system.isPlaying, false)
    system.sceneNode:SetActive(true)
    assertEqual({ system.particleCount, system.isPlaying, system.time }, { 0, true, 0 })
end)

test("numbers that are not numbers emit nothing and break nothing", function()
    local nan, huge = 0 / 0, math.huge
    local system = still({ emissionRate = huge, duration = nan, gravityModifier = nan,
        startLifetime = Engine.ParticleRange(nan, huge), startSize = Engine.ParticleRange(-huge, nan),
        shapeRadius = nan, shapeAngle = huge, bursts = { Engine.ParticleBurst(nan, 1 << 30) } })
    system.maxParticles = 50
    step(3)
    assertEqual(system.particleCount <= 50, true)
    system:Emit(-5)
    system:Emit(1 << 30)
    assertEqual(system.particleCount, 50)
    assertEqual(system.transform.position, Vector3.zero)
end)

test("a template sets every field, and a copy plays on its own", function()
    local root = instantiate([[{"components": [{"type": "ParticleSystem", "maxParticles": 1000000000,
        "duration": 2, "loop": false, "startLifetime": {"min": 1, "max": 2}, "startColor": {"min": "red"},
        "bursts": [{"time": 0, "count": 3}], "shape": "Box", "shapeBox": [1, 2, 3], "emissionRate": 0,
        "simulationSpace": "World", "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}]])
    local system = root:GetComponent(Engine.ParticleSystem)
    assertEqual({ system.maxParticles, system.duration, system.shape, system.simulationSpace },
        { 100000, 2, Engine.ParticleShape.Box, Engine.ParticleSpace.World })
    assertEqual({ system.startLifetime.max, system.startColor.min, system.bursts[1].count }, { 2, Engine.Color.red, 3 })
    assertEqual(system.particleCount, 3)
    local copy = root:Clone():GetComponent(Engine.ParticleSystem)
    copy:Clear()
    assertEqual({ copy.particleCount, system.particleCount, copy.bursts[1].count }, { 0, 3, 3 })
end)
