-- The girl chef's outfit 3.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("girl", 3))
