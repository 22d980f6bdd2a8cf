-- The boy chef's eyes 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.eye("boy", 2))
