-- The card picture of the ornament "日式装饰3": the ornament as it stands in the room.
local icons = require "kit.icons"
-- A picture of 124 pixels fills its page of 128 but for the packing's margin, so the card shows it whole.
return icons.atlas { size = 124, icons.thing { "日式装饰3", "餐厅装饰/日式/摆件装饰/日式装饰3", elevation = 15 } }
