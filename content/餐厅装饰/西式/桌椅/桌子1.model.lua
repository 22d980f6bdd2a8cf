-- The table of set 1, under its own cloth (see sets.lua).
local kit = require "kit"
local set = require("餐厅装饰.西式.桌椅.sets").find("桌椅1")
return kit.model { kit.furniture.table { width = 1.1, height = .47, material = "餐厅装饰/西式/桌椅/桌布1",
                                         trim = set.trim, cloth = set.tint, top = set.top }, far = kit.furniture.far }
