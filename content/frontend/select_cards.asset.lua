-- The game carousel's cards: their size along the carousel and their template.
local T = require "kit.template"
return T.data("Pantrovia.LittleGame.GameItemDataSource", { itemSize = 230, itemTemplate = "frontend/select_card" })
