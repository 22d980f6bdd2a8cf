-- What stands by the cola machine: a stack of paper cups, a tumbler of straws and a poured cola on a tray.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.drinkThings() }
