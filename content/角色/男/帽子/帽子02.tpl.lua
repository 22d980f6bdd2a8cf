-- The boy chef's hat 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hat("boy", 2))
