-- The water the beans boil in: clear pink at first, which the step darkens to the beans' red.
return { shader = "Food/Blend", colors = { _Color = { .92, .78, .76, 1 }, _Color2 = { .86, .66, .62, 1 } },
         floats = { _FactorRipe = -1 } }
