-- The boy chef's outfit 4.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("boy", 4))
