-- The creamy soup from ripe to burnt.
return { shader = "Food/Blend", colors = { _Color2 = { 1.06, 1.14, 1.5, 1 } }, floats = { _FactorRipe = 0, _Factor = 0 } }
