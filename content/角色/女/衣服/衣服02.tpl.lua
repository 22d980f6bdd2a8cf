-- The girl chef's outfit 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("girl", 2))
