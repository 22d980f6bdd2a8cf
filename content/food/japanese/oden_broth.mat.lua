-- Oden broth: clear at first, a deeper gold once the pieces have simmered.
return { shader = "Food/Blend", colors = { _Color = { .98, .9, .7, 1 }, _Color2 = { .9, .72, .45, 1 } }, floats = { _FactorRipe = .5 } }
