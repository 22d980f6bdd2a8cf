-- The cloth of table set 4 (see sets.lua).
local svg = require "kit.ui.svg"
local set = require("餐厅装饰.西式.桌椅.sets").find("桌椅4")
return { size = { 64, 64 }, svg = svg.document(64, 64, "", set.cloth) }
