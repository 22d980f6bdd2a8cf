-- A utensil at work: it dips to the food and tips up to the mouth with each bite.
local T = require "kit.template"
return T.clip { name = "utensil_eat", length = 1.3, loop = true,
  curves = { { "Piece", "rotation.x", { { 0, -70 }, { .3, -95 }, { .65, -35 }, { 1.3, -70 } } } } }
