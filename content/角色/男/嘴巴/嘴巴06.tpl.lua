-- The boy chef's mouth 6.
local t = require "cast.chef.templates"
return require("kit.template").template(t.mouth("boy", 6))
