-- The hedges along the walls, growing from 0.2 to 0.9, clear of the glow at the end (1.08).
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = .2, _GrowSide = 1, _GrowEdge = .12 },
         vectors = { _GrowAxis = { 0, 2.333, 0, -.08 } } }
