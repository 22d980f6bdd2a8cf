-- The showcase: a closed dining room to see the kit by. Guests walk in from the door over the nav mesh
-- to their chairs, sit, blink and talk; the chef waits behind the counter and the waiter stands by with
-- steam and sparkles over the food. The yellow button makes everyone cheer.
-- It is no build scene: the kit is looked at through it, and its play test opens it by name.
local T = require "kit.template"
local fx = require "kit.fx"
local room = require "kit.room"
local C = T.C

local K = room.scale        -- room pieces are drawn in room units
local LEFT, BACK = -4.3, 3  -- the left and back walls, in room units

-- A room piece by its model, at a place in room units.
local function piece(name, mesh, x, y, z, t)
  t = t or {}
  return T.object { name, at = { x * K, y * K, z * K }, rot = { 0, t.ry or 0, 0 }, scale = (t.s or 1) * K,
                    C.MeshRenderer { mesh = mesh, castShadows = t.shadows ~= false, staticShadow = true } }
end

-- A table with its chairs, the guests' seats named "Chair1", "Chair2" (metres, from the table).
local function table(name, x, z, cushion, angles, food)
  local chairs = {}
  for i, a in ipairs(angles) do
    local r = math.rad(a)
    local cx, cz = .74 * math.sin(r), .74 * math.cos(r)
    chairs[#chairs + 1] = T.object { "Chair" .. i, at = { cx, 0, cz }, rot = { 0, a + 180, 0 },
                                     C.MeshRenderer { mesh = "room/chair_" .. cushion, staticShadow = true } }
  end
  return T.object { name, at = { x, 0, z },
    C.MeshRenderer { mesh = "room/table", staticShadow = true },
    C.BoxCollider { center = { 0, .24, 0 }, size = { 1.05, .48, 1.05 } },
    chairs, food or {},
  }
end

-- A guest: the shared character with an agent, coming in from the door.
local function guest(name, mesh, from, seat, delay, talk)
  return T.object { name, at = from, rot = { 0, 90, 0 },
    C.SkinnedMeshRenderer { mesh = mesh },
    C.Animator { controller = "cast/character" },
    C.NavMeshAgent { speed = .95, acceleration = 5, angularSpeed = 400, radius = .2, height = 1.1 },
    C.Diner { seat = seat, delay = delay, talk = talk },
  }
end

local door = { LEFT * K + .45, 0, 0 }

-- A picture on the canvas: a sprite at `size` canvas units, pinned at `anchor` of its parent.
local function sprite(name, path, anchor, at, size, t)
  t = t or {}
  local rect = C.RectTransform { anchorMin = t.anchorMin or anchor, anchorMax = t.anchorMax or anchor, anchoredPosition = at,
                                 sizeDelta = size }
  local image = C.Image { sprite = path, type = t.type, raycastTarget = false, fillMethod = t.fillMethod,
                          fillOrigin = t.fillOrigin, fillAmount = t.fillAmount }
  return T.object { name, rect, image, t.children or {} }
end
local theme = function(name) return "ui/theme/" .. name end

-- The coins: the counter with its number and a plus, the coin over its left end.
local function coins()
  local digits = {}
  for i, d in ipairs { "1", "2", "8", "0" } do
    digits[#digits + 1] = sprite("Digit" .. i, theme("digit_" .. d), { .5, .5 }, { -58 + i * 25, -1 }, { 28, 44 })
  end
  return {
    sprite("Counter", theme("counter"), { 0, 1 }, { 150, -52 }, { 232, 82 }, { type = "Sliced", children = {
      sprite("Plus", theme("button_plus"), { 1, .5 }, { -26, 2 }, { 78, 78 }), digits } }),
    sprite("Coin", theme("coin"), { 0, 1 }, { 58, -54 }, { 100, 100 }),
  }
end

-- The day's stars: a bar filled to two fifths with a star at each third.
local function stars()
  local marks = {}
  for i = 1, 3 do
    marks[i] = sprite("Star" .. i, theme(i == 1 and "star" or "star_empty"), { i / 3, .5 }, { i == 3 and -14 or 0, 2 }, { 80, 80 })
  end
  local fill = T.object { "Fill Area", C.RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -6, -12 } },
    sprite("Fill", theme("bar_fill"), { 0, .5 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { .4, 1 }, type = "Sliced" }) }
  return sprite("Stars", theme("bar_track"), { 1, 1 }, { -260, -50 }, { 300, 58 }, { type = "Sliced", children = { fill, marks } })
end

-- An order over the first table: the bubble with the burger's picture inside a ring of patience.
local function order()
  local ringAt = { 0, 10.8 }
  return sprite("Order", theme("bubble"), { .5, .5 }, { -197, 212 }, { 144, 165.5 }, { children = {
    sprite("Dish", "showcase/icons/burger", { .5, .5 }, { 0, 10 }, { 100, 100 }),
    sprite("RingTrack", theme("ring_track"), { .5, .5 }, ringAt, { 132, 132 }),
    sprite("Ring", theme("ring"), { .5, .5 }, ringAt, { 132, 132 },
           { type = "Filled", fillMethod = "Radial360", fillOrigin = 2, fillAmount = .7 }),
  } })
end

return T.scene {
  name = "Showcase",
  nav = { floor = { "Room/Floor" }, agentRadius = .2 },

  T.object { "Main Camera", at = { 3.75, 6.29, -11.35 }, rot = { 25.3, -18.5, 0 }, tag = "MainCamera",
    C.Camera { fieldOfView = 22, nearClip = 1, farClip = 40, background = { 1, .9, .8, 1 } } },
  T.object { "Sun", rot = { 54.7, -45, 0 }, C.Light {} },

  T.object { "Room",
    piece("Shell", "room/shell", 0, 0, 0, { shadows = false }),
    piece("Door", "room/door", LEFT, 0, 0, { ry = 90, s = 1.15 }),
    piece("Window", "room/window", -2.3, 1, BACK, { ry = 180 }),
    piece("Hatch", "room/hatch", 1.35, -.12, BACK, { ry = 180 }),
    piece("Counter", "room/counter", 1.35, 0, 1.62, { ry = 180 }),
    piece("Clock", "room/clock", -.84, 1.8, BACK - .02, { ry = 180, s = .9 }),
    piece("Bunting", "room/bunting", LEFT, 2.15, 1.5, { ry = 90 }),
    piece("Plant", "room/plant", 3.75, 0, 2.3, { ry = -50, s = 1.2 }),
    piece("Plant2", "room/plant", -3.85, 0, -1.8, { ry = -80 }),
    -- What agents walk on and around: the floor inside the walls, the counter and the plants.
    T.object { "Floor", at = { 1.2 * K, -.05, -1.2 * K }, C.BoxCollider { size = { 10.9 * K, .1, 8.3 * K } } },
    T.object { "CounterBlock", at = { 1.35 * K, .4, 1.62 * K }, C.BoxCollider { size = { 3.4 * K, .8, 1 * K } } },
    T.object { "PlantBlock", at = { 3.75 * K, .3, 2.3 * K }, C.BoxCollider { size = { .6, .6, .6 } } },
    T.object { "PlantBlock2", at = { -3.85 * K, .3, -1.8 * K }, C.BoxCollider { size = { .5, .6, .5 } } },
  },

  T.object { "Dining",
    table("Table1", -1.7, .65, "green", { -82, 45 }, {
      piece("Vase", "room/vase", 0, .47 / K, .08 / K, { s = 1.1 }),
    }),
    table("Table2", -.83, -2.79, "blue", { -78, 48 }, {
      T.object { "Burger", at = { .05, .47, .08 }, rot = { 0, 20, 0 }, C.MeshRenderer { mesh = "food/burger", staticShadow = true },
        fx.sparkles { at = { 0, .16, 0 }, rate = 5 } },
      T.object { "Drink", at = { -.22, .47, -.22 }, C.MeshRenderer { mesh = "food/drink", staticShadow = true } },
    }),
    table("Table3", 2.62, -1.83, "green", { -70, 52 }, {
      T.object { "Patty", at = { -.15, .47, .05 }, C.MeshRenderer { mesh = "food/plate", staticShadow = true },
        T.object { "Food", at = { 0, .01, 0 }, C.MeshRenderer { mesh = "food/patty", staticShadow = true } },
        fx.steam { at = { 0, .06, 0 } } },
      T.object { "Tomato", at = { .2, .47, .12 }, C.MeshRenderer { mesh = "food/tomato", staticShadow = true } },
      T.object { "Drink", at = { .12, .47, -.25 }, C.MeshRenderer { mesh = "food/drink", staticShadow = true } },
    }),
  },

  T.object { "Guests",
    guest("Bear", "cast/bear", door, "Dining/Table1/Chair1", .2, 2.2),
    guest("Bunny", "cast/bunny", door, "Dining/Table1/Chair2", 1.2, 0),
    guest("Pig", "cast/pig", door, "Dining/Table2/Chair1", 2.2, 1.8),
    guest("Frog", "cast/frog", door, "Dining/Table2/Chair2", 3.2, 0),
    guest("Cat", "cast/cat", door, "Dining/Table3/Chair1", 4.2, 2.4),
  },

  T.object { "Chef", at = { 1.05, .37, 2.0 }, rot = { 0, 166, 0 },
    C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } },
  T.object { "Waiter", at = { .31, 0, -.87 }, rot = { 0, 170, 0 },
    C.SkinnedMeshRenderer { mesh = "cast/waiter" }, C.Animator { controller = "cast/character" } },
  T.object { "Pot", at = { 2.2, .7, 1.45 }, C.MeshRenderer { mesh = "kitchen/pot", staticShadow = true }, fx.steam { at = { 0, .2, 0 }, rate = 7 } },

  fx.confetti { name = "Confetti", at = { .2, 1.6, -.8 }, play = false },

  T.object { "Canvas", C.RectTransform {}, C.Canvas {},
    coins(), stars(), order(),
    T.object { "Cheer",
      C.RectTransform { anchorMin = { 1, 0 }, anchorMax = { 1, 0 }, pivot = { 1, 0 }, anchoredPosition = { -36, 36 },
                        sizeDelta = { 134, 134 } },
      C.Image { sprite = "showcase/ui/cheer" },
      C.Button {},
      C.CheerButton { cheerers = { "Guests/Bear", "Guests/Bunny", "Guests/Pig", "Guests/Frog", "Guests/Cat", "Chef", "Waiter" },
                      confetti = "Confetti" },
    },
  },
}
