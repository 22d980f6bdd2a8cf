-- The tree behind on the right, growing fast from -7.3 to 0.65 over its height.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -7.4, _GrowSide = 1, _GrowEdge = .3 },
         vectors = { _GrowAxis = { 0, 2.65, 0, -7.3 } } }
