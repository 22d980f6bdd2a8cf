-- The mince: "_Transition" blends it from raw pink to the mixed filling's darker colour.
return { shader = "Food/Blend", colors = { _Color2 = { .85, .78, .7, 1 } }, floats = { _Transition = 0 } }
