-- The balcony rail, drawn from left to right from -2.1 to 0.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -2.1, _GrowSide = 1, _GrowEdge = .2 },
         vectors = { _GrowAxis = { 1.167, 0, 0, -1.05 } } }
