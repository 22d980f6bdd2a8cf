-- The banana's flour coat: "_Transition" blends it from its own colour to floured white.
return { shader = "Food/Blend", colors = { _Color2 = { 1, 1.03, 1.3, 1 } }, floats = { _Transition = 0 } }
