-- The boy's conveyor knife's state machine.
return require("minigame.chef.tools").knifeController("boy")
