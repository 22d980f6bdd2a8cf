-- The pine behind the inn, growing up from -0.8 to 1.2.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -.8, _GrowSide = 1, _GrowEdge = .12 },
         vectors = { _GrowAxis = { 0, .588, 0, -.87 } } }
