-- The welcome scene: the title over a papered wall (the logo pops, food flies out of it, the start
-- button bounces in and wiggles), then, below it on the stage, the boy and the girl chef to choose from
-- and the editor to dress the chosen one. The camera looks at the title and pans down to the chefs.
-- Everything is one root: references inside a root are written from it.
local T = require "kit.template"
local W = require "frontend.widgets"
local editor = require "frontend.editor_chef"
local C = T.C

local ui, theme = "frontend/ui/", "ui/theme/"
local FLOOR = -.46        -- the chefs stand here, so the chosen one is centred at the selection height
local TITLE_HEIGHT = 2.4  -- the camera's height over the title
local CHEF_PLANE = .9     -- the depth the chefs, the food and the start button stand at
local CAMERA_DISTANCE = 5.1
local PITCH = 12          -- degrees the camera looks down

-- Food that flies out of the logo, each where it lands (metres) and its size.
local function items()
  local list = {}
  for i, f in ipairs {
    { "Burger", "food/burger", { .82, 2.28, .9 }, 1.25, 20 },
    { "Drink", "food/drink", { -.9, 2.3, .9 }, 1.2, -15 },
    { "Tomato", "food/tomato", { .55, 1.9, .9 }, 2, 0 },
    { "Pot", "kitchen/pot", { -.6, 1.88, .8 }, .8, -25 },
    { "Patty", "food/patty", { .98, 2.66, .9 }, 1.3, 30 },
    { "TomatoCut", "food/tomato_cut", { -.98, 2.72, .9 }, 2, 0 },
  } do
    list[i] = T.object { f[1], at = f[3], rot = { 20, f[5], 0 },
      T.object { "Model", scale = f[4], C.MeshRenderer { mesh = f[2], castShadows = false }, C.IdleMotion { bob = { 0, .04, 0 }, period = 2 + i * .2 } } }
  end
  return T.object { "Items", list }
end

-- One chef of the selection: the model, the ring that lights under the picked one, the tap area and
-- the point the camera zooms to (left of the face, so the editor's grid has room on the right).
local function choice(name, sex, x, ry)
  local path = "Chefs/" .. name
  return T.object { name, at = { x, FLOOR, .9 },
    C.CustomizationCharacterUISelectCharacterItem {
      SelectedObject = path .. "/Ring", Character = path .. "/Chef", LookAtPoint = path .. "/Look",
      ClickTriggerObject = path .. "/Tap" },
    editor.chef(sex, path .. "/Chef", { rot = { 0, ry, 0 } }),
    -- Tilted a little more towards the camera than the floor, so it reads as a ring round the feet and
    -- not as a bar; lifted so its front half stays above the floor.
    T.object { "Ring", active = false, at = { 0, .07, 0 }, rot = { 20 - PITCH, 0, 0 }, C.MeshRenderer { mesh = "frontend/select_ring" } },
    T.object { "Tap", at = { 0, .55, 0 }, C.BoxCollider { size = { .7, 1.15, .6 } } },
    T.object { "Look", at = { -.3, .5, 0 } },
  }
end

-- The editor's part menu: four round tabs down the left side.
local function menu()
  local tabs, refs = {}, {}
  for i, t in ipairs { { "Eye", "眼睛", "tab_eye" }, { "Hair", "头发", "tab_hair" }, { "Mouth", "嘴巴", "tab_mouth" },
                       { "Skin", "肤色", "tab_skin" } } do
    local path = "Canvas/Edit/Menu/" .. t[1]
    tabs[i] = W.image(t[1], nil, { .5, .5 }, { 0, 170 - (i - 1) * 145 }, { 124, 124 }, {
      color = { 1, 1, 1, 0 }, touch = true,
      components = { C.CustomizationCharacterUIEditCharacterMenuButton {
        Part = t[2], SelectedBackground = path .. "/On", UnselectedBackground = path .. "/Off", IconImage = path .. "/Icon" } },
      children = {
        W.image("On", ui .. "cell_ring", { .5, .5 }, { 0, 2 }, { 156, 156 }, { active = false }),
        W.image("Off", nil, { .5, .5 }, { 0, 0 }, { 10, 10 }, { color = { 1, 1, 1, 0 } }),
        W.image("Icon", ui .. t[3], { .5, .5 }, { 0, 0 }, { 124, 124 }),
      } })
    refs[i] = path
  end
  return W.group("Menu", tabs, { anchor = { 0, .5 }, pos = { 120, 0 }, size = { 160, 640 },
    components = { C.CustomizationCharacterUIEditCharacterMenu { Buttons = refs } } }), refs
end

-- The value grid: a cream panel on the right with a scrolling grid of cells, three a row.
local function content()
  local root = "Canvas/Edit/Content"
  local cell = W.image("Cell", ui .. "cell", { .5, .5 }, { 0, 0 }, { 150, 150 }, {
    touch = true,
    components = { C.CustomizationCharacterUIEditCharacterContentItem { Icon = root .. "/View/Grid/Cell/Icon",
                                                                         SelectedObject = root .. "/View/Grid/Cell/Ring" } },
    children = {
      W.image("Icon", nil, { .5, .5 }, { 0, 4 }, { 120, 120 }, { preserveAspect = true }),
      W.image("Ring", ui .. "cell_ring", { .5, .5 }, { 0, 0 }, { 150, 150 }, { active = false }),
    } })
  return W.image("Content", theme .. "panel", { 1, .5 }, { -300, -10 }, { 560, 660 }, {
    type = "Sliced", touch = true,
    components = { C.CustomizationCharacterUIEditCharacterContent {
      ItemParent = root .. "/View/Grid", ItemTemplate = root .. "/View/Grid/Cell", ContentScrollRect = root .. "/View" } },
    children = {
      T.object { "View", W.rect({ 0, 0 }, { 0, 0 }, { -40, -40 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
        C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
        C.ScrollRect { content = root .. "/View/Grid", horizontal = false, movementType = "Clamped" },
        T.object { "Grid", W.rect({ .5, 1 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { .5, 1 } }),
          C.GridLayoutGroup { cellSize = { 150, 150 }, spacing = { 18, 18 }, constraint = "FixedColumnCount", constraintCount = 3,
                              childAlignment = "UpperCenter", padding = { 8, 8, 8, 8 } },
          C.ContentSizeFitter { verticalFit = "PreferredSize" },
          cell },
      },
    } })
end

local function canvas()
  local tabs = menu()
  return T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 1 },
    C.CustomizationCharacterUI { SelectCharacter = "Canvas/Select", EditCharacter = "Canvas/Edit" },
    W.image("Logo", ui .. "logo", { .5, .5 }, { 0, 0 }, { 760, 236 }, { preserveAspect = true,
      components = { C.WorldAnchor { Target = "Title" }, C.IdleMotion { sway = { 0, 0, 2 }, period = 3 } } }),
    W.button("Home", theme .. "button_home", { 0, 1 }, { 86, -86 }, { 120, 120 }, { active = false }),
    W.button("Return", "frontend/common/button_back", { 0, 1 }, { 86, -86 }, { 110, 110 }, { active = false }),
    W.button("Parents", ui .. "button_lock", { 1, 1 }, { -80, -80 }, { 110, 110 }, { active = false }),
    W.button("Agreement", ui .. "button_info", { 0, 0 }, { 76, 76 }, { 96, 96 }, { active = false }),
    -- While the child waits, a hand taps on one chef and then the other (its fingertip on the anchor).
    W.group("Select", {
      W.group("Hand", {
        W.image("Picture", "frontend/common/pointer", { .5, .5 }, { 10, -62 }, { 130, 130 },
                { components = { C.IdleMotion { bob = { 0, 24, 0 }, period = .8 } } }),
      }, { active = false, components = { C.WorldAnchor { copyScale = false } } }),
    }, { fill = true, active = false,
      components = { C.CustomizationCharacterUISelectCharacter { Items = { "Chefs/Boy", "Chefs/Girl" },
                                                                 Hint = "Canvas/Select/Hand" } } }),
    W.group("Edit", {
      -- The dimmed sides fade out towards the chef, so neither ends in a hard line on any screen shape.
      W.image("DimLeft", ui .. "shade_left", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { .26, 1 }, color = { 0, 0, 0, 0 } }),
      W.image("DimRight", ui .. "shade_right", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { .5, 0 }, anchorMax = { 1, 1 }, color = { 0, 0, 0, 0 } }),
      tabs, content(),
      W.button("Back", "frontend/common/button_back", { 0, 1 }, { 86, -86 }, { 110, 110 }),
      W.button("Confirm", ui .. "button_confirm", { 1, 0 }, { -110, 100 }, { 150, 150 },
               { components = { C.IdleMotion { pulse = .06, period = 1.2 } } }),
    }, { fill = true, active = false, components = { C.CustomizationCharacterUIEditCharacter {
      ReturnButton = "Canvas/Edit/Back", ConfirmButton = "Canvas/Edit/Confirm",
      Backgrounds = { "Canvas/Edit/DimLeft", "Canvas/Edit/DimRight" }, Menu = "Canvas/Edit/Menu",
      Content = "Canvas/Edit/Content" } } }),
    W.full("ClickPanel", nil, { color = { 1, 1, 1, 0 }, touch = true }),
  }
end

return T.scene {
  name = "欢迎场景",
  T.object { "Welcome",
    C.WelcomeSceneManager {
      AgreenMentButton = "Canvas/Agreement", CountUIButton = "Canvas/Parents", MainCamera = "CameraRig/Main Camera",
      LogalTrans = "Title", StarButton = "StartButton", HomeUIButton = "Canvas/Home", ReturnUIButton = "Canvas/Return",
      ItemAll = "Items", SelectCharacterObj = { "Chefs", "Canvas/Select" }, SelectCharacter = "Canvas/Select",
      ClickPanel = "Canvas/ClickPanel",
    },
    -- Closes the phone's splash a few frames after the title shows, which lets its home page set up.
    C.KQWelcomeScene {},
    -- The rig turns about the chefs' plane, so what it frames there stays put while the camera looks a
    -- little down on the floor they stand on (level, the floor was only a line and cream showed below).
    T.object { "CameraRig", at = { 0, 0, CHEF_PLANE }, rot = { PITCH, 180, 0 },
      C.CustomizationCharacterCameraManager { MainCamera = "CameraRig/Main Camera", LookSize = .68 },
      T.object { "Main Camera", at = { 0, TITLE_HEIGHT, -CAMERA_DISTANCE }, tag = "MainCamera",
        C.Camera { orthographic = true, orthographicSize = .85, nearClip = .5, farClip = 20, background = { 1, .93, .8, 1 } },
        C.PhysicsRaycaster {} } },
    T.object { "Sun", rot = { 62, 160, 0 }, C.Light {} },
    T.object { "Stage", at = { 0, FLOOR, 0 }, C.MeshRenderer { mesh = "frontend/stage" } },
    -- Where the logo stands in the world; the canvas draws it there (Canvas/Logo).
    T.object { "Title", at = { 0, 2.8, .5 } },
    items(),
    T.object { "StartButton", at = { 0, 1.96, 1 },
      C.BoxCollider { size = { .36, .36, .2 }, center = { 0, 0, .06 } },
      C.ObjectButton { Coll = "StartButton" },
      -- Its shadow would fall far down the wall, by the chefs the camera pans down to. It breathes, as the
      -- editor's tick does, so among the bobbing food it is plainly the thing to press.
      T.object { "Model", scale = .5, C.MeshRenderer { mesh = "frontend/start_button", castShadows = false },
        C.IdleMotion { pulse = .07, period = 1.2 } } },
    T.object { "Chefs", active = false,
      choice("Boy", "boy", -.62, 20),
      choice("Girl", "girl", .62, -20),
    },
    canvas(),
  },
  -- The grown-ups' gate, opened in code: read and drawn ahead behind the loading screen with the rest.
  T.object { "ReadAhead", C.ReadAhead { assets = { "乘法验证" } } },
}
