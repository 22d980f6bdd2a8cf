-- Red-bean paste: whole beans boil in pink water. Pressing the pot boils it faster and a drag stirs; the
-- beans melt away into the paste, which swells up through the water as the water darkens to the beans'
-- red, and left too long the paste scorches.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

return T.template(T.object { "煮红豆沙",
  C.BoilRedBeanPasteControl { Soup = "Soup", WaterTransform = "Soup", RedBeansTransform = "Soup/Beans", RedBeanPasteTransform = "Soup/Paste",
                              RedBeanSoupColor1 = { .62, .24, .22, 1 }, RedBeanSoupColor2 = { .5, .17, .15, 1 }, PasteRise = .014 },
  T.object { "Soup", at = { 0, pot.SURFACE - .008, 0 },
    C.MeshRenderer { mesh = "food/japanese/red_bean_soup_surface", materials = { "food/japanese/bean_water" } },
    C.BoxCollider { center = { 0, .012, 0 }, size = { .22, .03, .22 } },
    pot.glint(),
    T.object { "Paste", at = { 0, -.004, 0 }, C.MeshRenderer { mesh = "food/japanese/bean_paste", materials = { "food/japanese/bean_paste" } } },
    T.object { "Beans", at = { 0, .012, 0 }, C.MeshRenderer { mesh = "food/japanese/bean_bed", materials = { "food/japanese/bean_bed" } } },
  },
})
