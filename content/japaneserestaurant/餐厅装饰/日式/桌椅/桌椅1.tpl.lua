-- The inn's first table set: a low table with a red runner and four floor chairs, red and indigo.
return require "restaurant.desk" { name = "桌椅1", table = "inn/low_table", top = .36,
                                   chairs = { "inn/floor_chair_red", "inn/floor_chair_blue" } }
