-- A cube of tofu in the oden pot.
local kit = require "kit"
return kit.model { require("food.japanese.pan").odenTofu(), quality = .7 }
