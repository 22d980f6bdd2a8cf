-- The lean-to roof down the left wall and what it shelters, rising from -1.7 to -0.5.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -1.7, _GrowSide = 1, _GrowEdge = .12 },
         vectors = { _GrowAxis = { 0, 1.09, 0, -1.809 } } }
