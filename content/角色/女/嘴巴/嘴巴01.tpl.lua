-- The girl chef's mouth 1.
local t = require "cast.chef.templates"
return require("kit.template").template(t.mouth("girl", 1))
