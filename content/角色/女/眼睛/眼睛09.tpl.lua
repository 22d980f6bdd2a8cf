-- The girl chef's eyes 9.
local t = require "cast.chef.templates"
return require("kit.template").template(t.eye("girl", 9))
