-- Red-bean soup: thin pinkish water over the beans at first, which the step darkens to a deep bean red.
return { shader = "Food/Blend", colors = { _Color = { .9, .72, .68, 1 }, _Color2 = { .74, .42, .38, 1 } },
         floats = { _FactorRipe = .5 } }
