-- The one-storey roof the three-star growth takes away: whole at 1.0 and above, gone at 0.3 and below.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = 1.07, _GrowSide = 1, _GrowEdge = .02 },
         vectors = { _GrowAxis = { 0, .793, 0, -.8 } } }
