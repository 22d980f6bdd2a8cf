-- The night screen at rest: the moon and the stars wait unseen.
local T = require "kit.template"
local curves = {}
for _, path in ipairs { "Moon", "Star1", "Star2", "Star3", "Star4", "Star5", "Star6", "Star7" } do
  curves[#curves + 1] = { path, "scale.x", { { 0, 0 }, { 1, 0 } } }
  curves[#curves + 1] = { path, "scale.y", { { 0, 0 }, { 1, 0 } } }
end
return T.clip { name = "night_still", length = 1, loop = true, curves = curves }
