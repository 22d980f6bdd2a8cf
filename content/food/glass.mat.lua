-- Clear glass: the blender's jar shows what turns inside.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .35 } } }
