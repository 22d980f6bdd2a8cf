-- Onion, herbs, a yolk and crumbs on top of the mince.
local kit = require "kit"
return kit.model { require("food.board").mixIns() }
