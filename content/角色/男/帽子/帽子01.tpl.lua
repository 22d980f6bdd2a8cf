-- The boy chef's hat 1.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hat("boy", 1))
