-- The girl chef's hat 2.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hat("girl", 2))
