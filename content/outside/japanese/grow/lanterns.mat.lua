-- The lanterns under the upper eaves, let down from their cords from -0.6 to 1.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -.6, _GrowSide = 1, _GrowEdge = .15 },
         vectors = { _GrowAxis = { 0, -6.4, 0, 15.4 } } }
