-- The boy chef, ready to be dressed from a saved look.
local t = require "cast.chef.templates"
return require("kit.template").template(t.chef("boy"))
