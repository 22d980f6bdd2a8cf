-- The red-bean paste: it keeps its colour until it scorches.
return { shader = "Food/Blend", colors = { _Color2 = { 1, 1, 1, 1 } }, floats = { _FactorRipe = 0, _Factor = 0 } }
