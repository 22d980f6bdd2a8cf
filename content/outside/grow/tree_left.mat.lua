-- The tree behind on the left, growing from -1.4 to 0.9 over its height.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -1.47, _GrowSide = 1, _GrowEdge = .12 },
         vectors = { _GrowAxis = { 0, .767, 0, -1.4 } } }
