-- The girl's knife bouncing off a hard thing on the conveyor.
return require("minigame.chef.moves").bounce("bounce_girl", 0.69)
