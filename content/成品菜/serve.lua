-- A finished dish's template: the dish's model with its name and container, a soft shadow for the
-- pass, and steam over a good dish or smoke over a burnt one. Its DishName is the catalogue's name,
-- so the customer who ordered it eats it.
local T, fx = require "kit.template", require "kit.fx"
local dishes = require "成品菜.dishes"
local C = T.C

return function(name, burnt)
  local mesh = "成品菜/模型/" .. name .. (burnt and "_烧焦" or "")
  return T.template(T.object { name,
    C.FinishedDishBase { DishName = name, DishContainerType = dishes.bowls[name] and "碗" or "盘子", Shadow = "Shadow" },
    T.object { "Dish", C.MeshRenderer { mesh = mesh }, C.MeshCollider { sharedMesh = mesh } },
    T.object { "Shadow", at = { 0, .001, 0 }, active = false,
      C.MeshRenderer { mesh = "成品菜/影子", materials = { "成品菜/影子" }, castShadows = false, receiveShadows = false } },
    burnt and fx.smoke { at = { 0, .06, 0 }, rate = 5, size = { .03, .05 } }
      or fx.steam { at = { 0, .07, 0 }, rate = 3, size = { .025, .04 } },
  })
end
