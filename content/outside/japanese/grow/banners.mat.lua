-- The inn's two banners, rising from their feet from -2.7 to 1.23.
return { shader = "Clay/Grow", doubleSided = true, floats = { _Degree = -2.7, _GrowSide = 1, _GrowEdge = .25 },
         vectors = { _GrowAxis = { 0, 2.62, 0, -2.962 } } }
