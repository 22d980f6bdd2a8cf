-- The girl chef's hairdo 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hair("girl", 2))
