-- Meat sauce: thin pink mince simmers to a deep red-brown; the soup runs on _Factor.
return { shader = "Food/Blend", colors = { _Color2 = { .62, .36, .28, 1 } }, floats = { _FactorRipe = .5 } }
