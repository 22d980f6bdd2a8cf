-- The boy chef's eyes 5.
local t = require "cast.chef.templates"
return require("kit.template").template(t.eye("boy", 5))
