-- Families of effect recipes. Each returns a recipe for the synthesiser; `v` (1, 2, 3 ...) picks a variant
-- of the family (a little higher, a little different), so a row of related keys sounds related, not equal.
local E = {}
for _, part in ipairs { "core", "kitchen", "interface", "world" } do require("kit.fx." .. part)(E) end
return E
