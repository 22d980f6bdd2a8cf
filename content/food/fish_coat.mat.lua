-- The fish's flour coat: "_Transition" blends it from raw pink to floured white.
return { shader = "Food/Blend", colors = { _Color2 = { 1, 1.08, 1.12, 1 } }, floats = { _Transition = 0 } }
