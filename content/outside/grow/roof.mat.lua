-- The three-star roof: its tiles build up from the eaves (at -1.2) past the ridge (at -6.35), so the glow has left it by -6.8.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -1.2, _GrowSide = -1, _GrowEdge = .4 },
         vectors = { _GrowAxis = { 0, -5.787, 0, 12.57 } } }
