-- The girl chef's hairdo 5.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hair("girl", 5))
