-- The pig: a customer. Pink, with a round snout and floppy ears, a green shirt under orange dungarees.
-- Its look is content/cast/animals/pig.lua.
return require("kit").cast.character(require "cast.animals.pig")
