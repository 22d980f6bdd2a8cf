-- The table of set 2, under its own cloth (see sets.lua).
local kit = require "kit"
local set = require("餐厅装饰.西式.桌椅.sets").find("桌椅2")
return kit.model { kit.furniture.table { width = 1.1, height = .47, material = "餐厅装饰/西式/桌椅/桌布2",
                                         trim = set.trim, cloth = set.tint, top = set.top }, far = kit.furniture.far }
