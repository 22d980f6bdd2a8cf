-- The girl chef's eyes 1.
local t = require "cast.chef.templates"
return require("kit.template").template(t.eye("girl", 1))
