-- An order slip: a paper note pinned on the board's string, with the dish's picture and the bar of its
-- own countdown; a done dish gets a dim cover, a tick and the face of its score.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art = "做菜/订单UI/订单/"
local centre = { .5, .5 }

return T.template(T.object { "订单Item", W.rect(centre, { 0, 0 }, { 150, 190 }),
  C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true },
  C.CommonUIButtonBase {},
  C.ShakeHint { Strength = 8, Duration = .4 },
  C.OrderItem { NormalPanel = "Panel/Normal", PanelTransform = "Panel", DishImg = "Panel/Normal/Dish", Mask = "Panel/Mask",
                CheckMark = "Panel/Check", FaceBubble = "Panel/Face", FaceImg = "Panel/Face/Image", DoneEffect = "Panel/Glow",
                WaveImg = "Panel/Normal/Track/Wave" },
  W.group("Panel", {
    W.image("Glow", art .. "circling", centre, { 0, 12 }, { 190, 190 }, { active = false, color = { 1, .85, .3, .7 } }),
    W.image("Normal", art .. "slip", centre, { 0, 0 }, { 174, 214 }, { children = {
      W.image("Dish", "kitchen/icons/burger", centre, { 0, 26 }, { 112, 112 }, { preserveAspect = true }),
      W.image("Track", art .. "wave_groove", centre, { 0, -58 }, { 130, 28 }, { children = {
        -- Drawn by its own wave material, without a picture.
        W.image("Wave", nil, centre, { 0, 1 }, { 118, 18 }, { color = { .42, .78, .27, 1 }, material = "做菜/订单UI/wave" }),
      } }),
      W.image("Pin", art .. "pin", centre, { 0, 92 }, { 36, 36 }),
    } }),
    W.image("Mask", nil, centre, { 0, -2 }, { 150, 186 }, { active = false, color = { .23, .13, .15, .32 } }),
    W.image("Check", "kitchen/ui/button_done", centre, { 44, -48 }, { 64, 64 }, { active = false }),
    T.object { "Face", active = false, W.rect(centre, { 0, 22 }, { 80, 80 }),
      W.image("Image", "kitchen/ui/face_happy", centre, { 0, 0 }, { 80, 80 }) },
  }, { size = { 150, 190 } }),
})
