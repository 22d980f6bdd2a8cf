-- A cooker's wear: "_Transitions" 0 is as new, 1 fully rusted (its colours dulled to rusty brown).
return { shader = "Clay/Wear", colors = { _Color2 = { .72, .42, .26, 1 } }, floats = { _Transitions = 0 } }
