-- A restaurant's outside by day, as each restaurant's scene lays it out: the street of its town, its
-- building at its six star looks on the lawn, the stage and lights of a star-up, the growing buildings,
-- the crowd that comes out to applaud, the ceremony's camera with its named shots, the wake-up camera,
-- the night that falls over the street between two days, and the screen with its fade, material counter
-- and return button. The scene's manager plays the star-up ceremony or a plain morning, then opens the
-- interior.
local T = require "kit.template"
local W = require "frontend.widgets"
local P = require "restaurant.poses"
local set = require "clean.set"
local fx = require "kit.fx"
local G = require "outside.grow"
local street = require "outside.street_set"
local C = T.C

local M = {}

--- The scene, from `t`:
--- `name` and `root` (the scene's and its root object's names), `town` (the street's town name),
--- `building(level)` (the mesh of the building at a level), `extra(level)` (what stands beside it at a
--- level, or nil), `grows` (the five growing buildings, objects named "Grow1" ... "Grow5" as `G`
--- makes them), `manager(fields)` (the manager's component, given the fields every manager shares),
--- `crowd` ({name, mesh, at, turn} each), `crowdAt` (where the crowd waits, out of sight), `glow` (the
--- building's lit windows at night), `camera` (the ceremony camera's state machine) and `extras` (more
--- objects under the outside's root).
function M.scene(t)
  local centre = G.centre
  local poses = {
    P.look("升星环绕", centre, G.endShot[1], G.endShot[2], 40),
    -- The two near shots reach their shadows only as far as the building's front behind the chef: the
    -- reward's close view no further than its wall, so a texel of its shadows' map spans about two of the
    -- screen's pixels at the door and the step's shadow across the plinth keeps a smooth edge.
    P.look("升级鼓掌", { 0, 1.8, 4.5 }, { 9, 180 }, 11, 42, 20),
    P.look("升级奖励镜头", { 0, 1, 6 }, { 6, 180 }, 4.2, 36, 7),
  }
  for level = 2, 5 do
    local rot, dist = G.startShot(level)
    poses[#poses + 1] = P.look("升" .. level .. "星初始", centre, rot, dist, 40)
  end

  local buildings, effects = {}, {}
  for level = 0, 5 do
    buildings[#buildings + 1] = T.object { "Building" .. level, scale = 3, active = false,
      C.MeshRenderer { mesh = t.building(level), staticShadow = true },
      t.extra and t.extra(level) or nil }
  end
  for level = 1, 5 do
    effects[#effects + 1] = fx.sparkles { name = "Light" .. level, at = { 0, 4, 1 }, scale = 4, rate = 30 + level * 10, active = false }
  end

  local crowdObjects, crowdPaths = {}, {}
  for _, c in ipairs(t.crowd) do
    crowdObjects[#crowdObjects + 1] = set.cleaner(c[1], "outside/crowd",
      { prefix = "Crowd/" .. c[1] .. "/", mesh = c[2], at = c[3], rot = { 0, c[4], 0 }, noBucket = true })
    crowdPaths[#crowdPaths + 1] = "Crowd/" .. c[1]
  end
  local growPaths = {}
  for level = 1, 5 do growPaths[level] = "Outside/Grow" .. level end
  local paths = {}
  for i = 0, 5 do paths[#paths + 1] = "Outside/Building" .. i end -- from the scene's one root
  local lights = {}
  for i = 1, 5 do lights[#lights + 1] = "Outside/Lights/Light" .. i end

  local manager = t.manager {
    CameraControl = "Ceremony Camera", UIControl = "Screen", DayPass = "Night", DayPassAnimator = "Night",
    BuildingAnimator = growPaths, AscendFloor = "Outside/Stage", Buildings = paths, AscendEffect = lights,
    EndEffect = "Outside/Confetti", CustomersAll = "Crowd", CustomerAnima = crowdPaths,
    CharacterBornPoint = "Marks/ClapPoint", CharacterEnterRestaurantPoint = "Marks/DoorPoint",
    CharacterLiePoint = "Marks/LiePoint", CharacterWakePoint = "Marks/WakePoint",
  }
  local outside = { "Outside", manager,
    street.day(nil, t.town),
    -- The stage lies flat on the ground and casts nothing worth a shadow; as a caster its broad top would
    -- only shadow itself.
    T.object { "Stage", active = false, C.MeshRenderer { mesh = "outside/stage", castShadows = false } },
    fx.confetti { name = "Confetti", at = { 0, 7, 3 }, active = false },
    T.object { "Lights", table.unpack(effects) },
    t.grows,
  }
  for _, e in ipairs(t.extras or {}) do outside[#outside + 1] = e end
  for _, b in ipairs(buildings) do outside[#outside + 1] = b end

  return T.scene { name = t.name, T.object { t.root,
    T.object { "Sun", rot = { 50, 150, 0 }, C.Light {} },
    T.object { "Ceremony Camera", at = G.opening.at, rot = { G.opening.rot[1], G.opening.rot[2], 0 }, tag = "MainCamera",
      C.Camera { fieldOfView = 40, nearClip = .3, farClip = 160, shadowDistance = 34, background = { .62, .84, 1, 1 } },
      C.Animator { controller = t.camera },
      C.AscendSatrCameraControl { MainCamera = "Ceremony Camera", CameraAnimator = "Ceremony Camera", Gop = "Ceremony Camera",
        OpenCameraAanima = "Wake Camera", ShowCamera = "Ceremony Camera/Show Camera" },
      C.ObjectPosition { _list = poses },
      -- Draws the material's show over the dimmed street, after the interface (the rig turns it on).
      T.object { "Show Camera",
        C.Camera { enabled = false, fieldOfView = 40, nearClip = .3, farClip = 90, depth = 2000000, clear = "Depth",
                   cullingMask = 1 << 5 } } },
    -- It shows the night from where it stands; the morning's glide then takes it in to the chef.
    T.object { "Wake Camera", at = street.nightShot.at, rot = street.nightShot.rot, tag = "MainCamera", active = false,
      C.Camera { fieldOfView = 38, nearClip = .2, farClip = 160, shadowDistance = 18, background = { .62, .84, 1, 1 } },
      C.Animator { controller = "outside/grow/wake_camera", enabled = false } },
    T.object(outside),
    -- Night falls over the street between two days; its animator brings out the moon and the stars.
    street.night("Night", { C.Animator { controller = "outside/grow/night_pass" } }, { glow = t.glow, town = t.town }),
    T.object { "Crowd", at = t.crowdAt, table.unpack(crowdObjects) },
    T.object { "Marks",
      T.object { "ClapPoint", at = { 0, 0, 6 } },
      T.object { "DoorPoint", at = { 0, 0, 5 } },
      -- The chef sleeps on the path before the door lying across the night's view, so the far pavement
      -- sees all of her and not only her hat; she turns to the street as she gets up.
      T.object { "LiePoint", at = { .3, .02, 8.5 }, rot = { 0, 106, 0 } },
      T.object { "WakePoint", at = { .3, .02, 8.5 }, rot = { 0, 20, 0 } },
    },
    T.object { "Screen", C.RectTransform {}, C.Canvas { sortingOrder = 40 },
      C.AscendSatrUIControl { ReturnButton = "Screen/Return", MaterialCountText = "Screen/Material/Count",
        MaterialShowPoint = "Screen/Show", MaterialPoint = "Screen/Material/Icon", MoveEndEffect = "Screen/Material/Burst",
        MoveEffect = "Screen/Trail", ShowEffect = "Screen/Glow", MaskImage = "Screen/Mask" },
      W.group("Material", {
        -- The counter lights up, behind its plate, as the material lands in it.
        W.group("Burst", {
          W.image("Rays", "frontend/loading_art/burst", { 0, 1 }, { 170, -70 }, { 190, 190 },
                  { color = { 1, .93, .55, .9 }, components = { C.IdleMotion { pulse = .12, period = .6 } } }),
        }, { fill = true, active = false }),
        W.image("Back", "menu/ui/total", { 0, 1 }, { 250, -70 }, { 220, 70 }, { type = "Sliced" }),
        W.image("Icon", "outside/icons/bricks", { 0, 1 }, { 170, -70 }, { 84, 84 }),
        W.text("Count", "0", { 0, 1 }, { 270, -70 }, { 140, 60 }, { fontSize = 40, color = { .45, .25, .1, 1 }, outline = 0 }),
      }, { fill = true }),
      W.group("Show", {}, {}),
      W.button("Return", "frontend/common/button_back", { 0, 1 }, { 70, -70 }, { 100, 100 }, { components = { C.CommonUIButtonBase {} } }),
      W.full("Mask", nil, { color = { 0, 0, 0, 1 }, touch = true }),
      -- The material's show, over the dimming: light rays turning behind it while it spins, then a glow
      -- that follows it into the counter (both pinned on it as it is shown).
      W.group("Glow", {
        W.image("Rays", "frontend/loading_art/burst", { .5, .5 }, { 0, 0 }, { 500, 500 },
                { color = { 1, .95, .6, .6 }, components = { C.IdleMotion { sway = { 0, 0, -360 }, turn = true, period = 9 } } }),
        W.image("Light", "frontend/loading_art/glow", { .5, .5 }, { 0, 0 }, { 420, 420 }, { color = { 1, .95, .7, .9 } }),
      }, { active = false, components = { C.WorldAnchor { copyScale = false } } }),
      W.group("Trail", {
        W.image("Light", "frontend/loading_art/glow", { .5, .5 }, { 0, 0 }, { 300, 300 }, { color = { 1, .95, .7, .9 } }),
      }, { active = false, components = { C.WorldAnchor { copyScale = false } } }),
    },
  } }
end

return M
