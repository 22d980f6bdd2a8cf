-- The capsule machine's state machine: resting, or turning out a capsule.
return require("draw.anim").controller("machine", "draw/clips/machine_idle", "draw/clips/machine_play")
