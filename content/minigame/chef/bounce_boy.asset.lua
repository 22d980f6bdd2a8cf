-- The boy's knife bouncing off a hard thing on the conveyor.
return require("minigame.chef.moves").bounce("bounce_boy", 0.55)
