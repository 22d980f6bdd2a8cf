-- The inn window's lattice on the clay look.
return { colors = { _Color = { 1, 1, 1, 1 } } }
