-- A capsule's state machine: closed, or popping open.
return require("draw.anim").controller("capsule", "draw/clips/capsule_idle", "draw/clips/capsule_play")
