-- The chef's left hand: "_Transition" from -0.5 (healthy) to 1 flushes it red when the knife catches a finger.
return { shader = "Food/Blend", colors = { _Color2 = { 1.5, .55, .5, 1 } }, floats = { _Transition = -0.5 } }
