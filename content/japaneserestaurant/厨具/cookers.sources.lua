-- The inn's own cookers, one of each kind and grade, as the kitchen's drawer and stations put them: the
-- models in the inn's cast iron and wood (kitchen/inn_parts.lua) under 模型/, the templates by the
-- cookers' names, made as the Western ones are (food/hot/cookers.lua) on these models, and the drawer
-- cards' pictures of them under 卡片/. They ship in the inn's package; the inn's profile names this folder
-- as where its cookers are, and 卡片/ as where their pictures are.
local here = "japaneserestaurant/厨具/"
local models = here .. "模型/"
local sources = {}
-- Each model's file, the part that makes it and the palette it takes.
local kinds = {
  { "pot", "pot", "cookerGrades" }, { "pan", "pan", "cookerGrades" }, { "basket", "basket", "basketGrades" },
  { "oven", "oven", "cookerGrades" }, { "oven_door", "ovenDoor", "cookerGrades" },
}
for _, k in ipairs(kinds) do
  for _, g in ipairs { "A", "B", "C", "D" } do
    sources[("%s%s_%s.model.lua"):format(models, k[1], g:lower())] =
      ("local kit, parts, P = require \"kit\", require \"kitchen.parts\", require \"kitchen.inn_parts\"\n" ..
       "return kit.model { parts.%s(%q, P.%s) }\n"):format(k[2], g, k[3])
  end
end
for _, k in ipairs { { "锅", "pot" }, { "铁板锅", "pan" }, { "油炸沙漏", "basket" }, { "烤箱", "oven" } } do
  for _, g in ipairs { "A", "B", "C", "D" } do
    sources[("%s%s级%s.tpl.lua"):format(here, g, k[1])] =
      ("return require(\"food.hot.cookers\").%s(%q, %q)\n"):format(k[2], g, models)
  end
end
-- Each cooker's picture on the drawer's cards, one picture a cooker (a package's pictures are shown
-- whole, so each is drawn at the size whose padded page is exactly square, 128 pixels): 卡片/<name>,
-- drawn from its template as the kitchen's own cards are.
for _, k in ipairs { "锅", "铁板锅", "油炸沙漏", "烤箱" } do
  for _, g in ipairs { "A", "B", "C", "D" } do
    local name = g .. "级" .. k
    sources[("%s卡片/%s.icons.lua"):format(here, name)] =
      ("local icons = require \"kit.icons\"\n" ..
       "return icons.atlas { size = 124, icons.thing { %q, %q, template = true, elevation = 28 } }\n"):format(name, here .. name)
  end
end
return sources
