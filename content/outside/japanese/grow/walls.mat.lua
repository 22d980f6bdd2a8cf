-- The upper storey's walls, rising out of the lower roof from -1.15 to 0.1.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -1.15, _GrowSide = 1, _GrowEdge = .12 },
         vectors = { _GrowAxis = { 0, 1.667, 0, -4.15 } } }
