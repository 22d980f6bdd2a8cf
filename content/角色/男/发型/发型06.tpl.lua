-- The boy chef's hairdo 6.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hair("boy", 6))
