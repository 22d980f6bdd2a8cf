-- The boy chef's outfit 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("boy", 2))
