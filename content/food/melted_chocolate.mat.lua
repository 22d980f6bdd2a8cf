-- Melted chocolate: ripe from the start, it chars towards the burn colour as "_Factor" goes to 1.
return { shader = "Food/Blend", floats = { _Factor = 0, _FactorRipe = 0 } }
