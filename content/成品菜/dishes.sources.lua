-- Every dish of dishes.names is served from four sources the bake makes here, so a new dish needs only
-- its recipe in dishes.lua and its name in the list: its model and its burnt model (成品菜/模型/<name>,
-- 成品菜/模型/<name>_烧焦) and the templates the pass and the table show (成品菜/正常/<name>,
-- 成品菜/烧焦/<name>). The inn's templates ship in its package, under japaneserestaurant/成品菜/, for the
-- dishes of its catalogue.
local dishes = require "成品菜.dishes"

local inn = {}
for _, row in ipairs(require("DataAssets.日式").fields.Items) do inn[row.ItemName] = true end

local sources = {}
for _, name in ipairs(dishes.names) do
  local served = inn[name] and "japaneserestaurant/成品菜/" or "成品菜/"
  for _, burnt in ipairs { false, true } do
    local model = ("成品菜/模型/%s%s.model.lua"):format(name, burnt and "_烧焦" or "")
    sources[model] = ("return require(\"成品菜.dishes\").model(%q, %s)\n"):format(name, tostring(burnt))
    local template = ("%s%s/%s.tpl.lua"):format(served, burnt and "烧焦" or "正常", name)
    sources[template] = ("return require(\"成品菜.serve\")(%q, %s)\n"):format(name, tostring(burnt))
  end
end
return sources
