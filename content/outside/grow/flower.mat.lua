-- The potted flowers' stems and heads, growing out of their pots from 0 to 1.1, clear of the glow at the end (1.26).
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -1.47, _GrowSide = 1, _GrowEdge = .15 },
         vectors = { _GrowAxis = { 0, 1.618, 0, -.356 } } }
