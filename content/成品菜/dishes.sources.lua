-- Every dish of dishes.names is served from four sources the bake makes here, so a new dish needs only
-- its recipe in dishes.lua and its name in the list: its model and its burnt model (成品菜/模型/<name>,
-- 成品菜/模型/<name>_烧焦) and the templates the pass and the table show (成品菜/正常/<name>,
-- 成品菜/烧焦/<name>).
local dishes = require "成品菜.dishes"

local sources = {}
for _, name in ipairs(dishes.names) do
  for _, burnt in ipairs { false, true } do
    local model = ("成品菜/模型/%s%s.model.lua"):format(name, burnt and "_烧焦" or "")
    sources[model] = ("return require(\"成品菜.dishes\").model(%q, %s)\n"):format(name, tostring(burnt))
    local served = ("成品菜/%s/%s.tpl.lua"):format(burnt and "烧焦" or "正常", name)
    sources[served] = ("return require(\"成品菜.serve\")(%q, %s)\n"):format(name, tostring(burnt))
  end
end
return sources
