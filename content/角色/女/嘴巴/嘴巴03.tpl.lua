-- The girl chef's mouth 3.
local t = require "cast.chef.templates"
return require("kit.template").template(t.mouth("girl", 3))
