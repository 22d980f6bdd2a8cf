-- The red-bean soup's surface: its colours come from its material, which the step drives.
local hot = require "food.hot.parts"
return require("kit").model { hot.surface(.104, 0xffffff, 30) }
