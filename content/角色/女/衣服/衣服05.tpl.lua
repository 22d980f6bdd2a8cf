-- The girl chef's outfit 5.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("girl", 5))
