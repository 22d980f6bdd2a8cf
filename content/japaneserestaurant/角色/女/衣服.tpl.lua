-- The girl chef's indigo jacket and white apron in the inn, in place of the rank's outfit.
local t = require "cast.chef.templates"
return require("kit.template").template(t.cloth("girl", 1, "japaneserestaurant/角色/模型/girl_outfit"))
