-- A cooker's wear: "_Transition" 0 is as new, 1 fully rusted (its colours dulled to rusty brown).
return { shader = "Food/Blend", colors = { _Color2 = { .72, .42, .26, 1 } }, floats = { _Transition = 0 } }
