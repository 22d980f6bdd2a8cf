-- The upper storey's paper windows, each drawn in from its foot from -0.7 to 0.1.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -.7, _GrowSide = 1, _GrowEdge = .1 },
         vectors = { _GrowAxis = { 0, 2.22, 0, -5.14 } } }
