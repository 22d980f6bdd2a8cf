-- The upper roof, its tiles building up from the eaves to the ridge from -3.1 to 0.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -3.1, _GrowSide = 1, _GrowEdge = .4 },
         vectors = { _GrowAxis = { 0, 5.17, 0, -16.13 } } }
