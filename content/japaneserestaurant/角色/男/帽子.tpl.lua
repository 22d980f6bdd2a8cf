-- The boy chef's headband in the inn, in place of the rank's hat; it keeps the rank's picture on its band.
local t = require "cast.chef.templates"
return require("kit.template").template(t.hat("boy", 1, "japaneserestaurant/角色/模型/hat"))
