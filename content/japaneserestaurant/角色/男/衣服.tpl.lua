-- The boy chef's indigo jacket and white apron in the inn, in place of the rank's outfit.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("boy", 1, "japaneserestaurant/角色/模型/boy_outfit"))
